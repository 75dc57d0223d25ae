/*
 * Builds in memory the full set of answers the server can give for one version of a race.
 * Conteudo_Do_Evento plans and generates the exporter's files, then goes through them once, taking
 * from each what the phone and TV pages need before its bytes move into the content. The pages
 * built from that come last, so their links match what was stored. Conteudo_Aguardando uses the
 * same page builders with empty lists. Both return a shared pointer to const, so a finished
 * content can be handed over without copying.
 */
#include "server/evento.h"

#include "championship/resumo.h"
#include "output/plano.h"
#include "race/texto.h"
#include "report/telao.h"
#include "server/recursos.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

using json = nlohmann::ordered_json;

// The index is the one page of the folder in UTF-8.
constexpr std::string_view TIPO_UTF8 = "text/html; charset=utf-8";

// The key a file is stored under: a slash and the name in plain UTF-8, not percent-escaped,
// because Responder looks a path up after decoding it. The links in the pages use Url_Relativa
// instead.
std::string Caminho_Servido(std::u16string_view nome) {
    return "/" + Para_Utf8(nome);
}

// One view as the phone page shows it. It is filled in two steps: title, file and leaderboard from
// the plan, then the mark and the CSV link from the generated files.
struct SVisao_Servida {
    SEntrada_Indice entrada;
    std::string csv; // its URL; empty for the analysis
    std::vector<SLinha_Telao> linhas;
};

// One entry of the download list. The url is already escaped for a link; texto is plain UTF-8 and
// is escaped where it is written out.
struct SBaixar {
    std::string url;
    std::string texto;
};

json Linhas_Json(const std::vector<SLinha_Telao>& linhas) {
    // Starting from json::array() makes an empty leaderboard come out as [] and not as null, which
    // is what a default json value would give.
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
std::string Estado_Json(const std::string& titulo, const std::string& resumo,
                        const std::vector<SVisao_Servida>& visoes, const std::vector<SBaixar>& baixar,
                        const SAtualizacao& atualizacao, const std::vector<std::string>& enderecos) {
    json estado = {
        {"versao", atualizacao.versao}, {"hora", atualizacao.hora}, {"evento", titulo}, {"resumo", resumo}};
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
    return estado.dump();
}

// Escapes UTF-8 text for HTML by way of UTF-16, the form Html_Utf8 takes. View titles are already
// UTF-16 and go to Html_Utf8 directly.
std::string Html_Texto(std::string_view utf8) {
    return Html_Utf8(De_Utf8(utf8));
}

// The phone page. Without its script it is a plain list of links to every view's page and file;
// the script turns the list into tabs and shows the chosen page inside.
std::string Pagina_Telefone(const std::string& titulo, const std::string& resumo,
                            const std::vector<SVisao_Servida>& visoes, const std::vector<SBaixar>& baixar,
                            const SAtualizacao& atualizacao) {
    std::string p = "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                    "<meta name=\"color-scheme\" content=\"light dark\">\n<title>";
    p += Html_Texto(titulo) +
         "</title>\n<link rel=\"stylesheet\" href=\"recursos/telefone.css\">\n</head>\n<body>\n";
    p += "<header id=\"topo\">\n<h1 id=\"evento\">" + Html_Texto(titulo) + "</h1>\n";
    // An empty versao is the sign that no race file has loaded yet; hora is shown only when there
    // is a version.
    p += "<p id=\"situacao\"><span id=\"atualizado\">" +
         (atualizacao.versao.empty() ? std::string("aguardando o arquivo da corrida")
                                     : "atualizado às " + atualizacao.hora) +
         "</span> <span id=\"aviso\" hidden></span></p>\n";
    // The night so far in one paragraph, as the exporter's --resumo writes it; folded, so that the
    // tabs stay on the phone's first screen.
    p += "<details id=\"noite\"><summary>Resumo da noite</summary><p id=\"resumo\">" + Html_Texto(resumo) +
         "</p></details>\n</header>\n";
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
    // The last </body> is searched for, so the scripts land at the end of the page even if the
    // same text occurs earlier in it. An index without the tag gets them appended.
    const std::size_t fim = indice.rfind("</body>");
    indice.insert(fim == std::string::npos ? indice.size() : fim, extra);
    return indice;
}

// Both kinds of content need these, since the phone and TV pages ask for their scripts and style
// under recursos/ whether or not a race has loaded.
void Recursos_Fixos(SConteudo& conteudo) {
    Adicionar(conteudo, "/recursos/telefone.js", std::string(Recurso_Telefone_Js));
    Adicionar(conteudo, "/recursos/telefone.css", std::string(Recurso_Telefone_Css));
    Adicionar(conteudo, "/recursos/telao.js", std::string(Recurso_Telao_Js));
    Adicionar(conteudo, "/recursos/vivo.js", std::string(Recurso_Vivo_Js));
    Adicionar(conteudo, "/recursos/qrcode.js", std::string(Recurso_Qrcode_Js));
}

} // namespace

