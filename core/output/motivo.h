// The reason of a failed system call as the user reads it: in Portuguese for the common cases,
// whatever the system's language; the system's own text, with the code, for the rest.
#pragma once

#include <string>
#include <system_error>

// What the common failures mean to the user, on every platform.
enum class Falha_Comum {
    Nao_Encontrado,
    Sem_Permissao,
    Sem_Espaco,
    Nome_Longo,
    Somente_Leitura,
    Nao_E_Pasta,
    E_Pasta,
    Ja_Existe,
    Ocupado,
    Grande_Demais,
    Pasta_Nao_Vazia,
    Nome_Invalido,
    Entrada_Saida,
    Outra,
};

std::string Texto_Falha(Falha_Comum falha);

// An errno value (the generic category, on every platform).
Falha_Comum Falha_Do_Errno(int codigo);

// A code of the system category: errno on POSIX, GetLastError() on Windows. Per platform.
Falha_Comum Falha_Do_Sistema(int codigo);
std::string Texto_Do_Sistema(int codigo); // the system's own text, UTF-8

// The reason for a system-category code (errno on POSIX, GetLastError() on Windows).
std::string Motivo_Do_Codigo(int codigo);

// The reason for an error code of either category, in UTF-8.
std::string Motivo_Do_Sistema(const std::error_code& codigo);
