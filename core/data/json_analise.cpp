/*
 * Turns what Analisar finds into one JSON object, with races numbered from one and null for a
 * missing figure. Objeto_Analise builds the object from a single Analisar call; Json_Da_Analise
 * turns the same object into text, so the standalone output and the one inside the event's JSON
 * share one shape.
 */
#include "data/json_analise.h"

#include "analysis/analise.h"
#include "data/json_analise_objeto.h"

namespace {

using Json = nlohmann::ordered_json;

// Tells a missing figure from a real zero: empty gives null, 0.0 stays 0.0.
Json Opcional(std::optional<double> valor) {
    return valor ? Json(*valor) : Json(nullptr);
}

} // namespace

// The pair as a two-element array in its stored order, such as [3,24]; null when there is none.
Json Gl(const std::optional<std::array<int64_t, 2>>& gl) {
    return gl ? Json::array({(*gl)[0], (*gl)[1]}) : Json(nullptr);
}

// Widened before the one is added, so index 0 gives 1 and the largest int32_t gives 2147483648
// instead of overflowing.
int64_t Numero_Da_Corrida(int32_t indice) {
    return static_cast<int64_t>(indice) + 1;
}

// The analysis in seconds, null where a figure does not exist; races by number.
nlohmann::ordered_json Objeto_Analise(const SModelo& modelo) {
    const SAnalise a = Analisar(modelo);
    Json fendas = Json::array();
    // The other figures pass through as Analisar gives them; only Tempo, held in ten-thousandths,
    // is divided, so 50642 gives 5.0642. A missing best lap makes the whole melhorVolta null, not
    // an object of nulls.
    for (const SFenda_Analise& f : a.Por_Fenda) {
        const auto& v = f.Melhor_Volta;
        fendas.push_back(
            {{"fenda", f.Fenda},
             {"efeito", Opcional(f.Efeito)},
             {"ep", Opcional(f.Ep)},
             {"ic90", f.Ic90 ? Json::array({f.Ic90->first, f.Ic90->second}) : Json(nullptr)},
             {"pAjustado", Opcional(f.P_Ajustado)},
             {"veredito", f.Resultado ? Json(std::string(Texto_Veredito(*f.Resultado))) : Json(nullptr)},
             {"voltasPorEstinte", Opcional(f.Voltas_Por_Estinte)},
             {"melhorVolta", v ? Json({{"tempo", v->Tempo / 10000.0},
                                       {"piloto", v->Piloto},
                                       {"corrida", Numero_Da_Corrida(v->Corrida)}})
                               : Json(nullptr)}});
    }
    Json pilotos = Json::array();
    for (const SPiloto_Analise& p : a.Pilotos) {
        const auto& v = p.Melhor_Volta;
        pilotos.push_back({{"numero", p.Numero},
                           {"melhorVolta", v ? Json({{"tempo", v->Tempo / 10000.0},
                                                     {"corrida", Numero_Da_Corrida(v->Corrida)},
                                                     {"fenda", v->Fenda}})
                                             : Json(nullptr)},
                           {"regularidade", Opcional(p.Regularidade)}});
    }
    Json conferir = Json::array();
    // The reason goes out as the code from Codigo_Motivo; valor and referencia may each be null on
    // their own.
    for (const SConferencia& c : a.Conferir) {
        conferir.push_back({{"corrida", Numero_Da_Corrida(c.Corrida)},
                            {"piloto", c.Piloto},
                            {"fenda", c.Fenda},
                            {"motivo", std::string(Codigo_Motivo(c.Razao))},
                            {"valor", Opcional(c.Valor)},
                            {"referencia", Opcional(c.Referencia)}});
    }
    Json excluidos = Json::array();
    for (const SExcluido& e : a.Excluidos) {
        excluidos.push_back({{"corrida", Numero_Da_Corrida(e.Corrida)},
                             {"piloto", e.Piloto},
                             {"fenda", e.Fenda},
                             {"motivo", std::string(Codigo_Motivo(e.Razao))}});
    }
    // The interacao and friedman objects are written even when their figures are missing, with
    // null inside. An empty Postos also gives null, so a reader never meets an empty list there.
    const SInteracao& i = a.Interacao;
    const SFriedman& fr = a.Friedman;
    return {{"usados", a.Usados},
            {"conjuntos", a.Conjuntos},
            {"F", Opcional(a.F)},
            {"gl", Gl(a.Gl)},
            {"p", Opcional(a.P)},
            {"diferem", a.Diferem ? Json(*a.Diferem) : Json(nullptr)},
            {"meiaLarguraMaxima", Opcional(a.Meia_Largura_Maxima)},
            {"interacao",
             {{"F", Opcional(i.F)},
              {"gl", Gl(i.Gl)},
              {"p", Opcional(i.P)},
              {"usada", i.Usada ? Json(*i.Usada) : Json(nullptr)}}},
            {"friedman",
             {{"Q", Opcional(fr.Q)},
              {"gl", fr.Gl ? Json(*fr.Gl) : Json(nullptr)},
              {"p", Opcional(fr.P)},
              {"postos", fr.Postos.empty() ? Json(nullptr) : Json(fr.Postos)}}},
            {"fendas", std::move(fendas)},
            {"pilotos", std::move(pilotos)},
            {"conferir", std::move(conferir)},
            {"excluidos", std::move(excluidos)}};
}

// Same indent and final newline as the event's JSON; invalid UTF-8 is replaced here too instead of
// throwing.
std::string Json_Da_Analise(const SModelo& modelo) {
    return Objeto_Analise(modelo).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}
