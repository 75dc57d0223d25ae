/*
 * Builds in memory the set of files served for a live event: view pages, their CSV and script
 * files, the event's JSON, the index, the TV page and the phone page with its state.
 * Conteudo_Do_Evento renders the views first, collecting entries and downloads, and then builds
 * from those lists the pages that link to them. Conteudo_Aguardando gives a smaller set under the
 * same main paths for the time before a race file is there. Both return a newly built SConteudo
 * that callers can read but not change.
 */
#include "servidor/evento.h"

#include "data/csv.h"
#include "data/json.h"
#include "interativa/pagina_interativa.h"
#include "output/caminhos.h"
#include "race/texto.h"
#include "report/relatorio.h"
#include "report/telao.h"
#include "report/visoes.h"
#include "servidor/recursos.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

using json = nlohmann::ordered_json;

// The index is the one page of the folder in UTF-8.
constexpr std::string_view TIPO_UTF8 = "text/html; charset=utf-8";

// The key a file is stored under: a slash and the plain UTF-8 name. Links inside pages are made
// with Url_Relativa instead.
std::string Caminho_Servido(std::u16string_view nome) {
    return "/" + Para_Utf8(nome);
}

// The race file's name with another extension: the names the exporter gives its JSON.
std::u16string Com_Extensao(std::u16string_view arquivo, const char* extensao) {
    // Replaces what follows the last dot: "prova_final (2).htm" with ".csv" becomes "prova_final
    // (2).csv", so names that differ before a shared extension stay different.
    return Texto_De(Caminho_De(arquivo).replace_extension(extensao));
}

// What the loop over the views gathers about one of them, used later by both the phone page and
// its JSON state.
struct SVisao_Servida {
    SEntrada_Indice entrada;
    std::string csv; // its URL; empty for the analysis
    std::vector<SLinha_Telao> linhas;
};

// The url goes into the HTML as it is and must already be a finished relative URL; texto is plain
// text, escaped when the page is written.
struct SBaixar {
    std::string url;
    std::string texto;
};

json Linhas_Json(const std::vector<SLinha_Telao>& linhas) {
    // Starting from array() makes a view without lines come out as [] and not as null, so the
    // script can loop over it either way.
    json lista = json::array();
    for (const SLinha_Telao& l : linhas) {
        lista.push_back({{"posicao", l.Posicao},
                         {"numero", l.Numero},
                         {"nome", Para_Utf8(l.Piloto)},
                         {"voltas", l.Voltas},
                         {"diferenca", l.Diferenca},
                         {"anterior", l.Anterior},
                         {"melhor", l.Melhor},
                         {"cor", std::string(l.Cor)},
                         {"corTexto", std::string(l.Cor_Texto)}});
    }
    return lista;
}

// What the phone page's script reads: the views with their leaderboards, the downloads and the
// addresses to join.
std::string Estado_Json(const std::string& titulo, const std::vector<SVisao_Servida>& visoes,
                        const std::vector<SBaixar>& baixar, const SAtualizacao& atualizacao,
                        const std::vector<std::string>& enderecos) {
    json estado = {{"versao", atualizacao.versao}, {"hora", atualizacao.hora}, {"evento", titulo}};
    json lista = json::array();
    for (const SVisao_Servida& v : visoes) {
        lista.push_back({{"titulo", Para_Utf8(v.entrada.Titulo)},
                         {"pagina", Url_Relativa(v.entrada.Arquivo)},
                         {"csv", v.csv},
                         {"corrida", v.entrada.Corrida},
                         {"marca", v.entrada.Marca},
                         {"linhas", Linhas_Json(v.linhas)}});
    }
    estado["visoes"] = std::move(lista);
    json arquivos = json::array();
    for (const SBaixar& b : baixar) {
        arquivos.push_back({{"url", b.url}, {"texto", b.texto}});
    }
    estado["baixar"] = std::move(arquivos);
    estado["enderecos"] = enderecos;
    // dump throws on strings that are not valid UTF-8, so wide texts have to be converted before
    // they enter the object.
    return estado.dump();
}

std::string Html_Texto(std::string_view utf8) {
    // Html_Utf8 takes wide text, so a title already in UTF-8 is widened again before it is
    // escaped.
    return Html_Utf8(De_Utf8(utf8));
}

