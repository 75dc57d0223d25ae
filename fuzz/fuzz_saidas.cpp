// libFuzzer target: the outputs of one event from any bytes. The first line names the race file
// (UTF-8 made a valid file name, ".ini" added); the rest is the file. Whatever loads gives the views' file
// names, every view's page and CSV, the analysis page and the JSON, the index with its scripts and the
// interactive page's slot, checked by the oracles.
#include "analysis/visao.h"
#include "data/csv.h"
#include "data/json.h"
#include "data/json_analise.h"
#include "fuzz/oraculos.h"
#include "interactive/pagina_interativa.h"
#include "race/carga.h"
#include "report/indice.h"
#include "report/relatorio.h"
#include "report/telao.h"
#include "report/visoes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace oraculo;

namespace {

// A script of the index is one call whose arguments are JSON texts: "<funcao>(" ... ");\n".
void Chamada_Json(std::string_view script, std::string_view funcao) {
    Exigir(script.starts_with(funcao) && script.ends_with(");\n"));
    script.remove_prefix(funcao.size());
    script.remove_suffix(3);
    Json_Valido("[" + std::string(script) + "]");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
    const std::string_view tudo(reinterpret_cast<const char*>(dados), tamanho);
    const std::size_t linha = tudo.find('\n');
    if (linha == std::string_view::npos || linha > 300) {
        return 0;
    }
    // A name the file could have on any system: the file's own name is what the system allowed.
    const std::u16string nome = Palavra_Arquivo(De_Utf8(tudo.substr(0, linha))) + u".ini";
    SModelo modelo;
    if (Carregar_Corrida_Bytes(modelo, tudo.substr(linha + 1), u"/corridas/" + nome).estado !=
        SCarga::Estado::Carregado) {
        return 0;
    }
    const std::vector<SBotao_Visao> botoes = Botoes_Janela(modelo);
    const std::vector<int32_t> visoes = Visoes_Dos_Botoes(botoes);
    const std::vector<std::u16string> nomes = Nomes_Arquivos_Visoes(modelo, visoes);
    Exigir(nomes.size() == visoes.size());
    if (!nomes.empty() && nomes.front().empty()) {
        // Refused as a whole: a stem too long for the views' names.
        for (const std::u16string& n : nomes) {
            Exigir(n.empty());
        }
        return 0;
    }
    Nomes_Unicos(nomes);
    std::vector<SEntrada_Indice> entradas;
    for (std::size_t i = 0; i < visoes.size(); ++i) {
        const std::string pagina = Pagina_Da_Visao(modelo, visoes[i], true, SOpcoes{});
        Exigir(!pagina.empty());
        Marcacao_Conhecida(pagina);
        if (visoes[i] != VISAO_ANALISE) {
            Planilha_Segura(Csv_Da_Visao(modelo, visoes[i]));
        }
        entradas.push_back({botoes[i].Titulo, nomes[i], visoes[i] >= 0, Marca_Da_Pagina(pagina)});
        Chamada_Json(Script_Pagina(nomes[i], pagina, Classificacao_Telao(modelo, visoes[i])), "gr_pagina(");
    }
    Json_Valido(Json_Do_Evento(modelo));
    Json_Valido(Json_Da_Analise(modelo));
    const SAtualizacao atualizacao{"1-1", "12:00:00"};
    Marcacao_Conhecida(Pagina_Indice(modelo, entradas, atualizacao));
    Chamada_Json(Script_Estado(modelo, entradas, atualizacao), "gr_estado(");
    // The event in the interactive page's slot: JSON, and nothing that ends the script around it.
    const std::optional<std::string> interativa =
        Pagina_Interativa("<script>const E = {{CORRIDA_EMBUTIDA}};</script>", tudo.substr(linha + 1), nome);
    Exigir(interativa.has_value());
    Exigir(interativa->starts_with("<script>const E = ") && interativa->ends_with(";</script>"));
    const std::string_view miolo = std::string_view(*interativa).substr(18, interativa->size() - 18 - 10);
    Exigir(miolo.find("</") == std::string_view::npos && miolo.find("<!--") == std::string_view::npos);
    Json_Valido(miolo);
    if (!nomes.empty()) { // written beside the pages only
        Nome_Seguro(Nome_Pagina_Interativa(nome));
    }
    return 0;
}
