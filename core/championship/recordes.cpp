/*
 * Finds the fastest laps of a season by lane, by pilot and overall, and each pilot's best lap and
 * regularity in a stage. Pilots are matched across stages by a key made from the name, not by
 * number, so numbers sharing a name count as one pilot. Indexar_Pilotos gathers the data for all
 * pilots in one pass, and Calcular_Recordes goes through the same valid stints against the
 * standings. On equal times the earlier lap is kept, which relies on stages and races being
 * visited in ascending order.
 */
#include "championship/recordes.h"

#include "championship/nomes.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// The cap bounds each lane index used below, whatever number the stage declares.
int Fendas(const SModelo& etapa) {
    return std::min<int>(etapa.Num_Fendas, MAX_FENDAS);
}

// Calls visita(race, number, lane, data) for each valid stint, in race, pilot number, lane order.
template <typename F> void Cada_Trecho(const SModelo& etapa, F visita) {
    const int fendas = Fendas(etapa);
    for (const auto& [corrida, dados] : etapa.Dados) {
        for (const auto& [numero, d] : dados) {
            for (int f = 0; f < fendas; ++f) {
                if (Trecho_Valido(d, f)) {
                    visita(corrida, numero, f, d);
                }
            }
        }
    }
}

} // namespace

namespace {

// Each pilot number's name key in the stage, computed once.
std::map<int32_t, std::u16string> Chaves_Da_Etapa(const SModelo& etapa) {
    std::map<int32_t, std::u16string> chaves;
    for (const auto& [numero, piloto] : etapa.Pilotos) {
        chaves.emplace(numero, Chave_Piloto(piloto.Nome));
    }
    return chaves;
}

// A number not registered in the stage gets the key of an empty name. The result is a reference
// into chaves or to the static string, so the map must outlive it.
const std::u16string& Chave_Do_Numero(const std::map<int32_t, std::u16string>& chaves, int32_t numero) {
    static const std::u16string vazia = Chave_Piloto(u"");
    const auto achada = chaves.find(numero);
    return achada != chaves.end() ? achada->second : vazia;
}

// Numbers with the same key share one entry. The regularity follows the lap that is kept: if
// numbers 3 and 7 are one name and 7 has the faster lap, both values come from 7.
std::map<std::u16string, SDesempenho> Desempenhos(const SAnalise& analise,
                                                  const std::map<int32_t, std::u16string>& chaves) {
    std::map<std::u16string, SDesempenho> desempenhos;
    for (const SPiloto_Analise& piloto : analise.Pilotos) {
        if (!piloto.Melhor_Volta) {
            continue;
        }
        SDesempenho& desempenho = desempenhos[Chave_Do_Numero(chaves, piloto.Numero)];
        SVolta_Recorde& melhor = desempenho.Melhor;
        const SVolta_Do_Piloto& volta = *piloto.Melhor_Volta;
        // Pilots come by number, so only a strictly better lap replaces the one kept.
        if (melhor.Tempo == SEM_TEMPO || std::tie(volta.Tempo, volta.Corrida, volta.Fenda) <
                                             std::tie(melhor.Tempo, melhor.Corrida, melhor.Fenda)) {
            // Etapa and Piloto are not set here; the stage is known from where the map is stored.
            melhor.Tempo = volta.Tempo;
            melhor.Corrida = volta.Corrida;
            melhor.Fenda = volta.Fenda;
            desempenho.Regularidade = piloto.Regularidade;
        }
    }
    return desempenhos;
}

} // namespace

// Builds the map of the whole stage to read one entry; for many pilots use Indexar_Pilotos. The
// key must be one made by Chave_Piloto, and an unknown one gives an empty result.
SDesempenho Desempenho_Na_Etapa(const SModelo& etapa, const SAnalise& analise, std::u16string_view chave) {
    const std::map<std::u16string, SDesempenho> todos = Desempenhos(analise, Chaves_Da_Etapa(etapa));
    const auto achado = todos.find(std::u16string(chave));
    return achado != todos.end() ? achado->second : SDesempenho{};
}

