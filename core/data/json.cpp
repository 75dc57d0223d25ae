/*
 * Builds the event's JSON document from the model, which it only reads, and returns it as text.
 * Json_Do_Evento writes lanes and pilots itself, has Corridas, Tomada and Visoes write the rest of
 * the results, and takes the analysis from Objeto_Analise. Indices that count from zero go out as
 * numbers from one, and ten-thousandths of a second as seconds. A figure that does not exist
 * becomes null.
 */
#include "data/json.h"

#include "data/json_analise_objeto.h"
#include "data/valores.h"
#include "race/decimal.h"
#include "race/fases.h"
#include "race/texto.h"
#include "report/classificacao.h"
#include "report/formatar_html.h"
#include "report/visoes.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

// Keys stay in the order written, so a person reading the file finds the header first.
using Json = nlohmann::ordered_json;

// Ten-thousandths become seconds as a double, so 50642 gives 5.0642; an empty optional gives null.
Json Segundos(std::optional<uint32_t> tempo) {
    return tempo ? Json(*tempo / 10000.0) : Json(nullptr);
}

// Goes through the shortest decimal text so that a float mean of 12.45 is written as 12.45;
// widening the float directly would bring out its digits near 12.4499998. A value that is not
// finite has an empty text and gives null.
Json Media_Voltas(float valor) {
    const std::string texto = Decimal_Curto(valor);
    return texto.empty() ? Json(nullptr) : Json(Decimal_C(texto.c_str()));
}

// Phase 1 is asked first, so a race that belongs to both gives 2. A race in neither gives null.
Json Fase(const SModelo& modelo, int32_t corrida) {
    if (Na_Fase(modelo, 1, corrida)) {
        return 2;
    }
    if (Na_Fase(modelo, 0, corrida)) {
        return 1;
    }
    return nullptr;
}

Json Registro(const SModelo& modelo, int32_t piloto, const SDados& d) {
    const int fendas = Fendas_Da_Pagina(modelo);
    Json por_fenda = Json::array();
    for (int i = 0; i < fendas; ++i) {
        // The lane number is the index plus one. Laps are null, not zero, where Andou_Na_Fenda
        // denies the lane.
        por_fenda.push_back({{"fenda", i + 1},
                             {"voltas", Andou_Na_Fenda(d, i) ? Json(d.Voltas[i]) : Json(nullptr)},
                             {"melhor", Segundos(Tempo_Valido(d.Melhor[i]))},
                             {"media", Segundos(Tempo_Valido(d.Media[i]))},
                             {"penalidades", d.Penalidades[i]}});
    }
    // Time and lane come from one optional, so melhor_volta and fenda_melhor are both set or both
    // null; the same holds for the mean.
    const auto melhor = Tempo_Proprio(d.Melhor, d.Fenda_Melhor);
    const auto media = Tempo_Proprio(d.Media, d.Fenda_Media);
    return {{"piloto", piloto},
            {"voltas", Voltas_Da_Pagina(modelo, d)},
            {"correcao", d.Correcao},
            {"total_voltas", d.Total_Voltas},
            {"zona", d.Zona},
            {"melhor_volta", melhor ? Json(melhor->tempo / 10000.0) : Json(nullptr)},
            {"fenda_melhor", melhor ? Json(melhor->fenda) : Json(nullptr)},
            {"melhor_media", media ? Json(media->tempo / 10000.0) : Json(nullptr)},
            {"fenda_media", media ? Json(media->fenda) : Json(nullptr)},
            {"media_voltas", Media_Voltas(d.Media_Voltas)},
            {"penalidades", Soma_Penalidades(modelo, d)},
            {"fendas", std::move(por_fenda)}};
}

