// Where the running program is and what its environment says: the two things the output side asks
// of the system to find the files installed beside the program. One implementation per platform.
#pragma once

#include <filesystem>
#include <string>

// The running program's own file; empty when the system does not tell.
std::filesystem::path Caminho_Do_Programa();

// An environment variable's value in UTF-8; empty when unset.
std::string Variavel_Ambiente(const char* nome);
