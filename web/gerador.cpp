// The web edition's interface: the report core behind a few functions for JavaScript, taking and
// giving bytes and plain objects. One module instance holds one event, as the window does.
#include "data/json_analise.h"
#include "output/caminhos.h"
#include "politicas/controles.h"
#include "race/carga.h"
#include "race/leitor.h"
#include "race/texto.h"
#include "report/relatorio.h"
#include "report/rodape.h"
#include "report/visoes.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using emscripten::val;

namespace {

SModelo Modelo;

// The bytes of a Uint8Array, copied into the module's memory in one call.
std::string Bytes_De(const val& matriz) {
    std::string bytes(matriz["length"].as<std::size_t>(), '\0');
    val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<uint8_t*>(bytes.data())))
        .call<void>("set", matriz);
    return bytes;
}

// A Uint8Array of its own: a view into the module's memory would move when the memory grows.
val Matriz_De(const std::string& bytes) {
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data())));
}

const char* Nome_Estado(SCarga::Estado estado) {
    switch (estado) {
    case SCarga::Estado::Carregado:
        return "carregado";
    case SCarga::Estado::Erro_Conversao:
        return "erro_conversao";
    case SCarga::Estado::Invalido:
        break;
    }
    return "invalido";
}

val Js_Carregar(const val& bytes, const std::string& nome_arquivo) {
    SCarga carga;
    if (bytes["length"].as<double>() > static_cast<double>(MAX_BYTES_CORRIDA)) {
        // Refused unread, as the file would be; not even copied.
        Limpar_Dados(Modelo);
        carga.erro = MSG_ARQUIVO_INVALIDO;
    } else {
        carga = Carregar_Corrida_Bytes(Modelo, Bytes_De(bytes), De_Utf8(nome_arquivo));
    }
    val resultado = val::object();
    resultado.set("estado", std::string(Nome_Estado(carga.estado)));
    resultado.set("erro", carga.erro);
    val avisos = val::array();
    for (const std::string& aviso : carga.avisos) {
        avisos.call<void>("push", aviso);
    }
    resultado.set("avisos", avisos);
    val visoes = val::array();
    if (carga.estado == SCarga::Estado::Carregado) {
        for (const SBotao_Visao& botao : Botoes_Visao(Modelo)) {
            val item = val::object();
            item.set("titulo", Para_Utf8(botao.Titulo));
            item.set("visao", botao.Visao);
            visoes.call<void>("push", item);
        }
    }
    resultado.set("visoes", visoes);
    // The window's buttons: the views, then "Análise".
    val botoes = val::array();
    if (carga.estado == SCarga::Estado::Carregado) {
        for (const SBotao_Visao& botao : Botoes_Janela(Modelo)) {
            val item = val::object();
            item.set("titulo", Para_Utf8(botao.Titulo));
            item.set("visao", botao.Visao);
            botoes.call<void>("push", item);
        }
    }
    resultado.set("botoes", botoes);
    resultado.set("semTomada", Modelo.Sem_Tomada);
    return resultado;
}

// The check boxes by their names in JavaScript.
constexpr std::pair<const char*, bool SOpcoes::*> CAMPOS_OPCOES[] = {
    {"voltas", &SOpcoes::Volta},      {"voltasPorFenda", &SOpcoes::Voltas_por_Fenda},
    {"melhores", &SOpcoes::Melhor},   {"medias", &SOpcoes::Media},
    {"tomada", &SOpcoes::Tomada},     {"timePenalty", &SOpcoes::Time_Penalti},
    {"correcao", &SOpcoes::Correcao}, {"progressao", &SOpcoes::Progressao},
};

// The window's check boxes: each option the object leaves out keeps its initial state.
SOpcoes Opcoes_De(const val& objeto) {
    SOpcoes opcoes;
    if (objeto.isUndefined() || objeto.isNull()) {
        return opcoes;
    }
    for (const auto& [nome, campo] : CAMPOS_OPCOES) {
        const val valor = objeto[nome];
        if (!valor.isUndefined()) {
            opcoes.*campo = valor.as<bool>();
        }
    }
    return opcoes;
}

val Objeto_De(const SOpcoes& opcoes) {
    val objeto = val::object();
    for (const auto& [nome, campo] : CAMPOS_OPCOES) {
        objeto.set(nome, opcoes.*campo);
    }
    return objeto;
}

// The boxes as they start.
val Js_Opcoes_Iniciais() {
    return Objeto_De(SOpcoes{});
}

// Which controls answer, for {carregada, semTomada, opcoes}: {pagina, imagem, opcoes}.
val Js_Controles(const val& estado) {
    SEstado_Controles e;
    e.carregada = estado["carregada"].as<bool>();
    e.sem_tomada = estado["semTomada"].as<bool>();
    e.opcoes = Opcoes_De(estado["opcoes"]);
    const SControles controles = Controles_Habilitados(e);
    val resultado = val::object();
    resultado.set("pagina", controles.navegador);
    resultado.set("imagem", controles.imagem);
    resultado.set("opcoes", Objeto_De(controles.opcoes));
    return resultado;
}

val Js_Pagina(int32_t visao, const val& opcoes, bool para_navegador) {
    return Matriz_De(Pagina_Da_Visao(Modelo, visao, para_navegador, Opcoes_De(opcoes)));
}

// Named as the exporter names it in a run over every view button, this view taken last when it
// has no button.
std::string Js_Nome_Arquivo(int32_t visao) {
    std::vector<int32_t> visoes = Visoes_Dos_Botoes(Botoes_Visao(Modelo));
    std::size_t indice = 0;
    while (indice < visoes.size() && visoes[indice] != visao) {
        ++indice;
    }
    if (indice == visoes.size()) {
        visoes.push_back(visao);
    }
    return Para_Utf8(Nomes_Arquivos_Visoes(Modelo, visoes)[indice]);
}

// The event's "analise" object of the exporter's JSON, as text.
std::string Js_Analise() {
    return Json_Da_Analise(Modelo);
}

// The version line of the splash: "Versão <version> - <date>".
std::string Js_Versao() {
    return Para_Utf8(De_Cp1252(std::string(Versao_Programa) + " - " + std::string(Data_Versao)));
}

} // namespace

EMSCRIPTEN_BINDINGS(gerador_relatorio) {
    emscripten::function("carregar", &Js_Carregar);
    emscripten::function("pagina", &Js_Pagina);
    emscripten::function("nomeArquivo", &Js_Nome_Arquivo);
    emscripten::function("versao", &Js_Versao);
    emscripten::function("opcoesIniciais", &Js_Opcoes_Iniciais);
    emscripten::function("controles", &Js_Controles);
    emscripten::function("analise", &Js_Analise);
}
