/*
 * Takes a file's identity from stat, which follows links; when stat fails, as for a missing file,
 * there is none.
 */
#include "race/identidade.h"

#include "race/texto.h"

#include <sys/stat.h>

std::optional<SIdentidade_Arquivo> Identidade_Arquivo(std::u16string_view caminho) {
    struct stat info {};
    if (::stat(Caminho_De(caminho).c_str(), &info) != 0) {
        return std::nullopt;
    }
    return SIdentidade_Arquivo{static_cast<std::uint64_t>(info.st_dev),
                               static_cast<std::uint64_t>(info.st_ino)};
}
