// The report file protocol where Windows needs its own cases: devices and pipes that answer to a
// file's name, and a page that another program holds open when its replacement arrives.
#include "publicar_teste.h"

#include <random>
#include <string>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

INSTANTIATE_TEST_SUITE_P(
    Alvos, AlvoQueNaoEArquivo,
    ::testing::Values(CasoAlvo{"Dispositivo",
                               [](const std::filesystem::path& pasta) { return pasta / "NUL"; }},
                      CasoAlvo{"Console", [](const std::filesystem::path& pasta) { return pasta / "con"; }},
                      CasoAlvo{"Pipe",
                               [](const std::filesystem::path&) {
                                   std::random_device aleatorio;
                                   const std::filesystem::path pipe =
                                       L"\\\\.\\pipe\\gr-teste-" + std::to_wstring(aleatorio());
                                   // Left open until the test program ends, so the name stays taken.
                                   const HANDLE servidor = CreateNamedPipeW(
                                       pipe.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                       PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
                                   return servidor == INVALID_HANDLE_VALUE ? std::filesystem::path() : pipe;
                               }}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A page another program holds open without letting it be deleted cannot be replaced: the old
// page stays whole, and the temporary file goes away.
TEST(Gravar_Arquivo, PaginaPresaPorOutroProgramaFicaInteira) {
    Pasta_Teste pasta;
    const auto caminho = pasta.Gravar("p.htm", std::string(3000, 'a'));
    const HANDLE leitor = CreateFileW(caminho.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(leitor, INVALID_HANDLE_VALUE);
    const SPublicacao p = Gravar_Arquivo(caminho, std::string(100000, 'n'));
    CloseHandle(leitor);

    EXPECT_FALSE(p.gravado);
    EXPECT_TRUE(p.aberto);
    EXPECT_FALSE(p.erro.empty());
    EXPECT_EQ(Ler_Arquivo(caminho), std::string(3000, 'a'));
    EXPECT_EQ(Conteudo_Da_Pasta(pasta.Caminho()), std::vector<std::string>{"p.htm"});
}

// The working page is rewritten where it is, so a program reading it (a browser showing it) does
// not stop the next view from being written.
TEST_F(Publicar, PaginaDeTrabalhoAbertaPorUmLeitor) {
    std::filesystem::create_directories(Trabalho().parent_path());
    ASSERT_TRUE(Gerar_Relatorio(modelo, VISAO_GERAL, false, SOpcoes{}).gravado);
    const HANDLE leitor =
        CreateFileW(Trabalho().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(leitor, INVALID_HANDLE_VALUE);
    const SPublicacao tomada = Gerar_Tomada(modelo, false);
    CloseHandle(leitor);
    ASSERT_TRUE(tomada.gravado) << tomada.erro;
    EXPECT_TRUE(esperado::Pagina("publicar/tomada_embutida.htm", Ler_Arquivo(Trabalho())));
}

} // namespace
