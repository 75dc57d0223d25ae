/*
 * Builds the served files, each with its type and ETag, and stores them by path. The shorter
 * Adicionar finds the type from the path's ending and leaves the rest to the longer one.
 */
#include "server/conteudo.h"

#include "report/indice.h"

namespace {

bool Termina_Com(std::string_view texto, std::string_view fim) {
    return texto.size() >= fim.size() && texto.compare(texto.size() - fim.size(), fim.size(), fim) == 0;
}

} // namespace

std::string_view Tipo_Do_Arquivo(std::string_view nome) {
    // The report pages are Windows-1252 and say so nowhere in their bytes; everything else is UTF-8.
    constexpr std::pair<std::string_view, std::string_view> tipos[] = {
        {".htm", "text/html; charset=windows-1252"},
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".json", "application/json"},
        {".csv", "text/csv; charset=utf-8"},
    };
    // Endings are compared whole and by case: "a.html" does not match ".htm", and "A.HTM" falls to
    // the default.
    for (const auto& [extensao, tipo] : tipos) {
        if (Termina_Com(nome, extensao)) {
            return tipo;
        }
    }
    return "text/html; charset=utf-8"; // "/" and "/telao"
}

std::string Etag_De(std::string_view bytes) {
    // The length follows the mark, so 1200 bytes give a tag ending in -1200 before the closing
    // quote.
    return "\"" + Marca_Da_Pagina(bytes) + "-" + std::to_string(bytes.size()) + "\"";
}

void Adicionar(SConteudo& conteudo, std::string caminho, std::string bytes) {
    const std::string_view tipo = Tipo_Do_Arquivo(caminho);
    Adicionar(conteudo, std::move(caminho), std::move(bytes), tipo);
}

void Adicionar(SConteudo& conteudo, std::string caminho, std::string bytes, std::string_view tipo) {
    SArquivo_Servido arquivo;
    arquivo.tipo = tipo;
    // Must come before the bytes are moved away.
    arquivo.etag = Etag_De(bytes);
    arquivo.bytes = std::move(bytes);
    // A path added twice keeps the later file.
    conteudo.arquivos.insert_or_assign(std::move(caminho), std::move(arquivo));
}
