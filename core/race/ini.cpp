// The INI reading the race-file reader stands on.
#include "race/ini.h"

#include "race/texto.h"

#include <algorithm>

namespace {

// Strict check used to tell UTF-8 from Windows-1252 in unmarked text. The lead byte fixes how many
// bytes follow and narrows the range of the second one, which is enough to reject overlong forms,
// surrogates and values above U+10FFFF. Empty and pure ASCII input pass.
bool Utf8_Valido(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra = 0;
        unsigned char menor = 0x80, maior = 0xBF; // allowed range of the second byte
        // C0 and C1 are left out because they could only start overlong forms.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            extra = 1;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            extra = 2;
            if (b0 == 0xE0) {
                menor = 0xA0; // overlong
            }
            if (b0 == 0xED) {
                maior = 0x9F; // surrogates
            }
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            extra = 3;
            if (b0 == 0xF0) {
                menor = 0x90;
            }
            if (b0 == 0xF4) {
                // Above this the value would pass U+10FFFF.
                maior = 0x8F;
            }
        } else {
            return false;
        }
        // n - i counts the lead byte too: E2 82 at the end of the text leaves 2 bytes where 3 are
        // needed, and 2 <= 2 refuses it before anything is read past the end.
        if (n - i <= extra) {
            return false;
        }
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        if (b1 < menor || b1 > maior) {
            return false;
        }
        for (std::size_t k = 2; k <= extra; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

// Pairs the bytes into UTF-16 units, so 41 00 becomes 0x0041 in little-endian order. The halved
// size leaves out an odd last byte: 5 bytes give 2 units.
std::u16string De_Utf16(std::string_view bytes, bool big_endian) {
    std::u16string texto(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        texto[i] = static_cast<char16_t>(big_endian ? (a << 8) | b : (b << 8) | a);
    }
    return texto;
}

bool Branco(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

// Case-insensitive three-way comparison.
int Comparar(std::u16string_view a, std::u16string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t x = Dobrar(a[i]), y = Dobrar(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // With an equal beginning the shorter text comes first: "Volta" sorts before "volta1".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

// A byte order mark decides the encoding and is cut off, since it would otherwise stick to the
// first line and hide its "[". Unmarked text is taken as UTF-8 only if all of it is valid; a lone
// E9 followed by a comma, for instance, sends the whole text to Windows-1252.
std::u16string Decodificar_Ini(std::string_view bytes) {
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        return De_Utf16(bytes.substr(2), false);
    }
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
        static_cast<unsigned char>(bytes[1]) == 0xFF) {
        return De_Utf16(bytes.substr(2), true);
    }
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        return De_Utf8(bytes.substr(3));
    }
    if (Utf8_Valido(bytes)) {
        return De_Utf8(bytes);
    }
    return De_Cp1252(bytes);
}

// Reads an optional sign and the digits after it, stopping at the first other character: "12abc"
// gives 12, and text without leading digits gives 0. Blanks are not skipped here; values from
// Arquivo_Ini arrive already trimmed.
int32_t Inteiro_Ini(std::u16string_view texto) {
    std::size_t i = 0;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+')) {
        negativo = texto[i] == u'-';
        ++i;
    }
    // Unsigned, so that a number too long wraps around instead of overflowing a signed type, which
    // would be undefined: 4294967297 gives 1.
    uint32_t valor = 0;
    for (; i < texto.size() && texto[i] >= u'0' && texto[i] <= u'9'; ++i) {
        valor = valor * 10u + static_cast<uint32_t>(texto[i] - u'0');
    }
    if (negativo) {
        valor = 0u - valor;
    }
    return static_cast<int32_t>(valor);
}

// One pass over the text records sections and lines as offsets into texto_; then each section's
// keys and finally the section names are sorted for binary search. The text must not change
// afterwards, or the offsets would point elsewhere.
Arquivo_Ini::Arquivo_Ini(std::u16string texto) : texto_(std::move(texto)) {
    // Offsets are 32-bit; the reader never hands over anything near that size.
    if (texto_.size() >= SEM_IGUAL) {
        // SEM_IGUAL also marks a line without "=", so no real offset may reach it.
        texto_.resize(SEM_IGUAL - 1);
    }
    const auto n = static_cast<uint32_t>(texto_.size());
    bool em_secao = false;
    uint32_t i = 0;
    while (i < n) {
        uint32_t fim = i;
        while (fim < n && texto_[fim] != u'\r' && texto_[fim] != u'\n') {
            ++fim;
        }
        // CR LF counts as one line end, a lone CR or LF as one too. Worked out before the trimming
        // below moves fim away from the line end.
        const uint32_t proxima = (fim + 1 < n && texto_[fim] == u'\r' && texto_[fim + 1] == u'\n') ? fim + 2
                                 : fim < n                                                         ? fim + 1
                                                                                                   : fim;
        uint32_t inicio = i;
        while (inicio < fim && Branco(texto_[inicio])) {
            ++inicio;
        }
        while (fim > inicio && Branco(texto_[fim - 1])) {
            --fim;
        }
        i = proxima;
        if (inicio == fim) {
            continue;
        }
        if (texto_[inicio] == u'[') {
            const auto fecha = std::u16string_view(texto_).substr(inicio, fim - inicio).find(u']');
            // Text after the "]" is ignored. A "[" that is never closed is no header and goes on
            // to be read as an ordinary line.
            if (fecha != std::u16string_view::npos) {
                uint32_t inicio_nome = inicio + 1;
                uint32_t fim_nome = inicio + static_cast<uint32_t>(fecha);
                while (inicio_nome < fim_nome && Branco(texto_[inicio_nome])) {
                    ++inicio_nome;
                }
                while (fim_nome > inicio_nome && Branco(texto_[fim_nome - 1])) {
                    --fim_nome;
                }
                const auto l = static_cast<uint32_t>(linhas_.size());
                // All three line positions start at the next free line, so a header with nothing
                // under it is a valid empty range.
                secoes_.push_back({inicio_nome, fim_nome, l, l, l});
                em_secao = true;
                continue;
            }
        }
        // Lines before the first header belong to no section and are dropped.
        if (!em_secao) {
            continue;
        }
        SLinha linha{inicio, fim, SEM_IGUAL, fim};
        // The first "=" splits the line, so "a=b=c" is key "a" with value "b=c". For "nome = Ana"
        // starting at offset 100, the "=" is at 105, the trimmed key ends at 104 and the value
        // starts at 107.
        const auto igual = std::u16string_view(texto_).substr(inicio, fim - inicio).find(u'=');
        if (igual != std::u16string_view::npos) {
            uint32_t fim_chave = inicio + static_cast<uint32_t>(igual);
            uint32_t inicio_valor = fim_chave + 1;
            while (fim_chave > inicio && Branco(texto_[fim_chave - 1])) {
                --fim_chave;
            }
            while (inicio_valor < fim && Branco(texto_[inicio_valor])) {
                ++inicio_valor;
            }
            linha.fim_chave = fim_chave;
            linha.inicio_valor = inicio_valor;
        }
        linhas_.push_back(linha);
        secoes_.back().fim_linhas = static_cast<uint32_t>(linhas_.size());
    }

    // Same size as linhas_, so each section can use the slice at its own line positions. Keys fill
    // the slice from the front; what lies between fim_chaves and fim_linhas is not used.
    chaves_.resize(linhas_.size());
    for (auto& secao : secoes_) {
        uint32_t k = secao.primeira_linha;
        for (uint32_t l = secao.primeira_linha; l < secao.fim_linhas; ++l) {
            if (linhas_[l].inicio_valor != SEM_IGUAL) {
                chaves_[k++] = l;
            }
        }
        secao.fim_chaves = k;
        // Stability matters: repeated keys stay in file order, so the lower_bound in Linha_Chave
        // lands on the first of them.
        std::stable_sort(chaves_.begin() + secao.primeira_linha, chaves_.begin() + k,
                         [this](uint32_t a, uint32_t b) {
                             return Comparar(Trecho(linhas_[a].inicio, linhas_[a].fim_chave),
                                             Trecho(linhas_[b].inicio, linhas_[b].fim_chave)) < 0;
                         });
    }

    // A section header seen before wins: the later one is dropped with its lines.
    ordem_secoes_.resize(secoes_.size());
    for (uint32_t s = 0; s < ordem_secoes_.size(); ++s) {
        ordem_secoes_[s] = s;
    }
    const auto nome = [this](uint32_t s) { return Trecho(secoes_[s].inicio_nome, secoes_[s].fim_nome); };
    std::stable_sort(ordem_secoes_.begin(), ordem_secoes_.end(),
                     [&](uint32_t a, uint32_t b) { return Comparar(nome(a), nome(b)) < 0; });
    // unique only removes neighbours, so it depends on the sort above, whose stability leaves the
    // earliest header in front.
    ordem_secoes_.erase(std::unique(ordem_secoes_.begin(), ordem_secoes_.end(),
                                    [&](uint32_t a, uint32_t b) { return Comparar(nome(a), nome(b)) == 0; }),
                        ordem_secoes_.end());
}

const Arquivo_Ini::SSecao* Arquivo_Ini::Secao(std::u16string_view nome) const {
    // The search must compare exactly as the constructor sorted, or it would miss sections that
    // exist.
    const auto it =
        std::lower_bound(ordem_secoes_.begin(), ordem_secoes_.end(), nome, [this](uint32_t s, auto n) {
            return Comparar(Trecho(secoes_[s].inicio_nome, secoes_[s].fim_nome), n) < 0;
        });
    if (it == ordem_secoes_.end() ||
        Comparar(Trecho(secoes_[*it].inicio_nome, secoes_[*it].fim_nome), nome) != 0) {
        return nullptr;
    }
    return &secoes_[*it];
}

// Finds a key by binary search in its section's slice, ignoring case. Null when the section or the
// key is missing; lines without "=" are not in the slice, so a line found here has a value,
// possibly an empty one.
const Arquivo_Ini::SLinha* Arquivo_Ini::Linha_Chave(std::u16string_view secao,
                                                    std::u16string_view chave) const {
    const SSecao* s = Secao(secao);
    if (s == nullptr) {
        return nullptr;
    }
    const auto inicio = chaves_.begin() + s->primeira_linha;
    const auto fim = chaves_.begin() + s->fim_chaves;
    const auto it = std::lower_bound(inicio, fim, chave, [this](uint32_t l, auto c) {
        return Comparar(Trecho(linhas_[l].inicio, linhas_[l].fim_chave), c) < 0;
    });
    if (it == fim || Comparar(Trecho(linhas_[*it].inicio, linhas_[*it].fim_chave), chave) != 0) {
        return nullptr;
    }
    return &linhas_[*it];
}

SLinha_Ini Arquivo_Ini::Ler_Linha(const SLinha& linha) const {
    if (linha.inicio_valor == SEM_IGUAL) {
        return {Trecho(linha.inicio, linha.fim), {}, false};
    }
    return {Trecho(linha.inicio, linha.fim_chave), Trecho(linha.inicio_valor, linha.fim), true};
}

// Gives the section's lines in file order, including repeated keys and lines without "="; an
// unknown section gives an empty list.
std::vector<SLinha_Ini> Arquivo_Ini::Linhas(std::u16string_view secao) const {
    std::vector<SLinha_Ini> linhas;
    if (const SSecao* s = Secao(secao)) {
        linhas.reserve(s->fim_linhas - s->primeira_linha);
        for (uint32_t l = s->primeira_linha; l < s->fim_linhas; ++l) {
            linhas.push_back(Ler_Linha(linhas_[l]));
        }
    }
    return linhas;
}

std::vector<std::u16string_view> Arquivo_Ini::Chaves(std::u16string_view secao) const {
    std::vector<std::u16string_view> chaves;
    if (const SSecao* s = Secao(secao)) {
        chaves.reserve(s->fim_chaves - s->primeira_linha);
        // Walks the lines rather than chaves_, which is in alphabetical order, so the keys come
        // out as the file has them, repeats included.
        for (uint32_t l = s->primeira_linha; l < s->fim_linhas; ++l) {
            if (linhas_[l].inicio_valor != SEM_IGUAL) {
                chaves.push_back(Trecho(linhas_[l].inicio, linhas_[l].fim_chave));
            }
        }
    }
    return chaves;
}

bool Arquivo_Ini::Tem_Chaves(std::u16string_view secao) const {
    const SSecao* s = Secao(secao);
    // A section holding only lines without "=" counts as having no keys, just like a missing one.
    return s != nullptr && s->fim_chaves > s->primeira_linha;
}

// tamanho works like a C buffer size, with one place kept for a terminator: 5 turns "Corrida" into
// "Corr". The cut applies to padrao as well.
std::u16string Arquivo_Ini::Texto(std::u16string_view secao, std::u16string_view chave,
                                  std::u16string_view padrao, std::size_t tamanho) const {
    std::u16string_view valor = padrao;
    if (const SLinha* linha = Linha_Chave(secao, chave)) {
        valor = Trecho(linha->inicio_valor, linha->fim);
        // One pair of matching quotes is removed; the size test keeps a lone quote from being
        // taken as both ends.
        if (valor.size() >= 2 && (valor.front() == u'"' || valor.front() == u'\'') &&
            valor.back() == valor.front()) {
            valor = valor.substr(1, valor.size() - 2);
        }
    }
    // Without this, tamanho - 1 would wrap to the largest value and return the text uncut.
    if (tamanho == 0) {
        return {};
    }
    return std::u16string(valor.substr(0, tamanho - 1));
}

int32_t Arquivo_Ini::Inteiro(std::u16string_view secao, std::u16string_view chave, int32_t padrao) const {
    const SLinha* linha = Linha_Chave(secao, chave);
    if (linha == nullptr) {
        return padrao;
    }
    // padrao stands in only for a missing key: one that is present but empty gives 0.
    return Inteiro_Ini(Trecho(linha->inicio_valor, linha->fim));
}
