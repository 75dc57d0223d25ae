// gerador-relatorio.exe run as Windows runs it, with its record standing in for the browser, the
// boxes and the server: where its pages go, what it opens them with, what its boxes say, and the
// command line of "Resultados ao vivo".
#include "windows/lancamento.h"
#include "windows/sistema.h"

#include "caminhos_teste.h"
#include "tests/core/output/ambiente_teste.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* CHAVE_CHROME =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\chrome.exe";

std::string U8(const fs::path& caminho) {
    const std::u8string texto = caminho.u8string();
    return std::string(texto.begin(), texto.end());
}

class Lancador : public ::testing::Test {
protected:
    Lancador()
        : temp_(pasta.Caminho() / "temp"), web_(pasta.Caminho() / "web"), variavel_temp_("TEMP", U8(temp_)),
          variavel_web_("GERADOR_RELATORIO_WEB", U8(web_)),
          variavel_registro_(VARIAVEL_LANCADOR_REGISTRO, U8(pasta.Caminho() / "registro.txt")) {
        fs::create_directories(temp_);
        fs::create_directories(web_);
        // A template with the event's slot is all the page needs.
        Gravar(web_ / "interativa.html", "<html><script>{{CORRIDA_EMBUTIDA}}</script></html>");
        Gravar(web_ / "index.html", "<html></html>");
        RegDeleteTreeW(HKEY_CURRENT_USER, CHAVE_CHROME);
    }
    ~Lancador() override { RegDeleteTreeW(HKEY_CURRENT_USER, CHAVE_CHROME); }

    // The launcher's record of this run: one line per thing it would have shown or started.
    std::vector<std::string> Executar(const std::vector<std::string>& argumentos, int status = 0) {
        fs::remove(pasta.Caminho() / "registro.txt");
        const SExecucao e = Executar_Programa(GR_LANCADOR, argumentos, pasta.Caminho());
        EXPECT_EQ(e.status, status) << e.erros;
        return Linhas_Do_Texto(Ler_Arquivo(pasta.Caminho() / "registro.txt"));
    }

    fs::path Corrida(const fs::path& pasta_corrida, const std::string& nome = "etapa.ini") {
        fs::create_directories(pasta_corrida);
        fs::copy_file(fs::path(GR_DIR_EXEMPLOS) / "etapa.ini", pasta_corrida / nome,
                      fs::copy_options::overwrite_existing);
        return pasta_corrida / nome;
    }

    fs::path Paginas() const { return temp_ / "gerador-relatorio"; }

    Pasta_Teste pasta;
    fs::path temp_;
    fs::path web_;

private:
    Variavel_Ambiente variavel_temp_;
    Variavel_Ambiente variavel_web_;
    Variavel_Ambiente variavel_registro_;
};

// Two races named etapa.ini in two folders: two pages in the launcher's own folder; the first one
// opened again is written over its own page.
TEST_F(Lancador, UmaPaginaPorArquivoDeCorrida) {
    const fs::path a = Corrida(pasta.Caminho() / "Clube A");
    const fs::path b = Corrida(pasta.Caminho() / fs::path(u8"Clube São Paulo"));
    const std::vector<std::string> abertas = Executar({U8(a), U8(b)});
    ASSERT_EQ(abertas.size(), 2U);
    const std::string pagina_a = U8(Paginas() / Nome_Pagina_Lancador(a.u16string()));
    const std::string pagina_b = U8(Paginas() / Nome_Pagina_Lancador(b.u16string()));
    EXPECT_NE(pagina_a, pagina_b);
    EXPECT_EQ(abertas[0], "navegador\t" + pagina_a);
    EXPECT_EQ(abertas[1], "navegador\t" + pagina_b);
    EXPECT_NE(Ler_Arquivo(pagina_a).find("etapa.ini"), std::string::npos);
    EXPECT_EQ(Executar({U8(a)}), std::vector<std::string>{"navegador\t" + pagina_a});
    EXPECT_EQ(std::distance(fs::directory_iterator(Paginas()), fs::directory_iterator()), 2);
}

// Each start removes the pages not written for a week.
TEST_F(Lancador, PaginasDeUmaSemanaRemovidas) {
    fs::create_directories(Paginas());
    const auto agora = fs::file_time_type::clock::now();
    const fs::path velha = Paginas() / "velha-0123456789abcdef.html";
    const fs::path recente = Paginas() / "recente-0123456789abcdef.html";
    Gravar(velha, "v");
    Gravar(recente, "r");
    fs::last_write_time(velha, agora - std::chrono::hours(24 * 8));
    fs::last_write_time(recente, agora - std::chrono::hours(24 * 6));
    EXPECT_EQ(Executar({U8(Corrida(pasta.Caminho() / "c"))}).size(), 1U);
    EXPECT_FALSE(fs::exists(velha));
    EXPECT_TRUE(fs::exists(recente));
}

