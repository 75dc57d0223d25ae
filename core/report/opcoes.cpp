/*
 * Converts display options to command-line flags and back. Both directions walk OPCOES_EXIBICAO
 * and spell flags through Flag_Opcao, so what Flags_Das_Opcoes writes, Opcoes_Das_Flags can read.
 */
#include "report/opcoes.h"

#include <algorithm>

std::string Flag_Opcao(const SDescritor_Opcao& opcao, bool marcada) {
    return (marcada ? "--" : "--sem-") + std::string(opcao.Flag);
}

std::vector<std::string> Flags_Das_Opcoes(const SOpcoes& opcoes) {
    std::vector<std::string> flags;
    for (const SDescritor_Opcao& opcao : OPCOES_EXIBICAO) {
        flags.push_back(Flag_Opcao(opcao, opcoes.*opcao.Campo));
    }
    return flags;
}

std::optional<SOpcoes> Opcoes_Das_Flags(std::string_view linha, const SOpcoes& base) {
    SOpcoes opcoes = base;
    constexpr std::string_view BRANCOS = " \t\r\n";
    for (std::size_t inicio = linha.find_first_not_of(BRANCOS); inicio != std::string_view::npos;) {
        // The last word has no blank after it: find_first_of gives npos, which min cuts to the
        // line's size.
        const std::size_t fim = std::min(linha.find_first_of(BRANCOS, inicio), linha.size());
        const std::string_view palavra = linha.substr(inicio, fim - inicio);
        bool achada = false;
        for (const SDescritor_Opcao& opcao : OPCOES_EXIBICAO) {
            for (const bool marcada : {true, false}) {
                if (palavra == Flag_Opcao(opcao, marcada)) {
                    // A repeated option is accepted and the last word wins: "--medias
                    // --sem-medias" leaves Media false.
                    opcoes.*opcao.Campo = marcada;
                    achada = true;
                }
            }
        }
        // One unknown word rejects the whole line, including the flags already read.
        if (!achada) {
            return std::nullopt;
        }
        inicio = linha.find_first_not_of(BRANCOS, fim);
    }
    return opcoes;
}
