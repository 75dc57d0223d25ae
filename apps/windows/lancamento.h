// What the launcher decides without asking the system: where its pages go and under which name,
// which of them are old enough to go, the address a browser is given, and the command line of a
// program it starts. Standard C++ only, so it is tested on every platform.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The launcher's own folder inside the user's temporary folder; the uninstaller removes it.
inline constexpr const char16_t* PASTA_LANCADOR = u"gerador-relatorio";

// A page not rewritten for this long is removed at the next start.
inline constexpr std::chrono::hours IDADE_MAXIMA_PAGINA{24 * 7};

// The port "Resultados ao vivo" serves on, and the page it opens there.
inline constexpr int PORTA_AO_VIVO = 8080;
inline constexpr const char* ENDERECO_TELAO = "http://127.0.0.1:8080/telao";

// FNV-1a, 64 bits, of the bytes.
std::uint64_t Fnv1a_64(std::string_view bytes);

// The page of a race file: its name without the extension, "-", 16 hexadecimal digits of its full
// path (letter case aside, as Windows compares paths), ".html". Two race files of the same name in
// two folders get two pages; the same file opened again gets the same page. The name is cut so
// that the whole stays within 255 UTF-16 units, the longest file name Windows takes.
std::u16string Nome_Pagina_Lancador(std::u16string_view caminho_completo);

// Removes the files of `pasta` last written before agora - IDADE_MAXIMA_PAGINA; folders, links and
// files that cannot be removed (open in a browser) stay. The number removed.
int Remover_Paginas_Antigas(const std::filesystem::path& pasta, std::filesystem::file_time_type agora);

// The file: address of a Windows path ("C:\a b\c.html" -> "file:///C:/a%20b/c.html", a share
// "\\pc\p\c.html" -> "file://pc/p/c.html"): every byte of its UTF-8 but letters, digits, "-._~",
// "/" and the drive's ":" percent-encoded.
std::string Endereco_De_Arquivo(std::u16string_view caminho);

// A command line whose arguments CommandLineToArgvW and the C runtime read back exactly as given:
// each argument with a blank, a tab or a quote (or empty) is quoted, its quotes and the
// backslashes before them escaped.
std::u16string Linha_De_Comando(const std::vector<std::u16string>& argumentos);
