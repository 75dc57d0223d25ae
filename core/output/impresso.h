// Paths as the user types and reads them, for the messages of every front end.
#pragma once

#include <filesystem>
#include <string>

// The path named by a command-line argument (UTF-8), and a path as the user reads it (Caminho_Impresso):
// UTF-8, with the system's own separator (a backslash on Windows).
std::filesystem::path Caminho_Do_Argumento(const std::string& argumento);
std::string Caminho_Impresso(std::filesystem::path caminho);
