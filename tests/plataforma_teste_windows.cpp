#include "tests/plataforma_teste.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <locale>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

std::wstring Largo(const std::string& utf8) {
    const std::filesystem::path caminho(std::u8string(utf8.begin(), utf8.end()));
    return caminho.wstring();
}

std::string Ler_Texto(const std::filesystem::path& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    std::string texto;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
            texto += bytes[i];
        }
    }
    return texto;
}

// One argument as the C runtime splits a command line: in quotes, with the backslashes before a
// quote doubled and the quote escaped.
std::wstring Argumento(const std::wstring& texto) {
    std::wstring saida = L"\"";
    std::size_t barras = 0;
    for (wchar_t c : texto) {
        if (c == L'\\') {
            ++barras;
            continue;
        }
        saida.append(c == L'"' ? barras * 2 + 1 : barras, L'\\');
        barras = 0;
        saida += c;
    }
    saida.append(barras * 2, L'\\');
    return saida + L"\"";
}

HANDLE Criar_Captura(const std::filesystem::path& caminho) {
    SECURITY_ATTRIBUTES herdavel{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(caminho.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       &herdavel, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The C++ library here knows the "C" locale only: the Brazilian punctuation is given by hand.
class Pontuacao_Brasileira : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

bool Usar_Locale_Com_Virgula() {
    if (std::setlocale(LC_ALL, "Portuguese_Brazil.1252") == nullptr) {
        return false;
    }
    std::locale::global(std::locale(std::locale::classic(), new Pontuacao_Brasileira));
    return true;
}

void Voltar_Ao_Locale_C() {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
}

void Definir_Variavel(const std::string& nome, const std::optional<std::string>& valor) {
    const std::wstring largo = Largo(nome);
    // The C runtime keeps a copy of the environment for getenv; the system keeps the one that
    // GetEnvironmentVariableW and the temporary folder read. An empty value removes a runtime
    // variable but may stand in the system's.
    _wputenv_s(largo.c_str(), valor ? Largo(*valor).c_str() : L"");
    SetEnvironmentVariableW(largo.c_str(), valor ? Largo(*valor).c_str() : nullptr);
}

std::filesystem::path Pasta_De_Trabalho_Em(const std::filesystem::path& temp) {
    return temp;
}

std::string Motivo_Caminho_Ausente() {
    return "arquivo ou pasta não encontrado";
}

SExecucao Executar_Programa(const std::filesystem::path& programa, const std::vector<std::string>& argumentos,
                            const std::filesystem::path& capturas) {
    std::wstring linha = Argumento(programa.wstring());
    for (const std::string& a : argumentos) {
        linha += L" " + Argumento(Largo(a));
    }
    // Each run captures into files of its own: a handle of the run before, still being closed by
    // the system after that process ended, cannot stand in the way of this one.
    static unsigned execucoes = 0;
    const std::string numero = std::to_string(++execucoes);
    const std::filesystem::path saida = capturas / ("stdout-" + numero + ".txt");
    const std::filesystem::path erros = capturas / ("stderr-" + numero + ".txt");
    SExecucao e;
    const HANDLE h_saida = Criar_Captura(saida);
    const HANDLE h_erros = Criar_Captura(erros);
    const bool capturando = h_saida != INVALID_HANDLE_VALUE && h_erros != INVALID_HANDLE_VALUE;
    DWORD recusa = capturando ? 0 : GetLastError();
    STARTUPINFOW inicio{};
    inicio.cb = sizeof inicio;
    inicio.dwFlags = STARTF_USESTDHANDLES;
    inicio.hStdInput = INVALID_HANDLE_VALUE;
    inicio.hStdOutput = h_saida;
    inicio.hStdError = h_erros;
    PROCESS_INFORMATION processo{};
    // A start that the system refuses is not the program's result: under Wine, CreateProcessW
    // now and then fails while the emulator is busy. It is tried again a few times, and the last
    // refusal is reported with its code; whatever the program does once started is its result.
    bool criado = false;
    for (int tentativa = 0; tentativa < 5 && capturando && !criado; ++tentativa) {
        if (tentativa > 0) {
            // Said in the test's log, so that a machine where starts fail shows it.
            std::fprintf(stderr, "o sistema não iniciou %s (erro %lu); tentando de novo\n",
                         programa.filename().string().c_str(), static_cast<unsigned long>(recusa));
            Sleep(200 * tentativa);
        }
        criado = CreateProcessW(nullptr, linha.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &inicio,
                                &processo);
        recusa = criado ? 0 : GetLastError();
    }
    for (const HANDLE h : {h_saida, h_erros}) {
        if (h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
        }
    }
    if (!criado) {
        e.erros = "o programa não pôde ser iniciado (erro " + std::to_string(recusa) + ")";
        return e;
    }
    // A program that never ends fails its test instead of holding the whole run.
    const bool terminou = WaitForSingleObject(processo.hProcess, 120000) == WAIT_OBJECT_0;
    DWORD status = 0;
    if (!terminou) {
        TerminateProcess(processo.hProcess, 1);
        WaitForSingleObject(processo.hProcess, INFINITE);
    } else if (GetExitCodeProcess(processo.hProcess, &status)) {
        e.status = static_cast<int>(status);
    }
    CloseHandle(processo.hProcess);
    CloseHandle(processo.hThread);
    e.saida = Ler_Texto(saida);
    e.erros = Ler_Texto(erros) + (terminou ? "" : "\n(parado depois de 120 s)");
    return e;
}
