// What the exporter asks of the system it runs on. Each platform has its own implementation file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The command-line arguments in UTF-8, the program's name first. Windows hands argv over in the
// ANSI code page, which cannot hold every name: there they are read from the wide command line.
std::vector<std::string> Argumentos_Utf8(int argc, char** argv);

// Makes the console show the UTF-8 the exporter writes; where consoles already take UTF-8 (or
// the output goes to a file), nothing changes.
void Preparar_Console();
