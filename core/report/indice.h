// The index of an output folder: a UTF-8 page that links the page of every view and shows them one
// at a time in a viewer made for a results screen at the track. The report pages are not touched:
// the viewer reads each page through a script of its own (browsers forbid a page opened from a
// file to look inside another file, and the viewer must see the rows to scroll by whole rows).
#pragma once

#include "race/modelo.h"
#include "report/telao.h"

#include <string>
#include <string_view>
#include <vector>

// A view as the index lists it: the title of its button and the file name of its page.
struct SEntrada_Indice {
    std::u16string Titulo;
    std::u16string Arquivo; // no folder
    bool Corrida = false;   // a race's own view: shown first when its page changes
    std::string Marca;      // changes whenever the view's page does (Marca_Da_Pagina)
};

inline constexpr std::u16string_view Arquivo_Indice = u"index.htm";
// The viewer's scripts live in this folder beside index.htm.
inline constexpr std::u16string_view Pasta_Scripts_Indice = u"indice";
// Rewritten last at every update, so that what it announces is already in place.
inline constexpr std::u16string_view Arquivo_Estado_Indice = u"estado.js";

// The name of the script of a page in that folder: ".htm" replaced by ".js".
std::u16string Script_Da_Pagina(std::u16string_view arquivo_pagina);

// What changes from one update to the next. An empty versao means a folder written once.
struct SAtualizacao {
    std::string versao; // any text; the viewer reloads when it differs from the one it has
    std::string hora;   // "hh:mm:ss" of the update, shown as "atualizado às ..."
};

// index.htm: the event's date and name, one link per entry in the given order and the viewer,
// which polls the status script when the folder is being followed (atualizacao.versao not empty).
std::string Pagina_Indice(const SModelo& modelo, const std::vector<SEntrada_Indice>& entradas,
                          const SAtualizacao& atualizacao);

// The script of a page: its bytes (Windows-1252) as one JavaScript text handed to the viewer, with
// the view's leaderboard (Classificacao_Telao) as an array of plain objects.
std::string Script_Pagina(std::u16string_view arquivo_pagina, std::string_view bytes,
                          const std::vector<SLinha_Telao>& classificacao);

// A short fingerprint of a page's bytes (16 hexadecimal digits), to tell which pages an update changed.
std::string Marca_Da_Pagina(std::string_view bytes);

// The status script: the version, the time, the event's date and name and the views with their marks.
std::string Script_Estado(const SModelo& modelo, const std::vector<SEntrada_Indice>& entradas,
                          const SAtualizacao& atualizacao);

// "data -- nome", as the title row of every page has it.
std::u16string Titulo_Evento(const SModelo& modelo);

// Text of the race file inside a UTF-8 page: & < > " as character references.
std::string Html_Utf8(std::u16string_view texto);

// A file name as a relative URL: UTF-8, every byte but letters, digits and "-._~" as %XX.
std::string Url_Relativa(std::u16string_view nome);
