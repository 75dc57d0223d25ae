// Number formats of the pages (the decimal separator is always ".", whatever the locale) and the
// quoting of a spreadsheet field.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// A time in ten-thousandths of a second with the pattern "00.0000" (123456 -> 12.3456).
std::string Formatar_Tempo(uint32_t tempo);

// Seconds with a decimal comma, for texts read by people (49599 -> "4,9599").
std::string Segundos_Com_Virgula(uint32_t tempo);

// A position or zone with the pattern "00" (1 -> 01, 123 -> 123).
std::string Formatar_Posicao(int64_t numero);

// Fixed notation with one decimal: the exact value rounded to 7 significant digits, then to one
// decimal, each time half away from zero (81.25 -> 81.3; the float 12.45 -> 12.5).
std::string Formatar_Uma_Casa(double valor);

// One spreadsheet field as RFC 4180 writes it, with ";" between fields: quoted when it holds ";" or
// a quote, quotes doubled. Control characters (C0, DEL, C1; line breaks too) become spaces, and a
// text a spreadsheet would run as a formula (first "=", "+", "-", "@", TAB or CR, not a number)
// gets a leading "'".
std::string Campo_Csv(std::string_view texto);

// A spreadsheet for a Brazilian user: UTF-8 with a BOM, ";" between fields quoted by Campo_Csv,
// CR LF at the end of each line.
class Planilha {
public:
    Planilha() { bytes_.append("\xEF\xBB\xBF"); }

    Planilha& Texto(std::string_view texto);
    Planilha& Numero(int64_t numero) { return Texto(std::to_string(numero)); }
    Planilha& Cabecalho(std::initializer_list<std::string_view> nomes);
    void Fim_Da_Linha();
    std::string Bytes() && { return std::move(bytes_); }

private:
    std::string bytes_;
    bool inicio_ = true;
};
