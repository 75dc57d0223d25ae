/*
 * Turns raw model figures into values for the data files: absent times become nullopt and a
 * non-finite mean an empty string.
 */
#include "data/valores.h"

#include "report/classificacao.h"

#include <charconv>
#include <cmath>

std::optional<uint32_t> Tempo_Valido(uint32_t tempo) {
    if (tempo == 0 || tempo >= SEM_TEMPO) {
        return std::nullopt;
    }
    return tempo;
}

std::optional<STempo_Proprio> Tempo_Proprio(const uint32_t (&tempos)[MAX_FENDAS], uint8_t fenda) {
    if (fenda < 1 || fenda > MAX_FENDAS) {
        return std::nullopt;
    }
    // Lanes count from 1, the array from 0: lane 3 reads tempos[2].
    const auto tempo = Tempo_Valido(tempos[fenda - 1]);
    if (!tempo) {
        return std::nullopt;
    }
    return STempo_Proprio{*tempo, fenda};
}

std::string Decimal_Curto(float valor) {
    if (!std::isfinite(valor)) {
        return {};
    }
    // The shortest fixed form of any float takes fewer than 50 characters, so it fits.
    char buffer[64];
    const auto fim = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed).ptr;
    return std::string(buffer, fim);
}

uint16_t Soma_Penalidades(const SModelo& modelo, const SDados& dados) {
    uint16_t soma = 0;
    for (int i = 0; i < Fendas_Da_Pagina(modelo); ++i) {
        // The sum wraps at 65536: 40000 plus 30000 gives 4464.
        soma = static_cast<uint16_t>(soma + dados.Penalidades[i]);
    }
    return soma;
}
