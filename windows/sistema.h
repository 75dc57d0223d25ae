// What the launcher asks of Windows: handing a file to the default browser and showing an error.
#pragma once

#include <filesystem>
#include <string>

// Names a file that receives, one a line (UTF-8), the paths the launcher would hand to the default
// browser, in its place: for tests, where no browser is to be started.
inline constexpr const char* VARIAVEL_NAVEGADOR_REGISTRO = "GERADOR_RELATORIO_NAVEGADOR_REGISTRO";

// Opens the file in the program Windows associates with it (ShellExecuteW). Empty when it
// started; else the message to show.
std::string Abrir_No_Navegador(const std::filesystem::path& arquivo);

// A message box with the caption "Erro" and one OK button.
void Mostrar_Erro(const std::string& texto);
