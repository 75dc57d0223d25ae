// The web edition's interface: the report core behind a few functions for JavaScript, taking and
// giving bytes and plain objects. One module instance holds one event, as the window does.
#include "interativa/pagina_interativa.h"
#include "output/caminhos.h"
#include "race/carga.h"
#include "race/leitor.h"
#include "race/texto.h"
#include "report/relatorio.h"
#include "report/rodape.h"
#include "report/visoes.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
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
    resultado.set("semTomada", Modelo.Sem_Tomada);
    return resultado;
}

// The window's check boxes: each option the object leaves out keeps its initial state.
SOpcoes Opcoes_De(const val& objeto) {
    SOpcoes opcoes;
    if (objeto.isUndefined() || objeto.isNull()) {
        return opcoes;
    }
    const std::pair<const char*, bool SOpcoes::*> campos[] = {
        {"voltas", &SOpcoes::Volta},      {"voltasPorFenda", &SOpcoes::Voltas_por_Fenda},
        {"melhores", &SOpcoes::Melhor},   {"medias", &SOpcoes::Media},
        {"tomada", &SOpcoes::Tomada},     {"timePenalty", &SOpcoes::Time_Penalti},
        {"correcao", &SOpcoes::Correcao}, {"progressao", &SOpcoes::Progressao},
    };
    for (const auto& [nome, campo] : campos) {
        const val valor = objeto[nome];
        if (!valor.isUndefined()) {
            opcoes.*campo = valor.as<bool>();
        }
    }
    return opcoes;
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

// The version line of the splash: "Versão 3.4.1 - 20/12/2024".
std::string Js_Versao() {
    return Para_Utf8(De_Cp1252(std::string(Versao_Programa) + " - " + std::string(Data_Versao)));
}

// The one-file interactive report of an event: the template (interativa.html, bytes) with the race
// file's bytes and name inside; null when the template has no slot for them.
val Js_Pagina_Interativa(const val& modelo, const val& bytes, const std::string& nome_arquivo) {
    const std::optional<std::string> pagina =
        Pagina_Interativa(Bytes_De(modelo), Bytes_De(bytes), De_Utf8(nome_arquivo));
    return pagina ? Matriz_De(*pagina) : val::null();
}

} // namespace

EMSCRIPTEN_BINDINGS(gerador_relatorio) {
    emscripten::function("carregar", &Js_Carregar);
    emscripten::function("pagina", &Js_Pagina);
    emscripten::function("nomeArquivo", &Js_Nome_Arquivo);
    emscripten::function("versao", &Js_Versao);
    emscripten::function("paginaInterativa", &Js_Pagina_Interativa);
}
