// libFuzzer target: a season from any bytes. The first byte picks the options (records, pilots'
// pages, data, the browser variant, discards and bonus); the rest is split at each line "%%" into
// up to four stages and, last, the roster of the classes. Whatever loads gives the standings, the
// classes' spreadsheets, the pilots' pages and the JSON, checked by the oracles.
#include "championship/classes.h"
#include "championship/pagina_campeonato.h"
#include "championship/temporada.h"
#include "data/campeonato_json.h"
#include "fuzz/oraculos.h"
#include "race/carga.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

using namespace oraculo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0) {
        return 0;
    }
    const uint8_t opcoes = dados[0];
    std::string_view resto(reinterpret_cast<const char*>(dados + 1), tamanho - 1);
    std::vector<std::string_view> partes;
    for (std::size_t corte; (corte = resto.find("\n%%\n")) != std::string_view::npos && partes.size() < 4;) {
        partes.push_back(resto.substr(0, corte));
        resto.remove_prefix(corte + 4);
    }
    partes.push_back(resto);
    const std::string_view roster = partes.size() > 1 ? partes.back() : std::string_view();
    if (partes.size() > 1) {
        partes.pop_back();
    }
    std::vector<SModelo> etapas(partes.size());
    for (std::size_t s = 0; s < partes.size(); ++s) {
        if (Carregar_Corrida_Bytes(etapas[s], partes[s], u"etapa.ini").estado != SCarga::Estado::Carregado) {
            return 0;
        }
    }
    SLista_Classes classes;
    SPedido_Campeonato pedido;
    if (!roster.empty()) {
        classes = Ler_Classes(roster);
        if (classes.Erro.empty()) {
            pedido.Classes = &classes;
        }
    }
    pedido.Recordes = opcoes & 1;
    pedido.Pilotos = opcoes & 2;
    pedido.Dados = opcoes & 4;
    const bool navegador = opcoes & 8;
    SRegras regras;
    regras.Descartes = (opcoes >> 4) & 3;
    regras.Volta_Rapida = (opcoes >> 6) & 3;
    const STemporada temporada = Montar_Temporada(etapas, regras, u"Copa <x> & \"y\"", pedido);
    const SCampeonato& c = temporada.Campeonato;

    Pagina pagina;
    Pagina_Campeonato(c, navegador, pagina);
    const std::string bytes = std::move(pagina).Bytes();
    Planilha_Segura(Csv_Campeonato(c));
    Marcacao_Conhecida(bytes);
    std::vector<std::u16string> planilhas;
    for (const SArquivo_Temporada& planilha : Planilhas_Classes(c)) {
        planilhas.push_back(planilha.Arquivo);
        Planilha_Segura(planilha.Bytes);
    }
    Nomes_Unicos(planilhas);
    Json_Valido(Json_Do_Campeonato(c, temporada.Recordes));
    if (pedido.Pilotos) {
        // One page per pilot, each in the pilots' folder under a safe name of its own.
        const std::vector<SArquivo_Temporada> paginas =
            Paginas_Pilotos(c, etapas, temporada.Recordes, navegador);
        Exigir(paginas.size() == c.Pilotos.size());
        std::vector<std::u16string> nomes;
        for (std::size_t i = 0; i < paginas.size(); ++i) {
            const std::u16string_view arquivo = paginas[i].Arquivo;
            Exigir(arquivo.starts_with(u"pilotos/"));
            nomes.emplace_back(arquivo.substr(8));
            Marcacao_Conhecida(paginas[i].Bytes);
        }
        Nomes_Unicos(nomes);
    }
    return 0;
}
