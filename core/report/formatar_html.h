// Tag routines and page pieces shared by every page writer.
#pragma once

#include "report/pagina.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view Fonte_Html = "verdana";
inline constexpr std::string_view Cor_Fundo_Tomada = "#F5F5F5";
inline constexpr std::string_view Cor_Grade_Grafico = "#E0E0E0";
inline constexpr std::string_view Cor_Fundo_Grafico = "#C0C0C0";

// Opening line of the full-width report tables.
inline constexpr std::string_view Linha_Tabela =
    "<table border=\"1\" width=\"100%\" bordercolor=\"#000000\" cellspacing=\"0\">\n";

// Entries 0-7 belong to lanes 1-8; 8-15 are the light colours of the chart.
extern const std::string_view Cor_Fundo[16];
extern const std::string_view Cor_Texto[16];
extern const std::string_view Nome_Fenda[8];

// Lane name of a lane number 1-8; empty outside that range.
std::string_view Nome_Da_Fenda(int fenda);

// Alignment codes of the cell routines.
enum Alinhamento : int { ALINHA_NADA = 0, ALINHA_ESQUERDA = 1, ALINHA_CENTRO = 2, ALINHA_DIREITA = 3 };

// Sizes: 0 not given, N written as N, -N written as N%. An empty optional is an absent text.
using Texto_Opcional = std::optional<std::string_view>;

std::string Abrir_Celula(int alinhamento, int largura, int altura, Texto_Opcional cor = {},
                         Texto_Opcional fundo = {}, Texto_Opcional extra = {});
std::string Abrir_Celula_Atributos(int alinhamento, int largura, int altura, Texto_Opcional cor = {},
                                   Texto_Opcional fundo = {});
std::string Fechar_Celula(bool quebra);
std::string Abrir_Fonte(int8_t tamanho, Texto_Opcional face = {}, Texto_Opcional cor = {});
std::string Fechar_Fonte(bool quebra);
std::string Abrir_Paragrafo(Texto_Opcional cor, uint8_t tamanho);
std::string Fechar_Paragrafo(bool quebra);

struct SModelo;

void Abrir_Pagina(Pagina& pagina, bool para_navegador);
void Estilo_Celulas(Pagina& pagina);
void Fonte_Pagina(Pagina& pagina);
void Abrir_Secao(Pagina& pagina, bool para_navegador);
// A title row spanning the table: its opening up to where the bold text starts, and its closing.
void Abrir_Linha_Titulo(Pagina& pagina, int colunas);
void Fechar_Linha_Titulo(Pagina& pagina);
// The title row's opening up to the view word, shared with the chart's own title.
void Inicio_Titulo(Pagina& pagina, const SModelo& modelo, int colunas, int32_t visao);
void Linha_Titulo(Pagina& pagina, const SModelo& modelo, int colunas, int32_t visao);
void Fechar_Secao(Pagina& pagina, bool para_navegador);
void Fechar_Pagina(Pagina& pagina);
