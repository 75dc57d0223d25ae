// The bytes of one page file. Everything written into a page goes through here, so that line
// feeds become CR LF and texts become the page's single-byte encoding in one place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class Pagina {
public:
    // Literals, tag routine results, colours and numbers: byte for byte.
    Pagina& operator<<(std::string_view bytes);
    Pagina& operator<<(char byte);
    Pagina& operator<<(int64_t numero); // decimal, with a sign only when negative

    // A wide text: one byte per UTF-16 unit up to U+00FF; above it, the Windows-1252 byte, else a
    // numeric character reference ("&#321;", one per code point; half a surrogate pair is "?").
    Pagina& Texto(std::u16string_view texto);
    // A text from the race file: & < > " as character references, then as Texto.
    Pagina& Texto_Corrida(std::u16string_view texto);
    // As Texto, but up to U+00FF through Windows-1252: the C1 controls it lacks become "?".
    Pagina& Ansi(std::u16string_view texto);

    const std::string& Bytes() const& { return bytes_; }
    std::string Bytes() && { return std::move(bytes_); }
    void Reservar(std::size_t tamanho) { bytes_.reserve(tamanho); }

private:
    // Writes the character above U+00FF at i; gives how many more units it took.
    std::size_t Acima_De_FF(std::u16string_view texto, std::size_t i);

    std::string bytes_;
};

// & < > " replaced by their HTML character references.
std::u16string Referencias_Html(std::u16string_view texto);
