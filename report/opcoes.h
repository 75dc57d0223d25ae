// The display options of a main report page: the states of the window's eight check boxes.
#pragma once

struct SOpcoes {
    bool Volta = true;             // "Voltas"
    bool Voltas_por_Fenda = false; // "Voltas por Fenda"
    bool Melhor = true;            // "Melhores (Tempo)"
    bool Media = false;            // "Médias (Tempo)"
    bool Tomada = true;            // "Tomada"
    bool Time_Penalti = false;     // "Time Penalty"
    bool Correcao = false;         // "Correção"
    bool Progressao = true;        // "Progressão"
};
