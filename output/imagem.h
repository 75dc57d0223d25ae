// What the page renderer (gerador-relatorio-png) answers the exporter: one line per page, as soon
// as it is done, "<written><file>" or "<not written><file>: <reason>". Both programs take the
// words from here, so neither can drift from the other.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Index 0 for a PNG picture, 1 for a PDF document.
inline constexpr std::string_view RESPOSTA_GRAVADA[] = {"Imagem gravada: ", "Documento PDF gravado: "};
inline constexpr std::string_view RESPOSTA_NAO_GRAVADA[] = {"Erro: imagem não gravada: ",
                                                            "Erro: documento PDF não gravado: "};

// 1 when the output's name ends in ".pdf" (any letter case): a document; 0: a picture.
inline std::size_t Tipo_De_Saida(std::string_view nome) {
    constexpr std::string_view pdf = ".pdf";
    if (nome.size() < pdf.size()) {
        return 0;
    }
    for (std::size_t i = 0; i < pdf.size(); ++i) {
        char c = nome[nome.size() - pdf.size() + i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != pdf[i]) {
            return 0;
        }
    }
    return 1;
}

inline std::string Motivo_Tempo_Esgotado(long long segundos) {
    return "tempo esgotado: a página não foi desenhada em " + std::to_string(segundos) + " s";
}