std::shared_ptr<const SConteudo> Conteudo_Do_Evento(const SModelo& modelo, const SEvento_Servido& evento) {
    // The exporter's files for --indice --dados (and --interativa when the web edition is there),
    // from the core's export plan: the same bytes the exporter writes.
    SPedido_Exportacao pedido;
    pedido.Para_Navegador = evento.navegador;
    pedido.Dados = true;
    pedido.Analise = evento.analise;
    pedido.Indice = true;
    pedido.Seguido = true;
    // This must follow the same condition as the template passed to Gerar_Arquivos below: the
    // interactive page is asked for only when there is a template to build it from.
    pedido.Interativa = evento.modelo_interativa != nullptr;
    pedido.Opcoes = evento.opcoes;
    const SPlano_Exportacao plano = Plano_Exportacao(modelo, evento.arquivo, pedido);
    std::vector<SArquivo_Gerado> gerados =
        Gerar_Arquivos(modelo, pedido, plano, evento.atualizacao,
                       evento.modelo_interativa != nullptr ? std::string_view(*evento.modelo_interativa)
                                                           : std::string_view(),
                       evento.bytes);
    auto conteudo = std::make_shared<SConteudo>();
    conteudo->versao = evento.atualizacao.versao;
    conteudo->hora = evento.atualizacao.hora;
    conteudo->paginas = static_cast<int>(plano.Visoes.size());
    // One slot for each view of the plan, in the plan's order. The files of type Pagina and Csv
    // carry an index into this list in a.Visao, so it has its full size before the files are
    // visited.
    std::vector<SVisao_Servida> visoes(plano.Visoes.size());
    for (std::size_t i = 0; i < plano.Visoes.size(); ++i) {
        const SVisao_Plano& v = plano.Visoes[i];
        // The mark stays empty here because it is worked out from the page's bytes, which the loop
        // over the generated files reads. A negative Visao means the view is not a race.
        visoes[i].entrada = {v.Titulo, v.Arquivo, v.Visao >= 0, {}};
        visoes[i].linhas = Classificacao_Telao(modelo, v.Visao);
    }
    std::vector<SBaixar> baixar;
    std::string indice;
    for (SArquivo_Gerado& gerado : gerados) {
        const SArquivo_Plano& a = gerado.Arquivo;
        const std::string caminho = Caminho_Servido(a.Caminho);
        if (a.Tipo == Tipo_Arquivo::Pagina) {
            // Read now, because the bytes are moved into the content further down in this same
            // pass.
            visoes[a.Visao].entrada.Marca = Marca_Da_Pagina(gerado.Bytes);
        } else if (a.Tipo == Tipo_Arquivo::Csv) {
            visoes[a.Visao].csv = Url_Relativa(a.Caminho);
        } else if (a.Tipo == Tipo_Arquivo::Indice) {
            // A copy, not a move: the index is stored as it is for its own path and also serves as
            // the base of the TV page.
            indice = gerado.Bytes;
        }
        // From here on gerado.Bytes is spent, but gerado.Arquivo is untouched, and the download
        // list below still reads it. The index gets its own type because the other types are
        // chosen from the path.
        Adicionar(*conteudo, caminho, std::move(gerado.Bytes),
                  a.Tipo == Tipo_Arquivo::Indice ? TIPO_UTF8 : Tipo_Do_Arquivo(caminho));
        // The lookup relies on the Adicionar just above having stored the file under this same
        // path; the flags are set on the stored entry.
        SArquivo_Servido& servido = conteudo->arquivos.find(caminho)->second;
        servido.scripts_embutidos = a.Tipo == Tipo_Arquivo::Indice; // the viewer
        if (a.Tipo == Tipo_Arquivo::Interativa) {
            // Marks the file to be sent as an attachment. Responder builds the Content-Disposition
            // header from nome, so the two are set together.
            servido.baixar = true;
            servido.nome = Para_Utf8(a.Caminho);
        }
    }
    // The downloads list the spreadsheets first, in the order of the views, and then the
    // whole-event files. A view without a CSV file has an empty csv and adds no entry.
    for (const SVisao_Servida& v : visoes) {
        if (!v.csv.empty()) {
            baixar.push_back({v.csv, "Planilha (CSV): " + Para_Utf8(v.entrada.Titulo)});
        }
    }
    for (const SArquivo_Gerado& gerado : gerados) {
        if (gerado.Arquivo.Tipo == Tipo_Arquivo::Json) {
            baixar.push_back({Url_Relativa(gerado.Arquivo.Caminho), "O evento inteiro (JSON)"});
        } else if (gerado.Arquivo.Tipo == Tipo_Arquivo::Interativa) {
            baixar.push_back({Url_Relativa(gerado.Arquivo.Caminho), "Página interativa (um só arquivo)"});
        }
    }
    // The TV page exists only when the plan produced an index. It keeps the index's inline viewer
    // script, so it needs the same permission to run it.
    if (!indice.empty()) {
        Adicionar(*conteudo, "/telao", Pagina_Telao(indice));
        conteudo->arquivos.find("/telao")->second.scripts_embutidos = true;
    }
    const std::string titulo = Para_Utf8(Titulo_Evento(modelo));
    std::string resumo = Resumo_Evento(modelo);
    // The summary goes into a single paragraph and a JSON string, so the line ends after its last
    // line are dropped. An empty summary ends the loop at once.
    while (!resumo.empty() && resumo.back() == '\n') {
        resumo.pop_back();
    }
    Adicionar(*conteudo, "/", Pagina_Telefone(titulo, resumo, visoes, baixar, evento.atualizacao));
    Adicionar(*conteudo, "/estado.json",
              Estado_Json(titulo, resumo, visoes, baixar, evento.atualizacao, evento.enderecos));
    Recursos_Fixos(*conteudo);
    return conteudo;
}

// Serves the same paths for the phone page, its state and the TV page as a loaded event does, so a
// page opened early keeps working once a version arrives.
std::shared_ptr<const SConteudo> Conteudo_Aguardando(const std::vector<std::string>& enderecos) {
    auto conteudo = std::make_shared<SConteudo>();
    // Left at its defaults, so the phone page shows the waiting text and the state carries no
    // version.
    const SAtualizacao nenhuma;
    Adicionar(*conteudo, "/", Pagina_Telefone("Resultados ao vivo", "", {}, {}, nenhuma));
    Adicionar(*conteudo, "/estado.json", Estado_Json("Resultados ao vivo", "", {}, {}, nenhuma, enderecos));
    // The TV waits too, and its script loads the viewer once a version is there.
    Adicionar(
        *conteudo, "/telao",
        "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>Telão</title>\n"
        "</head>\n<body>\n<h1>Aguardando o arquivo da corrida</h1>\n<script "
        "src=\"recursos/vivo.js\"></script>\n"
        "<script src=\"recursos/telao.js\"></script>\n</body>\n</html>\n");
    Recursos_Fixos(*conteudo);
    return conteudo;
}
