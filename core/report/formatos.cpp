#include "report/formatos.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

std::string Formatar_Tempo(uint32_t tempo) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02u.%04u", tempo / 10000u, tempo % 10000u);
    return buffer;
}

std::string Segundos_Com_Virgula(uint32_t tempo) {
    char texto[24];
    std::snprintf(texto, sizeof texto, "%u,%04u", tempo / 10000u, tempo % 10000u);
    return texto;
}

std::string Formatar_Posicao(int64_t numero) {
    char buffer[24];
    if (numero < 0) {
        std::snprintf(buffer, sizeof buffer, "-%02llu", static_cast<unsigned long long>(-(numero + 1)) + 1);
    } else {
        std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(numero));
    }
    return buffer;
}

namespace {

// Decimal digits of |valor| rounded half away from zero to `significativos` digits: the digits
// and the power of ten of the first one. printf rounds ties to even, so a tie in its 17-digit
// output is settled against the exact expansion.
struct Decimal {
    std::string digitos; // without leading zeros, or "0"
    int expoente = 0;    // value = d1.d2d3... * 10^expoente
};

// The digits of valor printed with `casas` decimals in scientific notation, and its exponent.
Decimal Cientifico(double valor, int casas) {
    char buffer[800];
    std::snprintf(buffer, sizeof buffer, "%.*e", casas, valor);
    Decimal d;
    const char* c = buffer;
    for (; *c != 'e' && *c != '\0'; ++c) {
        if (*c >= '0' && *c <= '9') {
            d.digitos += *c;
        }
    }
    d.expoente = *c == 'e' ? std::atoi(c + 1) : 0;
    return d;
}

Decimal Arredondar_Significativos(double valor, int significativos) {
    const auto n = static_cast<std::size_t>(significativos);
    Decimal d = Cientifico(valor, 16);
    const std::string resto = d.digitos.substr(n);
    bool para_cima = resto[0] >= '5';
    if (resto[0] == '5' && resto.find_first_not_of('0', 1) == std::string::npos) {
        // Near a tie: the exact binary value decides.
        d = Cientifico(valor, 700);
        para_cima = d.digitos.size() > n && d.digitos[n] >= '5';
    }
    d.digitos.resize(n, '0');
    if (para_cima) {
        std::size_t i = n;
        while (i > 0 && d.digitos[i - 1] == '9') {
            d.digitos[i - 1] = '0';
            --i;
        }
        if (i == 0) {
            d.digitos.insert(d.digitos.begin(), '1');
            d.digitos.pop_back();
            ++d.expoente;
        } else {
            ++d.digitos[i - 1];
        }
    }
    return d;
}

} // namespace

std::string Formatar_Uma_Casa(double valor) {
    if (!std::isfinite(valor)) {
        return std::isnan(valor) ? "NAN" : (valor < 0 ? "-INF" : "INF");
    }
    const bool negativo = std::signbit(valor);
    const double absoluto = std::fabs(valor);
    std::string inteiro = "0";
    std::string decimais; // every digit after the point
    if (absoluto != 0.0) {
        const Decimal d = Arredondar_Significativos(absoluto, 7);
        // d.digitos = d1..d7, value = d1.d2...d7 * 10^expoente
        const int pontos_inteiros = d.expoente + 1;
        if (pontos_inteiros <= 0) {
            decimais = std::string(static_cast<std::size_t>(-pontos_inteiros), '0') + d.digitos;
        } else if (pontos_inteiros >= 7) {
            inteiro = d.digitos + std::string(static_cast<std::size_t>(pontos_inteiros - 7), '0');
        } else {
            inteiro = d.digitos.substr(0, static_cast<std::size_t>(pontos_inteiros));
            decimais = d.digitos.substr(static_cast<std::size_t>(pontos_inteiros));
        }
    }
    // Round the exact decimal to one place, half away from zero.
    std::string primeira = decimais.empty() ? "0" : decimais.substr(0, 1);
    if (decimais.size() > 1 && decimais[1] >= '5') {
        if (primeira[0] != '9') {
            ++primeira[0];
        } else {
            primeira[0] = '0';
            int i = static_cast<int>(inteiro.size()) - 1;
            while (i >= 0 && inteiro[static_cast<std::size_t>(i)] == '9') {
                inteiro[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            if (i < 0) {
                inteiro.insert(inteiro.begin(), '1');
            } else {
                ++inteiro[static_cast<std::size_t>(i)];
            }
        }
    }
    std::string saida = inteiro + "." + primeira;
    if (negativo && saida != "0.0") {
        saida.insert(saida.begin(), '-');
    }
    return saida;
}

namespace {

// An optional sign, digits, and a decimal part after "." or ",": what the spreadsheets' own numbers
// look like, which stay numbers.
bool Numero_Csv(std::string_view texto) {
    std::size_t i = !texto.empty() && (texto[0] == '-' || texto[0] == '+') ? 1 : 0;
    const auto digitos = [&] {
        const std::size_t inicio = i;
        while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9') {
            ++i;
        }
        return i > inicio;
    };
    if (!digitos()) {
        return false;
    }
    if (i < texto.size() && (texto[i] == '.' || texto[i] == ',')) {
        ++i;
        if (!digitos()) {
            return false;
        }
    }
    return i == texto.size();
}

} // namespace

std::string Campo_Csv(std::string_view texto) {
    std::string campo;
    campo.reserve(texto.size() + 3);
    // A spreadsheet takes a cell starting with one of these as a formula (OWASP's list): a leading
    // quote makes it text, shown as typed.
    if (!texto.empty() && std::string_view("=+-@\t\r").find(texto[0]) != std::string_view::npos &&
        !Numero_Csv(texto)) {
        campo += '\'';
    }
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c < 0x20 || c == 0x7F) {
            campo += ' '; // C0 controls and DEL, line breaks and NUL included
        } else if (c == 0xC2 && i + 1 < texto.size() && static_cast<unsigned char>(texto[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(texto[i + 1]) <= 0x9F) {
            campo += ' '; // a C1 control in UTF-8
            ++i;
        } else {
            campo += static_cast<char>(c);
        }
    }
    if (campo.find_first_of(";\"") == std::string::npos) {
        return campo;
    }
    std::string citado = "\"";
    for (char c : campo) {
        if (c == '"') {
            citado += '"';
        }
        citado += c;
    }
    citado += '"';
    return citado;
}

Planilha& Planilha::Texto(std::string_view texto) {
    if (!inicio_) {
        bytes_ += ';';
    }
    inicio_ = false;
    bytes_ += Campo_Csv(texto);
    return *this;
}

Planilha& Planilha::Cabecalho(std::initializer_list<std::string_view> nomes) {
    for (std::string_view nome : nomes) {
        Texto(nome);
    }
    return *this;
}

void Planilha::Fim_Da_Linha() {
    bytes_ += "\r\n";
    inicio_ = true;
}
