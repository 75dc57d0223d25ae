// The web edition's interface: the report core behind a few functions for JavaScript, taking and
// giving bytes and plain objects. One module instance holds one event, as the window does.
#include "exemplo.h"

#include "analysis/visao.h"
#include "championship/campeonato.h"
#include "championship/cartao.h"
#include "championship/classes.h"
#include "championship/e_se.h"
#include "championship/explicacao.h"
#include "championship/pagina_campeonato.h"
#include "championship/resumo.h"
#include "championship/temporada.h"
#include "data/campeonato_json.h"
#include "data/csv.h"
#include "data/json.h"
#include "data/json_analise.h"
#include "interactive/pagina_interativa.h"
#include "output/caminhos.h"
#include "output/evento.h"
#include "output/imagem.h"
#include "output/impressao.h"
#include "policies/controles.h"
#include "policies/seguir.h"
#include "race/carga.h"
#include "race/fases.h"
#include "race/leitor.h"
#include "race/texto.h"
#include "report/indice.h"
#include "report/inicio.h"
#include "report/opcoes.h"
#include "report/rodape.h"
#include "report/telao.h"
#include "report/versao.h"
#include "report/visoes.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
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
    // Copied into the module only when the core reads a file of that size (a length past size_t's
    // range counts as the largest).
    const double tamanho = std::min(bytes["length"].as<double>(), static_cast<double>(SIZE_MAX));
    std::string lidos;
    SEvento evento = Carregar_Evento(
        static_cast<std::size_t>(tamanho),
        [&]() -> std::string_view {
            lidos = Bytes_De(bytes);
            return lidos;
        },
        De_Utf8(nome_arquivo));
    Modelo = std::move(evento.Modelo);
    const SCarga& carga = evento.Carga;
    // What is on show from now on, for the follow rule.
    Seguido = carga.estado == SCarga::Estado::Carregado
                  ? Seguido_Desde(std::move(lidos), Modelo, carga.avisos)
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
    resultado.set("visoes", Lista_De_Botoes(evento.Botoes));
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

// The window's check boxes: each option the object leaves out keeps its initial state.
SOpcoes Opcoes_De(const val& objeto) {
    SOpcoes opcoes;
    if (objeto.isUndefined() || objeto.isNull()) {
        return opcoes;
    }
    for (const SDescritor_Opcao& opcao : OPCOES_EXIBICAO) {
        const val valor = objeto[std::string(opcao.Nome)];
        if (!valor.isUndefined()) {
            opcoes.*opcao.Campo = valor.as<bool>();
        }
    }
    return opcoes;
}

val Objeto_De(const SOpcoes& opcoes) {
    val objeto = val::object();
    for (const SDescritor_Opcao& opcao : OPCOES_EXIBICAO) {
        objeto.set(std::string(opcao.Nome), opcoes.*opcao.Campo);
    }
    return objeto;
}

// The boxes as they start.
val Js_Opcoes_Iniciais() {
    return Objeto_De(SOpcoes{});
}

// The display options as the page shows them, in the window's order: [{nome, id, rotulo, grupo,
// redesenha, padrao, flag, italico}]; `redesenha`: the box redraws the view on show (not the "Opções" group).
val Js_Opcoes_Exibicao() {
    val lista = val::array();
    for (const SDescritor_Opcao& opcao : OPCOES_EXIBICAO) {
        val item = val::object();
        item.set("nome", std::string(opcao.Nome));
        item.set("id", std::string(opcao.Objeto));
        item.set("rotulo", std::string(opcao.Rotulo));
        item.set("grupo", std::string(Titulo_Grupo(opcao.Grupo)));
        item.set("redesenha", opcao.Grupo != Grupo_Opcao::Opcoes);
        item.set("padrao", SOpcoes{}.*opcao.Campo);
        item.set("flag", std::string(opcao.Flag));
        item.set("italico", opcao.Italico);
        lista.call<void>("push", item);
    }
    return lista;
}

