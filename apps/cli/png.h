// Pictures and PDF documents of pages the exporter wrote. The web engine that renders them lives in
// the window program, so the exporter itself stays free of Qt.
#pragma once

#include "output/imagem.h"

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

struct SImagem {
    std::filesystem::path pagina; // an .htm page already written
    std::filesystem::path imagem; // the .png or .pdf to write beside it; the extension decides
};

// A picture's size in pixels; zero: the window's width and the page's height.
struct STamanho_Imagem {
    int largura = 0;
    int altura = 0;
};

// Renders every page into its picture or document, each within `limite`; with a `tamanho`, every
// picture is exactly that size. Returns, in order, whether each was
// written; each one that was not is named on `erros` with its reason, one line each. A renderer
// that stops answering is ended and the pictures after it are drawn by a new one.
std::vector<bool> Gravar_Imagens(const std::vector<SImagem>& imagens, std::ostream& erros,
                                 std::chrono::seconds limite = LIMITE_IMAGEM, STamanho_Imagem tamanho = {});

// Why pictures and documents cannot be made on this system, for the user; empty when they can.
std::string Motivo_Sem_Imagens();
