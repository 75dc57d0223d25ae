// libFuzzer target: any bytes that load as a race file give every view's page, in both variants,
// under display options taken from the input, without touching the model.
#include "analysis/visao.h"
#include "race/carga.h"
#include "report/visoes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0) {
        return 0;
    }
    // The first byte picks the eight check boxes; the rest is the race file.
    const uint8_t caixas = dados[0];
    SOpcoes opcoes;
    bool* const campos[] = {&opcoes.Volta,  &opcoes.Voltas_por_Fenda, &opcoes.Melhor,   &opcoes.Media,
                            &opcoes.Tomada, &opcoes.Time_Penalti,     &opcoes.Correcao, &opcoes.Progressao};
    for (int i = 0; i < 8; ++i) {
        *campos[i] = (caixas >> i) & 1;
    }
    SModelo modelo;
    const std::string_view bytes(reinterpret_cast<const char*>(dados + 1), tamanho - 1);
    if (Carregar_Corrida_Bytes(modelo, bytes, u"fuzz.ini").estado != SCarga::Estado::Carregado) {
        return 0;
    }
    const auto pilotos = modelo.Pilotos.size();
    const auto corridas = modelo.Corridas.size();
    for (const SBotao_Visao& botao : Botoes_Visao(modelo)) {
        for (bool navegador : {false, true}) {
            if (Pagina_Da_Visao(modelo, botao.Visao, navegador, opcoes).empty()) {
                std::abort();
            }
        }
    }
    // Views without a button still make a page (the window may ask for them after a reload).
    for (int32_t visao : {VISAO_GERAL, VISAO_GERAL_SEMIS, VISAO_GERAL_FINAIS, VISAO_TOMADA}) {
        Pagina_Da_Visao(modelo, visao, true, opcoes);
    }
    if (modelo.Pilotos.size() != pilotos || modelo.Corridas.size() != corridas) {
        std::abort();
    }
    return 0;
}