// The phone page. Without its script it is a plain list of links to every view's page and file;
// the script turns the list into tabs and shows the chosen page inside.
std::string Pagina_Telefone(const std::string& titulo, const std::vector<SVisao_Servida>& visoes,
                            const std::vector<SBaixar>& baixar, const SAtualizacao& atualizacao) {
    std::string p = "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                    "<meta name=\"color-scheme\" content=\"light dark\">\n<title>";
    p += Html_Texto(titulo) +
         "</title>\n<link rel=\"stylesheet\" href=\"recursos/telefone.css\">\n</head>\n<body>\n";
    p += "<header id=\"topo\">\n<h1 id=\"evento\">" + Html_Texto(titulo) + "</h1>\n";
    // An empty versao selects the waiting text; otherwise the hour of the update is shown.
    p += "<p id=\"situacao\"><span id=\"atualizado\">" +
         (atualizacao.versao.empty() ? std::string("aguardando o arquivo da corrida")
                                     : "atualizado às " + atualizacao.hora) +
         "</span> <span id=\"aviso\" hidden></span></p>\n</header>\n";
    p += "<nav id=\"visoes\" aria-label=\"Visões\">\n<ul>\n";
    for (const SVisao_Servida& v : visoes) {
        p += "<li><a href=\"" + Url_Relativa(v.entrada.Arquivo) + "\">" + Html_Utf8(v.entrada.Titulo) +
             "</a></li>\n";
    }
    p += "</ul>\n</nav>\n<main id=\"app\"></main>\n<section id=\"baixar\">\n<h2>Arquivos</h2>\n<ul>\n";
    for (const SBaixar& b : baixar) {
        p += "<li><a href=\"" + b.url + "\" download>" + Html_Texto(b.texto) + "</a></li>\n";
    }
    p += "<li><a href=\"telao\">Telão</a></li>\n</ul>\n</section>\n";
    // Plain script tags run in document order, so vivo.js has run by the time telefone.js starts,
    // and both find the elements above already parsed.
    p += "<script src=\"recursos/vivo.js\"></script>\n"
         "<script src=\"recursos/telefone.js\"></script>\n</body>\n</html>\n";
    return p;
}

// The TV page: the exporter's index with its viewer, told about every change at once and showing
// the phone address as a QR code.
std::string Pagina_Telao(std::string indice) {
    const std::string extra = "<script src=\"recursos/qrcode.js\"></script>\r\n<script "
                              "src=\"recursos/vivo.js\"></script>\r\n<script "
                              "src=\"recursos/telao.js\"></script>\r\n";
    // The last closing tag is taken, so the scripts land after the rest of the body, with telao.js
    // behind the two before it. An index without that tag gets them at its end.
    const std::size_t fim = indice.rfind("</body>");
    indice.insert(fim == std::string::npos ? indice.size() : fim, extra);
    return indice;
}

// The pages name these files relatively, as "recursos/...". From both "/" and "/telao" that
// resolves to "/recursos/...", so moving a page into a deeper path would break its links.
void Recursos_Fixos(SConteudo& conteudo) {
    Adicionar(conteudo, "/recursos/telefone.js", std::string(Recurso_Telefone_Js));
    Adicionar(conteudo, "/recursos/telefone.css", std::string(Recurso_Telefone_Css));
    Adicionar(conteudo, "/recursos/telao.js", std::string(Recurso_Telao_Js));
    Adicionar(conteudo, "/recursos/vivo.js", std::string(Recurso_Vivo_Js));
    Adicionar(conteudo, "/recursos/qrcode.js", std::string(Recurso_Qrcode_Js));
}

} // namespace

