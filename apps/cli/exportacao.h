// What the exporter's subcommands share: the options of a run and the writing of the pages of one
// version of the race file.
#pragma once

#include "cli/png.h"
#include "output/arquivo.h"
#include "output/impresso.h"
#include "race/modelo.h"
#include "report/indice.h"
#include "report/opcoes.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

// The exporter's exit status.
enum class Saida : int { Ok = 0, Gravacao = 1, Invalido = 2 };
constexpr int Status(Saida saida) {
    return static_cast<int>(saida);
}

// Ends a run (or a followed version) that wrote no page and failed nothing: the notices before it
// are no failure, and nothing is missing either.
inline constexpr const char* MSG_NENHUMA_PAGINA = "Nenhuma página gravada.";

struct SArgumentos {
    std::string arquivo;
    std::string pasta; // empty: the race file's folder
    bool embutida = false;
    bool png = false;
    bool pdf = false;
    bool dados = false; // a CSV beside each page and the event's JSON
    bool indice = false;
    bool analise = false;    // the "Análise" page after the others
    bool interativa = false; // <stem>.html: the web edition with the event inside
    bool resumo = false;     // <stem>_resumo.txt: the night in one paragraph
    bool cartoes = false;    // <stem>_cartoes/: a share card per pilot, as a PNG picture
    int limite_png = static_cast<int>(LIMITE_IMAGEM.count()); // seconds for each picture
    SOpcoes opcoes;                                           // the window's check boxes as they start
    Descarga descarga = Descarga::Em_Disco;                   // Nenhuma only to measure the flush's cost
    // acompanhar --servir: every version served on the network as well (pages only on disk with --saida)
    bool servir = false;
    int porta = 8080;
    std::string endereco; // empty: every interface
    // acompanhar --opcoes-da-entrada: display options read line by line from standard input, until it ends
    bool opcoes_da_entrada = false;
};

struct SVersao_Gravada {
    Saida status = Saida::Ok;
    int paginas = 0;                              // view pages written
    std::vector<std::filesystem::path> escritos;  // every file written, index and scripts included
    std::vector<std::filesystem::path> previstos; // every file this version has, written or not
};

// Creates the folder and the ones above it when missing; a failure is reported on `erros`.
bool Criar_Pasta_Saida(const std::filesystem::path& pasta, std::ostream& erros);

// Reports a file that could not be written, with the system's reason.
void Relatar_Falha_Gravacao(const std::filesystem::path& arquivo, const std::string& erro,
                            std::ostream& erros);

// The folder the pages go to; --saida is created when missing.
std::filesystem::path Pasta_Saida(const SArgumentos& argumentos);

// Writes the page of every view in button order (each with its CSV when asked), the event's JSON,
// then the pictures and PDFs, then the share cards, then the index with its scripts and, when following
// (atualizacao.versao not empty), the status script last. Each file
// is replaced whole. Files that cannot be written are reported on `erros`, one line each; `lista`,
// when given, gets the path of each page, data file, picture, PDF and index as it is written.
// `bytes`: the race file's bytes the model was loaded from, which the interactive page carries.
SVersao_Gravada Gravar_Versao(const SModelo& modelo, const SArgumentos& argumentos,
                              const SAtualizacao& atualizacao, std::ostream& erros, std::ostream* lista,
                              const std::string* bytes = nullptr);
