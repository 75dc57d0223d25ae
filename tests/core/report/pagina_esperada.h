// Whole pages compared with the expected files under tests/expected/. A difference names the
// first line that differs, both versions shown with CR and bytes above 7F escaped.
// GR_ATUALIZAR_ESPERADOS=1 writes the pages produced instead: review every rewritten file by hand.
#pragma once

#include "caminhos_teste.h"
#include "tests/pasta_teste.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace esperado {

inline std::string Visivel(const std::string& linha) {
    std::string saida;
    for (unsigned char c : linha) {
        if (c == '\r') {
            saida += "\\r";
        } else if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            saida += hex;
        } else {
            saida += static_cast<char>(c);
        }
    }
    return saida;
}

inline std::vector<std::string> Linhas(const std::string& bytes) {
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        const auto fim = bytes.find('\n', inicio);
        if (fim == std::string::npos) {
            linhas.push_back(bytes.substr(inicio));
            break;
        }
        linhas.push_back(bytes.substr(inicio, fim - inicio + 1));
        inicio = fim + 1;
    }
    return linhas;
}

// Byte-for-byte comparison of two texts; the message shows the first differing line.
inline ::testing::AssertionResult Iguais(const std::string& esperado, const std::string& obtido) {
    if (esperado == obtido) {
        return ::testing::AssertionSuccess();
    }
    const auto a = Linhas(esperado);
    const auto b = Linhas(obtido);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
    }
    std::ostringstream msg;
    msg << "primeira diferença na linha " << i + 1
        << "\n  esperado: " << (i < a.size() ? Visivel(a[i]) : std::string("<fim>"))
        << "\n  obtido:   " << (i < b.size() ? Visivel(b[i]) : std::string("<fim>"));
    return ::testing::AssertionFailure() << msg.str();
}

inline std::filesystem::path Caminho(const std::string& nome) {
    return std::filesystem::path(GR_DIR_TESTES) / "expected" / nome;
}

// The page against tests/expected/<nome>.
inline ::testing::AssertionResult Pagina(const std::string& nome, const std::string& bytes) {
    const auto caminho = Caminho(nome);
    const char* atualizar = std::getenv("GR_ATUALIZAR_ESPERADOS");
    if (atualizar != nullptr && std::string(atualizar) == "1") {
        std::filesystem::create_directories(caminho.parent_path());
        std::ofstream(caminho, std::ios::binary) << bytes;
        return ::testing::AssertionSuccess();
    }
    if (!std::filesystem::exists(caminho)) {
        return ::testing::AssertionFailure() << "falta a página esperada " << caminho.string();
    }
    auto resultado = Iguais(Ler_Arquivo(caminho), bytes);
    if (!resultado) {
        resultado << "\n  (página " << caminho.string() << ")";
    }
    return resultado;
}

} // namespace esperado
