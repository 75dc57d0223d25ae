// The export plan: which files an event produces for a set of options, in the order the exporter
// writes them, and the bytes of each one. The exporter, the Windows launcher and the results server
// take their files from here, so that a page served is byte for byte the page written.
#pragma once

#include "race/modelo.h"
#include "report/indice.h"
#include "report/opcoes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a run asks for beyond the window's check boxes (the exporter's flags).
struct SPedido_Exportacao {
    bool Para_Navegador = true; // false: the window's variant (--embutida)
    bool Dados = false;         // a CSV beside each page and <stem>.json (--dados)
    bool Analise = false;       // the "Análise" page after the others (--analise)
    bool Indice = false;        // index.htm and its scripts in indice/ (--indice)
    bool Seguido = false;       // the folder is followed: the index polls indice/estado.js
    bool Interativa = false;    // <stem>.html, the web edition with the event inside (--interativa)
    bool Png = false;           // a picture beside each page, drawn by a browser (--png)
    bool Pdf = false;           // an A4 document beside each page, likewise (--pdf)
    bool Resumo = false;        // <stem>_resumo.txt, the night in one paragraph (--resumo)
    bool Cartoes = false;       // <stem>_cartoes/<pilot>.png, a share card per pilot, drawn by a browser
    SOpcoes Opcoes;             // the window's check boxes as they start
};

enum class Tipo_Arquivo { Pagina, Csv, Json, Resumo, Interativa, Png, Pdf, Cartao, Script, Indice, Estado };

// A view of the run: its button and its page's file name (no folder).
struct SVisao_Plano {
    int32_t Visao = VISAO_NENHUMA;
    std::u16string Titulo;
    std::u16string Arquivo;
};

struct SArquivo_Plano {
    Tipo_Arquivo Tipo = Tipo_Arquivo::Pagina;
    std::u16string Caminho;       // relative to the output folder, "/" before a file in indice/
    std::size_t Visao = SIZE_MAX; // index in SPlano_Exportacao::Visoes for a view's own files; for a
                                  // card, its index in Cartoes_Evento
};

struct SPlano_Exportacao {
    std::vector<SVisao_Plano> Visoes;     // in button order
    std::vector<SArquivo_Plano> Arquivos; // in the order they are written
};

// The files of the event, its race file named `nome_corrida` (a path or a bare name: only the
// file name counts). No view (nothing loaded, or no button): no file at all.
SPlano_Exportacao Plano_Exportacao(const SModelo& modelo, std::u16string_view nome_corrida,
                                   const SPedido_Exportacao& pedido);

// The bytes of one file of the plan, for the files made from the event alone: a page, its CSV,
// the JSON, the summary. `paginas` is not read for these.
std::string Bytes_Da_Visao(const SModelo& modelo, const SPedido_Exportacao& pedido,
                           const SPlano_Exportacao& plano, const SArquivo_Plano& arquivo);

// The index's entries for the views whose page bytes are given (an empty text: that page was not
// written, and the index leaves it out), in button order.
std::vector<SEntrada_Indice> Entradas_Indice(const SPlano_Exportacao& plano,
                                             const std::vector<std::string>& paginas);

// A file with its bytes.
struct SArquivo_Gerado {
    SArquivo_Plano Arquivo;
    std::string Bytes;
};

// Every file of the plan a browser does not draw (all but Png and Pdf), with the bytes the exporter
// writes when each one is written. The interactive page needs the web edition's template
// (interativa.html) and the race file's bytes; without them (or when the template has no slot) it
// is left out.
std::vector<SArquivo_Gerado> Gerar_Arquivos(const SModelo& modelo, const SPedido_Exportacao& pedido,
                                            const SPlano_Exportacao& plano, const SAtualizacao& atualizacao,
                                            std::string_view modelo_interativa = {},
                                            std::string_view bytes_corrida = {});
