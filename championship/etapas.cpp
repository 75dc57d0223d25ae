#include "championship/etapas.h"

#include "championship/campeonato.h"
#include "race/carga.h"
#include "race/identidade.h"
#include "race/texto.h"

#include <exception>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

// "dd/mm/aaaa" as a number that orders dates (aaaammdd); nothing for any other text.
std::optional<int> Data_Ordenavel(std::u16string_view data) {
    // Length goes first, so the fixed positions read here and below are in range; an empty date
    // stops at this test.
    if (data.size() != 10 || data[2] != u'/' || data[5] != u'/') {
        return std::nullopt;
    }
    int valor[3] = {0, 0, 0};
    // The parts are read year, month, day, so "05/03/2024" gives 2024, 3 and 5, which the return
    // joins as 20240305.
    const std::size_t inicio[3] = {6, 3, 0}, tamanho[3] = {4, 2, 2};
    for (int parte = 0; parte < 3; ++parte) {
        for (std::size_t i = inicio[parte]; i < inicio[parte] + tamanho[parte]; ++i) {
            if (data[i] < u'0' || data[i] > u'9') {
                return std::nullopt;
            }
            valor[parte] = valor[parte] * 10 + (data[i] - u'0');
        }
    }
    return valor[0] * 10000 + valor[1] * 100 + valor[2];
}

// The same file named twice (by any path to it) would count one event as two stages. Told apart by
// the file system's identity of each, looked up in a set: one look per stage.
std::string Etapa_Repetida(const std::vector<std::u16string>& arquivos) {
    std::map<SIdentidade_Arquivo, std::size_t> vistas;
    for (std::size_t t = 0; t < arquivos.size(); ++t) {
        const std::optional<SIdentidade_Arquivo> identidade = Identidade_Arquivo(arquivos[t]);
        if (!identidade) {
            continue; // not there: its load says so
        }
        const auto [vista, nova] = vistas.emplace(*identidade, t);
        if (!nova) {
            const std::size_t s = vista->second;
            return Para_Utf8(Rotulo_Etapa(t)) + " (" + Para_Utf8(arquivos[t]) + "): é o mesmo arquivo que " +
                   Para_Utf8(Rotulo_Etapa(s)) + " (" + Para_Utf8(arquivos[s]) +
                   "); cada etapa entra uma vez só";
        }
    }
    return {};
}

// Each stage dated before the one given ahead of it, as a shell's "Etapa 1, Etapa 10, Etapa 2"
// order makes; stages without a dd/mm/aaaa date are left out of the comparison.
std::string Fora_De_Ordem(const std::vector<SModelo>& modelos, const std::vector<std::u16string>& arquivos) {
    auto descrever = [&](std::size_t s) {
        return Para_Utf8(Rotulo_Etapa(s)) + " (" + Para_Utf8(Nome_Do_Arquivo(arquivos[s])) + ", " +
               Para_Utf8(modelos[s].Data_Evento) + ")";
    };
    std::string fora;
    std::optional<std::size_t> anterior;
    std::optional<int> data_anterior;
    for (std::size_t s = 0; s < modelos.size(); ++s) {
        const std::optional<int> data = Data_Ordenavel(modelos[s].Data_Evento);
        if (!data) {
            continue;
        }
        // Both optionals are set together, so testing one covers the other. With dates in March,
        // none and February, the third stage is compared with the first.
        if (anterior && *data < *data_anterior) {
            fora += (fora.empty() ? "" : "; ") + descrever(*anterior) + " antes de " + descrever(s);
        }
        // Moves on even after a stage out of order, so the comparison is with the dated neighbour,
        // not the latest date so far: March, January, February reports one pair.
        anterior = s;
        data_anterior = data;
    }
    return fora;
}

} // namespace

SEtapas Carregar_Etapas(const std::vector<std::u16string>& arquivos) {
    SEtapas etapas;
    if (std::string repetida = Etapa_Repetida(arquivos); !repetida.empty()) {
        etapas.Erro = std::move(repetida);
        return etapas;
    }
    etapas.Modelos.reserve(arquivos.size());
    for (std::size_t s = 0; s < arquivos.size(); ++s) {
        const std::string etapa = Para_Utf8(Rotulo_Etapa(s));
        // The model is filled in place inside the list, so a failed load leaves a partial entry
        // that the clearing below removes.
        SModelo& modelo = etapas.Modelos.emplace_back();
        SCarga carga;
        try {
            carga = Carregar_Corrida(modelo, arquivos[s]);
        } catch (const std::exception& erro) {
            // An exception takes the same state as an ordinary failed load, so one branch below
            // handles both.
            carga.estado = SCarga::Estado::Invalido;
            carga.erro = erro.what();
        }
        if (carga.estado != SCarga::Estado::Carregado) {
            // Stages already loaded are dropped too, so a caller that finds an error finds no
            // models or notices beside it.
            etapas.Modelos.clear();
            etapas.Avisos.clear();
            etapas.Erro = etapa + " (" + Para_Utf8(arquivos[s]) + "): " + carga.erro;
            return etapas;
        }
        for (const std::string& aviso : carga.avisos) {
            etapas.Avisos.push_back(etapa + " (" + Para_Utf8(Nome_Do_Arquivo(arquivos[s])) + "): " + aviso);
        }
    }
    if (const std::string fora = Fora_De_Ordem(etapas.Modelos, arquivos); !fora.empty()) {
        etapas.Avisos.push_back("as etapas não estão em ordem de data: " + fora);
    }
    return etapas;
}
