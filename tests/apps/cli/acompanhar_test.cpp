// gerador-relatorio-cli acompanhar, run as a program on a race file that grows heat by heat, and the
// file watching under it.
#include "cli/observador.h"
#include "output/interativa.h"
#include "tests/core/report/pagina_esperada.h"
#include "tests/pasta_teste.h"
#include "tests/versao_teste.h"
#include "tools/simulador.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A relative URL back to the file name it stands for.
std::string Sem_Percentuais(const std::string& url) {
    std::string nome;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size()) {
            nome += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            nome += url[i];
        }
    }
    return nome;
}

std::size_t Linhas(const std::string& texto) {
    return static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n'));
}

// Files of an output folder by path relative to it.
std::map<std::string, std::string> Conteudo(const fs::path& pasta) {
    std::map<std::string, std::string> arquivos;
    for (const auto& entrada : fs::recursive_directory_iterator(pasta)) {
        if (entrada.is_regular_file()) {
            arquivos[entrada.path().lexically_relative(pasta).string()] = Ler_Arquivo(entrada.path());
        }
    }
    return arquivos;
}

// The exporter started in the background, its output going to files; its input from the test when
// asked (Escrever), else the test's own.
class Processo {
public:
    Processo(const std::vector<std::string>& argumentos, const fs::path& pasta, bool com_entrada = false)
        : saida_(pasta / "acompanhar.out"), erros_(pasta / "acompanhar.err") {
        std::vector<char*> argv{const_cast<char*>(GR_CLI)};
        for (const std::string& a : argumentos) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        posix_spawn_file_actions_addopen(&acoes, 1, saida_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&acoes, 2, erros_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int tubo[2] = {-1, -1};
        if (com_entrada && ::pipe2(tubo, O_CLOEXEC) == 0) {
            posix_spawn_file_actions_adddup2(&acoes, tubo[0], 0);
        }
        iniciado_ = posix_spawn(&pid_, GR_CLI, &acoes, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&acoes);
        if (tubo[0] >= 0) {
            ::close(tubo[0]);
            entrada_ = tubo[1];
        }
    }
    Processo(const Processo&) = delete;
    Processo& operator=(const Processo&) = delete;
    ~Processo() {
        Fechar_Entrada();
        if (iniciado_ && !terminado_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool Iniciado() const { return iniciado_; }
    std::string Saida() const { return Ler_Arquivo(saida_); }
    std::string Erros() const { return Ler_Arquivo(erros_); }

    // Waits until standard output has this many lines.
    bool Esperar_Linhas(std::size_t linhas, std::chrono::milliseconds limite = 10s) const {
        const auto fim = std::chrono::steady_clock::now() + limite;
        while (Linhas(Saida()) < linhas) {
            if (std::chrono::steady_clock::now() > fim) {
                return false;
            }
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    void Enviar(int sinal) const { ::kill(pid_, sinal); }

    bool Escrever(const std::string& texto) const {
        return entrada_ >= 0 &&
               ::write(entrada_, texto.data(), texto.size()) == static_cast<ssize_t>(texto.size());
    }

    void Fechar_Entrada() {
        if (entrada_ >= 0) {
            ::close(entrada_);
            entrada_ = -1;
        }
    }

    // Waits for the end and gives the exit status; -1 when it did not exit normally in time.
    int Status_Do_Fim(std::chrono::milliseconds limite = 10s) {
        const std::optional<int> estado = Fim(limite);
        return estado && WIFEXITED(*estado) ? WEXITSTATUS(*estado) : -1;
    }

    // Waits for the end and gives the signal that ended it; -1 when none did in time.
    int Sinal_Do_Fim(std::chrono::milliseconds limite = 10s) {
        const std::optional<int> estado = Fim(limite);
        return estado && WIFSIGNALED(*estado) ? WTERMSIG(*estado) : -1;
    }

    // Sends the signal and returns the exit status; -1 when it did not exit normally in time.
    int Sinalizar(int sinal, std::chrono::milliseconds limite = 5s) {
        ::kill(pid_, sinal);
        const std::optional<int> estado = Fim(limite);
        return estado && WIFEXITED(*estado) ? WEXITSTATUS(*estado) : -1;
    }

private:
    // Waits for the end and gives its waitpid status; none when it did not end in time.
    std::optional<int> Fim(std::chrono::milliseconds limite) {
        const auto fim = std::chrono::steady_clock::now() + limite;
        int estado = 0;
        while (::waitpid(pid_, &estado, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > fim) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(10ms);
        }
        terminado_ = true;
        return estado;
    }

    fs::path saida_;
    fs::path erros_;
    pid_t pid_ = -1;
    int entrada_ = -1;
    bool iniciado_ = false;
    bool terminado_ = false;
};

class Acompanhar : public ::testing::Test {
protected:
    // 4 lanes, two semi-finals of 5 pilots and a final of 4: 14 heats. "Geral" becomes
    // "Geral (Semis)" once the final has begun.
    static std::string Versao(int baterias) { return ::Versao(10, baterias, "Copa ao Vivo"); }

    // What exportar writes for these bytes under the same file name, with the index.
    std::map<std::string, std::string> Exportado(const std::string& bytes, const std::string& nome,
                                                 const std::string& opcoes = "") {
        const fs::path raiz = Nova_Pasta("exportado");
        const fs::path arquivo = raiz / "corrida" / nome;
        fs::create_directories(arquivo.parent_path());
        Gravar(arquivo, bytes);
        const fs::path saida = raiz / "saida";
        fs::create_directory(saida);
        const std::string comando = std::string(GR_CLI) + " exportar '" + arquivo.string() + "' --saida '" +
                                    saida.string() + "' --indice " + opcoes + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(comando.c_str()), 0);
        return Conteudo(saida);
    }

    fs::path Nova_Pasta(const std::string& prefixo) {
        const fs::path nova = pasta.Caminho() / (prefixo + std::to_string(++pastas));
        fs::create_directories(nova);
        return nova;
    }

    // What both write alike: everything but the index and the status, which carry the update.
    static std::map<std::string, std::string> Sem_Indice(std::map<std::string, std::string> arquivos) {
        arquivos.erase("index.htm");
        arquivos.erase((fs::path("indice") / "estado.js").string());
        return arquivos;
    }

    Pasta_Teste pasta;
    int pastas = 0;
};

TEST_F(Acompanhar, CadaVersaoIgualAoExportarSemLeituraPelaMetade) {
    const std::vector<std::pair<int, bool>> passos = {{2, false}, {4, true},  {5, false},  {6, true},
                                                      {9, false}, {10, true}, {11, false}, {14, true}};
    // Every page any version may have, so the reader can tell a whole page from a torn one.
    std::map<std::string, std::set<std::string>> validas;
    std::vector<std::map<std::string, std::string>> esperados;
    for (const auto& [baterias, renomear] : passos) {
        esperados.push_back(Sem_Indice(Exportado(Versao(baterias), "evento.ini")));
        for (const auto& [nome, bytes] : esperados.back()) {
            validas[nome].insert(bytes);
        }
    }

    const fs::path arquivo = pasta.Caminho() / "evento.ini";
    const fs::path saida = Nova_Pasta("saida");
    Gravar(arquivo, Versao(passos[0].first));
    Processo processo({"acompanhar", arquivo.string(), "--saida", saida.string(), "--indice"},
                      pasta.Caminho());
    ASSERT_TRUE(processo.Iniciado());

    std::atomic<bool> lendo{true};
    std::atomic<int> leituras{0};
    std::vector<std::string> rasgadas;
    std::thread leitor([&] {
        while (lendo) {
            std::error_code erro;
            for (auto it = fs::recursive_directory_iterator(saida, erro); !erro && it != fs::end(it);
                 it.increment(erro)) {
                const std::string nome = it->path().lexically_relative(saida).string();
                if (validas.count(nome) == 0) {
                    continue;
                }
                std::ifstream entrada(it->path(), std::ios::binary);
                if (!entrada) {
                    continue; // removed meanwhile
                }
                const std::string bytes{std::istreambuf_iterator<char>(entrada),
                                        std::istreambuf_iterator<char>()};
                ++leituras;
                if (validas.at(nome).count(bytes) == 0 && rasgadas.size() < 5) {
                    rasgadas.push_back(nome + " (" + std::to_string(bytes.size()) + " bytes)");
                }
            }
        }
    });

    for (std::size_t i = 0; i < passos.size(); ++i) {
        if (i > 0) {
            Salvar(arquivo, Versao(passos[i].first), passos[i].second);
        }
        ASSERT_TRUE(processo.Esperar_Linhas(i + 1)) << "bateria " << passos[i].first << "\n"
                                                    << processo.Erros();
        EXPECT_EQ(Sem_Indice(Conteudo(saida)), esperados[i]) << "bateria " << passos[i].first;
        // The status and the index announce this version.
        EXPECT_NE(Ler_Arquivo(saida / "indice" / "estado.js").find("-" + std::to_string(i + 1) + "\""),
                  std::string::npos);
    }
    lendo = false;
    leitor.join();
    EXPECT_TRUE(rasgadas.empty()) << rasgadas.front();
    EXPECT_GT(leituras, 100);
    // One line per update, with the time and the number of pages; the races not yet started give no
    // phase message.
    const std::string linhas = processo.Saida();
    EXPECT_TRUE(std::regex_search(linhas, std::regex("^\\d\\d:\\d\\d:\\d\\d atualizado: 2 páginas\n")))
        << linhas;
    EXPECT_NE(linhas.find(" atualizado: 5 páginas\n"), std::string::npos) << linhas;
    EXPECT_EQ(processo.Erros(), "");
    EXPECT_EQ(processo.Sinalizar(SIGTERM), 0);
}

TEST_F(Acompanhar, VersaoQueNaoCarregaEIgnoradaAtéAProxima) {
    const fs::path arquivo = pasta.Caminho() / "evento.ini";
    const fs::path saida = Nova_Pasta("saida");
    Gravar(arquivo, Versao(12));
    Processo processo({"acompanhar", arquivo.string(), "--saida", saida.string(), "--indice"},
                      pasta.Caminho());
    ASSERT_TRUE(processo.Esperar_Linhas(1)) << processo.Erros();
    const auto antes = Conteudo(saida);

    std::string conversao = Versao(14);
    conversao[conversao.find(',', conversao.find("_result_means]"))] = '.';
    const std::size_t medias = conversao.find("_result_means]");
    const std::size_t abre = conversao.rfind('[', medias);
    const std::string secao = conversao.substr(abre + 1, conversao.find(']', medias) - abre - 1);
    const std::pair<std::string, std::string> ruins[] = {
        {Versao(14).substr(0, 40), "Arquivo Inválido!!! (não é um arquivo de corrida válido)"},
        {conversao, "'" + conversao.substr(conversao.find('.', medias) - 2, 4) +
                        "' is not a valid floating point value (valor inválido na seção [" + secao +
                        "]; use vírgula como separador decimal (27,8))"},
    };
    for (const auto& [bytes, motivo] : ruins) {
        const std::size_t linhas = Linhas(processo.Erros());
        Salvar(arquivo, bytes, false);
        const auto fim = std::chrono::steady_clock::now() + 10s;
        while (Linhas(processo.Erros()) == linhas && std::chrono::steady_clock::now() < fim) {
            std::this_thread::sleep_for(10ms);
        }
        const std::string erros = processo.Erros();
        const std::string ultima = erros.substr(erros.rfind('\n', erros.size() - 2) + 1);
        std::smatch partes;
        EXPECT_TRUE(
            std::regex_match(ultima, partes, std::regex("\\d\\d:\\d\\d:\\d\\d versão ignorada: (.*)\n")))
            << erros;
        EXPECT_EQ(partes[1], motivo);
        EXPECT_EQ(Conteudo(saida), antes);
    }
    // The same bytes saved again are no update; the next good version is. Then a later version
    // is the third update, and the status, written before its line, counts three: a spurious
    // update would have made it the fourth (or left the pages of the bytes saved again).
    // Each version larger than the one before: a smaller one would wait 10 s (Seguir_Versao).
    Salvar(arquivo, Versao(13), true);
    ASSERT_TRUE(processo.Esperar_Linhas(2)) << processo.Erros();
    Salvar(arquivo, Versao(13), false);
    Salvar(arquivo, Versao(14), true);
    ASSERT_TRUE(processo.Esperar_Linhas(3)) << processo.Erros();
    const std::string estado = Ler_Arquivo(saida / "indice" / "estado.js");
    EXPECT_NE(estado.find("-3\""), std::string::npos) << estado;
    EXPECT_EQ(Sem_Indice(Conteudo(saida)), Sem_Indice(Exportado(Versao(14), "evento.ini")));
    EXPECT_EQ(Linhas(processo.Saida()), 3u);
    EXPECT_EQ(processo.Sinalizar(SIGINT), 0);
}

// A version cut while being written (the races there, the heats not) loads, but takes no page
// away: it is held until it has stayed the same for 10 s, then published like any other.
TEST_F(Acompanhar, VersaoMenorNaoApagaPaginas) {
    const fs::path arquivo = pasta.Caminho() / "evento.ini";
    const fs::path saida = Nova_Pasta("saida");
    const std::string inteira = Versao(14);
    Gravar(arquivo, inteira);
    Processo processo({"acompanhar", arquivo.string(), "--saida", saida.string(), "--indice"},
                      pasta.Caminho());
    ASSERT_TRUE(processo.Esperar_Linhas(1)) << processo.Erros();
    const auto antes = Conteudo(saida);
    ASSERT_TRUE(antes.count("evento_Final.htm") != 0);

    const std::string cortada = inteira.substr(0, inteira.find("[race_1_1]"));
    const auto comeco = std::chrono::steady_clock::now();
    Salvar(arquivo, cortada, true);
    const std::regex aviso("\\d\\d:\\d\\d:\\d\\d versão com menos corridas ou baterias que a publicada: será "
                           "publicada se ficar igual por 10 s\n");
    const auto fim = comeco + 20s;
    while (!std::regex_match(processo.Erros(), aviso) && std::chrono::steady_clock::now() < fim) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(std::regex_match(processo.Erros(), aviso)) << processo.Erros();
    EXPECT_EQ(Conteudo(saida), antes);
    // Unchanged for 10 s: published, and the pages of the views it lacks go.
    ASSERT_TRUE(processo.Esperar_Linhas(2, 30s)) << processo.Erros();
    EXPECT_GE(std::chrono::steady_clock::now() - comeco, 10s);
    EXPECT_FALSE(fs::exists(saida / "evento_Final.htm"));
    EXPECT_EQ(processo.Sinalizar(SIGTERM), 0);
}

// Started before the timer has written the file: one line says so, and the file is taken up as soon
// as it appears.
TEST_F(Acompanhar, ArquivoQueAindaNaoExisteEAguardado) {
    const fs::path arquivo = pasta.Caminho() / "evento.ini";
    const fs::path saida = Nova_Pasta("saida");
    Processo processo({"acompanhar", arquivo.string(), "--saida", saida.string()}, pasta.Caminho());
    ASSERT_TRUE(processo.Esperar_Linhas(1)) << processo.Erros();
    EXPECT_TRUE(std::regex_match(
        processo.Saida(),
        std::regex("\\d\\d:\\d\\d:\\d\\d aguardando o arquivo aparecer: " +
                   std::regex_replace(arquivo.string(), std::regex("[.^$|()\\[\\]{}*+?\\\\]"), "\\$&") +
                   "\n")))
        << processo.Saida();
    // Other files of the folder come and go: still the one line, nothing written.
    Gravar(pasta.Caminho() / "outro.txt", "x");
    Gravar(arquivo.parent_path() / "evento.ini.tmp", Versao(3));
    fs::rename(arquivo.parent_path() / "evento.ini.tmp", arquivo);
    ASSERT_TRUE(processo.Esperar_Linhas(2)) << processo.Erros();
    EXPECT_NE(processo.Saida().find(" atualizado: "), std::string::npos) << processo.Saida();
    EXPECT_EQ(Linhas(processo.Saida()), 2u) << processo.Saida();
    EXPECT_EQ(processo.Erros(), "");
    EXPECT_EQ(processo.Sinalizar(SIGTERM), 0);
}

TEST_F(Acompanhar, PastaQueNaoExisteEErro) {
    const fs::path arquivo = pasta.Caminho() / "nao_ha" / "evento.ini";
    const std::string comando = std::string(GR_CLI) + " acompanhar '" + arquivo.string() + "' --saida '" +
                                Nova_Pasta("saida").string() + "' 2>'" +
                                (pasta.Caminho() / "erros").string() + "'";
    const int estado = std::system(comando.c_str());
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 2);
    EXPECT_EQ(Ler_Arquivo(pasta.Caminho() / "erros"),
              arquivo.string() + ": a pasta " + arquivo.parent_path().string() +
                  " não existe; confira o caminho do arquivo de corrida\n");
}

TEST_F(Acompanhar, RemoveSoAsPaginasQueEstaExecucaoGravou) {
    const fs::path arquivo = pasta.Caminho() / "evento.ini";
    const fs::path saida = Nova_Pasta("saida");
    // Pages that were there before: of a view this event never has, and of one it has at first.
    Gravar(saida / "evento_Velha.htm", "de outra vez");
    Gravar(saida / "evento_Semifinal A.htm", "de outra vez");
    Gravar(arquivo, Versao(14));
    Processo processo({"acompanhar", arquivo.string(), "--saida", saida.string(), "--indice"},
                      pasta.Caminho());
    ASSERT_TRUE(processo.Esperar_Linhas(1)) << processo.Erros();
    EXPECT_TRUE(fs::exists(saida / "indice" / "evento_Semifinal A.js"));

    std::string renomeada = Versao(14);
    renomeada.replace(renomeada.find("=Semifinal A\r\n"), 13, "=Semifinal X\r\n");
    Salvar(arquivo, renomeada, true);
    ASSERT_TRUE(processo.Esperar_Linhas(2)) << processo.Erros();
    EXPECT_FALSE(fs::exists(saida / "evento_Semifinal A.htm"));
    EXPECT_FALSE(fs::exists(saida / "indice" / "evento_Semifinal A.js"));
    EXPECT_TRUE(fs::exists(saida / "evento_Semifinal X.htm"));
    EXPECT_EQ(Ler_Arquivo(saida / "evento_Velha.htm"), "de outra vez");
    EXPECT_EQ(processo.Sinalizar(SIGTERM), 0);
}

std::vector<fs::path> Temporarios(const fs::path& pasta) {
    std::vector<fs::path> achados;
    std::error_code erro;
    for (auto it = fs::recursive_directory_iterator(pasta, erro); !erro && it != fs::end(it);
         it.increment(erro)) {
        if (it->path().filename().string().starts_with(".gr-")) {
            achados.push_back(it->path());
        }
    }
    return achados;
}

// campeonato stopped while its pilots' pages are being written: the twins go with it, and the
// standings, written after the pages they link, are not there yet.
TEST(Interrompido, SemTemporariosNemClassificacaoAntesDasPaginas) {
    Pasta_Teste pasta;
    SParametros_Evento p;
    p.fendas = 8;
    p.pilotos = 3000;
    p.semifinais = 375;
    p.finais = 1;
    const fs::path etapa = pasta.Caminho() / "etapa.ini";
    Gravar(etapa, Simular_Evento(p));
    const fs::path saida = pasta.Caminho() / "saida";
    for (const int sinal : {SIGTERM, SIGINT}) {
        fs::remove_all(saida);
        Processo processo({"campeonato", etapa.string(), "--saida", saida.string(), "--pilotos"},
                          pasta.Caminho());
        ASSERT_TRUE(processo.Iniciado());
        // Caught, stopped, while twins of the pages are there.
        std::size_t vistos = 0;
        const auto fim = std::chrono::steady_clock::now() + 120s;
        while (vistos == 0 && std::chrono::steady_clock::now() < fim) {
            if (!Temporarios(saida).empty()) {
                processo.Enviar(SIGSTOP);
                vistos = Temporarios(saida).size();
                if (vistos == 0) {
                    processo.Enviar(SIGCONT);
                }
            }
        }
        ASSERT_GT(vistos, 0u) << "nenhum temporário visto";
        EXPECT_FALSE(fs::exists(saida / "campeonato.htm"));
        processo.Enviar(sinal);
        processo.Enviar(SIGCONT);
        EXPECT_EQ(processo.Sinal_Do_Fim(), sinal);
        EXPECT_EQ(Temporarios(saida), std::vector<fs::path>{});
        EXPECT_FALSE(fs::exists(saida / "campeonato.htm"));
    }
}

// The interactive page carries the bytes the pages beside it were made from, not a second read of
// a file the timer may have changed since.
TEST(Pagina_Interativa, LevaOsBytesCarregados) {
    Pasta_Teste pasta;
    fs::create_directories(pasta.Caminho() / "web");
    Gravar(pasta.Caminho() / "web" / "interativa.html", "<p>{{CORRIDA_EMBUTIDA}}</p>");
    ::setenv("GERADOR_RELATORIO_WEB", (pasta.Caminho() / "web").c_str(), 1);
    const fs::path corrida = pasta.Caminho() / "e.ini";
    Gravar(corrida, "gravado depois");
    const std::string carregados = "foo";
    const SPagina_Interativa pagina = Gravar_Pagina_Interativa(corrida, pasta.Caminho(), {}, &carregados);
    ::unsetenv("GERADOR_RELATORIO_WEB");
    EXPECT_EQ(pagina.erro, "");
    EXPECT_EQ(Ler_Arquivo(pasta.Caminho() / "e.html"), "<p>{\"nome\":\"e.ini\",\"dados\":\"Zm9v\"}</p>");
}

class Sinal : public Acompanhar, public testing::WithParamInterface<int> {};

TEST_P(Sinal, TerminaComZero) {
    const fs::path arquivo = pasta.Caminho() / "evento.ini";
    Gravar(arquivo, Versao(5));
    Processo processo({"acompanhar", arquivo.string(), "--saida", pasta.Caminho().string()}, pasta.Caminho());
    ASSERT_TRUE(processo.Esperar_Linhas(1)) << processo.Erros();
    EXPECT_EQ(processo.Sinalizar(GetParam()), 0);
}

INSTANTIATE_TEST_SUITE_P(Sinais, Sinal, testing::Values(SIGINT, SIGTERM),
                         [](const testing::TestParamInfo<int>& caso) {
                             return caso.param == SIGINT ? std::string("SIGINT") : std::string("SIGTERM");
                         });

// The options of a run are one set: whatever exportar takes, acompanhar takes too, and the
// server's own.
TEST_F(Acompanhar, AceitaAsOpcoesDeExportar) {
    auto opcoes = [this](const std::string& comando) {
        const fs::path ajuda = pasta.Caminho() / (comando + ".txt");
        const std::string linha = std::string(GR_CLI) + " " + comando + " --help >'" + ajuda.string() + "'";
        EXPECT_EQ(std::system(linha.c_str()), 0);
        std::set<std::string> nomes;
        const std::string texto = Ler_Arquivo(ajuda);
        const std::regex opcao("\n +(-[-a-zA-Z,]+)");
        for (auto it = std::sregex_iterator(texto.begin(), texto.end(), opcao); it != std::sregex_iterator();
             ++it) {
            nomes.insert((*it)[1]);
        }
        return nomes;
    };
    const std::set<std::string> exportar = opcoes("exportar");
    EXPECT_GE(exportar.size(), 16u);
    EXPECT_TRUE(exportar.count("--indice"));
    std::set<std::string> acompanhar = exportar;
    acompanhar.insert({"--servir", "--porta", "--endereco", "--opcoes-da-entrada"});
    EXPECT_EQ(opcoes("acompanhar"), acompanhar);
}

// --opcoes-da-entrada, as the window's server follows its boxes: each line of display options
// writes the version again with them, a line that is none says so and changes nothing, the end of
// the input ends the run.
TEST_F(Acompanhar, OpcoesDaEntrada) {
    const fs::path arquivo = pasta.Caminho() / "evento.ini";
    const fs::path saida = Nova_Pasta("saida");
    Gravar(arquivo, Versao(14));
    Processo processo({"acompanhar", arquivo.string(), "--saida", saida.string(), "--indice",
                       "--opcoes-da-entrada", "--sem-progressao"},
                      pasta.Caminho(), true);
    ASSERT_TRUE(processo.Iniciado());
    ASSERT_TRUE(processo.Esperar_Linhas(1)) << processo.Erros();
    EXPECT_EQ(Sem_Indice(Conteudo(saida)),
              Sem_Indice(Exportado(Versao(14), "evento.ini", "--sem-progressao")));

    ASSERT_TRUE(processo.Escrever("--png\n"));
    const auto fim = std::chrono::steady_clock::now() + 10s;
    while (processo.Erros().find("opções ignoradas: \"--png\"") == std::string::npos &&
           std::chrono::steady_clock::now() < fim) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_NE(processo.Erros().find("opções ignoradas: \"--png\" não são opções de exibição"),
              std::string::npos);
    ASSERT_TRUE(processo.Escrever("--medias\n--sem-voltas\n"));
    ASSERT_TRUE(processo.Esperar_Linhas(2)) << processo.Erros();
    EXPECT_EQ(Sem_Indice(Conteudo(saida)),
              Sem_Indice(Exportado(Versao(14), "evento.ini", "--sem-progressao --medias --sem-voltas")));

    processo.Fechar_Entrada();
    EXPECT_EQ(processo.Status_Do_Fim(), 0);
    EXPECT_EQ(Linhas(processo.Saida()), 2u) << processo.Saida();
}

TEST_F(Acompanhar, PastaDeSaidaCriadaQuandoFalta) {
    const fs::path arquivo = pasta.Caminho() / "evento.ini";
    const fs::path saida = pasta.Caminho() / "nova" / "saida";
    Gravar(arquivo, Versao(5));
    Processo processo({"acompanhar", arquivo.string(), "--saida", saida.string(), "--indice"},
                      pasta.Caminho());
    ASSERT_TRUE(processo.Esperar_Linhas(1)) << processo.Erros();
    EXPECT_TRUE(fs::is_regular_file(saida / "evento_Semifinal A.htm"));
    EXPECT_TRUE(fs::is_regular_file(saida / "indice" / "estado.js"));
    EXPECT_EQ(processo.Sinalizar(SIGTERM), 0);
}

// exportar --indice: a link per view in button order, each to a page written beside, each with its
// script.
TEST_F(Acompanhar, ExportarComIndice) {
    const auto arquivos = Exportado(Versao(14), "evento.ini");
    const std::string indice = arquivos.at("index.htm");
    const std::regex link("<a href=\"([^\"]+)\" data-script=\"([^\"]+)\" data-marca=\"[0-9A-F]{16}\""
                          "( data-corrida=\"1\")?>([^<]+)</a>");
    std::vector<std::string> titulos;
    std::vector<std::string> corridas; // shown first when an update changes them
    for (auto it = std::sregex_iterator(indice.begin(), indice.end(), link); it != std::sregex_iterator();
         ++it) {
        titulos.push_back((*it)[4]);
        if ((*it)[3].matched) {
            corridas.push_back((*it)[4]);
        }
        const std::string pagina = Sem_Percentuais((*it)[1]);
        const std::string script = Sem_Percentuais((*it)[2]);
        EXPECT_TRUE(arquivos.count(pagina)) << pagina;
        EXPECT_TRUE(arquivos.count(script)) << script;
    }
    EXPECT_EQ(titulos,
              (std::vector<std::string>{"Final", "Geral (Semis)", "Semifinal A", "Semifinal B", "Tomada"}));
    EXPECT_EQ(corridas, (std::vector<std::string>{"Final", "Semifinal A", "Semifinal B"}));
    EXPECT_EQ(arquivos.count("indice/estado.js"), 0u); // nothing to poll in a folder written once
}

struct SModo {
    const char* nome;
    bool consulta;
};

class Observacao : public testing::TestWithParam<SModo> {
protected:
    std::unique_ptr<Observador> Criar(const fs::path& arquivo) {
        return GetParam().consulta ? Observador_Por_Consulta(arquivo, 50ms) : Criar_Observador(arquivo);
    }
    Pasta_Teste pasta;
};

// In place, by rename, removed and back, the same size at the same time: each is a sign; another
// file of the folder is not.
TEST_P(Observacao, SinaisDeMudanca) {
    const fs::path arquivo = pasta.Caminho() / "evento.ini";
    Gravar(arquivo, "um");
    const auto observador = Criar(arquivo);
    EXPECT_FALSE(observador->Esperar(150ms));
    const std::pair<const char*, std::function<void()>> mudancas[] = {
        {"no lugar", [&] { Gravar(arquivo, "dois"); }},
        {"renomeado por cima", [&] { Salvar(arquivo, "três!", true); }},
        {"removido", [&] { fs::remove(arquivo); }},
        {"criado de novo", [&] { Gravar(arquivo, "quatro"); }},
        // As a system that keeps whole seconds sees a quick save of the same size.
        {"mesmo tamanho e mesma hora",
         [&] {
             const auto hora = fs::last_write_time(arquivo);
             Gravar(arquivo, "QUATRO");
             fs::last_write_time(arquivo, hora);
         }},
    };
    for (const auto& [nome, mudar] : mudancas) {
        mudar();
        EXPECT_TRUE(observador->Esperar(2s)) << nome;
        while (observador->Esperar(150ms)) {
        }
    }
    Gravar(pasta.Caminho() / "outro.ini", "outro");
    EXPECT_FALSE(observador->Esperar(200ms));
}

INSTANTIATE_TEST_SUITE_P(Modos, Observacao, testing::Values(SModo{"sistema", false}, SModo{"consulta", true}),
                         [](const testing::TestParamInfo<SModo>& caso) {
                             return std::string(caso.param.nome);
                         });

} // namespace
