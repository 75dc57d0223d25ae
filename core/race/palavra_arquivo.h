// A word (a view's, a pilot's, a class's name) made fit for a file name on every system the pages
// are copied to, for every folder that names files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The view's word made fit for a file name on every system the pages are copied to: characters
// that are not allowed in one or that would change the path (/ \ : * ? " < > |, control
// characters, a lone half of a UTF-16 surrogate pair) become "_"; so does a final dot or blank,
// which Windows would drop; and a word that is a Windows device name (CON, PRN, AUX, NUL, CONIN$,
// CONOUT$, COM or LPT and a digit or ¹ ² ³, any letter case, alone or before a dot) gets a "_"
// after that name.
std::u16string Palavra_Arquivo(std::u16string_view palavra);

// The longest file name most file systems take, in bytes of UTF-8.
inline constexpr std::size_t MAX_BYTES_NOME = 255;

// Letters folded as the file systems of Windows and macOS fold them when they compare names
// (ASCII and Latin-1 here, which covers the names races get).
std::u16string Dobrar_Caixa(std::u16string_view nome);

// What tells two file names apart on every system the pages are copied to: names with the same key
// are one file on Windows or macOS (Chave_Sem_Caixa: NFC and Unicode simple case folding).
std::u16string Chave_Arquivo(std::u16string_view nome);

// A file name made from outside text, unique among `tomados` (keys by Chave_Arquivo, the new one
// added): "<prefixo><word><extensao>", or with " (2)", " (3)" ... before the extension when that is
// taken. The word is cut on a character boundary so that the whole name, number and extension
// included, stays within MAX_BYTES_NOME. Empty when the prefix and extension leave no room.
std::u16string Nome_Unico(std::u16string_view prefixo, std::u16string_view palavra,
                          std::u16string_view extensao, std::unordered_set<std::u16string>& tomados);

// One file name per item of `lista`, in its order, each from the item's name (`nome` gives it) and
// unique among them: how pilot pages, class sheets and share cards are named.
template <typename Lista, typename Nome>
std::vector<std::u16string> Nomes_Unicos(std::u16string_view prefixo, const Lista& lista, Nome nome,
                                         std::u16string_view extensao) {
    std::vector<std::u16string> arquivos;
    std::unordered_set<std::u16string> tomados;
    for (const auto& item : lista) {
        arquivos.push_back(Nome_Unico(prefixo, Palavra_Arquivo(nome(item)), extensao, tomados));
    }
    return arquivos;
}
