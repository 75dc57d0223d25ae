// Pictures and PDF documents of pages the exporter wrote. The web engine that renders them lives
// in the window program, so the exporter itself stays free of Qt.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

struct SImagem {
    std::filesystem::path pagina; // an .htm page already written
    std::filesystem::path imagem; // the .png or .pdf to write beside it; the extension decides
};

// Renders every page into its picture or document. Returns true when all were written; otherwise the reason
// of each failure goes to `erros`, one line each.
bool Gravar_Imagens(const std::vector<SImagem>& imagens, std::ostream& erros);
