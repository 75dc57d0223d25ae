// Following a race file while the lap-timing program writes it: when a new version replaces the one
// on display. The window and the exporter's `acompanhar` ask the same question of every change.
#pragma once

#include "race/modelo.h"

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A save may come in several steps: a change is looked at once the file has been quiet this long.
// Long enough for the lap-timing program's key-by-key saves, short enough to feel live.
inline constexpr std::chrono::milliseconds SOSSEGO_ARQUIVO{250};

// What a follower has shown of its file.
struct SArquivo_Seguido {
    std::optional<std::string> exibida;  // the bytes of the version on display; none before the first
    std::optional<std::string> recusada; // the last version refused since, told once
    std::set<std::string> avisos;        // phase messages already shown
};

struct SVersao_Seguida {
    enum class Acao { Ignorar, Substituir };
    Acao acao = Acao::Ignorar;
    std::string recusa;              // Ignorar: why this new version was refused; empty when it is no news
    std::string motivo;              // Ignorar: the reason below it (SCarga::motivo), when there is one
    SModelo modelo;                  // Substituir: the new version, loaded
    std::vector<std::string> avisos; // Substituir: its phase messages not yet shown, in race order
    std::vector<int32_t> corridas_avisos; // the race (index) of each of those messages
};

// Answers for the bytes now in the file (a file that cannot be read counts as no bytes) and records
// the answer in `seguido`: the same bytes as on display or as last refused are ignored quietly; a
// version that does not load is ignored with its refusal; any other replaces the one on display.
SVersao_Seguida Seguir_Versao(SArquivo_Seguido& seguido, std::string_view bytes,
                              std::u16string_view nome_arquivo);
