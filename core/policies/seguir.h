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

// A version with fewer races or fewer heats than the one on display is a file caught half-written,
// or the timer starting a new event: it replaces the one on display only once it has stayed the
// same this long, so that a cut file never takes the pages of the whole one away.
inline constexpr std::chrono::seconds ESPERA_VERSAO_MENOR{10};

// How much of an event a version holds: its races, and the lanes driven in them (one per pilot and
// lane of each heat), which only grow while an event is run.
struct STamanho_Evento {
    std::size_t corridas = 0;
    std::size_t baterias = 0;
};
STamanho_Evento Tamanho_Evento(const SModelo& modelo);

// What a follower has shown of its file.
struct SArquivo_Seguido {
    std::optional<std::string> exibida;  // the bytes of the version on display; none before the first
    std::optional<std::string> recusada; // the last version refused since, told once
    std::set<std::string> avisos;        // phase messages already shown
    STamanho_Evento tamanho;             // of the version on display
    std::optional<std::string> menor;    // a smaller version held back, and since when it is the same
    std::chrono::steady_clock::time_point menor_desde{};
};

// What a follower records of the version it loaded itself (the one the user opened).
SArquivo_Seguido Seguido_Desde(std::string bytes, const SModelo& modelo,
                               const std::vector<std::string>& avisos);

struct SVersao_Seguida {
    enum class Acao { Ignorar, Aguardar, Substituir };
    Acao acao = Acao::Ignorar;
    std::string recusa; // Ignorar: why this new version was refused; empty when it is no news
    std::string motivo; // Ignorar: the reason below it (SCarga::motivo), when there is one
    std::chrono::steady_clock::time_point prazo{}; // Aguardar: when to ask again with the same bytes
    SModelo modelo;                                // Substituir: the new version, loaded
    std::vector<std::string> avisos;      // Substituir: its phase messages not yet shown, in race order
    std::vector<int32_t> corridas_avisos; // the race (index) of each of those messages
};

// Answers for the bytes now in the file (a file that cannot be read counts as no bytes) at the time
// `agora`, and records the answer in `seguido`: the same bytes as on display or as last refused are
// ignored quietly; a version that does not load is ignored with its refusal; a smaller one
// (Tamanho_Evento) waits until it has been the same for ESPERA_VERSAO_MENOR; any other replaces the
// one on display.
SVersao_Seguida Seguir_Versao(SArquivo_Seguido& seguido, std::string_view bytes,
                              std::u16string_view nome_arquivo,
                              std::chrono::steady_clock::time_point agora = std::chrono::steady_clock::now());

// The line a follower shows for a smaller version held back.
std::string Aviso_Versao_Menor();