// The program's title, spelt one way everywhere.
std::string Js_Titulo() {
    return GR_TITULO;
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
// the same files, rules and options, refused and warned about by the same core pipeline.
// `regras`: {pontos, descartes, voltaRapida}, each as typed (text) or as numbers; `opcoes`
// (optional): {classes: {bytes, nomeArquivo}, recordes, pilotos, dados}, as --classes, --recordes,
// --pilotos and --dados.
class Campeonato_Js {
public:
    Campeonato_Js(const val& etapas, const val& regras_js, const std::string& nome, const val& opcoes) {
        const SRegras_Lidas regras = Regras_De(regras_js);
        if (!regras.Regras) {
            Estado_ = "regras_invalidas";
            Erro_ = regras.Erro;
            return;
        }
        SPedido_Temporada pedido;
        pedido.Regras = *regras.Regras;
        if (const val planejadas = Tem(regras_js) ? regras_js["etapasPlanejadas"] : val::undefined();
            Tem(planejadas) && Texto_Regra(planejadas) != u"") {
            const std::optional<uint32_t> numero = Ler_Numero_Regra(Texto_Regra(planejadas));
            if (!numero) {
                Estado_ = "regras_invalidas";
                Erro_ = Msg_Etapas_Invalidas();
                return;
            }
            pedido.Regras.Etapas_Planejadas = *numero;
        }
        pedido.Nome = De_Utf8(nome);
        const std::size_t quantas = etapas["length"].as<std::size_t>();
        for (std::size_t s = 0; s < quantas; ++s) {
            pedido.Etapas.push_back(Arquivo_De(etapas[s]));
        }
        if (Tem(opcoes)) {
            if (const val roster = opcoes["classes"]; Tem(roster)) {
                pedido.Classes = Arquivo_De(roster);
            }
            pedido.Recordes = Sim(opcoes["recordes"]);
            pedido.Pilotos = Sim(opcoes["pilotos"]);
            pedido.Dados = Sim(opcoes["dados"]);
        }
        Pilotos_ = pedido.Pilotos;
        Dados_ = pedido.Dados;
        pedido.E_Se = Tem(opcoes) && Sim(opcoes["eSe"]);
        SResultado_Temporada r = Calcular_Temporada(pedido);
        using E = SResultado_Temporada::Estado;
        for (const auto& [situacao, texto] :
             {std::pair{E::Calculada, "calculado"}, std::pair{E::Erro_Conversao, "erro_conversao"},
              std::pair{E::Classes_Invalidas, "classes_invalidas"}, std::pair{E::Etapa_Invalida, "invalido"},
              std::pair{E::Etapas_Previstas, "etapas_invalidas"}}) {
            if (r.Situacao == situacao) {
                Estado_ = texto;
            }
        }
        Avisos_ = std::move(r.Avisos);
        if (r.Situacao != SResultado_Temporada::Estado::Calculada) {
            Erro_ = std::move(r.Erro);
            Arquivo_ = Para_Utf8(r.Arquivo);
            return;
        }
        Temporada_ = std::move(r.Temporada);
        E_Se_ = pedido.E_Se;
        Cenarios_ = std::move(r.Cenarios);
        if (Pilotos_) {
            Modelos_ = std::move(r.Etapas); // only the pilots' pages read the stages again
        }
    }

    // "calculado", or why not: "invalido" or "erro_conversao" (a stage), "classes_invalidas",
    // "regras_invalidas", "etapas_invalidas" (fewer stages planned than given); Erro is then the whole
    // message to show, as the exporter prints it.
    std::string Estado() const { return Estado_; }
    std::string Erro() const { return Erro_; }
    std::string Arquivo() const { return Arquivo_; }
    val Avisos() const { return Lista_De(Avisos_); }
    bool Paginas_Pilotos_Pedidas() const { return Pilotos_; }
    bool E_Se_Pedido() const { return E_Se_; }

    // campeonato_e_se.htm when the what-if was asked for; null otherwise.
    val E_Se(bool para_navegador) const {
        if (!E_Se_) {
            return val::null();
        }
        Pagina pagina;
        Pagina_E_Se(Temporada_.Campeonato, Cenarios_, para_navegador, pagina);
        return Matriz_De(pagina.Bytes());
    }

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
        if (!Pilotos_ || Estado_ != "calculado") {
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

    // A file of the season as the page has it: {bytes, nomeArquivo}. One too big for a race file
    // is not copied: its name alone is refused as a missing file would be.
    static SArquivo_Entrada Arquivo_De(const val& arquivo) {
        SArquivo_Entrada entrada{De_Utf8(arquivo["nomeArquivo"].as<std::string>()), std::nullopt};
        if (arquivo["bytes"]["length"].as<double>() <= static_cast<double>(MAX_BYTES_CORRIDA)) {
            entrada.Bytes = Bytes_De(arquivo["bytes"]);
        } else {
            entrada.Grande = true;
        }
        return entrada;
    }

    // A rule as text: typed text as it is, a number as its digits, an array of numbers as the
    // list; left out, empty (the default). Anything else reads as invalid.
    static std::u16string Texto_Regra(const val& valor) {
        if (!Tem(valor)) {
            return {};
        }
        if (valor.isArray()) {
            std::u16string texto;
            const std::size_t quantos = valor["length"].as<std::size_t>();
            for (std::size_t i = 0; i < quantos; ++i) {
                texto += (i > 0 ? u"," : u"") + Texto_Regra(valor[i]);
            }
            return quantos == 0 ? u"x" : texto;
        }
        return De_Utf8(valor.call<std::string>("toString"));
    }

public:
    static SRegras_Lidas Regras_De(const val& objeto) {
        const std::u16string padrao = Escrever_Pontos(SRegras{}.Pontos);
        if (!Tem(objeto)) {
            return Ler_Regras(padrao, {}, {});
        }
        const val pontos = objeto["pontos"];
        return Ler_Regras(Tem(pontos) ? Texto_Regra(pontos) : padrao, Texto_Regra(objeto["descartes"]),
                          Texto_Regra(objeto["voltaRapida"]));
    }

private:
    std::string Estado_ = "invalido";
    std::string Erro_;
    std::string Arquivo_;
    std::vector<std::string> Avisos_;
    std::vector<SModelo> Modelos_; // kept for the pilots' pages
    STemporada Temporada_;
    bool Pilotos_ = false;
    bool Dados_ = false;
    bool E_Se_ = false;
    std::vector<SCenario> Cenarios_;
};

// What the season panel starts with and shows, from the core: {nome, pontos, maximo}, and a
// stage's label ("E1" for the first).
val Js_Regras_Padrao() {
    val padrao = val::object();
    padrao.set("nome", Para_Utf8(std::u16string(NOME_CAMPEONATO_PADRAO)));
    padrao.set("pontos", Para_Utf8(Escrever_Pontos(SRegras{}.Pontos)));
    padrao.set("maximo", MAX_NUMERO_REGRA);
    return padrao;
}

// Why the rules are refused, as the season would say it; empty when they read.
std::string Js_Ler_Regras(const val& regras) {
    return Campeonato_Js::Regras_De(regras).Erro;
}

std::string Js_Rotulo_Etapa(std::size_t indice) {
    return Para_Utf8(Rotulo_Etapa(indice));
}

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

// The night in one paragraph, as `exportar --resumo` writes it.
std::string Js_Resumo() {
    return Resumo_Evento(Modelo);
}

// The share cards, one per pilot in the ranking's order: [{ arquivo, svg, largura, altura }], each
// named as the exporter names its picture in the cards' folder, its picture that many pixels.
val Js_Cartoes() {
    const std::vector<SCartao> cartoes = Cartoes_Evento(Modelo);
    const std::vector<std::u16string> arquivos = Arquivos_Cartoes(cartoes);
    val lista = val::array();
    for (std::size_t i = 0; i < cartoes.size(); ++i) {
        val cartao = val::object();
        cartao.set("arquivo", Para_Utf8(arquivos[i]));
        cartao.set("svg", cartoes[i].Svg);
        cartao.set("largura", LARGURA_CARTAO);
        cartao.set("altura", ALTURA_CARTAO);
        lista.call<void>("push", cartao);
    }
    return lista;
}

// "<race file stem>_cartoes": the exporter's folder of the cards, the name of their archive.
std::string Js_Nome_Cartoes() {
    return Para_Utf8(Nome_Cartoes(Modelo.Arquivo_Corrida));
}

// The event's "analise" object of the exporter's JSON, as text.
std::string Js_Analise() {
    return Json_Da_Analise(Modelo);
}

// The start page's texts, the window's (core/report/inicio.h).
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
        .property("eSePedido", &Campeonato_Js::E_Se_Pedido)
        .function("eSe", &Campeonato_Js::E_Se)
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
    emscripten::function("regrasPadrao", &Js_Regras_Padrao);
    emscripten::function("rotuloEtapa", &Js_Rotulo_Etapa);
    emscripten::function("lerRegras", &Js_Ler_Regras);
    emscripten::function("opcoesIniciais", &Js_Opcoes_Iniciais);
    emscripten::function("opcoesExibicao", &Js_Opcoes_Exibicao);
    emscripten::function("titulo", &Js_Titulo);
    emscripten::function("controles", &Js_Controles);
    emscripten::function("analise", &Js_Analise);
    emscripten::function("resumo", &Js_Resumo);
    emscripten::function("cartoes", &Js_Cartoes);
    emscripten::function("nomeCartoes", &Js_Nome_Cartoes);
    emscripten::function("paginaInterativa", &Js_Pagina_Interativa);
}
