#include "race/palavra_arquivo.h"

#include "race/texto.h"

namespace {

bool Proibido(char16_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
        return true;
    }
    return std::u16string_view(u"/\\:*?\"<>|").find(c) != std::u16string_view::npos;
}

// Names Windows keeps for devices, whatever follows them after a dot: a file called "CON" or
// "nul.htm" cannot be made there. The raised digits count as digits for COM and LPT.
bool Nome_De_Dispositivo(std::u16string_view nome) {
    const std::u16string dobrado = Dobrar_Caixa(nome);
    for (std::u16string_view reservado : {u"con", u"prn", u"aux", u"nul"}) {
        if (dobrado == reservado) {
            return true;
        }
    }
    if (dobrado.size() != 4 || (dobrado.substr(0, 3) != u"com" && dobrado.substr(0, 3) != u"lpt")) {
        return false;
    }
    const char16_t digito = dobrado[3];
    return (digito >= u'0' && digito <= u'9') || digito == u'\u00B9' || digito == u'\u00B2' ||
           digito == u'\u00B3';
}

// Where a device name ends when the word starts with one (before its first dot, blanks after it
// ignored as Windows ignores them); 0 when it does not.
std::size_t Fim_De_Dispositivo(std::u16string_view palavra) {
    std::u16string_view base = palavra.substr(0, palavra.find(u'.'));
    while (!base.empty() && base.back() == u' ') {
        base.remove_suffix(1);
    }
    return Nome_De_Dispositivo(base) ? base.size() : 0;
}

} // namespace

std::u16string Dobrar_Caixa(std::u16string_view nome) {
    std::u16string dobrado(nome);
    for (char16_t& c : dobrado) {
        c = Dobrar(c);
    }
    return dobrado;
}

std::u16string Palavra_Arquivo(std::u16string_view palavra) {
    std::u16string saida(palavra);
    for (std::size_t i = 0; i < saida.size(); ++i) {
        if (Par_Surrogato(saida, i)) {
            ++i; // a whole character beyond U+FFFF
        } else if (Proibido(saida[i]) || Surrogato(saida[i])) {
            saida[i] = u'_';
        }
    }
    // The word must make a valid Windows name even standing alone: Windows drops a final dot or
    // blank from a name, and a device name opens the device instead of a file.
    if (!saida.empty() && (saida.back() == u'.' || saida.back() == u' ')) {
        saida.back() = u'_';
    }
    const std::size_t fim = Fim_De_Dispositivo(saida);
    if (fim != 0) {
        saida.insert(fim, 1, u'_');
    }
    return saida;
}
