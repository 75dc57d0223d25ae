/*
 * Turns a request for a season into its results, and those into the files that go with them.
 * Calcular_Temporada checks the planned stages, the stage files and the roster in that order, and
 * leaves at the first refusal with a state and a message; only then does Montar_Temporada compute
 * standings, classes and records. The stage models are read by those steps and by the scenarios,
 * then moved into the result, since the pilots' pages need them again. Separate helpers read the
 * typed rules and name.
 */
#include "championship/temporada.h"

#include "championship/pagina_campeonato.h"
#include "championship/pagina_piloto.h"
#include "championship/recordes.h"
#include "race/leitor.h"
#include "race/texto.h"

#include <utility>

// Trims spaces, tabs and line breaks at both ends and leaves the inner ones: "  Copa  Sul "
// becomes "Copa  Sul". Only the view shrinks; the text is copied once, on return.
std::u16string Nome_Do_Campeonato(std::u16string_view digitado) {
    auto branco = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    while (!digitado.empty() && branco(digitado.front())) {
        digitado.remove_prefix(1);
    }
    while (!digitado.empty() && branco(digitado.back())) {
        digitado.remove_suffix(1);
    }
    return std::u16string(digitado.empty() ? NOME_CAMPEONATO_PADRAO : digitado);
}

// The limit and the example list are taken from MAX_NUMERO_REGRA and a default SRegras, so the
// message follows them when they change.
std::string Msg_Pontos_Invalidos() {
    return "Pontos inválidos: escreva os pontos das posições 1, 2, 3… como números inteiros de 0 a " +
           std::to_string(MAX_NUMERO_REGRA) + " separados por vírgulas (" +
           Para_Utf8(Escrever_Pontos(SRegras{}.Pontos)) + ").";
}

std::string Msg_Numero_Invalido() {
    return "Descartes e pontos da volta mais rápida são números inteiros de 0 a " +
           std::to_string(MAX_NUMERO_REGRA) + ".";
}

std::string Msg_Etapas_Invalidas() {
    return "As etapas previstas são um número inteiro de 0 a " + std::to_string(MAX_NUMERO_REGRA) + ".";
}

// Stops at the first field that does not read, so one message is given even when several are
// wrong. The values go into a local SRegras, handed over only at the end, so a caller never gets
// half-read rules.
SRegras_Lidas Ler_Regras(std::u16string_view pontos, std::u16string_view descartes,
                         std::u16string_view volta_rapida) {
    SRegras_Lidas lidas;
    SRegras regras;
    const std::optional<std::vector<uint32_t>> lista = Ler_Pontos(pontos);
    if (!lista) {
        lidas.Erro = Msg_Pontos_Invalidos();
        return lidas;
    }
    regras.Pontos = *lista;
    // Pairs each text with the field it fills, so both numbers share one check and one message. An
    // empty text skips the field, which keeps its SRegras default.
    for (const auto& [texto, campo] :
         {std::pair{descartes, &regras.Descartes}, std::pair{volta_rapida, &regras.Volta_Rapida}}) {
        if (texto.empty()) {
            continue;
        }
        const std::optional<uint32_t> numero = Ler_Numero_Regra(texto);
        if (!numero) {
            lidas.Erro = Msg_Numero_Invalido();
            return lidas;
        }
        *campo = *numero;
    }
    lidas.Regras = std::move(regras);
    return lidas;
}

SLista_Classes Carregar_Classes(const SArquivo_Entrada& arquivo) {
    // Bytes already in memory win; the file is read by name only without them.
    const std::optional<std::string> bytes =
        arquivo.Bytes ? arquivo.Bytes : Ler_Arquivo_Corrida(arquivo.Nome);
    if (!bytes) {
        SLista_Classes lista;
        lista.Erro = "não foi possível ler o arquivo de classes " + Para_Utf8(arquivo.Nome);
        return lista;
    }
    SLista_Classes lista = Ler_Classes(*bytes);
    // Ler_Classes gets only the bytes and cannot know the file, so its name is put in front here.
    if (!lista.Erro.empty()) {
        lista.Erro = Para_Utf8(Nome_Do_Arquivo(arquivo.Nome)) + ": " + lista.Erro;
    }
    return lista;
}

