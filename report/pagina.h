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

    // A wide text: one byte per UTF-16 unit up to U+00FF, "?" above.
    Pagina& Texto(std::u16string_view texto);
    // A text from the race file: & < > " as character references, then as Texto.
    Pagina& Texto_Corrida(std::u16string_view texto);
    // A wide text converted to Windows-1252 as a whole; a character it lacks becomes "?".
    Pagina& Ansi(std::u16string_view texto);

    const std::string& Bytes() const& { return bytes_; }
    std::string Bytes() && { return std::move(bytes_); }
    void Reservar(std::size_t tamanho) { bytes_.reserve(tamanho); }

private:
    std::string bytes_;
};

// & < > " replaced by their HTML character references.
std::u16string Referencias_Html(std::u16string_view texto);
