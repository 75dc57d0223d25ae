// The exporter, run as a program: the files it writes, what it prints and how it ends.
#include "../output/ambiente_teste.h"
#include "race/carga.h"
#include "race/texto.h"
#include "report/pagina.h"
#include "report/relatorio.h"
#include "report/tomada.h"
#include "report/visoes.h"
#include "tools/simulador.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Ler(const fs::path& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>());
}

void Gravar(const fs::path& caminho, const std::string& bytes) {
    std::ofstream(caminho, std::ios::binary) << bytes;
}

std::string Aspas(const std::string& texto) {
    std::string saida = "'";
    for (char c : texto) {
        saida += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return saida + "'";
}

struct SExecucao {
    int status = -1;
    std::string saida;
    std::string erros;
};

class Exportador : public ::testing::Test {
protected:
    SExecucao Executar(const std::vector<std::string>& argumentos) {
        std::string comando = Aspas(GR_CLI);
        for (const auto& a : argumentos) {
            comando += " " + Aspas(a);
        }
        const fs::path saida = pasta.Caminho() / "stdout.txt";
        const fs::path erros = pasta.Caminho() / "stderr.txt";
        comando += " >" + Aspas(saida.string()) + " 2>" + Aspas(erros.string());
        const int estado = std::system(comando.c_str());
        SExecucao e;
        e.status = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        e.saida = Ler(saida);
        e.erros = Ler(erros);
        return e;
    }

    // Every page the window would write for this file and these options, by view word.
    std::vector<std::pair<std::u16string, std::string>> Paginas(const fs::path& arquivo, bool navegador,
                                                                const SOpcoes& opcoes) {
        SModelo modelo;
        const SCarga carga = Carregar_Corrida(modelo, Texto_De(arquivo));
        EXPECT_EQ(carga.estado, SCarga::Estado::Carregado);
        std::vector<std::pair<std::u16string, std::string>> paginas;
        for (const SBotao_Visao& botao : Botoes_Visao(modelo)) {
            Pagina p;
            if (botao.Visao == VISAO_TOMADA) {
                Pagina_Tomada(modelo, navegador, p);
            } else {
                Pagina_Relatorio(modelo, botao.Visao, navegador, opcoes, p);
            }
            paginas.emplace_back(Nome_Visao(modelo, botao.Visao), p.Bytes());
        }
        return paginas;
    }

    fs::path Evento(const std::string& nome = "evento.ini") {
        SParametros_Evento p;
        p.pilotos = 12;
        p.semifinais = 2;
        p.finais = 2;
        p.pilotos_por_final = 4;
        const fs::path arquivo = pasta.Caminho() / nome;
        Gravar(arquivo, Simular_Evento(p));
        return arquivo;
    }

    // Checks stdout lists exactly the expected pages in button order, with the window's bytes.
    void Conferir(const SExecucao& e, const fs::path& arquivo, const fs::path& destino, bool navegador,
                  const SOpcoes& opcoes) {
        EXPECT_EQ(e.status, 0) << e.erros;
        EXPECT_EQ(e.erros, "");
        std::string linhas;
        for (const auto& [palavra, bytes] : Paginas(arquivo, navegador, opcoes)) {
            const fs::path pagina = destino / (arquivo.stem().string() + "_" + Para_Utf8(palavra) + ".htm");
            linhas += pagina.string() + "\n";
            EXPECT_EQ(Ler(pagina), bytes) << pagina;
        }
        EXPECT_EQ(e.saida, linhas);
    }

    Pasta_Teste pasta;
};

TEST_F(Exportador, AjudaEmPortugues) {
    const SExecucao geral = Executar({"--help"});
    EXPECT_EQ(geral.status, 0);
    EXPECT_NE(geral.saida.find("Uso:"), std::string::npos) << geral.saida;
    EXPECT_NE(geral.saida.find("exportar"), std::string::npos);

    const SExecucao exportar = Executar({"exportar", "--help"});
    EXPECT_EQ(exportar.status, 0);
    std::size_t antes = 0;
    for (const char* opcao :
         {"CORRIDA.INI", "--saida", "--embutida", "--png", "--voltas", "--sem-voltas", "--voltas-por-fenda",
          "--melhores", "--sem-melhores", "--medias", "--tomada", "--sem-tomada", "--time-penalty",
          "--correcao", "--progressao", "--sem-progressao"}) {
        const std::size_t onde = exportar.saida.find(opcao, antes);
        ASSERT_NE(onde, std::string::npos) << opcao << " fora de ordem em:\n" << exportar.saida;
        antes = onde;
    }
    EXPECT_NE(exportar.saida.find("Mostra esta ajuda"), std::string::npos);
}

TEST_F(Exportador, TodasAsVisoesNaOrdemDosBotoes) {
    const fs::path arquivo = Evento();
    fs::create_directory(pasta.Caminho() / "saida");
    const SExecucao e =
        Executar({"exportar", arquivo.string(), "--saida", (pasta.Caminho() / "saida").string()});
    Conferir(e, arquivo, pasta.Caminho() / "saida", true, SOpcoes{});
    EXPECT_EQ(std::count(e.saida.begin(), e.saida.end(), '\n'),
              7); // Geral (Finais), 2 finals, Geral (Semis), 2 semis, Tomada
}

TEST_F(Exportador, SemSaidaGravaAoLadoDoArquivo) {
    const fs::path arquivo = Evento("Etapa 3.ini");
    Conferir(Executar({"exportar", arquivo.string()}), arquivo, pasta.Caminho(), true, SOpcoes{});
}

TEST_F(Exportador, OpcoesEVarianteEmbutida) {
    const fs::path arquivo = Evento();
    const SExecucao e = Executar({"exportar", arquivo.string(), "--embutida", "--sem-voltas",
                                  "--voltas-por-fenda", "--sem-melhores", "--medias", "--sem-tomada",
                                  "--time-penalty", "--correcao", "--sem-progressao"});
    SOpcoes o{false, true, false, true, false, true, true, false};
    Conferir(e, arquivo, pasta.Caminho(), false, o);

    const SExecucao tudo = Executar({"exportar", arquivo.string(), "--voltas", "--melhores", "--tomada",
                                     "--progressao", "--medias", "--voltas-por-fenda"});
    Conferir(tudo, arquivo, pasta.Caminho(), true, SOpcoes{true, true, true, true, true, false, false, true});
}

TEST_F(Exportador, NomeDeCorridaNaoEscolheAPasta) {
    std::string texto = Simular_Evento(SParametros_Evento{});
    const std::string linha = "3=Final\r\n";
    const auto onde = texto.find(linha);
    ASSERT_NE(onde, std::string::npos);
    texto.replace(onde, linha.size(), "3=../Final 1/2\r\n");
    const fs::path arquivo = pasta.Caminho() / "e.ini";
    Gravar(arquivo, texto);
    const SExecucao e = Executar({"exportar", arquivo.string()});
    EXPECT_EQ(e.status, 0) << e.erros;
    EXPECT_NE(e.saida.find((pasta.Caminho() / "e_.._Final 1_2.htm").string() + "\n"), std::string::npos)
        << e.saida;
    EXPECT_TRUE(fs::exists(pasta.Caminho() / "e_.._Final 1_2.htm"));
}

TEST_F(Exportador, ArquivoInvalido) {
    const fs::path lixo = pasta.Caminho() / "lixo.ini";
    Gravar(lixo, "isto não é um evento\n");
    for (const fs::path& arquivo : {lixo, pasta.Caminho() / "nao-existe.ini"}) {
        const SExecucao e = Executar({"exportar", arquivo.string()});
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.erros, "Arquivo Inválido!!!\n");
        EXPECT_EQ(e.saida, "");
    }
    EXPECT_EQ(fs::directory_iterator(pasta.Caminho()) != fs::directory_iterator(), true);
}

