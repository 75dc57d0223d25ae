/*
 * Turns the result of Analisar into an ordered JSON object, whose keys come out in the order
 * written here, and dumps it as text. Objeto_Analise runs the analysis once, fills the lists of
 * lanes, pilots and timer checks from it, then moves them in beside the overall figures. The
 * Opcional overloads turn an absent figure into null, so its key stays present.
 */
#include "data/json_analise.h"

#include "analysis/analise.h"
#include "data/json_analise_objeto.h"
#include "race/texto.h"

namespace {

using Json = nlohmann::ordered_json;

Json Opcional(std::optional<double> valor) {
    return valor ? Json(*valor) : Json(nullptr);
}

// Its own overload keeps whole numbers whole: 3 is written as 3, where the double one would give
// 3.0.
Json Opcional(std::optional<int> valor) {
    return valor ? Json(*valor) : Json(nullptr);
}

} // namespace

// The analysis in seconds, null where a figure does not exist; races of the best laps by number.
nlohmann::ordered_json Objeto_Analise(const SModelo& modelo) {
    const SAnalise a = Analisar(modelo);
    // Starts as an array so that no lanes give [], where a default Json would give null.
    Json fendas = Json::array();
    for (const SFenda_Analise& f : a.Por_Fenda) {
        const auto& v = f.Melhor_Volta;
        // Tempo over 10000 gives seconds, so 123456 becomes 12.3456. Corrida counts from zero and
        // is written plus one.
        fendas.push_back(
            {{"fenda", f.Fenda},
             {"efeito", Opcional(f.Efeito)},
             {"ic90", f.Ic90 ? Json::array({f.Ic90->first, f.Ic90->second}) : Json(nullptr)},
             {"veredito", f.Resultado ? Json(std::string(Texto_Veredito(*f.Resultado))) : Json(nullptr)},
             {"voltasPorBateria", Opcional(f.Voltas_Por_Bateria)},
             {"melhorVolta", v ? Json({{"tempo", v->Tempo / 10000.0},
                                       {"piloto", v->Piloto},
                                       {"corrida", static_cast<int64_t>(v->Corrida) + 1}})
                               : Json(nullptr)}});
    }
    Json pilotos = Json::array();
    for (const SPiloto_Analise& p : a.Pilotos) {
        const auto& v = p.Melhor_Volta;
        pilotos.push_back({{"numero", p.Numero},
                           {"melhorVolta", v ? Json({{"tempo", v->Tempo / 10000.0},
                                                     {"corrida", static_cast<int64_t>(v->Corrida) + 1},
                                                     {"fenda", v->Fenda}})
                                             : Json(nullptr)},
                           {"regularidade", Opcional(p.Regularidade)},
                           {"fendaForte", Opcional(p.Fenda_Forte)},
                           {"fendaFraca", Opcional(p.Fenda_Fraca)}});
    }
    Json conferir = Json::array();
    for (const SConferencia& c : a.Conferir) {
        // Here the race goes by its name, not by its number as in the best laps.
        conferir.push_back({{"corrida", Para_Utf8(Corrida_De(modelo, c.Corrida).Nome)},
                            {"piloto", c.Piloto},
                            {"fenda", c.Fenda},
                            {"motivo", std::string(Codigo_Motivo(c.Razao))},
                            {"valor", Opcional(c.Valor)},
                            {"referencia", Opcional(c.Referencia)}});
    }
    return {{"blocos", a.Blocos},
            {"F", Opcional(a.F)},
            {"gl", a.Gl ? Json::array({(*a.Gl)[0], (*a.Gl)[1]}) : Json(nullptr)},
            {"p", Opcional(a.P)},
            {"diferem", a.Diferem ? Json(*a.Diferem) : Json(nullptr)},
            {"fendas", std::move(fendas)},
            {"pilotos", std::move(pilotos)},
            {"conferir", std::move(conferir)}};
}

std::string Json_Da_Analise(const SModelo& modelo) {
    // Invalid UTF-8 becomes U+FFFD; with the default handler dump would throw instead.
    return Objeto_Analise(modelo).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}
