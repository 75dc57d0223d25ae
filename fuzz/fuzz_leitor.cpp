// libFuzzer target: any bytes given to the race-file reader end in a result, and a file it takes
// leaves a model the report writers can rely on.
#include "race/carga.h"
#include "race/fases.h"
#include "race/leitor.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
    SModelo m;
    Limpar_Dados(m);
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    // Refused input is a normal end; the checks below hold only for a model the reader accepts.
    if (Ler_Corrida_Bytes(m, bytes).estado != Leitura::Valida) {
        return 0;
    }
    Organizar_Fases(m);
    // An abort is what libFuzzer records as a crash. Sem_Tomada must be true exactly when
    // Qualificacao[0] is empty, so a mismatch either way aborts.
    if (m.Num_Fendas < 2 || m.Num_Fendas > MAX_FENDAS || m.Nome_Evento.empty() || m.Data_Evento.empty() ||
        m.Corridas.empty() || m.Pilotos.empty() || m.Sem_Tomada != m.Qualificacao[0].empty()) {
        std::abort();
    }
    for (const auto& fase : m.Fases) {
        if (fase.size() > static_cast<std::size_t>(MAX_NUMERO_CORRIDA)) {
            std::abort();
        }
    }
    // Results are keyed by race index, then by pilot: the race must exist, list that pilot, and
    // match d.Corrida. Lanes run from 1 to Num_Fendas, so a lane of 0 aborts too.
    for (const auto& [indice, dados_corrida] : m.Dados) {
        const auto corrida = m.Corridas.find(indice);
        if (corrida == m.Corridas.end()) {
            std::abort();
        }
        for (const auto& [piloto, d] : dados_corrida) {
            if (!corrida->second.Pilotos.count(piloto) || d.Fenda_Melhor < 1 ||
                d.Fenda_Melhor > m.Num_Fendas || d.Fenda_Media < 1 || d.Fenda_Media > m.Num_Fendas ||
                d.Corrida != indice) {
                std::abort();
            }
        }
    }
    return 0;
}
