// The data side of loading a race file: reset, read, organise the phases, record the path.
#pragma once

#include "race/modelo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* MSG_ARQUIVO_INVALIDO = "Arquivo Inválido!!!";

// Puts every member of the model back to its reset value.
void Limpar_Dados(SModelo& modelo);

struct SCarga {
    enum class Estado { Carregado, Invalido, Erro_Conversao };
    Estado estado = Estado::Invalido;
    std::string erro; // UTF-8 text of the refusal: MSG_ARQUIVO_INVALIDO or the conversion message
    std::vector<std::string> avisos;      // phase messages (UTF-8), one box each, in race order
    std::vector<int32_t> corridas_avisos; // the race (index) of each phase message
    // Why, for the exporter's second line after erro ("<path>: <motivo>"); the boxes show erro only.
    std::string motivo;
};

// The window builds the view buttons and shows the first view after a Carregado outcome.
SCarga Carregar_Corrida(SModelo& modelo, std::u16string_view caminho);

// The same load from the bytes of a race file already in memory, named as the file would be: the
// name is checked like a path's and goes into the footer and the page file names.
SCarga Carregar_Corrida_Bytes(SModelo& modelo, std::string_view bytes, std::u16string_view nome_arquivo);

// The bytes read from the file at `caminho` when there are some; otherwise the file is refused by
// its path, which says why (missing, a folder, too large...).
SCarga Carregar_Corrida_Lida(SModelo& modelo, const std::optional<std::string>& bytes,
                             std::u16string_view caminho);

// What Carregar_Corrida_Bytes says of more than MAX_BYTES_CORRIDA bytes, for a front end that holds
// such bytes elsewhere and leaves them uncopied.
SCarga Carregar_Corrida_Grande(SModelo& modelo, std::u16string_view nome_arquivo);
