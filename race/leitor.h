// The race-file reader: fills the model from one LapWarden INI file.
#pragma once

#include "race/modelo.h"

#include <string>
#include <string_view>

enum class Leitura {
    Valida,
    Invalida,       // the file breaks the format, or cannot be read at all
    Erro_Conversao, // a means value is not a number; the message names it
};

struct SLeitura {
    Leitura estado = Leitura::Invalida;
    std::string mensagem; // UTF-8; set for Erro_Conversao only
};

// Expects a model just reset by Limpar_Dados. On failure the model keeps what was read before it.
SLeitura Ler_Corrida(SModelo& modelo, std::u16string_view caminho);
