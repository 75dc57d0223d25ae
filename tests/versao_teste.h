// A race file as it stands while the event runs, for the tests that follow a file from version to
// version.
#pragma once

#include "tools/simulador.h"

#include <string>

// The default event (4 lanes, two semi-finals and a final) of `pilotos` pilots under that name,
// after its first `baterias` heats.
inline std::string Versao(int pilotos, int baterias, const std::string& nome = SParametros_Evento{}.nome) {
    SParametros_Evento p;
    p.pilotos = pilotos;
    p.baterias = baterias;
    p.nome = nome;
    return Simular_Evento(p);
}