SResultado_Temporada Calcular_Temporada(const SPedido_Temporada& pedido) {
    SResultado_Temporada r;
    // The planned count is compared with the number of files given, so it can be refused before
    // any stage is loaded.
    if (std::string erro =
            Conferir_Etapas_Planejadas(pedido.Regras, pedido.Etapas.size(), pedido.Campo_Etapas);
        !erro.empty()) {
        r.Situacao = SResultado_Temporada::Estado::Etapas_Previstas;
        r.Erro = std::move(erro);
        return r;
    }
    SEtapas etapas = Carregar_Etapas(pedido.Etapas);
    if (!etapas.Erro.empty()) {
        // Only a conversion error keeps its own state; other loading errors are reported as an
        // invalid stage.
        r.Situacao = etapas.Situacao == SEtapas::Estado::Erro_Conversao
                         ? SResultado_Temporada::Estado::Erro_Conversao
                         : SResultado_Temporada::Estado::Etapa_Invalida;
        r.Erro = std::move(etapas.Erro);
        r.Arquivo = std::move(etapas.Arquivo);
        return r;
    }
    // Declared outside the if because the request below keeps a pointer to it, which must stay
    // valid until Montar_Temporada returns.
    SLista_Classes classes;
    if (pedido.Classes) {
        classes = Carregar_Classes(*pedido.Classes);
        if (!classes.Erro.empty()) {
            r.Situacao = SResultado_Temporada::Estado::Classes_Invalidas;
            r.Erro = std::move(classes.Erro);
            r.Arquivo = pedido.Classes->Nome;
            return r;
        }
    }
    SPedido_Campeonato campeonato;
    campeonato.Classes = pedido.Classes ? &classes : nullptr;
    campeonato.Recordes = pedido.Recordes;
    campeonato.Pilotos = pedido.Pilotos;
    campeonato.Dados = pedido.Dados;
    r.Temporada =
        Montar_Temporada(etapas.Modelos, pedido.Regras, Nome_Do_Campeonato(pedido.Nome), campeonato);
    // Stage warnings go first, then those of the standings. The latter are copied, as the
    // championship keeps its own list. Moving etapas.Avisos does not touch etapas.Modelos, which
    // is still needed below.
    r.Avisos = std::move(etapas.Avisos);
    r.Avisos.insert(r.Avisos.end(), r.Temporada.Campeonato.Avisos.begin(),
                    r.Temporada.Campeonato.Avisos.end());
    // pedido.Classes can be read inside this block: Montar_Temporada fills Erro only when it was
    // given a roster.
    if (!r.Temporada.Erro.empty()) {
        // The roster read, but its classes cannot be written: named by the roster's file, after the
        // warnings that tell why (a roster name nobody drove under).
        r.Situacao = SResultado_Temporada::Estado::Classes_Invalidas;
        r.Erro = Para_Utf8(Nome_Do_Arquivo(pedido.Classes->Nome)) + ": " + r.Temporada.Erro;
        r.Arquivo = pedido.Classes->Nome;
        // Cleared only after its Erro was copied into r.Erro; the warnings gathered above stay in
        // r.Avisos.
        r.Temporada = {};
        return r;
    }
    if (pedido.E_Se) {
        r.Cenarios = Calcular_Cenarios(etapas.Modelos, r.Temporada.Campeonato);
    }
    // The models move last, as the scenarios above still read them.
    r.Etapas = std::move(etapas.Modelos);
    return r;
}

STemporada Montar_Temporada(std::span<const SModelo> etapas, const SRegras& regras, std::u16string_view nome,
                            const SPedido_Campeonato& pedido) {
    STemporada t;
    t.Campeonato = Calcular_Campeonato(etapas, regras, nome);
    // A class error does not stop the work here: records and links are still made, and the caller
    // must look at Erro before using the season.
    if (pedido.Classes != nullptr) {
        t.Erro = Calcular_Classes(t.Campeonato, etapas, *pedido.Classes);
    }
    // Three requests need the records, but only Recordes puts them in the championship itself;
    // with just Dados or Pilotos they stay in t.Recordes.
    if (pedido.Recordes || pedido.Dados || pedido.Pilotos) {
        t.Recordes = Calcular_Recordes(t.Campeonato, etapas);
    }
    if (pedido.Recordes) {
        t.Campeonato.Recordes = t.Recordes;
    }
    if (pedido.Pilotos) {
        Ligar_Pilotos(t.Campeonato);
    }
    return t;
}

std::vector<SArquivo_Temporada> Planilhas_Classes(const SCampeonato& campeonato) {
    // arquivos[k] is the file name of Classes[k], so the two lists must keep the same order.
    const std::vector<std::u16string> arquivos = Arquivos_Classes(campeonato.Classes);
    std::vector<SArquivo_Temporada> planilhas;
    for (std::size_t k = 0; k < arquivos.size(); ++k) {
        planilhas.push_back({arquivos[k], Csv_Classe(campeonato, campeonato.Classes[k])});
    }
    return planilhas;
}

void Fazer_Paginas_Pilotos(const SCampeonato& campeonato, std::span<const SModelo> etapas,
                           const SRecordes& recordes, bool para_navegador,
                           const std::function<void(SArquivo_Temporada&&)>& receber) {
    std::vector<SAnalise> analises;
    // One analysis per stage, in stage order, since the index takes the two lists side by side.
    for (const SModelo& etapa : etapas) {
        analises.push_back(Analisar(etapa));
    }
    const SIndice_Pilotos indice = Indexar_Pilotos(etapas, analises);
    const std::vector<std::u16string> arquivos = Arquivos_Pilotos(campeonato);
    for (std::size_t i = 0; i < arquivos.size(); ++i) {
        // A new Pagina for each pilot, whose bytes are moved out to receber, so this loop holds
        // one page at a time.
        Pagina pagina;
        Pagina_Piloto(campeonato, i, indice, recordes, arquivos[i], para_navegador, pagina);
        receber({std::u16string(PASTA_PILOTOS) + u"/" + arquivos[i], std::move(pagina).Bytes()});
    }
}

std::vector<SArquivo_Temporada> Paginas_Pilotos(const SCampeonato& campeonato,
                                                std::span<const SModelo> etapas, const SRecordes& recordes,
                                                bool para_navegador) {
    std::vector<SArquivo_Temporada> paginas;
    // Collects what the callback version hands over, so both give the same pages in the same
    // order.
    Fazer_Paginas_Pilotos(campeonato, etapas, recordes, para_navegador,
                          [&](SArquivo_Temporada&& pagina) { paginas.push_back(std::move(pagina)); });
    return paginas;
}
