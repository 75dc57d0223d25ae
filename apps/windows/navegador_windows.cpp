#include "windows/sistema.h"

#include "output/motivo.h"
#include "race/texto.h"
#include "windows/lancamento.h"

#include <cwchar>
#include <system_error>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

namespace fs = std::filesystem;

namespace {

std::wstring Largo(std::u16string_view texto) {
    return std::wstring(texto.begin(), texto.end());
}

// The program an App Paths key names (its default value, a full path, at times quoted), when the
// file is there: an uninstalled browser may leave the key behind. `vista` picks the 64- or 32-bit
// view of the machine's keys.
fs::path Caminho_Registrado(HKEY raiz, const std::wstring& programa, REGSAM vista) {
    const std::wstring nome = L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + programa;
    HKEY chave = nullptr;
    if (RegOpenKeyExW(raiz, nome.c_str(), 0, KEY_QUERY_VALUE | vista, &chave) != ERROR_SUCCESS) {
        return {};
    }
    // REG_EXPAND_SZ values come expanded, as REG_SZ.
    constexpr DWORD tipos = RRF_RT_REG_SZ;
    std::wstring valor;
    DWORD bytes = 0;
    if (RegGetValueW(chave, nullptr, nullptr, tipos, nullptr, nullptr, &bytes) == ERROR_SUCCESS) {
        valor.assign(bytes / sizeof(wchar_t) + 1, L'\0');
        if (RegGetValueW(chave, nullptr, nullptr, tipos, nullptr, valor.data(), &bytes) != ERROR_SUCCESS) {
            valor.clear();
        }
    }
    RegCloseKey(chave);
    valor.resize(std::wcslen(valor.c_str()));
    if (valor.size() >= 2 && valor.front() == L'"' && valor.back() == L'"') {
        valor = valor.substr(1, valor.size() - 2);
    }
    std::error_code erro;
    return !valor.empty() && fs::is_regular_file(valor, erro) ? fs::path(valor) : fs::path();
}

std::string Falha(const std::u16string& alvo) {
    const std::error_code erro(static_cast<int>(GetLastError()), std::system_category());
    return "Não foi possível abrir o navegador com " + Para_Utf8(alvo) + ": " + Motivo_Do_Sistema(erro);
}

} // namespace

fs::path Navegador_App() {
    // Chrome is there only when the user chose it; Edge comes with Windows.
    for (const wchar_t* programa : {L"chrome.exe", L"msedge.exe"}) {
        for (HKEY raiz : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
            for (const REGSAM vista : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
                if (fs::path caminho = Caminho_Registrado(raiz, programa, vista); !caminho.empty()) {
                    return caminho;
                }
            }
        }
    }
    return {};
}

std::string Abrir_No_Navegador(const std::u16string& alvo) {
    const bool endereco = alvo.starts_with(u"http://") || alvo.starts_with(u"https://");
    if (const fs::path navegador = Navegador_App(); !navegador.empty()) {
        const std::string url = endereco ? Para_Utf8(alvo) : Endereco_De_Arquivo(alvo);
        if (Registrar("app\t" + Para_Utf8(Texto_De(navegador)) + "\t" + url)) {
            return {};
        }
        // The address is percent-encoded: no blank or quote of it can end the argument.
        const std::wstring parametros = L"--app=\"" + Largo(De_Utf8(url)) + L"\"";
        const HINSTANCE resultado =
            ShellExecuteW(nullptr, L"open", navegador.c_str(), parametros.c_str(), nullptr, SW_SHOWNORMAL);
        if (reinterpret_cast<INT_PTR>(resultado) > 32) {
            return {};
        }
        // The browser would not start: the default one may.
    }
    if (Registrar("navegador\t" + Para_Utf8(alvo))) {
        return {};
    }
    // Above 32 is success; below, the reason is in GetLastError.
    const HINSTANCE resultado =
        ShellExecuteW(nullptr, L"open", Largo(alvo).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(resultado) > 32) {
        return {};
    }
    return Falha(alvo);
}