Json Corridas(const SModelo& modelo) {
    Json corridas = Json::array();
    for (const auto& [indice, corrida] : modelo.Corridas) {
        Json pilotos = Json::array();
        // A race with no entry in Dados is still listed, with an empty pilots array.
        if (const auto dados = modelo.Dados.find(indice); dados != modelo.Dados.end()) {
            for (const auto& [piloto, registro] : dados->second) {
                pilotos.push_back(Registro(modelo, piloto, registro));
            }
        }
        corridas.push_back({{"numero", static_cast<int64_t>(indice) + 1},
                            {"nome", Para_Utf8(corrida.Nome)},
                            {"fase", Fase(modelo, indice)},
                            {"pilotos", std::move(pilotos)}});
    }
    return corridas;
}

Json Tomada(const SModelo& modelo) {
    Json tomada = Json::array();
    const auto& ranking = modelo.Qualificacao[1];
    // Position follows the order stored in Qualificacao[1]; equal results still get different
    // positions.
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        const SQualificacao& e = ranking[i];
        tomada.push_back({{"posicao", i + 1},
                          {"piloto", e.Piloto},
                          {"fenda", Fenda_Valida(e.Fenda) != 0 ? Json(e.Fenda) : Json(nullptr)},
                          {"voltas", e.Voltas},
                          {"melhor", Segundos(Tempo_Valido(e.Melhor))},
                          {"penalidades", e.Penalidades}});
    }
    return tomada;
}

// A value without a case of its own is taken for a race, so a new special view needs its case
// here.
const char* Tipo_Visao(int32_t visao) {
    switch (visao) {
    case VISAO_GERAL_FINAIS:
        return "geral_finais";
    case VISAO_GERAL_SEMIS:
        return "geral_semis";
    case VISAO_GERAL:
        return "geral";
    case VISAO_TOMADA:
        return "tomada";
    default:
        return "corrida";
    }
}

// The views the window offers, in the buttons' order, each with its pilots first place first.
Json Visoes(const SModelo& modelo) {
    Json visoes = Json::array();
    for (const SBotao_Visao& botao : Botoes_Visao(modelo)) {
        Json ordem = Json::array();
        if (botao.Visao == VISAO_TOMADA) {
            for (const SQualificacao& e : modelo.Qualificacao[1]) {
                ordem.push_back(e.Piloto);
            }
        } else {
            ordem = Calcular_Classificacao(modelo, botao.Visao).Classificacao;
        }
        Json visao = {{"titulo", Para_Utf8(botao.Titulo)}, {"tipo", Tipo_Visao(botao.Visao)}};
        // Only a view from zero up is a race index: view 0 gets corrida 1, and the others carry no
        // such key.
        if (botao.Visao >= 0) {
            visao["corrida"] = static_cast<int64_t>(botao.Visao) + 1;
        }
        visao["classificacao"] = std::move(ordem);
        visoes.push_back(std::move(visao));
    }
    return visoes;
}

// The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
// throw. Accented letters stay unescaped, since ASCII-only output is off.
std::string Texto_Json(const Json& json) {
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace

std::string Json_Do_Evento(const SModelo& modelo) {
    Json fendas = Json::array();
    // This count also bounds the reads of the name and colour tables, so they must cover it.
    for (int i = 0; i < Fendas_Da_Pagina(modelo); ++i) {
        fendas.push_back(
            {{"numero", i + 1}, {"nome", Nome_Fenda[i]}, {"cor", Cor_Fundo[i]}, {"cor_texto", Cor_Texto[i]}});
    }
    Json pilotos = Json::array();
    for (const auto& [numero, piloto] : modelo.Pilotos) {
        pilotos.push_back({{"numero", numero}, {"nome", Para_Utf8(piloto.Nome)}});
    }
    const Json evento = {
        {"formato", FORMATO_JSON},
        {"evento", {{"nome", Para_Utf8(modelo.Nome_Evento)}, {"data", Para_Utf8(modelo.Data_Evento)}}},
        {"fendas", std::move(fendas)},
        {"pilotos", std::move(pilotos)},
        {"corridas", Corridas(modelo)},
        {"tomada", Tomada(modelo)},
        {"visoes", Visoes(modelo)},
        {"analise", Objeto_Analise(modelo)}};
    return Texto_Json(evento);
}
