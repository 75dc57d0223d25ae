// The event pipeline in one place: a race file's bytes (or path) to the model with its phases, the
// messages to show and the view buttons; then, through the export plan (core/output/plano.h), every
// file of the event. Each front end (window, exporter, web edition, launcher, results server)
// starts here, so that they refuse, warn and name views alike.
#pragma once

#include "race/carga.h"
#include "race/modelo.h"
#include "report/visoes.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SEvento {
    SModelo Modelo;                   // loaded when Carga.estado is Carregado, reset otherwise
    SCarga Carga;                     // the refusal (erro, motivo) or the phase messages (avisos)
    std::vector<SBotao_Visao> Botoes; // the view buttons, in the window's order; none when refused
    // The file as read, from a path: what is made of the event afterwards (the interactive page,
    // what a follow compares) is made of exactly these bytes. None when it could not be read.
    std::optional<std::string> Bytes;
};

// From the bytes of a race file named `nome_arquivo` (its name is checked as a path's would be and
// goes into the footer and the file names). Bytes above MAX_BYTES_CORRIDA are refused unread.
SEvento Carregar_Evento(std::string_view bytes, std::u16string_view nome_arquivo);

// The same for `tamanho` bytes a front end holds elsewhere (the web page's): `ler` gives them, and
// is called only when a file of that size is read at all, so that one refused for it is never copied.
SEvento Carregar_Evento(std::size_t tamanho, const std::function<std::string_view()>& ler,
                        std::u16string_view nome_arquivo);

// From the race file at the path, read once (only a name ending in ".ini" is opened). A file that
// cannot be read is refused by its path, which says why (missing, a folder, too large...).
SEvento Carregar_Evento(std::u16string_view caminho);
