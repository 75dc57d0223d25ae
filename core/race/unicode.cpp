/*
 * Normalizes and folds text so that names can be compared by key. Nfc turns UTF-16 into code
 * points, decomposes them, sorts the combining marks, composes again and writes UTF-16 back;
 * Dobrar_Simples replaces code points one by one; Chave_Sem_Caixa chains the two. The tables come
 * from the included data, which uses the structs declared before it and must be sorted by Codigo,
 * because Achar searches by halving.
 */
#include "race/unicode.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

// Holds one step of a decomposition; Primeiro or Segundo may have an entry of its own, which is
// why Decompor calls itself.
struct SDecomposicao {
    char32_t Codigo, Primeiro, Segundo; // Segundo 0: a single code point
    bool Compoe;                        // the pair composes back to Codigo
};
// A code point without an entry has class 0, that of a starter.
struct SClasse_Combinacao {
    char32_t Codigo;
    std::uint8_t Classe;
};
struct SDobra {
    char32_t Codigo, Dobrado;
};

#include "race/unicode_dados.inc"

// Hangul syllables decompose and compose by arithmetic (Unicode 3.12).
constexpr char32_t S_BASE = 0xAC00, L_BASE = 0x1100, V_BASE = 0x1161, T_BASE = 0x11A7;
// T_CONTA includes the case of no trailing consonant, so T_BASE itself is not a consonant. The
// products are 588 syllables per leading consonant and 11172 in all.
constexpr char32_t L_CONTA = 19, V_CONTA = 21, T_CONTA = 28, N_CONTA = V_CONTA * T_CONTA,
                   S_CONTA = L_CONTA * N_CONTA;

// Works for any table whose entries have a Codigo in ascending order; gives a pointer into the
// table, or null when the code is absent.
template <typename T> const T* Achar(const T* inicio, const T* fim, char32_t codigo) {
    const T* achado = std::lower_bound(inicio, fim, codigo,
                                       [](const T& entrada, char32_t c) { return entrada.Codigo < c; });
    return achado != fim && achado->Codigo == codigo ? achado : nullptr;
}

std::uint8_t Classe(char32_t c) {
    const SClasse_Combinacao* achado = Achar(std::begin(CLASSES_COMBINACAO), std::end(CLASSES_COMBINACAO), c);
    return achado ? achado->Classe : 0;
}

// A lone surrogate half is kept under its own value, and Texto writes it back as the same unit.
std::vector<char32_t> Codigos(std::u16string_view texto) {
    std::vector<char32_t> codigos;
    codigos.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char16_t u = texto[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < texto.size() && texto[i + 1] >= 0xDC00 &&
            texto[i + 1] <= 0xDFFF) {
            codigos.push_back(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) +
                              (texto[i + 1] - 0xDC00));
            ++i;
        } else {
            codigos.push_back(u);
        }
    }
    return codigos;
}

std::u16string Texto(const std::vector<char32_t>& codigos) {
    std::u16string texto;
    texto.reserve(codigos.size());
    for (char32_t c : codigos) {
        if (c >= 0x10000) {
            texto += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            texto += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            texto += static_cast<char16_t>(c);
        }
    }
    return texto;
}

// Appends the full decomposition to saida. The syllable U+AC01 has s = 1 and gives U+1100, U+1161
// and U+11A8.
void Decompor(char32_t c, std::vector<char32_t>& saida) {
    if (c >= S_BASE && c < S_BASE + S_CONTA) {
        const char32_t s = c - S_BASE;
        saida.push_back(L_BASE + s / N_CONTA);
        saida.push_back(V_BASE + (s % N_CONTA) / T_CONTA);
        if (s % T_CONTA != 0) {
            saida.push_back(T_BASE + s % T_CONTA);
        }
        return;
    }
    if (const SDecomposicao* d = Achar(std::begin(DECOMPOSICOES), std::end(DECOMPOSICOES), c)) {
        Decompor(d->Primeiro, saida);
        if (d->Segundo != 0) {
            Decompor(d->Segundo, saida);
        }
        return;
    }
    saida.push_back(c);
}

