/*
 * Classes Windows error codes and fetches the system's own message for the rest. Several codes
 * share one class where the user would be told the same thing.
 */
#include "output/motivo.h"

#include "race/texto.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

Falha_Comum Falha_Do_Sistema(int codigo) {
    switch (static_cast<DWORD>(codigo)) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
        return Falha_Comum::Nao_Encontrado;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return Falha_Comum::Sem_Permissao;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return Falha_Comum::Sem_Espaco;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return Falha_Comum::Nome_Longo;
    case ERROR_WRITE_PROTECT:
        return Falha_Comum::Somente_Leitura;
    case ERROR_DIRECTORY:
        return Falha_Comum::Nao_E_Pasta;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return Falha_Comum::Ja_Existe;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY:
        return Falha_Comum::Ocupado;
    case ERROR_DIR_NOT_EMPTY:
        return Falha_Comum::Pasta_Nao_Vazia;
    case ERROR_INVALID_NAME:
        return Falha_Comum::Nome_Invalido;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
        return Falha_Comum::Entrada_Saida;
    default:
        return Falha_Comum::Outra;
    }
}

std::string Texto_Do_Sistema(int codigo) {
    wchar_t* texto = nullptr;
    // ALLOCATE_BUFFER makes the system allocate the text, which is why the address of the pointer
    // is passed and LocalFree must follow. IGNORE_INSERTS leaves placeholders such as %1 alone, as
    // no arguments are given for them.
    const DWORD tamanho = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(codigo), 0, reinterpret_cast<wchar_t*>(&texto), 0, nullptr);
    if (tamanho == 0 || texto == nullptr) {
        return {};
    }
    // Copied before the system's buffer is freed; wchar_t is 16 bits on Windows, so the units
    // carry over one to one.
    std::u16string motivo(texto, texto + tamanho);
    LocalFree(texto);
    // System messages usually end in a line break, which would split the parenthesis
    // Motivo_Do_Codigo puts around them.
    while (!motivo.empty() && (motivo.back() == u'\r' || motivo.back() == u'\n' || motivo.back() == u' ')) {
        motivo.pop_back();
    }
    return Para_Utf8(motivo);
}
