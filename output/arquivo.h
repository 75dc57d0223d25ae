// Writing files: the one place that asks the operating system to create, write and replace them.
// Each platform has its own implementation file, chosen by the build.
#pragma once

#include "output/motivo.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

struct SGravacao {
    bool aberto = false;  // the file (or its temporary twin) could be created
    bool gravado = false; // every byte reached the file and it took its place
    std::string erro;     // the system's reason (UTF-8) when not written
};

// Replaces the file with the bytes, all or nothing: they go to a temporary file in the same folder
// that is then renamed over the target, so a failed write leaves the old file whole and nothing
// cut behind. A target that exists and is not a regular file (folder, FIFO, device) is refused
// without being opened.
SGravacao Gravar_Substituindo(const std::filesystem::path& caminho, std::string_view bytes);

// Rewrites the file where it is, without the rename: for the private working page, rewritten on
// every view switch, where a rename would make the file system flush it each time.
SGravacao Gravar_No_Lugar(const std::filesystem::path& caminho, std::string_view bytes);

// The file a replacement writes: the target of a link, so that the page is replaced and the link
// kept; the path itself otherwise. Empty, with the reason in `erro`, when the link leads nowhere.
std::filesystem::path Destino_Da_Gravacao(const std::filesystem::path& caminho, std::string& erro);
