// What the results server has to give for one version of the event: every file under the name it
// is asked for, made in memory once per version, so that a request only ever looks up a name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

struct SArquivo_Servido {
    std::string bytes;
    std::string_view tipo;          // the Content-Type
    std::string etag;               // a strong validator, quotes included
    bool baixar = false;            // offered as a download (Content-Disposition: attachment)
    std::string nome;               // the file's name for the download, UTF-8
    bool scripts_embutidos = false; // has scripts inside the page, which the others may not run
};

struct SConteudo {
    std::string versao; // empty while no version of the file has loaded
    std::string hora;   // "hh:mm:ss" of the version
    int paginas = 0;    // the views' report pages among the files
    // By the request's path once its %XX are decoded: "/" and "/telao" included, always with the
    // leading "/".
    std::map<std::string, SArquivo_Servido, std::less<>> arquivos;
};

// The Content-Type of a file of the event by its name's ending.
std::string_view Tipo_Do_Arquivo(std::string_view nome);

// A strong ETag made from the bytes.
std::string Etag_De(std::string_view bytes);

// Adds a file under `caminho`, with its ETag and its type (by default, taken from the name).
void Adicionar(SConteudo& conteudo, std::string caminho, std::string bytes);
void Adicionar(SConteudo& conteudo, std::string caminho, std::string bytes, std::string_view tipo);
