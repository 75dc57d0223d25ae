// The web edition's interface: the report core behind a few functions for JavaScript, taking and
// giving bytes and plain objects. One module instance holds one event, as the window does.
#include "exemplo.h"

#include "championship/campeonato.h"
#include "championship/classes.h"
#include "championship/pagina_campeonato.h"
#include "championship/temporada.h"
#include "data/campeonato_json.h"
#include "data/csv.h"
#include "data/json.h"
#include "data/json_analise.h"
#include "interativa/pagina_interativa.h"
#include "output/caminhos.h"
#include "output/imagem.h"
#include "output/impressao.h"
#include "politicas/controles.h"
#include "politicas/seguir.h"
#include "race/carga.h"
#include "race/fases.h"
#include "race/leitor.h"
#include "race/texto.h"
#include "report/indice.h"
#include "report/inicio.h"
#include "report/relatorio.h"
#include "report/rodape.h"
#include "report/telao.h"
#include "report/visoes.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using emscripten::val;

namespace {

SModelo Modelo;
SArquivo_Seguido Seguido;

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

val Lista_De(const std::vector<std::string>& textos) {
    val lista = val::array();
    for (const std::string& texto : textos) {
        lista.call<void>("push", texto);
    }
    return lista;
}

SCarga Carregar_Em(SModelo& modelo, const val& bytes, const std::string& nome_arquivo) {
    if (bytes["length"].as<double>() > static_cast<double>(MAX_BYTES_CORRIDA)) {
        // Refused unread, as the file would be; not even copied. Its name still gives the reason.
        return Carregar_Corrida_Bytes(modelo, {}, De_Utf8(nome_arquivo));
    }
    return Carregar_Corrida_Bytes(modelo, Bytes_De(bytes), De_Utf8(nome_arquivo));
}

val Lista_De_Botoes(const std::vector<SBotao_Visao>& botoes) {
    val lista = val::array();
    for (const SBotao_Visao& botao : botoes) {
        val item = val::object();
        item.set("titulo", Para_Utf8(botao.Titulo));
        item.set("visao", botao.Visao);
        lista.call<void>("push", item);
    }
    return lista;
}

val Visoes_Do_Modelo() {
    return Lista_De_Botoes(Botoes_Visao(Modelo));
}

// The window's buttons: the views, then "Análise".
val Botoes_Do_Modelo() {
    return Lista_De_Botoes(Botoes_Janela(Modelo));
}

val Js_Carregar(const val& bytes, const std::string& nome_arquivo) {
    const SCarga carga = Carregar_Em(Modelo, bytes, nome_arquivo);
    // What is on show from now on, for the follow rule.
    Seguido = carga.estado == SCarga::Estado::Carregado ? Seguido_Desde(Bytes_De(bytes), Modelo, carga.avisos)
                                                        : SArquivo_Seguido{};
    val resultado = val::object();
    resultado.set("estado", std::string(Nome_Estado(carga.estado)));
    resultado.set("erro", carga.erro);
    resultado.set("motivo", carga.motivo);
    resultado.set("avisos", Lista_De(carga.avisos));
    // The site shows its phase messages once, in one box naming each race; the tab shows the event.
    resultado.set("aviso", Avisos_Das_Corridas(Modelo, carga.corridas_avisos, carga.avisos));
    resultado.set("evento",
                  carga.estado == SCarga::Estado::Carregado ? Para_Utf8(Modelo.Nome_Evento) : std::string());
    resultado.set("visoes", carga.estado == SCarga::Estado::Carregado ? Visoes_Do_Modelo() : val::array());
    resultado.set("botoes", carga.estado == SCarga::Estado::Carregado ? Botoes_Do_Modelo() : val::array());
    resultado.set("semTomada", Modelo.Sem_Tomada);
    return resultado;
}

// A new version of the file on show, taken by the core's follow rule as the window takes one:
// "igual" (no news: the bytes on show, or refused already), "ignorado" with the refusal (the event
// on show stays), or "substituido" with its phase messages not shown yet.
val Js_Recarregar(const val& bytes, const std::string& nome_arquivo) {
    val resultado = val::object();
    const bool grande = bytes["length"].as<double>() > static_cast<double>(MAX_BYTES_CORRIDA);
    SVersao_Seguida versao =
        Seguir_Versao(Seguido, grande ? std::string() : Bytes_De(bytes), De_Utf8(nome_arquivo));
    if (versao.acao == SVersao_Seguida::Acao::Aguardar) {
        // Smaller than the one on show: the same bytes are to be given again after `espera` ms.
        resultado.set("estado", std::string("aguardando"));
        resultado.set("aviso", Aviso_Versao_Menor());
        resultado.set("espera", static_cast<double>(std::max<long long>(
                                    1, std::chrono::ceil<std::chrono::milliseconds>(
                                           versao.prazo - std::chrono::steady_clock::now())
                                           .count())));
        return resultado;
    }
    if (versao.acao == SVersao_Seguida::Acao::Ignorar) {
        resultado.set("estado", std::string(versao.recusa.empty() ? "igual" : "ignorado"));
        if (!versao.recusa.empty()) {
            resultado.set("erro", versao.recusa);
        }
        return resultado;
    }
    Modelo = std::move(versao.modelo);
    resultado.set("estado", std::string("substituido"));
    resultado.set("avisos", Lista_De(versao.avisos));
    resultado.set("aviso", Avisos_Das_Corridas(Modelo, versao.corridas_avisos, versao.avisos));
    resultado.set("evento", Para_Utf8(Modelo.Nome_Evento));
    resultado.set("visoes", Visoes_Do_Modelo());
    resultado.set("botoes", Botoes_Do_Modelo());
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

// A view number from the caller is checked before anything is made of it: the caller gets an Error
// with the core's message, never a bare number thrown from an allocation.
void Conferir_Visao(int32_t visao) {
    if (!Visao_Existe(Modelo, visao)) {
        val::global("Error").new_(Msg_Visao_Inexistente(visao)).throw_();
    }
}

val Js_Pagina(int32_t visao, const val& opcoes, bool para_navegador) {
    Conferir_Visao(visao);
    return Matriz_De(Pagina_Da_Visao(Modelo, visao, para_navegador, Opcoes_De(opcoes)));
}

// The mark of the view's page (Marca_Da_Pagina, as the index's status gives it): it changes when the
// page does, so the track screen shows first the race a new version changed, as the index does.
std::string Js_Marca(int32_t visao, const val& opcoes) {
    return Marca_Da_Pagina(Pagina_Da_Visao(Modelo, visao, true, Opcoes_De(opcoes)));
}

// The view's CSV and the event's JSON, as `exportar --dados` writes them.
val Js_Csv(int32_t visao) {
    Conferir_Visao(visao);
    return Matriz_De(Csv_Da_Visao(Modelo, visao));
}

val Js_Json() {
    return Matriz_De(Json_Do_Evento(Modelo));
}

// The track screen's leaderboard of a view, as the exporter's index page gets it: one plain object
// per row, {posicao, numero, nome, voltas, diferenca, melhor, cor, corTexto}.
val Js_Telao(int32_t visao) {
    Conferir_Visao(visao);
    val linhas = val::array();
    for (const SLinha_Telao& l : Classificacao_Telao(Modelo, visao)) {
        val linha = val::object();
        linha.set("posicao", l.Posicao);
        linha.set("numero", l.Numero);
        linha.set("nome", Para_Utf8(l.Piloto));
        linha.set("voltas", l.Voltas);
        linha.set("diferenca", l.Diferenca);
        linha.set("melhor", l.Melhor);
        linha.set("cor", std::string(l.Cor));
        linha.set("corTexto", std::string(l.Cor_Texto));
        linhas.call<void>("push", linha);
    }
    return linhas;
}

// A season computed from the bytes of its stages: the files the exporter's `campeonato` writes for
// the same files, rules and options. `opcoes` (optional): {classes: {bytes, nomeArquivo}, recordes,
// pilotos, dados}, as --classes, --recordes, --pilotos and --dados.
class Campeonato_Js {
public:
    Campeonato_Js(const val& etapas, const val& regras_js, const std::string& nome, const val& opcoes) {
        const std::size_t quantas = etapas["length"].as<std::size_t>();
        Modelos_.resize(quantas);
        for (std::size_t s = 0; s < quantas; ++s) {
            const val etapa = etapas[s];
            const std::string nome_arquivo = etapa["nomeArquivo"].as<std::string>();
            SCarga carga = Carregar_Em(Modelos_[s], etapa["bytes"], nome_arquivo);
            if (carga.estado != SCarga::Estado::Carregado) {
                Recusar(Nome_Estado(carga.estado), std::move(carga.erro), nome_arquivo);
                return;
            }
            const std::string rotulo = Para_Utf8(Rotulo_Etapa(s));
            for (const std::string& aviso : carga.avisos) {
                Avisos_.push_back(rotulo + " (" + Para_Utf8(Nome_Do_Arquivo(De_Utf8(nome_arquivo))) +
                                  "): " + aviso);
            }
        }
        SPedido_Campeonato pedido;
        SLista_Classes classes;
        std::string arquivo_classes;
        if (Tem(opcoes)) {
            if (const val roster = opcoes["classes"]; Tem(roster)) {
                const std::string nome_arquivo = roster["nomeArquivo"].as<std::string>();
                arquivo_classes = nome_arquivo;
                classes = Ler_Classes(Bytes_De(roster["bytes"]));
                if (!classes.Erro.empty()) {
                    // As the exporter and the window name it.
                    Recusar("classes_invalidas",
                            Para_Utf8(Nome_Do_Arquivo(De_Utf8(nome_arquivo))) + ": " + classes.Erro,
                            nome_arquivo);
                    return;
                }
                pedido.Classes = &classes;
            }
            pedido.Recordes = Sim(opcoes["recordes"]);
            pedido.Pilotos = Sim(opcoes["pilotos"]);
            pedido.Dados = Sim(opcoes["dados"]);
        }
        Temporada_ = Montar_Temporada(Modelos_, Regras_De(regras_js), De_Utf8(nome), pedido);
        if (!Temporada_.Erro.empty()) {
            Recusar("classes_invalidas",
                    Para_Utf8(Nome_Do_Arquivo(De_Utf8(arquivo_classes))) + ": " + Temporada_.Erro,
                    arquivo_classes);
            return;
        }
        Pilotos_ = pedido.Pilotos;
        Dados_ = pedido.Dados;
        if (!Pilotos_) {
            Modelos_.clear(); // only the pilots' pages read the stages again
        }
        const std::vector<std::string>& avisos = Temporada_.Campeonato.Avisos;
        Avisos_.insert(Avisos_.end(), avisos.begin(), avisos.end());
        Estado_ = "calculado";
    }

    // "calculado", or why not: "invalido" or "erro_conversao" (a stage), "classes_invalidas".
    std::string Estado() const { return Estado_; }
    std::string Erro() const { return Erro_; }
    std::string Arquivo() const { return Arquivo_; }
    val Avisos() const { return Lista_De(Avisos_); }
    bool Paginas_Pilotos_Pedidas() const { return Pilotos_; }

    val Pagina_Js(bool para_navegador) const {
        Pagina pagina;
        Pagina_Campeonato(Temporada_.Campeonato, para_navegador, pagina);
        return Matriz_De(pagina.Bytes());
    }
    val Csv() const { return Matriz_De(Csv_Campeonato(Temporada_.Campeonato)); }

    // campeonato.json when the data was asked for; null otherwise.
    val Json() const {
        return Dados_ ? Matriz_De(Json_Do_Campeonato(Temporada_.Campeonato, Temporada_.Recordes))
                      : val::null();
    }

    // Each class's standings: [{classe, arquivo: "campeonato_<classe>.csv", csv}], in the roster's order.
    val Classes() const {
        val lista = val::array();
        const std::vector<SArquivo_Temporada> planilhas = Planilhas_Classes(Temporada_.Campeonato);
        for (std::size_t k = 0; k < planilhas.size(); ++k) {
            val item = val::object();
            item.set("classe", Para_Utf8(Temporada_.Campeonato.Classes[k].Nome));
            item.set("arquivo", Para_Utf8(planilhas[k].Arquivo));
            item.set("csv", Matriz_De(planilhas[k].Bytes));
            lista.call<void>("push", item);
        }
        return lista;
    }

    // The pilots' pages when they were asked for: [{arquivo: "pilotos/<nome>.htm", bytes}].
    val Pilotos(bool para_navegador) const {
        val lista = val::array();
        if (!Pilotos_) {
            return lista;
        }
        for (const SArquivo_Temporada& pagina :
             Paginas_Pilotos(Temporada_.Campeonato, Modelos_, Temporada_.Recordes, para_navegador)) {
            val item = val::object();
            item.set("arquivo", Para_Utf8(pagina.Arquivo));
            item.set("bytes", Matriz_De(pagina.Bytes));
            lista.call<void>("push", item);
        }
        return lista;
    }

private:
    static bool Tem(const val& valor) { return !valor.isUndefined() && !valor.isNull(); }
    static bool Sim(const val& valor) { return Tem(valor) && valor.as<bool>(); }

    void Recusar(std::string estado, std::string erro, const std::string& arquivo) {
        Estado_ = std::move(estado);
        Erro_ = std::move(erro);
        Arquivo_ = arquivo;
        Avisos_.clear();
        Modelos_.clear();
    }

    // Each rule the object leaves out keeps the exporter's default.
    static SRegras Regras_De(const val& objeto) {
        SRegras regras;
        if (!Tem(objeto)) {
            return regras;
        }
        if (const val pontos = objeto["pontos"]; Tem(pontos)) {
            regras.Pontos.clear();
            const std::size_t quantos = pontos["length"].as<std::size_t>();
            for (std::size_t i = 0; i < quantos; ++i) {
                regras.Pontos.push_back(pontos[i].as<uint32_t>());
            }
        }
        if (const val descartes = objeto["descartes"]; !descartes.isUndefined()) {
            regras.Descartes = descartes.as<uint32_t>();
        }
        if (const val bonus = objeto["voltaRapida"]; !bonus.isUndefined()) {
            regras.Volta_Rapida = bonus.as<uint32_t>();
        }
        return regras;
    }

    std::string Estado_ = "invalido";
    std::string Erro_;
    std::string Arquivo_;
    std::vector<std::string> Avisos_;
    std::vector<SModelo> Modelos_; // kept for the pilots' pages
    STemporada Temporada_;
    bool Pilotos_ = false;
    bool Dados_ = false;
};

// Named as the exporter names it in a run over every view button, this view taken last when it
// has no button.
std::string Js_Nome_Arquivo(int32_t visao) {
    Conferir_Visao(visao);
    std::vector<int32_t> visoes = Visoes_Dos_Botoes(Botoes_Visao(Modelo));
    std::size_t indice = 0;
    while (indice < visoes.size() && visoes[indice] != visao) {
        ++indice;
    }
    if (indice == visoes.size()) {
        visoes.push_back(visao);
    }
    // Only the file's own name: the name the page was given may carry folders of either system.
    return Para_Utf8(Nome_Simples(Nomes_Arquivos_Visoes(Modelo, visoes)[indice]));
}

// The event's "analise" object of the exporter's JSON, as text.
std::string Js_Analise() {
    return Json_Da_Analise(Modelo);
}

// The start page's texts, the window's (report/inicio.h).
val Js_Inicio() {
    val inicio = val::object();
    inicio.set("titulo", std::string(MSG_INICIO_TITULO));
    inicio.set("texto", std::string(MSG_INICIO_TEXTO));
    inicio.set("abrir", std::string(MSG_INICIO_ABRIR));
    inicio.set("exemploTexto", std::string(MSG_INICIO_EXEMPLO_TEXTO));
    inicio.set("exemplo", std::string(MSG_INICIO_EXEMPLO));
    return inicio;
}

// The bundled example's bytes (examples/etapa.ini), to be loaded as "etapa.ini".
val Js_Exemplo() {
    return Matriz_De(std::string(EXEMPLO_ETAPA, sizeof EXEMPLO_ETAPA - 1));
}

// The version line of the splash: "Versão <version> - <date>".
std::string Js_Versao() {
    return Para_Utf8(De_Cp1252(std::string(Versao_Programa) + " - " + std::string(Data_Versao)));
}

// How pages go on paper and into pictures, as the window does it: { script, margemFolhaMm,
// margemImagem }. The script is the print style's expression, { preparar, desfazer }.
val Js_Impressao() {
    val impressao = val::object();
    impressao.set("script", std::string(Script_Impressao));
    impressao.set("margemFolhaMm", MARGEM_FOLHA_MM);
    impressao.set("margemImagem", MARGEM_IMAGEM);
    return impressao;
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
    emscripten::function("recarregar", &Js_Recarregar);
    emscripten::function("pagina", &Js_Pagina);
    emscripten::function("nomeArquivo", &Js_Nome_Arquivo);
    emscripten::function("inicio", &Js_Inicio);
    emscripten::function("exemplo", &Js_Exemplo);
    emscripten::function("versao", &Js_Versao);
    emscripten::function("impressao", &Js_Impressao);
    emscripten::function("csv", &Js_Csv);
    emscripten::function("json", &Js_Json);
    emscripten::function("telao", &Js_Telao);
    emscripten::function("marca", &Js_Marca);
    emscripten::class_<Campeonato_Js>("Campeonato")
        .property("estado", &Campeonato_Js::Estado)
        .property("erro", &Campeonato_Js::Erro)
        .property("arquivo", &Campeonato_Js::Arquivo)
        .property("avisos", &Campeonato_Js::Avisos)
        .property("paginasPilotos", &Campeonato_Js::Paginas_Pilotos_Pedidas)
        .function("pagina", &Campeonato_Js::Pagina_Js)
        .function("csv", &Campeonato_Js::Csv)
        .function("json", &Campeonato_Js::Json)
        .function("classes", &Campeonato_Js::Classes)
        .function("pilotos", &Campeonato_Js::Pilotos);
    // campeonato(etapas, regras, nome[, opcoes]): a new season each call.
    emscripten::function(
        "campeonato", +[](const val& etapas, const val& regras, const std::string& nome) {
            return Campeonato_Js(etapas, regras, nome, val::undefined());
        });
    emscripten::function(
        "campeonato", +[](const val& etapas, const val& regras, const std::string& nome, const val& opcoes) {
            return Campeonato_Js(etapas, regras, nome, opcoes);
        });
    emscripten::function("opcoesIniciais", &Js_Opcoes_Iniciais);
    emscripten::function("controles", &Js_Controles);
    emscripten::function("analise", &Js_Analise);
    emscripten::function("paginaInterativa", &Js_Pagina_Interativa);
}
