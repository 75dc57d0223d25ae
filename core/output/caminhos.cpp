/*
 * Builds the names of the pages and pictures made from a race file, and turns paths between the
 * program's UTF-16 text, UTF-8 and the file system's form. Caminho_Saida names one view at a time,
 * while Nomes_Arquivos_Visoes names a whole run and keeps the names distinct through one shared
 * set. Both take the stem from Radical, so they agree on what comes before the view's word.
 */
#include "output/caminhos.h"
#include "output/impresso.h"

#include "race/palavra_arquivo.h"
#include "race/texto.h"
#include "report/visoes.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace {

// The race file's name without its folder and extension.
std::u16string_view Radical(std::u16string_view arquivo) {
    // The folder is dropped first, so a dot in it is never taken for the extension's. Only the
    // last dot counts: "etapa.1.ini" gives "etapa.1".
    const std::u16string_view nome = Nome_Do_Arquivo(arquivo);
    const auto ponto = nome.rfind(u'.');
    return ponto == std::u16string_view::npos ? nome : nome.substr(0, ponto);
}

} // namespace

std::u16string Caminho_Saida(const SModelo& modelo, std::u16string_view arquivo, int32_t visao,
                             Tipo_Saida tipo) {
    if (tipo == Tipo_Saida::Temporaria) {
        return Texto_De(Pasta_Temporaria() / ARQUIVO_TRABALHO);
    }
    // The folder as given, then the file's name without its extension.
    std::u16string caminho(arquivo.substr(0, arquivo.size() - Nome_Do_Arquivo(arquivo).size()));
    caminho += Radical(arquivo);
    caminho += u'_';
    caminho += Palavra_Arquivo(Nome_Visao(modelo, visao));
    caminho += tipo == Tipo_Saida::Html ? u".htm" : u".png";
    return caminho;
}

std::vector<std::u16string> Nomes_Arquivos_Visoes(const SModelo& modelo, const std::vector<int32_t>& visoes) {
    const std::u16string prefixo = std::u16string(Radical(modelo.Arquivo_Corrida)) + u"_";
    std::vector<std::u16string> nomes(visoes.size());
    std::unordered_set<std::u16string> tomados;
    // The qualifying and general views first: they keep their names whatever the races are called.
    for (const bool gerais : {true, false}) {
        // A name goes to its view's own index, so the result keeps the order of visoes: for {2,
        // -1}, the first pass fills nomes[1] and the second nomes[0].
        for (std::size_t i = 0; i < visoes.size(); ++i) {
            if ((visoes[i] < 0) != gerais) {
                continue;
            }
            nomes[i] = Nome_Unico(prefixo, Palavra_Arquivo(Nome_Visao(modelo, visoes[i])), u".htm", tomados);
            // One view without a name voids them all, yet the vector still has one entry per view,
            // so indexing it by view stays valid.
            if (nomes[i].empty()) {
                return std::vector<std::u16string>(visoes.size());
            }
        }
    }
    return nomes;
}

std::string Msg_Radical_Longo(std::u16string_view arquivo) {
    return "o nome do arquivo " + Para_Utf8(Nome_Do_Arquivo(arquivo)) + " é longo demais: com " +
           std::to_string(Para_Utf8(Radical(arquivo)).size()) +
           " bytes antes da extensão, não sobra lugar para o nome de cada página (o limite é de " +
           std::to_string(MAX_BYTES_NOME) + " bytes por nome); encurte o nome do arquivo";
}

std::u16string Nome_Simples(std::u16string_view nome) {
    const std::size_t barra = nome.find_last_of(u"/\\");
    std::u16string simples(barra == std::u16string_view::npos ? nome : nome.substr(barra + 1));
    // A NUL inside the name would end it early wherever it is passed on as a C string.
    std::replace(simples.begin(), simples.end(), u'\0', u'_');
    return simples;
}

std::filesystem::path Caminho_Do_Argumento(const std::string& argumento) {
    return Caminho_De(De_Utf8(argumento));
}

std::string Caminho_Impresso(std::filesystem::path caminho) {
    return Para_Utf8(Texto_De(caminho.make_preferred()));
}