// The primary composite of the pair; 0 when there is none.
char32_t Compor(char32_t a, char32_t b) {
    // A leading consonant and a vowel make a syllable with no trailing consonant: U+1100 and
    // U+1161 give U+AC00.
    if (a >= L_BASE && a < L_BASE + L_CONTA && b >= V_BASE && b < V_BASE + V_CONTA) {
        return S_BASE + ((a - L_BASE) * V_CONTA + (b - V_BASE)) * T_CONTA;
    }
    // Only a syllable still without a trailing consonant, a multiple of 28 from S_BASE, can take
    // one: U+AC00 and U+11A8 give U+AC01.
    if (a >= S_BASE && a < S_BASE + S_CONTA && (a - S_BASE) % T_CONTA == 0 && b > T_BASE &&
        b < T_BASE + T_CONTA) {
        return a + (b - T_BASE);
    }
    // Few pairs: a table built once, sorted by the pair.
    struct SPar {
        char32_t a, b, c;
    };
    // Built on the first call that gets here. Entries without Compoe stay out, or Nfc would
    // rebuild characters that must remain decomposed.
    static const std::vector<SPar> pares = [] {
        std::vector<SPar> lista;
        for (const SDecomposicao& d : DECOMPOSICOES) {
            if (d.Compoe) {
                lista.push_back({d.Primeiro, d.Segundo, d.Codigo});
            }
        }
        std::sort(lista.begin(), lista.end(),
                  [](const SPar& x, const SPar& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
        return lista;
    }();
    // Must compare in the same order as the sort above; the 0 in the searched pair takes no part.
    const auto achado =
        std::lower_bound(pares.begin(), pares.end(), SPar{a, b, 0},
                         [](const SPar& x, const SPar& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
    return achado != pares.end() && achado->a == a && achado->b == b ? achado->c : 0;
}

} // namespace

const char* Versao_Unicode() {
    return VERSAO_UNICODE;
}

std::u16string Nfc(std::u16string_view texto) {
    // Quick path: text that is all below the first character that changes under NFC.
    if (std::all_of(texto.begin(), texto.end(), [](char16_t u) { return u < 0x0300; })) {
        return std::u16string(texto);
    }
    std::vector<char32_t> d;
    for (char32_t c : Codigos(texto)) {
        Decompor(c, d);
    }
    // Canonical order: each run of non-starters sorted by class, stably.
    for (std::size_t i = 0; i < d.size();) {
        // Starters stay in place, so marks are never moved from one base character to another.
        if (Classe(d[i]) == 0) {
            ++i;
            continue;
        }
        std::size_t fim = i;
        while (fim < d.size() && Classe(d[fim]) != 0) {
            ++fim;
        }
        // Marks of the same class must keep their order, as it distinguishes texts. After "a",
        // U+0301 (class 230) and U+0323 (class 220) change places.
        std::stable_sort(d.begin() + static_cast<std::ptrdiff_t>(i),
                         d.begin() + static_cast<std::ptrdiff_t>(fim),
                         [](char32_t x, char32_t y) { return Classe(x) < Classe(y); });
        i = fim;
    }
    // Canonical composition: each character joins the last starter unless something between them
    // blocks it (a starter, or a mark of the same class or higher).
    std::vector<char32_t> c;
    c.reserve(d.size());
    std::size_t inicial = SIZE_MAX; // where the last starter is in c
    int entre = -1;                 // the highest class kept after it; -1 when none
    for (char32_t x : d) {
        const int classe = Classe(x);
        // With nothing kept since the starter, even another starter is tried, which Hangul needs.
        // In "a", U+0323, U+0301 the first mark joins to give U+1EA1; the second finds no
        // composite and is kept, so entre becomes 230 and a further mark of class 230 is blocked.
        if (inicial != SIZE_MAX && (entre == -1 || (entre != 0 && entre < classe))) {
            if (const char32_t composto = Compor(c[inicial], x); composto != 0) {
                c[inicial] = composto;
                // The mark is absorbed and entre stays as it was, so the next mark is tried
                // against the new composite.
                continue;
            }
        }
        if (classe == 0) {
            inicial = c.size();
            entre = -1;
        } else {
            entre = std::max(entre, classe);
        }
        c.push_back(x);
    }
    return Texto(c);
}

std::u16string Dobrar_Simples(std::u16string_view texto) {
    std::vector<char32_t> codigos = Codigos(texto);
    for (char32_t& c : codigos) {
        if (const SDobra* d = Achar(std::begin(DOBRAS), std::end(DOBRAS), c)) {
            c = d->Dobrado;
        }
    }
    return Texto(codigos);
}

// Folding can create a pair that composes: "J" with U+030C has no composite, but "j" with U+030C
// becomes U+01F0, so the second Nfc is needed for equal keys.
std::u16string Chave_Sem_Caixa(std::u16string_view texto) {
    return Nfc(Dobrar_Simples(Nfc(texto)));
}
