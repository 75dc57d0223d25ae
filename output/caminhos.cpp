#include "output/caminhos.h"

#include "race/texto.h"
#include "report/visoes.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

bool Proibido(char16_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
        return true;
    }
    return std::u16string_view(u"/\\:*?\"<>|").find(c) != std::u16string_view::npos;
}

std::filesystem::path Pasta_Base() {
    for (const char* nome : {"TEMP", "TMPDIR"}) {
        const char* valor = std::getenv(nome);
        if (valor != nullptr && *valor != '\0') {
            return valor;
        }
    }
#ifdef _WIN32
    return std::filesystem::temp_directory_path();
#else
    return "/tmp";
#endif
}

} // namespace

std::u16string Palavra_Arquivo(std::u16string_view palavra) {
    std::u16string saida(palavra);
    for (char16_t& c : saida) {
        if (Proibido(c)) {
            c = u'_';
        }
    }
    return saida;
}

std::filesystem::path Pasta_Temporaria() {
    const std::filesystem::path base = Pasta_Base();
#ifdef _WIN32
    const std::filesystem::path pasta = base / "gerador-relatorio";
    std::filesystem::create_directories(pasta);
    return pasta;
#else
    const std::filesystem::path pasta = base / ("gerador-relatorio-" + std::to_string(getuid()));
    if (mkdir(pasta.c_str(), 0700) != 0 && errno != EEXIST) {
        throw std::filesystem::filesystem_error("não foi possível criar a pasta temporária", pasta,
                                                std::error_code(errno, std::generic_category()));
    }
    // Whatever stood there before must be our own private folder: never follow a link into
    // someone else's hands.
    struct stat info {};
    if (lstat(pasta.c_str(), &info) != 0) {
        throw std::filesystem::filesystem_error("não foi possível examinar a pasta temporária", pasta,
                                                std::error_code(errno, std::generic_category()));
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != getuid() || (info.st_mode & 077) != 0) {
        throw std::filesystem::filesystem_error("a pasta temporária não é uma pasta privada do usuário",
                                                pasta, std::make_error_code(std::errc::permission_denied));
    }
    return pasta;
#endif
}

std::u16string Caminho_Saida(SModelo& modelo, std::u16string_view arquivo, int32_t visao, int tipo) {
    if (tipo == SAIDA_TEMPORARIA) {
        return Texto_De(Pasta_Temporaria() / "sc_tmp.htm");
    }
    if (tipo != SAIDA_HTML && tipo != SAIDA_PNG) {
        return {};
    }
    const auto inicio_nome = arquivo.size() - Nome_Do_Arquivo(arquivo).size();
    const auto ponto = arquivo.rfind(u'.');
    const auto fim = ponto != std::u16string_view::npos && ponto >= inicio_nome ? ponto : arquivo.size();
    std::u16string caminho(arquivo.substr(0, fim));
    caminho += u'_';
    caminho += Palavra_Arquivo(Nome_Visao(modelo, visao));
    caminho += tipo == SAIDA_HTML ? u".htm" : u".png";
    return caminho;
}
