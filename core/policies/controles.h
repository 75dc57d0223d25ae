// Which of the window's controls answer, as a function of what is loaded and of the check boxes.
// The Qt window and the web page only copy the answer onto their widgets.
#pragma once

#include "report/opcoes.h"

struct SEstado_Controles {
    bool carregada = false;     // an event is loaded
    bool em_campeonato = false; // the championship page is on display instead of the event's
    bool sem_tomada = false;    // the event has no lane-change column
    SOpcoes opcoes;             // the check boxes as they are ticked now
};

struct SControles {
    bool navegador = false;  // "Ver no Navegador" (the web page: "Baixar Página")
    bool imagem = false;     // "Gravar Imagem"
    bool transmitir = false; // "Transmitir na rede": a race file to serve (while serving, it stops it)
    SOpcoes opcoes{false, false, false, false, false, false, false, false}; // each box: enabled or not
};

SControles Controles_Habilitados(const SEstado_Controles& estado);
