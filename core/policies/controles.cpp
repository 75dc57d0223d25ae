#include "policies/controles.h"

SControles Controles_Habilitados(const SEstado_Controles& estado) {
    SControles c;
    c.navegador = estado.carregada || estado.em_campeonato;
    c.imagem = c.navegador;
    c.transmitir = estado.carregada;
    // The options shape the event pages only; the lane-change, penalty and correction columns belong
    // to the lap map, so they need one of its boxes.
    const bool pagina_evento = estado.carregada && !estado.em_campeonato;
    const SOpcoes& o = estado.opcoes;
    const bool algum_mapa = o.Volta || o.Melhor || o.Media;
    c.opcoes.Volta = pagina_evento;
    c.opcoes.Melhor = pagina_evento;
    c.opcoes.Media = pagina_evento;
    c.opcoes.Progressao = pagina_evento;
    c.opcoes.Voltas_por_Fenda = pagina_evento && o.Volta;
    c.opcoes.Tomada = pagina_evento && algum_mapa && !estado.sem_tomada;
    c.opcoes.Time_Penalti = pagina_evento && algum_mapa;
    c.opcoes.Correcao = pagina_evento && algum_mapa;
    return c;
}