SIndice_Pilotos Indexar_Pilotos(std::span<const SModelo> etapas, std::span<const SAnalise> analises) {
    SIndice_Pilotos indice;
    for (std::size_t s = 0; s < etapas.size(); ++s) {
        const SModelo& etapa = etapas[s];
        const std::map<int32_t, std::u16string> chaves = Chaves_Da_Etapa(etapa);
        // A stage without an analysis still adds an empty map, so that Desempenhos[s] always
        // belongs to stage s.
        indice.Desempenhos.push_back(s < analises.size() ? Desempenhos(analises[s], chaves)
                                                         : std::map<std::u16string, SDesempenho>{});
        const auto fendas = static_cast<std::size_t>(Fendas(etapa));
        indice.Num_Fendas = std::max(indice.Num_Fendas, fendas);
        Cada_Trecho(etapa, [&](int32_t corrida, int32_t numero, int f, const SDados& d) {
            std::vector<SVolta_Recorde>& do_piloto = indice.Fendas[Chave_Do_Numero(chaves, numero)];
            // Grows only: a later stage with fewer lanes must not drop laps already stored.
            if (do_piloto.size() < fendas) {
                do_piloto.resize(fendas);
            }
            SVolta_Recorde& melhor = do_piloto[static_cast<std::size_t>(f)];
            // An unset lap holds SEM_TEMPO, which must compare above any real time for the first
            // lap to enter. The strict test keeps the earlier of two equal laps.
            if (d.Melhor[f] < melhor.Tempo) {
                melhor = {d.Melhor[f], std::u16string(), s, corrida, f + 1};
            }
        });
    }
    // Done after the last stage, when the widest lane count is known. A pilot seen only in a
    // 6-lane stage of a season that reaches 8 gets two more entries without a time.
    for (auto& [chave, fendas] : indice.Fendas) {
        fendas.resize(indice.Num_Fendas);
    }
    return indice;
}

SRecordes Calcular_Recordes(const SCampeonato& c, std::span<const SModelo> etapas) {
    SRecordes r;
    std::map<std::u16string, std::size_t> lugar;
    // r.Pilotos runs parallel to c.Pilotos, so a pilot without laps keeps a named entry without a
    // time. If a key repeats, emplace keeps the better placed pilot.
    for (std::size_t i = 0; i < c.Pilotos.size(); ++i) {
        lugar.emplace(c.Pilotos[i].Chave, i);
        r.Pilotos.push_back({SEM_TEMPO, c.Pilotos[i].Nome, 0, 0, 0});
    }
    for (std::size_t s = 0; s < etapas.size(); ++s) {
        const SModelo& etapa = etapas[s];
        if (r.Fendas.size() < static_cast<std::size_t>(Fendas(etapa))) {
            r.Fendas.resize(static_cast<std::size_t>(Fendas(etapa)));
        }
        // Stages, races and pilot numbers come in order, so only a smaller time takes a record.
        Cada_Trecho(etapa, [&](int32_t corrida, int32_t numero, int f, const SDados& d) {
            const uint32_t tempo = d.Melhor[f];
            const std::u16string_view nome = Piloto_De(etapa, numero).Nome;
            // A pilot outside the standings can still hold a lane record, under the cleaned name,
            // but has no personal entry to update.
            const auto achado = lugar.find(Chave_Piloto(nome));
            const std::u16string piloto =
                achado != lugar.end() ? c.Pilotos[achado->second].Nome : Nome_Limpo(nome);
            SVolta_Recorde& fenda = r.Fendas[static_cast<std::size_t>(f)];
            if (tempo < fenda.Tempo) {
                fenda = {tempo, piloto, s, corrida, f + 1};
            }
            if (achado != lugar.end()) {
                SVolta_Recorde& pessoal = r.Pilotos[achado->second];
                // Within one race, a lower lane of another number of the same name comes later.
                if (tempo < pessoal.Tempo || (tempo == pessoal.Tempo && s == pessoal.Etapa &&
                                              corrida == pessoal.Corrida && f + 1 < pessoal.Fenda)) {
                    pessoal = {tempo, piloto, s, corrida, f + 1};
                }
            }
        });
    }
    // The overall record is the best of the lane records, so the laps need no second pass. Equal
    // times go to the earlier stage, then the earlier race, then the lower lane, which is met
    // first.
    for (const SVolta_Recorde& fenda : r.Fendas) {
        if (fenda.Tempo == SEM_TEMPO) {
            continue;
        }
        if (r.Geral.Tempo == SEM_TEMPO || std::tie(fenda.Tempo, fenda.Etapa, fenda.Corrida) <
                                              std::tie(r.Geral.Tempo, r.Geral.Etapa, r.Geral.Corrida)) {
            r.Geral = fenda;
        }
    }
    return r;
}

// Only the lane laps are needed, so no analyses are passed. The result has one entry for each lane
// of the widest stage, even for an unknown key.
std::vector<SVolta_Recorde> Melhores_Por_Fenda(std::span<const SModelo> etapas, std::u16string_view chave,
                                               std::u16string_view nome) {
    const SIndice_Pilotos indice = Indexar_Pilotos(etapas, {});
    const auto achado = indice.Fendas.find(std::u16string(chave));
    std::vector<SVolta_Recorde> fendas =
        achado != indice.Fendas.end() ? achado->second : std::vector<SVolta_Recorde>(indice.Num_Fendas);
    for (SVolta_Recorde& v : fendas) {
        if (v.Tempo != SEM_TEMPO) {
            v.Piloto = nome;
        }
    }
    return fendas;
}