TEST_F(Exportador, ErroDeConversaoNasMedias) {
    std::string texto = Simular_Evento(SParametros_Evento{});
    const auto secao = texto.find("_result_means]");
    ASSERT_NE(secao, std::string::npos);
    const auto virgula = texto.find(',', secao);
    texto[virgula] = '.';
    const fs::path arquivo = pasta.Caminho() / "e.ini";
    Gravar(arquivo, texto);
    SModelo modelo;
    const SCarga carga = Carregar_Corrida(modelo, Texto_De(arquivo));
    ASSERT_EQ(carga.estado, SCarga::Estado::Erro_Conversao);
    const SExecucao e = Executar({"exportar", arquivo.string()});
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.erros, carga.erro + "\n");
    EXPECT_EQ(e.saida, "");
}

TEST_F(Exportador, SaidaQueNaoPodeSerGravada) {
    const fs::path arquivo = Evento();
    const fs::path destino = pasta.Caminho() / "nao-existe";
    const SExecucao e = Executar({"exportar", arquivo.string(), "--saida", destino.string()});
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.saida, "");
    const std::string primeira = e.erros.substr(0, e.erros.find('\n'));
    EXPECT_EQ(primeira, "Erro: não foi possível gravar o arquivo " +
                            (destino / "evento_Geral(Finais).htm").string() + ": " + std::strerror(ENOENT));
}

