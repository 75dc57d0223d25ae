// What the launcher asks of Windows, one file per facility: the browser (navegador_windows.cpp),
// the boxes and the file dialog (caixas_windows.cpp), starting the results server
// (servidor_windows.cpp), and the record that takes their place in tests (registro.cpp).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Names a file that receives, one a line (UTF-8, fields apart by tabs), what the launcher would show
// or start, in its place: for tests, where no browser, box or server is to appear.
//   navegador <target>          the default browser given a file or an address
//   app <browser> <address>     Edge's or Chrome's app window
//   programa <command line>     a program started (the results server)
//   erro <text>                 an error box, its line breaks written as "\n"
inline constexpr const char* VARIAVEL_LANCADOR_REGISTRO = "GERADOR_RELATORIO_LANCADOR_REGISTRO";

// Writes the line to the record when there is one; false when there is none (nothing was done).
bool Registrar(const std::string& linha);

// Edge's or Chrome's program, when one is installed (App Paths, the user's then the machine's);
// else empty.
std::filesystem::path Navegador_App();

// Opens a file (a path) or an address ("http://..."): in an app window of Navegador_App() when
// there is one, so it looks like a program of its own; else with the default browser. Empty when it
// started; else the message to show.
std::string Abrir_No_Navegador(const std::u16string& alvo);

// A message box with the caption "Erro", the error icon and one OK button.
void Mostrar_Erro(const std::string& texto);

// The race file the user picks in the system's open dialog; nothing when the user gave up.
std::optional<std::filesystem::path> Escolher_Corrida();

// Starts the program (the first argument is its path) in a console window of its own, then waits
// until it accepts connections on 127.0.0.1:porta. Empty when it does; else the message to show (it
// ended first, or never answered).
std::string Iniciar_Servidor(const std::vector<std::u16string>& argumentos, int porta);
