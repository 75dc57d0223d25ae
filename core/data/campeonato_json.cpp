/*
 * Writes a computed championship and its records as one JSON text. Json_Do_Campeonato builds the
 * stage and class lists, then joins them with the rules, the overall standings, the records and
 * the warnings. Classificacao serves both the overall standings and the classes, and Volta serves
 * the lane, overall and pilot records, so a change in either shows in all those places. The keys
 * come out in the order they are added, because ordered_json keeps it.
 */
#include "data/campeonato_json.h"

#include "championship/classes.h"
#include "championship/explicacao.h"
#include "data/json.h"
#include "race/texto.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

Json Classificacao(const std::vector<SPiloto_Campeonato>& pilotos) {
    // Json::array() makes an empty list come out as [], where a plain Json would be null.
    Json linhas = Json::array();
    for (std::size_t i = 0; i < pilotos.size(); ++i) {
        const SPiloto_Campeonato& p = pilotos[i];
        Json etapas = Json::array();
        for (std::size_t s = 0; s < p.Etapas.size(); ++s) {
            const SResultado_Etapa& r = p.Etapas[s];
            // Posicao 0 marks a stage without a result. Place and points then become null, which a
            // reader can tell from a real score of 0.
            const bool correu = r.Posicao != 0;
            etapas.push_back({{"etapa", Para_Utf8(Rotulo_Etapa(s))},
                              {"posicao", correu ? Json(r.Posicao) : Json(nullptr)},
                              {"pontos", correu ? Json(r.Pontos) : Json(nullptr)},
                              {"volta_rapida", r.Volta_Rapida},
                              {"descartado", r.Descartado}});
        }
        Json chance = nullptr;
        if (p.Chance) {
            // Indexed by the enum's value, so the texts must stand in the order of its members; a
            // new or moved member needs a change here too.
            static constexpr const char* situacoes[] = {"campeao_garantido", "pode_ser_campeao",
                                                        "sem_chance"};
            chance = {{"situacao", situacoes[static_cast<int>(p.Chance->Situacao)]},
                      {"basta", p.Chance->Basta ? Json(*p.Chance->Basta) : Json(nullptr)},
                      {"texto", Para_Utf8(Texto_Chance(*p.Chance))}};
        }
        // The place is the row in the list given, so inside a class it counts within that class,
        // and pilots level on points still get different numbers.
        linhas.push_back({{"posicao", i + 1},
                          {"piloto", Para_Utf8(p.Nome)},
                          {"total", p.Total},
                          {"etapas", std::move(etapas)},
                          {"desempate", p.Desempate.empty() ? Json(nullptr) : Json(Para_Utf8(p.Desempate))},
                          {"chance", std::move(chance)}});
    }
    return linhas;
}

Json Volta(const SVolta_Recorde& v, bool com_piloto) {
    // Without a lap the whole object gives way to null, so a reader never meets SEM_TEMPO as a
    // time.
    if (v.Tempo == SEM_TEMPO) {
        return nullptr;
    }
    // Stored in ten-thousandths of a second and written in seconds: 123456 becomes 12.3456.
    Json volta = {{"tempo", v.Tempo / 10000.0}};
    if (com_piloto) {
        volta["piloto"] = Para_Utf8(v.Piloto);
    }
    volta["etapa"] = Para_Utf8(Rotulo_Etapa(v.Etapa));
    // Races count from 0 in the record and from 1 in the file. The cast comes first so that the
    // addition is made in 64 bits.
    volta["corrida"] = static_cast<int64_t>(v.Corrida) + 1;
    volta["fenda"] = v.Fenda;
    return volta;
}

Json Recordes(const SRecordes& r) {
    Json fendas = Json::array();
    for (std::size_t f = 0; f < r.Fendas.size(); ++f) {
        // A lane without a record keeps its entry, with a null lap.
        fendas.push_back({{"fenda", f + 1}, {"melhor_volta", Volta(r.Fendas[f], true)}});
    }
    Json pilotos = Json::array();
    for (const SVolta_Recorde& v : r.Pilotos) {
        // The name already stands beside the lap, so Volta is told to leave it out.
        pilotos.push_back({{"piloto", Para_Utf8(v.Piloto)}, {"melhor_volta", Volta(v, false)}});
    }
    return {{"fendas", std::move(fendas)}, {"geral", Volta(r.Geral, true)}, {"pilotos", std::move(pilotos)}};
}

} // namespace

std::string Json_Do_Campeonato(const SCampeonato& c, const SRecordes& recordes) {
    Json etapas = Json::array();
    for (std::size_t s = 0; s < c.Etapas.size(); ++s) {
        etapas.push_back({{"etapa", Para_Utf8(Rotulo_Etapa(s))},
                          {"evento", Para_Utf8(c.Etapas[s].Evento)},
                          {"data", Para_Utf8(c.Etapas[s].Data)},
                          {"arquivo", Para_Utf8(c.Etapas[s].Arquivo)}});
    }
    Json classes = Json::array();
    const std::vector<std::u16string> arquivos = Arquivos_Classes(c.Classes);
    for (std::size_t k = 0; k < c.Classes.size(); ++k) {
        classes.push_back({{"nome", Para_Utf8(c.Classes[k].Nome)},
                           {"arquivo", Para_Utf8(arquivos[k])},
                           {"classificacao", Classificacao(c.Classes[k].Pilotos)}});
    }
    const Json documento = {
        {"formato", FORMATO_JSON_CAMPEONATO},
        {"nome", Para_Utf8(c.Nome)},
        {"regras",
         {{"pontos", c.Regras.Pontos},
          {"descartes", c.Regras.Descartes},
          {"volta_rapida", c.Regras.Volta_Rapida},
          {"etapas_planejadas",
           c.Regras.Etapas_Planejadas > 0 ? Json(c.Regras.Etapas_Planejadas) : Json(nullptr)}}},
        {"etapas", std::move(etapas)},
        {"classificacao", Classificacao(c.Pilotos)},
        {"classes", std::move(classes)},
        {"recordes", Recordes(recordes)},
        {"avisos", c.Avisos}};
    // Indents by 2 and leaves accented letters as UTF-8, since the false turns ASCII escapes off.
    // The replace handler swaps invalid UTF-8 for the replacement character; the default one would
    // throw and there would be no text at all.
    return documento.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}
