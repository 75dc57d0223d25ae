// Pictures and PDF documents of pages, drawn by the renderer (gerador-relatorio-png) for the
// exporter and by the window itself: what they are, how long one may take, and what the renderer
// answers, one line per page as soon as it is done, "<written><file>" or "<not written><file>:
// <reason>". Every program takes these from here, so none can drift from the others.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

enum class Tipo_Imagem { Png, Pdf };

// A name ending in ".pdf" (any letter case) asks for a document; any other, for a picture.
Tipo_Imagem Tipo_De_Saida(std::u16string_view nome);

// How long loading a page and drawing its picture may take, unless told otherwise: an engine that
// never answers must not hold the window or the exporter for ever.
inline constexpr std::chrono::seconds LIMITE_IMAGEM{60};

// The pictures are as high as the rendered content plus this margin, in CSS pixels.
inline constexpr int MARGEM_IMAGEM = 18;

// PDF documents and printed pages: A4 sheets with this margin on every side, in millimetres.
inline constexpr int MARGEM_FOLHA_MM = 10;

// The renderer draws without a screen unless QT_QPA_PLATFORM names one.
inline constexpr const char* PLATAFORMA_RENDERIZADOR = "offscreen";

inline std::string_view Resposta_Gravada(Tipo_Imagem tipo) {
    return tipo == Tipo_Imagem::Pdf ? "Documento PDF gravado: " : "Imagem gravada: ";
}
inline std::string_view Resposta_Nao_Gravada(Tipo_Imagem tipo) {
    return tipo == Tipo_Imagem::Pdf ? "Erro: documento PDF não gravado: " : "Erro: imagem não gravada: ";
}

inline std::string Motivo_Tempo_Esgotado(long long segundos) {
    return "tempo esgotado: a página não foi desenhada em " + std::to_string(segundos) + " s";
}
