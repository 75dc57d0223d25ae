// The race-file reader: fills the model from one LapWarden INI file.
#pragma once

#include "race/modelo.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Leitura {
    Valida,
    Invalida,       // the file breaks the format, or cannot be read at all
    Erro_Conversao, // a means value is not a number; the message names it
};

// Why a file is invalid, in the order the checks are made.
enum class Motivo_Invalido { Nao_Encontrado, Pasta, Extensao, Grande, Conteudo };

struct SLeitura {
    Leitura estado = Leitura::Invalida;
    std::string mensagem; // UTF-8; set for Erro_Conversao only
    std::string secao;    // UTF-8; the section being read, set for Erro_Conversao only
    Motivo_Invalido motivo = Motivo_Invalido::Conteudo; // for Invalida only
};

// Race numbers the model takes: a [races] line outside 1 to this is ignored, so that no race
// index can make the phase vectors or the views grow without bound.
inline constexpr int32_t MAX_NUMERO_CORRIDA = 65535;

// A race file larger than this is refused unread: real events are a few hundred kilobytes.
inline constexpr std::size_t MAX_BYTES_CORRIDA = 256u << 20;

// Expects a model just reset by Limpar_Dados. On failure the model keeps what was read before it.
// A path that does not exist, then a folder, then a name without ".ini", then a file above
// MAX_BYTES_CORRIDA are refused first.
SLeitura Ler_Corrida(SModelo& modelo, std::u16string_view caminho);

// The same steps on the bytes of a race file already in memory (the extension is not checked).
SLeitura Ler_Corrida_Bytes(SModelo& modelo, std::string_view bytes);

// The whole file, when it is a regular file of at most MAX_BYTES_CORRIDA bytes that can be read;
// nothing otherwise. A folder or a pipe is never opened, so the read cannot block.
std::optional<std::string> Ler_Arquivo_Corrida(std::u16string_view caminho);

// True when the path's file name ends in ".ini", in any letter case.
bool Extensao_Ini(std::u16string_view caminho);
