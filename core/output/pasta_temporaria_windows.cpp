#include "output/caminhos.h"

#include <string>
#include <system_error>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

// %TEMP% when set and not empty, else the folder the system gives (%TMP%, the profile's Temp...).
std::filesystem::path Pasta_Base() {
    std::wstring valor(MAX_PATH, L'\0');
    for (;;) {
        const DWORD tamanho =
            GetEnvironmentVariableW(L"TEMP", valor.data(), static_cast<DWORD>(valor.size()));
        if (tamanho < valor.size()) {
            valor.resize(tamanho);
            break;
        }
        valor.resize(tamanho);
    }
    if (valor.empty()) {
        valor.assign(MAX_PATH + 1, L'\0');
        const DWORD tamanho = GetTempPathW(static_cast<DWORD>(valor.size()), valor.data());
        if (tamanho == 0 || tamanho > valor.size()) {
            throw std::filesystem::filesystem_error(
                "não foi possível saber a pasta temporária",
                std::error_code(static_cast<int>(GetLastError()), std::system_category()));
        }
        valor.resize(tamanho);
    }
    while (valor.size() > 1 && (valor.back() == L'\\' || valor.back() == L'/') &&
           valor[valor.size() - 2] != L':') {
        valor.pop_back();
    }
    return valor;
}

} // namespace

// The user's temporary folder is already private to the user on Windows (it lives in the profile),
// so the working page goes straight into it.
std::filesystem::path Pasta_Temporaria() {
    const std::filesystem::path pasta = Pasta_Base();
    if (!CreateDirectoryW(pasta.c_str(), nullptr)) {
        const DWORD codigo = GetLastError();
        if (codigo != ERROR_ALREADY_EXISTS) {
            throw std::filesystem::filesystem_error(
                "não foi possível criar a pasta temporária", pasta,
                std::error_code(static_cast<int>(codigo), std::system_category()));
        }
    }
    const DWORD atributos = GetFileAttributesW(pasta.c_str());
    if (atributos == INVALID_FILE_ATTRIBUTES || (atributos & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        throw std::filesystem::filesystem_error("a pasta temporária não é uma pasta", pasta,
                                                std::make_error_code(std::errc::not_a_directory));
    }
    return pasta;
}