// Pilots 1 and 2 drive race A, then race B; race C mixes a third race with a newcomer.
constexpr const char* MINI = "[config]\r\nname=Mini\r\ndate=01/01/2026\r\n"
                             "[races]\r\n1=A\r\n2=B\r\n3=C\r\n"
                             "[pilots]\r\n1=Ana\r\n2=Bia\r\n3=Cid\r\n"
                             "[race_1_1]\r\nslot_1_pilot_number=1\r\nslot_1_laps=10\r\n"
                             "slot_2_pilot_number=2\r\nslot_2_laps=9\r\n"
                             "[race_2_1]\r\nslot_1_pilot_number=2\r\nslot_1_laps=10\r\n"
                             "slot_2_pilot_number=1\r\nslot_2_laps=9\r\n"
                             "[race_3_1]\r\nslot_1_pilot_number=1\r\nslot_1_laps=10\r\n"
                             "slot_2_pilot_number=3\r\nslot_2_laps=9\r\n";

TEST_F(Exportador, MensagensDeFaseNaoParamAExportacao) {
    const fs::path arquivo = pasta.Caminho() / "mini.ini";
    Gravar(arquivo, MINI);
    const SExecucao e = Executar({"exportar", arquivo.string()});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.erros, "Erro: Distribução de pilotos inválida!!!\n");
    EXPECT_EQ(e.saida, (pasta.Caminho() / "mini_B.htm").string() + "\n" +
                           (pasta.Caminho() / "mini_A.htm").string() + "\n");
}

TEST_F(Exportador, SemVisaoNaoGravaNada) {
    const fs::path arquivo = pasta.Caminho() / "vazio.ini";
    Gravar(arquivo, "[config]\r\nname=Vazio\r\ndate=01/01/2026\r\n[races]\r\n1=A\r\n[pilots]\r\n1=Ana\r\n");
    const SExecucao e = Executar({"exportar", arquivo.string()});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.erros, "Erro: ´Corridas abaixo de semi-finais!!!\n");
    EXPECT_EQ(e.saida, "");
    EXPECT_FALSE(fs::exists(pasta.Caminho() / "vazio_A.htm"));
}

TEST_F(Exportador, ArgumentosErrados) {
    for (const std::vector<std::string>& argumentos : {std::vector<std::string>{},
                                                       {"exportar"},
                                                       {"exportar", "a.ini", "--nada"},
                                                       {"outro"},
                                                       {"exportar", "a.ini", "--voltas", "--sem-voltas"}}) {
        const SExecucao e = Executar(argumentos);
        EXPECT_EQ(e.status, 2);
        EXPECT_NE(e.erros.find("--help"), std::string::npos) << e.erros;
    }
}

} // namespace
