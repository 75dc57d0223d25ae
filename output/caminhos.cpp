/*
 * Builds the names and paths of the output pages from the race file's name and the view's word.
 * Caminho_Saida gives one path for one view, while Nomes_Arquivos_Visoes names a whole set at once
 * and numbers the races whose names clash. The last two functions convert paths between UTF-8 text
 * and the file system's form.
 */
#include "output/caminhos.h"
#include "output/impresso.h"

#include "race/texto.h"
#include "report/visoes.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace {

// The race file's name without its folder and extension.
std::u16string_view Radical(std::u16string_view arquivo) {
    const std::u16string_view nome = Nome_Do_Arquivo(arquivo);
    // Only the last dot counts: "gp.sul.ini" gives "gp.sul".
    const auto ponto = nome.rfind(u'.');
    return ponto == std::u16string_view::npos ? nome : nome.substr(0, ponto);
}

std::size_t Bytes_Utf8(std::u16string_view texto) {
    return Para_Utf8(texto).size();
}

// The longest start of the word, on a character boundary, that fits in the byte budget.
std::u16string_view Cortar(std::u16string_view palavra, std::size_t orcamento) {
    std::size_t usados = 0;
    std::size_t fim = 0;
    while (fim < palavra.size()) {
        // A surrogate pair is measured and taken as one unit, since half of it is not a character.
        const std::size_t unidades = Par_Surrogato(palavra, fim) ? 2 : 1;
        const std::size_t bytes = Bytes_Utf8(palavra.substr(fim, unidades));
        if (usados + bytes > orcamento) {
            break;
        }
        usados += bytes;
        fim += unidades;
    }
    return palavra.substr(0, fim);
}

// "<stem>_<word><suffix>.htm", the word cut so the whole name stays within MAX_BYTES_NOME.
std::u16string Montar_Nome(std::u16string_view radical, std::u16string_view palavra,
                           std::u16string_view sufixo) {
    // Besides stem and suffix, 1 byte goes to the underscore and 4 to ".htm". A 10-byte stem
    // without suffix uses 15, and the word gets what is left of the limit.
    const std::size_t fixos = Bytes_Utf8(radical) + 1 + Bytes_Utf8(sufixo) + 4;
    const std::size_t orcamento = fixos < MAX_BYTES_NOME ? MAX_BYTES_NOME - fixos : 0;
    std::u16string nome(radical);
    nome += u'_';
    nome += Cortar(palavra, orcamento);
    nome += sufixo;
    nome += u".htm";
    return nome;
}

} // namespace

std::u16string Caminho_Saida(const SModelo& modelo, std::u16string_view arquivo, int32_t visao,
                             Tipo_Saida tipo) {
    // The working page has one fixed path, so file and view play no part here.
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
    const std::u16string_view radical = Radical(modelo.Arquivo_Corrida);
    // Sized up front because the two passes fill it by index, which keeps each name at the
    // position of its view.
    std::vector<std::u16string> nomes(visoes.size());
    std::unordered_set<std::u16string> tomados;
    // The qualifying and general views keep their names whatever the races are called.
    for (std::size_t i = 0; i < visoes.size(); ++i) {
        if (visoes[i] < 0) {
            nomes[i] = Montar_Nome(radical, Palavra_Arquivo(Nome_Visao(modelo, visoes[i])), u"");
            // The folded form is the key, so names that differ only in letter case count as the
            // same.
            tomados.insert(Dobrar_Caixa(nomes[i]));
        }
    }
    for (std::size_t i = 0; i < visoes.size(); ++i) {
        if (visoes[i] < 0) {
            continue;
        }
        const std::u16string palavra = Palavra_Arquivo(Nome_Visao(modelo, visoes[i]));
        std::u16string nome = Montar_Nome(radical, palavra, u"");
        // Two races called "Final" give "gp_Final.htm" and "gp_Final (2).htm". Each try starts
        // again from the uncut word, so the number stays whole and the word gives up the bytes.
        for (int n = 2; tomados.contains(Dobrar_Caixa(nome)); ++n) {
            const std::string sufixo = " (" + std::to_string(n) + ")";
            nome = Montar_Nome(radical, palavra, std::u16string(sufixo.begin(), sufixo.end()));
        }
        // Must come before the move below, which leaves the name unspecified.
        tomados.insert(Dobrar_Caixa(nome));
        nomes[i] = std::move(nome);
    }
    return nomes;
}

std::filesystem::path Caminho_Do_Argumento(const std::string& argumento) {
    return Caminho_De(De_Utf8(argumento));
}

// Taken by value because make_preferred changes the path in place; it turns "/" into "\" on
// Windows and changes nothing on POSIX systems.
std::string Caminho_Impresso(std::filesystem::path caminho) {
    return Para_Utf8(Texto_De(caminho.make_preferred()));
}
