#include "race/palavra_arquivo.h"

#include "race/texto.h"
#include "race/unicode.h"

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
    for (std::u16string_view reservado : {u"con", u"prn", u"aux", u"nul", u"conin$", u"conout$"}) {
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

std::size_t Bytes_Utf8(std::u16string_view texto) {
    return Para_Utf8(texto).size();
}

// The longest start of the word, on a character boundary, that fits in the byte budget.
std::u16string_view Cortar(std::u16string_view palavra, std::size_t orcamento) {
    std::size_t usados = 0;
    std::size_t fim = 0;
    while (fim < palavra.size()) {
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

std::u16string Chave_Arquivo(std::u16string_view nome) {
    return Chave_Sem_Caixa(nome);
}

std::u16string Nome_Unico(std::u16string_view prefixo, std::u16string_view palavra,
                          std::u16string_view extensao, std::unordered_set<std::u16string>& tomados) {
    const std::size_t fixos = Bytes_Utf8(prefixo) + Bytes_Utf8(extensao);
    for (int n = 1;; ++n) {
        const std::string numero = n == 1 ? std::string() : " (" + std::to_string(n) + ")";
        if (fixos + numero.size() > MAX_BYTES_NOME) {
            return {};
        }
        std::u16string nome(prefixo);
        nome += Cortar(palavra, MAX_BYTES_NOME - fixos - numero.size());
        nome += std::u16string(numero.begin(), numero.end());
        nome += extensao;
        if (tomados.insert(Chave_Arquivo(nome)).second) {
            return nome;
        }
    }
}
