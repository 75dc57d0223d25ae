#include "cli/exportacao.h"

#include "cli/png.h"
#include "data/csv.h"
#include "data/json.h"
#include "output/caminhos.h"
#include "output/publicar.h"
#include "race/texto.h"
#include "report/visoes.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <ostream>

namespace {

namespace fs = std::filesystem;

// --NAME and --sem-NAME: one ticks the box, the other clears it.
void Par_De_Flags(CLI::App& comando, SExportacao& e, const std::string& nome, bool& valor,
                  const std::string& sim, const std::string& nao) {
    CLI::Option* liga = comando.add_flag_callback(
        "--" + nome, [&valor] { valor = true; }, sim);
    CLI::Option* desliga = comando.add_flag_callback(
        "--sem-" + nome, [&valor] { valor = false; }, nao);
    e.pares.emplace_back(liga, desliga);
}

bool Gravar(const fs::path& destino, const std::string& bytes, std::ostream& saida, std::ostream& erros) {
    const SPublicacao publicacao = Gravar_Arquivo(destino, bytes);
    if (!publicacao.gravado) {
        erros << "Erro: não foi possível gravar o arquivo " << destino.string() << ": " << publicacao.erro
              << "\n";
        return false;
    }
    saida << destino.string() << "\n";
    return true;
}

} // namespace

void Adicionar_Opcoes_Exportacao(CLI::App& comando, SExportacao& e) {
    comando
        .add_option("--saida", e.pasta,
                    "Pasta onde gravar as páginas, criada se faltar (padrão: a pasta do arquivo)")
        ->type_name("PASTA");
    comando.add_flag("--embutida", e.embutida, "Grava a variante da janela em vez da do navegador");
    comando.add_flag("--png", e.png, "Grava também a imagem PNG de cada página, ao lado dela");
    comando.add_flag("--pdf", e.pdf, "Grava também o documento PDF (A4) de cada página, ao lado dela");
    comando.add_flag(
        "--dados", e.dados,
        "Grava também a classificação de cada página em CSV, ao lado dela, e o evento inteiro em "
        "JSON (<arquivo>.json)");
    SOpcoes& o = e.opcoes;
    Par_De_Flags(comando, e, "voltas", o.Volta, "Mostra as voltas (padrão)", "Não mostra as voltas");
    comando.add_flag("--voltas-por-fenda", o.Voltas_por_Fenda, "Mostra a média de voltas por fenda");
    Par_De_Flags(comando, e, "melhores", o.Melhor, "Mostra as melhores voltas (padrão)",
                 "Não mostra as melhores voltas");
    comando.add_flag("--medias", o.Media, "Mostra as médias das voltas");
    Par_De_Flags(comando, e, "tomada", o.Tomada, "Mostra a coluna da tomada (padrão)",
                 "Não mostra a coluna da tomada");
    comando.add_flag("--time-penalty", o.Time_Penalti, "Mostra as penalidades (Time Penalty)");
    comando.add_flag("--correcao", o.Correcao, "Mostra as correções de voltas");
    Par_De_Flags(comando, e, "progressao", o.Progressao, "Mostra o gráfico de progressão (padrão)",
                 "Não mostra o gráfico de progressão");
}

void Conferir_Opcoes_Exportacao(const SExportacao& e) {
    for (const auto& [liga, desliga] : e.pares) {
        if (liga->count() > 0 && desliga->count() > 0) {
            throw CLI::ValidationError(liga->get_name() + " e " + desliga->get_name() +
                                       " não podem ir juntos");
        }
    }
}

int Exportar_Modelo(const SModelo& modelo, const SExportacao& e, std::ostream& saida, std::ostream& erros) {
    const fs::path arquivo = Caminho_De(modelo.Arquivo_Corrida);
    const fs::path pasta = e.pasta.empty() ? arquivo.parent_path() : fs::path(e.pasta);
    if (std::string erro; !e.pasta.empty() && !Criar_Pastas(pasta, erro)) {
        erros << "Erro: não foi possível criar a pasta " << pasta.string() << ": " << erro << "\n";
        return SAIDA_GRAVACAO;
    }
    std::vector<int32_t> visoes;
    for (const SBotao_Visao& botao : Botoes_Visao(modelo)) {
        visoes.push_back(botao.Visao);
    }
    if (visoes.empty()) {
        return SAIDA_OK;
    }
    const std::vector<std::u16string> nomes = Nomes_Arquivos_Visoes(modelo, visoes);

    int status = SAIDA_OK;
    std::vector<SImagem> imagens;
    for (std::size_t i = 0; i < visoes.size(); ++i) {
        const fs::path destino = pasta / Caminho_De(nomes[i]);
        const SPublicacao publicacao = Gerar_Visao_Em(modelo, visoes[i], !e.embutida, e.opcoes, destino);
        if (!publicacao.gravado) {
            erros << "Erro: não foi possível gravar o arquivo " << destino.string() << ": " << publicacao.erro
                  << "\n";
            status = SAIDA_GRAVACAO;
            continue;
        }
        saida << destino.string() << "\n";
        if (e.dados && !Gravar(fs::path(destino).replace_extension(".csv"), Csv_Da_Visao(modelo, visoes[i]),
                               saida, erros)) {
            status = SAIDA_GRAVACAO;
        }
        for (const auto& [pedido, extensao] : {std::pair{e.png, ".png"}, std::pair{e.pdf, ".pdf"}}) {
            if (pedido) {
                imagens.push_back({destino, fs::path(destino).replace_extension(extensao)});
            }
        }
    }
    if (e.dados && !Gravar(pasta / fs::path(arquivo.filename()).replace_extension(".json"),
                           Json_Do_Evento(modelo), saida, erros)) {
        status = SAIDA_GRAVACAO;
    }
    if (!imagens.empty()) {
        saida.flush();
        if (Gravar_Imagens(imagens, erros)) {
            for (const SImagem& imagem : imagens) {
                saida << imagem.imagem.string() << "\n";
            }
        } else {
            status = SAIDA_GRAVACAO;
        }
    }
    return status;
}
