/*
 * Gives each user a private working folder under the shared temporary one. Pasta_Temporaria
 * creates it or accepts the one already there, then has Pasta_Privada examine it in both cases,
 * and throws when it does not pass.
 */
#include "output/caminhos.h"
#include "output/pasta_privada.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::filesystem::path Pasta_Base() {
    // TEMP wins over TMPDIR; a variable set to an empty text is skipped like an unset one.
    for (const char* nome : {"TEMP", "TMPDIR"}) {
        const char* valor = std::getenv(nome);
        if (valor != nullptr && *valor != '\0') {
            return valor;
        }
    }
    return "/tmp";
}

} // namespace

bool Pasta_Privada(const std::filesystem::path& pasta, std::error_code& erro) {
    erro.clear();
    struct stat info {};
    // lstat examines a link itself, where stat would report on the folder it points to.
    if (::lstat(pasta.c_str(), &info) != 0) {
        erro = std::error_code(errno, std::generic_category());
        return false;
    }
    // The mask keeps the group and other bits: 0700 leaves 0 and passes, 0750 leaves 050 and
    // fails.
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

std::filesystem::path Pasta_Temporaria() {
    const std::filesystem::path pasta = Pasta_Base() / ("gerador-relatorio-" + std::to_string(::getuid()));
    // EEXIST is accepted so that a later run can reuse its folder, subject to the check below.
    if (::mkdir(pasta.c_str(), 0700) != 0 && errno != EEXIST) {
        throw std::filesystem::filesystem_error("não foi possível criar a pasta temporária", pasta,
                                                std::error_code(errno, std::generic_category()));
    }
    // Whatever stood there before must be our own private folder: never follow a link into
    // someone else's hands.
    std::error_code erro;
    if (!Pasta_Privada(pasta, erro)) {
        if (erro) {
            throw std::filesystem::filesystem_error("não foi possível examinar a pasta temporária", pasta,
                                                    erro);
        }
        throw std::filesystem::filesystem_error("a pasta temporária não é uma pasta privada do usuário",
                                                pasta, std::make_error_code(std::errc::permission_denied));
    }
    return pasta;
}