// The box of a refused file says what the window says, then the exporter's reason with the path.
TEST_F(Lancador, CaixaDeErroComOMotivo) {
    Gravar(pasta.Caminho() / "lixo.ini", "isto não é um evento\n");
    fs::copy_file(fs::path(GR_DIR_EXEMPLOS) / "etapa.ini", pasta.Caminho() / "etapa.txt");
    std::string medias = Ler_Arquivo(fs::path(GR_DIR_EXEMPLOS) / "etapa.ini");
    const auto inicio = medias.find("_result_means]");
    ASSERT_NE(inicio, std::string::npos);
    const auto igual = medias.find('=', inicio);
    medias.replace(igual + 1, medias.find_first_of("\r\n", igual) - igual - 1, "25.5");
    Gravar(pasta.Caminho() / "medias.ini", medias);
    const std::pair<const char*, std::string> casos[] = {
        {"nao-existe.ini", "Arquivo Inválido!!!\\n\\n%: arquivo não encontrado"},
        {"etapa.txt", "Arquivo Inválido!!!\\n\\n%: a extensão não é .ini"},
        {"lixo.ini", "Arquivo Inválido!!!\\n\\n%: não é um arquivo de corrida válido"},
        {"medias.ini", "'25.5' is not a valid floating point value\\n\\n%: valor inválido na seção "
                       "[race_1_result_means]; use vírgula como separador decimal (27,8)"},
    };
    for (const auto& [arquivo, caixa] : casos) {
        std::string esperada = "erro\t" + caixa;
        esperada.replace(esperada.find('%'), 1, U8(pasta.Caminho() / arquivo));
        EXPECT_EQ(Executar({U8(pasta.Caminho() / arquivo)}, 2), std::vector<std::string>{esperada});
    }
    EXPECT_FALSE(fs::exists(Paginas() / Nome_Pagina_Lancador((pasta.Caminho() / "lixo.ini").u16string())));
}

// Chrome (or Edge) registered and there: an app window on the page's file: address. Registered but
// gone, or not registered: the default browser.
TEST_F(Lancador, JanelaDeAplicativoQuandoHaNavegador) {
    const fs::path corrida = Corrida(pasta.Caminho() / fs::path(u8"Pasta com espaço"));
    const fs::path pagina = Paginas() / Nome_Pagina_Lancador(corrida.u16string());
    const fs::path navegador = pasta.Caminho() / "Chrome" / "chrome.exe";
    fs::create_directories(navegador.parent_path());
    Gravar(navegador, "");
    const std::vector<std::pair<std::wstring, std::string>> casos = {
        {L"\"" + navegador.wstring() + L"\"",
         "app\t" + U8(navegador) + "\t" + Endereco_De_Arquivo(pagina.u16string())},
        {(pasta.Caminho() / "sumiu.exe").wstring(), "navegador\t" + U8(pagina)},
    };
    for (const auto& [valor, esperada] : casos) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, CHAVE_CHROME, nullptr, REG_SZ, valor.c_str(),
                                  static_cast<DWORD>((valor.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
        EXPECT_EQ(Executar({U8(corrida)}), std::vector<std::string>{esperada});
    }
}

// With no race file, the web edition.
TEST_F(Lancador, SemArquivoAEdicaoWeb) {
    EXPECT_EQ(Executar({}), std::vector<std::string>{"navegador\t" + U8(web_ / "index.html")});
}

// "Resultados ao vivo": the exporter beside the launcher serving the race file on port 8080, then the
// TV page; the command line read back by Windows gives each argument whole.
TEST_F(Lancador, ResultadosAoVivo) {
    const fs::path corrida = Corrida(pasta.Caminho() / fs::path(u8"Clube São Paulo"));
    const std::vector<std::string> registro = Executar({"--ao-vivo", U8(corrida)});
    ASSERT_EQ(registro.size(), 2U);
    ASSERT_TRUE(registro[0].starts_with("programa\t"));
    const fs::path linha(std::u8string(registro[0].begin() + 9, registro[0].end()));
    int quantos = 0;
    wchar_t** lidos = CommandLineToArgvW(linha.wstring().c_str(), &quantos);
    ASSERT_NE(lidos, nullptr);
    const std::vector<std::wstring> argumentos(lidos, lidos + quantos);
    LocalFree(lidos);
    ASSERT_EQ(argumentos.size(), 6U);
    // The exporter of the launcher's own folder.
    EXPECT_TRUE(argumentos[0].ends_with(L"\\gerador-relatorio-cli.exe")) << linha;
    EXPECT_TRUE(fs::is_regular_file(argumentos[0])) << linha;
    const std::vector<std::wstring> esperados = {L"acompanhar", corrida.wstring(), L"--servir", L"--porta",
                                                 L"8080"};
    EXPECT_EQ(std::vector<std::wstring>(argumentos.begin() + 1, argumentos.end()), esperados);
    EXPECT_EQ(registro[1], "navegador\thttp://127.0.0.1:8080/telao");

    // A refused file starts nothing.
    EXPECT_EQ(Executar({"--ao-vivo", U8(pasta.Caminho() / "nao-existe.ini")}, 2).size(), 1U);
}

} // namespace
