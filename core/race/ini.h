// The INI reading the race-file reader stands on: the results of the Windows profile-file calls,
// from a file parsed once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Race-file bytes as text: UTF-16 with BOM (LE or BE), UTF-8 with BOM, UTF-8 when the bytes are
// valid UTF-8, otherwise Windows-1252 (its undefined bytes stand for U+0081, U+008D ...).
std::u16string Decodificar_Ini(std::string_view bytes);

// The integer rule of the profile reads: optional sign and leading decimal digits, no digits
// giving 0, wrapping to 32 bits.
int32_t Inteiro_Ini(std::u16string_view texto);

// One line of a section, blanks trimmed around the whole line, the key and the value.
struct SLinha_Ini {
    std::u16string_view chave; // the whole line when it has no "="
    std::u16string_view valor;
    bool tem_igual = false;
};

class Arquivo_Ini {
public:
    explicit Arquivo_Ini(std::u16string texto);
    static Arquivo_Ini De_Bytes(std::string_view bytes) { return Arquivo_Ini(Decodificar_Ini(bytes)); }

    // Every line of the section in file order, lines without "=" included; empty when missing.
    std::vector<SLinha_Ini> Linhas(std::u16string_view secao) const;
    // The key names of the section in file order (lines with "=" only).
    std::vector<std::u16string_view> Chaves(std::u16string_view secao) const;
    bool Tem_Chaves(std::u16string_view secao) const;

    // The value, one pair of enclosing ' or " removed, cut to tamanho - 1 characters; the
    // default when the key is missing.
    std::u16string Texto(std::u16string_view secao, std::u16string_view chave, std::u16string_view padrao,
                         std::size_t tamanho) const;
    int32_t Inteiro(std::u16string_view secao, std::u16string_view chave, int32_t padrao = 0) const;

private:
    struct SLinha {
        uint32_t inicio, fim_chave, inicio_valor, fim; // inicio_valor == SEM_IGUAL: no "="
    };
    struct SSecao {
        uint32_t inicio_nome, fim_nome;
        uint32_t primeira_linha, fim_linhas; // range of linhas_
        uint32_t fim_chaves;                 // chaves_[primeira_linha, fim_chaves): sorted by key
    };
    static constexpr uint32_t SEM_IGUAL = UINT32_MAX;

    const SSecao* Secao(std::u16string_view nome) const;
    const SLinha* Linha_Chave(std::u16string_view secao, std::u16string_view chave) const;
    std::u16string_view Trecho(uint32_t inicio, uint32_t fim) const {
        return std::u16string_view(texto_).substr(inicio, fim - inicio);
    }
    SLinha_Ini Ler_Linha(const SLinha& linha) const;

    std::u16string texto_;
    std::vector<SLinha> linhas_;
    std::vector<SSecao> secoes_;
    // Line indices per section, its keys first in case-insensitive order (file order among
    // equal keys, so the first of two equal keys is found first).
    std::vector<uint32_t> chaves_;
    // Indices of the sections that count (the first of each name), in case-insensitive order.
    std::vector<uint32_t> ordem_secoes_;
};
