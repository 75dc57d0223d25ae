// The event's figures beyond the classification: whether a lane is faster once each driver is taken
// out (a two-way layout, pilot-in-race by lane), each pilot's best lap and regularity, and the
// timer's stints that do not add up. Figures in seconds; absent ones are empty optionals.
#pragma once

#include "race/modelo.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

enum class Veredito { Mais_Rapida, Mais_Lenta, Na_Media, Sem_Diferenca };
// Why a stint is flagged for a check of the timer.
enum class Motivo_Conferencia { Sem_Voltas, Media_Menor_Que_Melhor, Volta_Curta, Media_Lenta };

// The words of the JSON and the page, UTF-8: "mais rápida", "media_lenta"...
std::string_view Texto_Veredito(Veredito veredito);
std::string_view Codigo_Motivo(Motivo_Conferencia motivo);

// The p below which the lanes are said to differ.
inline constexpr double NIVEL_TESTE = 0.10;

struct SVolta_Da_Fenda {
    uint32_t Tempo = 0; // ten-thousandths
    int32_t Piloto = 0;
    int32_t Corrida = 0; // race index
};

struct SFenda_Analise {
    int Fenda = 0;                                 // 1..L
    std::optional<double> Efeito;                  // seconds a lap against the average lane
    std::optional<std::pair<double, double>> Ic90; // 90% interval of Efeito
    std::optional<Veredito> Resultado;             // empty without a test
    std::optional<double> Voltas_Por_Bateria;      // mean laps a stint over the blocks
    std::optional<SVolta_Da_Fenda> Melhor_Volta;   // the lane's best valid lap of the event
};

struct SVolta_Do_Piloto {
    uint32_t Tempo = 0;  // ten-thousandths
    int32_t Corrida = 0; // race index
    int Fenda = 0;
};

struct SPiloto_Analise {
    int32_t Numero = 0;
    std::optional<SVolta_Do_Piloto> Melhor_Volta;
    std::optional<double> Regularidade; // 100 x best lap / lap-weighted mean lap
    std::optional<int> Fenda_Forte;     // lowest average residual over the pilot's blocks
    std::optional<int> Fenda_Fraca;     // highest
};

struct SConferencia {
    int32_t Corrida = 0; // race index
    int32_t Piloto = 0;
    int Fenda = 0;
    Motivo_Conferencia Razao = Motivo_Conferencia::Sem_Voltas;
    std::optional<double> Valor;      // seconds
    std::optional<double> Referencia; // seconds
};

struct SAnalise {
    int Fendas = 0;       // L
    int64_t Blocos = 0;   // B: (race, pilot) pairs with a valid stint on every lane
    bool Testado = false; // L >= 2 and B >= 2
    std::optional<double> F;
    std::optional<std::array<int64_t, 2>> Gl; // degrees of freedom
    std::optional<double> P;
    std::optional<bool> Diferem;
    std::vector<SFenda_Analise> Por_Fenda;
    std::vector<SPiloto_Analise> Pilotos; // pilots with data, by number
    std::vector<SConferencia> Conferir;   // race, pilot, lane order
};

SAnalise Analisar(const SModelo& modelo);

// A stint (one pilot on lane i, 0 first, in one race) with laps and times that can be counted.
bool Trecho_Valido(const SDados& d, int i);