std::shared_ptr<const SConteudo> Conteudo_Do_Evento(const SModelo& modelo, const SEvento_Servido& evento) {
    // From here on botoes, codigos and nomes run in step: index i is the same view in all three.
    const std::vector<SBotao_Visao> botoes = evento.analise ? Botoes_Janela(modelo) : Botoes_Visao(modelo);
    auto conteudo = std::make_shared<SConteudo>();
    conteudo->versao = evento.atualizacao.versao;
    conteudo->hora = evento.atualizacao.hora;
    conteudo->paginas = static_cast<int>(botoes.size());
    // The exporter's files for --indice --dados (and --interativa when the web edition is there).
    const std::vector<int32_t> codigos = Visoes_Dos_Botoes(botoes);
    // Names are asked for in one call with the whole list, because a repeated race name gets its "
    // (2)" by comparison with the others.
    const std::vector<std::u16string> nomes = Nomes_Arquivos_Visoes(modelo, codigos);
    std::vector<SVisao_Servida> visoes;
    std::vector<SEntrada_Indice> entradas;
    for (std::size_t i = 0; i < botoes.size(); ++i) {
        // The page is needed twice before it is stored: for its mark in the entry and for its
        // script. Moving it into the content therefore comes last.
        std::string pagina = Pagina_Da_Visao(modelo, codigos[i], evento.navegador, evento.opcoes);
        SVisao_Servida visao;
        visao.entrada = {botoes[i].Titulo, nomes[i], codigos[i] >= 0, Marca_Da_Pagina(pagina)};
        visao.linhas = Classificacao_Telao(modelo, codigos[i]);
        // The analysis has no CSV; its csv stays empty, and that keeps it out of the download list
        // below.
        if (codigos[i] != VISAO_ANALISE) {
            const std::u16string csv = Com_Extensao(nomes[i], ".csv");
            visao.csv = Url_Relativa(csv);
            Adicionar(*conteudo, Caminho_Servido(csv), Csv_Da_Visao(modelo, codigos[i]));
        }
        Adicionar(*conteudo,
                  Caminho_Servido(Pasta_Scripts_Indice) + "/" + Para_Utf8(Script_Da_Pagina(nomes[i])),
                  Script_Pagina(nomes[i], pagina, visao.linhas));
        Adicionar(*conteudo, Caminho_Servido(nomes[i]), std::move(pagina));
        // Copied before the next line moves visao away.
        entradas.push_back(visao.entrada);
        visoes.push_back(std::move(visao));
    }
    std::vector<SBaixar> baixar;
    for (const SVisao_Servida& v : visoes) {
        if (!v.csv.empty()) {
            baixar.push_back({v.csv, "Planilha (CSV): " + Para_Utf8(v.entrada.Titulo)});
        }
    }
    // An event without views offers neither the JSON nor the interactive page.
    if (!botoes.empty()) {
        const std::u16string nome_json = Com_Extensao(evento.arquivo, ".json");
        Adicionar(*conteudo, Caminho_Servido(nome_json), Json_Do_Evento(modelo));
        baixar.push_back({Url_Relativa(nome_json), "O evento inteiro (JSON)"});
        if (evento.modelo_interativa != nullptr) {
            const std::u16string nome_html = Nome_Pagina_Interativa(evento.arquivo);
            // Pagina_Interativa may give nothing even with a model at hand; then neither the file
            // nor its download link is added.
            if (std::optional<std::string> interativa =
                    Pagina_Interativa(*evento.modelo_interativa, evento.bytes, evento.arquivo)) {
                Adicionar(*conteudo, Caminho_Servido(nome_html), std::move(*interativa));
                // Looked up by the path used just above; the result of find is used without a
                // check, so both paths must stay the same.
                SArquivo_Servido& arquivo = conteudo->arquivos.find(Caminho_Servido(nome_html))->second;
                arquivo.baixar = true;
                arquivo.nome = Para_Utf8(nome_html);
                baixar.push_back({Url_Relativa(nome_html), "Página interativa (um só arquivo)"});
            }
        }
    }
    // The index needs the complete list of entries, so it follows the loop. The same text is kept
    // for its own path and, with three more scripts, for the TV page.
    const std::string indice = Pagina_Indice(modelo, entradas, evento.atualizacao);
    Adicionar(*conteudo, Caminho_Servido(Arquivo_Indice), indice, TIPO_UTF8);
    Adicionar(*conteudo, "/telao", Pagina_Telao(indice));
    // Both pages must already be in the content here, because the result of find is used directly.
    for (const std::string& com_scripts : {Caminho_Servido(Arquivo_Indice), std::string("/telao")}) {
        conteudo->arquivos.find(com_scripts)->second.scripts_embutidos = true; // the viewer
    }
    Adicionar(*conteudo, Caminho_Servido(Pasta_Scripts_Indice) + "/" + Para_Utf8(Arquivo_Estado_Indice),
              Script_Estado(modelo, entradas, evento.atualizacao));
    const std::string titulo = Para_Utf8(Titulo_Evento(modelo));
    // Built after the downloads are complete. The phone page and estado.json take the same lists,
    // so the plain links and what the script reads agree.
    Adicionar(*conteudo, "/", Pagina_Telefone(titulo, visoes, baixar, evento.atualizacao));
    Adicionar(*conteudo, "/estado.json",
              Estado_Json(titulo, visoes, baixar, evento.atualizacao, evento.enderecos));
    Recursos_Fixos(*conteudo);
    return conteudo;
}

std::shared_ptr<const SConteudo> Conteudo_Aguardando(const std::vector<std::string>& enderecos) {
    // No version or hour is set in the content itself, and the empty view and download lists give
    // a phone page whose one link is the TV page.
    auto conteudo = std::make_shared<SConteudo>();
    const SAtualizacao nenhuma;
    Adicionar(*conteudo, "/", Pagina_Telefone("Resultados ao vivo", {}, {}, nenhuma));
    Adicionar(*conteudo, "/estado.json", Estado_Json("Resultados ao vivo", {}, {}, nenhuma, enderecos));
    // The TV waits too, and its script loads the viewer once a version is there.
    Adicionar(
        *conteudo, "/telao",
        "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>Telão</title>\n"
        "</head>\n<body>\n<h1>Aguardando o arquivo da corrida</h1>\n<script "
        "src=\"recursos/vivo.js\"></script>\n"
        "<script src=\"recursos/telao.js\"></script>\n</body>\n</html>\n");
    // The waiting pages load the same scripts and style sheet, so this smaller set has to carry
    // them as well.
    Recursos_Fixos(*conteudo);
    return conteudo;
}
