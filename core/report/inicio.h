// The start page: what the window and the web page show while no race is open, so that a first-time
// user knows what to do. One text for both.
#pragma once

inline constexpr const char* MSG_INICIO_TITULO = "Nenhuma corrida aberta";
inline constexpr const char* MSG_INICIO_TEXTO =
    "Clique em \"Abrir Corrida\" e escolha o arquivo .ini que o LapWarden gravou, ou solte-o aqui. "
    "Cada visão do evento ganha um botão à esquerda, e a página dela aparece neste lugar.";
inline constexpr const char* MSG_INICIO_EXEMPLO_TEXTO =
    "Ainda sem arquivo? Abra o evento de exemplo: uma etapa com tomada de tempo, duas semifinais e "
    "uma final.";
inline constexpr const char* MSG_INICIO_ABRIR = "Abrir Corrida";
inline constexpr const char* MSG_INICIO_EXEMPLO = "Abrir o exemplo";
