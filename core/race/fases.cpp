#include "race/fases.h"

#include "race/leitor.h"
#include "race/texto.h"

namespace {

void Marcar(std::vector<bool>& fase, int32_t indice) {
    const auto i = static_cast<std::size_t>(indice);
    if (fase.size() <= i) {
        fase.resize(i + 1, false);
    }
    fase[i] = true;
}

} // namespace

std::vector<std::string> Organizar_Fases(SModelo& modelo, std::vector<int32_t>* sem_fase) {
    std::vector<std::string> mensagens;
    modelo.Fases[1].clear();
    modelo.Fases[0].clear();
    for (const auto& [indice, corrida] : modelo.Corridas) {
        // Declared but not driven yet (the file of an event that has just begun): it fits no phase
        // because it is empty, which is no fault to report.
        if (corrida.Pilotos.empty()) {
            continue;
        }
        bool distribuicao_valida = true;
        int32_t fase = -1;
        for (const int32_t numero : corrida.Pilotos) {
            const auto piloto = modelo.Pilotos.find(numero);
            if (piloto == modelo.Pilotos.end()) {
                continue;
            }
            const int32_t corridas = ++piloto->second.Num_Corridas;
            if (fase == -1) {
                fase = corridas;
            } else if (corridas != fase) {
                distribuicao_valida = false;
            }
        }
        // The reader never yields such an index; a model built otherwise keeps its counts but
        // places the race in no phase, rather than sizing the vectors by it.
        if (indice < 0 || indice >= MAX_NUMERO_CORRIDA) {
            continue;
        }
        if (fase == 1 && distribuicao_valida) {
            Marcar(modelo.Fases[0], indice);
        } else if (fase == 2 && distribuicao_valida) {
            Marcar(modelo.Fases[1], indice);
        } else {
            mensagens.emplace_back(distribuicao_valida ? MSG_ABAIXO_SEMIFINAIS : MSG_DISTRIBUICAO_INVALIDA);
            if (sem_fase) {
                sem_fase->push_back(indice);
            }
        }
    }
    return mensagens;
}

std::vector<std::string> Organizar_Fases(SModelo& modelo) {
    return Organizar_Fases(modelo, nullptr);
}

std::string Avisos_Das_Corridas(const SModelo& modelo, const std::vector<int32_t>& corridas,
                                const std::vector<std::string>& avisos) {
    std::string texto;
    for (std::size_t i = 0; i < avisos.size(); ++i) {
        if (!texto.empty()) {
            texto += '\n';
        }
        const auto corrida = i < corridas.size() ? modelo.Corridas.find(corridas[i]) : modelo.Corridas.end();
        if (corrida != modelo.Corridas.end() && !corrida->second.Nome.empty()) {
            texto += Para_Utf8(corrida->second.Nome) + ": ";
        }
        texto += avisos[i];
    }
    return texto;
}
