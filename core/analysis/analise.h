// The event's figures beyond the classification: whether a lane is faster once each driver is taken
// out (least squares of each stint's mean lap on the pilot-in-race and the lane), whether the lanes
// kept their speed from race to race, the best laps ranked within each pilot's race, each pilot's
// best lap and regularity, and the timer's stints that do not add up, which are left out of every
// figure. Figures in seconds; absent ones are empty optionals.
#pragma once

#include "race/modelo.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

enum class Veredito { Mais_Rapida, Mais_Lenta, Nao_Se_Distingue };
// Why a stint is flagged for a check of the timer.
enum class Motivo_Conferencia { Sem_Voltas, Media_Menor_Que_Melhor, Volta_Curta, Media_Lenta };

// The words of the JSON and the page, UTF-8: "mais rápida", "media_lenta"...
std::string_view Texto_Veredito(Veredito veredito);
std::string_view Codigo_Motivo(Motivo_Conferencia motivo);

// The p below which a difference is reported.
inline constexpr double NIVEL_TESTE = 0.10;

struct SVolta_Da_Fenda {
    uint32_t Tempo = 0; // ten-thousandths
    int32_t Piloto = 0;
    int32_t Corrida = 0; // race index
};

struct SFenda_Analise {
    int Fenda = 0;                                 // 1..L
    std::optional<double> Efeito;                  // seconds a lap against the average lane
    std::optional<double> Ep;                      // standard error of Efeito
    std::optional<std::pair<double, double>> Ic90; // 90% interval of Efeito
    std::optional<double> P_Ajustado;              // two-sided, Holm-adjusted over the lanes
    std::optional<Veredito> Resultado;             // empty without a test
    std::optional<double> Voltas_Por_Estinte;      // mean laps over the lane's stints used
    std::optional<SVolta_Da_Fenda> Melhor_Volta;   // the lane's best lap of the event, stints used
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
};

struct SConferencia {
    int32_t Corrida = 0; // race index
    int32_t Piloto = 0;
    int Fenda = 0;
    Motivo_Conferencia Razao = Motivo_Conferencia::Sem_Voltas;
    std::optional<double> Valor;      // seconds
    std::optional<double> Referencia; // seconds
};

// A stint left out of the figures, with the first reason it was flagged for.
struct SExcluido {
    int32_t Corrida = 0; // race index
    int32_t Piloto = 0;
    int Fenda = 0;
    Motivo_Conferencia Razao = Motivo_Conferencia::Media_Menor_Que_Melhor;
};

// The lanes' effects within one race (the same coding as the event's), when they changed.
struct SEfeitos_Da_Corrida {
    int32_t Corrida = 0;                       // race index
    std::vector<std::optional<double>> Efeito; // lane 1 first; empty where the race cannot tell
};

// Race x lane: did a lane's speed change between races?
struct SInteracao {
    std::optional<double> F;
    std::optional<std::array<int64_t, 2>> Gl; // the cells' own, the larger model's residual
    std::optional<double> P;
    std::optional<bool> Usada;                    // p below NIVEL_TESTE: the lane test is judged against it
    std::vector<SEfeitos_Da_Corrida> Por_Corrida; // filled only when used
};

// Friedman's test on the best laps of the pilots' races with every lane used.
struct SFriedman {
    int64_t Conjuntos = 0;
    std::optional<double> Q;
    std::optional<int64_t> Gl;
    std::optional<double> P;
    std::vector<double> Postos; // each lane's mean rank (1: the fastest), lane 1 first; empty: none
};

struct SAnalise {
    int Fendas = 0;         // L
    int64_t Usados = 0;     // n: stints in the lane test
    int64_t Conjuntos = 0;  // K: (race, pilot) sets with two stints used or more
    bool Testado = false;   // the lane test exists (its degrees of freedom both at least 1)
    bool Conectado = false; // the lanes can be told apart: each lane's figures exist
    std::optional<double> F;
    std::optional<std::array<int64_t, 2>> Gl; // degrees of freedom
    std::optional<double> P;
    std::optional<bool> Diferem;
    std::optional<double> Meia_Largura_Maxima; // the widest 90% half-width of the lanes
    SInteracao Interacao;
    SFriedman Friedman;
    std::vector<SFenda_Analise> Por_Fenda;
    std::vector<SPiloto_Analise> Pilotos; // pilots with data, by number
    std::vector<SConferencia> Conferir;   // race, pilot, lane order
    std::vector<SExcluido> Excluidos;     // in the order of Conferir
};

SAnalise Analisar(const SModelo& modelo);

// A stint (one pilot on lane i, 0 first, in one race) with laps and times that can be counted.
bool Trecho_Valido(const SDados& d, int i);
