/*
 * Puts a race file's bytes into the web edition's page template and writes the result as one file.
 * Gravar_Pagina_Interativa drives the work: it takes the template from Ler_Modelo_Interativa,
 * which tries the folders of Pastas_Web in order, then fills and writes it. A missing template, an
 * unreadable race file, a template without its slot or a failed write each end the work with a
 * message in `erro`.
 */
#include "output/interativa.h"

#include "interactive/pagina_interativa.h"
#include "output/impresso.h"
#include "output/programa.h"
#include "output/publicar.h"
#include "race/leitor.h"
#include "race/texto.h"

namespace fs = std::filesystem;

namespace {

constexpr const char16_t* ARQUIVO_MODELO = u"interativa.html";

} // namespace

std::vector<fs::path> Pastas_Web() {
    std::vector<fs::path> pastas;
    // The order of the list is the priority. A set variable comes first but does not replace the
    // other folders, and no folder is checked for existence here.
    if (const std::string variavel = Variavel_Ambiente(VARIAVEL_PASTA_WEB); !variavel.empty()) {
        pastas.push_back(Caminho_De(De_Utf8(variavel)));
    }
    if (const fs::path programa = Caminho_Do_Programa(); !programa.empty()) {
        const fs::path pasta = programa.parent_path();
        // For /opt/x/bin/prog these are /opt/x/bin/web, /opt/x/share/gerador-relatorio/web and
        // /opt/x/bin.
        pastas.push_back(pasta / "web");
        pastas.push_back(pasta.parent_path() / "share" / "gerador-relatorio" / "web");
        pastas.push_back(pasta);
        if (Em_Compilacao()) {
            pastas.push_back(pasta.parent_path().parent_path() / "web" / "site"); // build/web/site
        }
    }
    return pastas;
}

bool Em_Compilacao() {
    // build/<preset>/bin/<program>: the build tree's cache is beside bin.
    const fs::path programa = Caminho_Do_Programa();
    std::error_code erro;
    // With the error_code overload, a check that fails counts as "not a build tree" instead of
    // throwing.
    return !programa.empty() && fs::exists(programa.parent_path().parent_path() / "CMakeCache.txt", erro);
}

SModelo_Interativa Ler_Modelo_Interativa() {
    SModelo_Interativa modelo;
    std::string procurados;
    for (const fs::path& web : Pastas_Web()) {
        const fs::path candidato = web / Caminho_De(ARQUIVO_MODELO);
        // Reading doubles as the existence test, so a file that cannot be read is passed over and
        // the search goes on.
        modelo.bytes = Ler_Arquivo_Corrida(Texto_De(candidato));
        if (modelo.bytes) {
            return modelo;
        }
        procurados += "\n  " + Caminho_Impresso(candidato);
    }
    modelo.erro = "Erro: a página interativa precisa da edição web (interativa.html), que não foi "
                  "encontrada; procurada em:" +
                  procurados;
    if (Em_Compilacao()) {
        modelo.erro += "\nFaça-a, na pasta das fontes, com: cmake --preset web && cmake --build --preset web";
    }
    return modelo;
}

SPagina_Interativa Gravar_Pagina_Interativa(const fs::path& corrida, const fs::path& pasta,
                                            std::u16string_view nome, const std::string* carregados) {
    SPagina_Interativa resultado;
    // Set before any step that can fail, so the caller has the path even when `erro` is filled.
    resultado.caminho =
        pasta / Caminho_De(nome.empty() ? Nome_Pagina_Interativa(Texto_De(corrida.filename())) : nome);
    const SModelo_Interativa modelo_lido = Ler_Modelo_Interativa();
    if (!modelo_lido.bytes) {
        resultado.erro = modelo_lido.erro;
        return resultado;
    }
    const std::optional<std::string>& modelo = modelo_lido.bytes;
    // Only a null pointer leads to the disk: a pointer to an empty string still counts as the
    // bytes to use.
    const std::optional<std::string> bytes = carregados != nullptr ? std::optional<std::string>(*carregados)
                                                                   : Ler_Arquivo_Corrida(Texto_De(corrida));
    if (!bytes) {
        resultado.erro = "Erro: não foi possível ler o arquivo " + Caminho_Impresso(corrida);
        return resultado;
    }
    const std::optional<std::string> pagina =
        Pagina_Interativa(*modelo, *bytes, Texto_De(corrida.filename()));
    if (!pagina) {
        resultado.erro =
            "Erro: o modelo da página interativa não tem o lugar do evento (edição web incompleta)";
        return resultado;
    }
    if (const SPublicacao publicacao = Gravar_Arquivo(resultado.caminho, *pagina); !publicacao.gravado) {
        resultado.erro = "Erro: não foi possível gravar o arquivo " + Caminho_Impresso(resultado.caminho) +
                         ": " + publicacao.erro;
    }
    return resultado;
}
