// Small events written as race files, for seasons worked out by hand: each race is one heat with one
// pilot per lane, so its order is its lap count (pilot number among equal counts).
#pragma once

#include "race/carga.h"
#include "race/texto.h"
#include "tests/pasta_teste.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct SVoltas {
    std::string piloto; // UTF-8
    int voltas = 0;
    uint32_t melhor = 0; // 0: no time
    uint32_t media = 0;  // 0: no time
};

struct SCorrida_Teste {
    std::string nome;
    std::vector<SVoltas> pilotos; // lane 1 first
};

struct SEtapa_Teste {
    std::string evento = "Etapa";
    std::string data = "01/01/2027";
    std::vector<SCorrida_Teste> corridas;
    std::set<std::string> sem_cadastro = {}; // racing pilots left out of [pilots]
    std::vector<std::string> inscritos = {}; // pilots in [pilots] who race nowhere
};

// The file's text; pilot numbers follow the order in which the pilots first appear.
inline std::string Ini_Etapa(const SEtapa_Teste& etapa) {
    std::map<std::string, int> numeros;
    std::vector<std::string> ordem;
    for (const SCorrida_Teste& corrida : etapa.corridas) {
        for (const SVoltas& v : corrida.pilotos) {
            if (numeros.emplace(v.piloto, static_cast<int>(numeros.size()) + 1).second) {
                ordem.push_back(v.piloto);
            }
        }
    }
    for (const std::string& piloto : etapa.inscritos) {
        if (numeros.emplace(piloto, static_cast<int>(numeros.size()) + 1).second) {
            ordem.push_back(piloto);
        }
    }
    std::string ini = "[config]\r\nname=" + etapa.evento + "\r\ndate=" + etapa.data + "\r\n[races]\r\n";
    for (std::size_t r = 0; r < etapa.corridas.size(); ++r) {
        ini += std::to_string(r + 1) + "=" + etapa.corridas[r].nome + "\r\n";
    }
    ini += "[pilots]\r\n";
    for (const std::string& piloto : ordem) {
        if (!etapa.sem_cadastro.count(piloto)) {
            ini += std::to_string(numeros.at(piloto)) + "=" + piloto + "\r\n";
        }
    }
    for (std::size_t r = 0; r < etapa.corridas.size(); ++r) {
        ini += "[race_" + std::to_string(r + 1) + "_1]\r\n";
        const auto& pilotos = etapa.corridas[r].pilotos;
        for (std::size_t f = 0; f < pilotos.size(); ++f) {
            const std::string fenda = "slot_" + std::to_string(f + 1);
            ini += fenda + "_pilot_number=" + std::to_string(numeros.at(pilotos[f].piloto)) + "\r\n";
            ini += fenda + "_laps=" + std::to_string(pilotos[f].voltas) + "\r\n";
            ini += fenda + "_best=" + std::to_string(pilotos[f].melhor) + "\r\n";
            ini += fenda + "_mean=" + std::to_string(pilotos[f].media) + "\r\n" + fenda + "_penaltys=0\r\n";
        }
    }
    return ini;
}

// Writes the stages as e1.ini, e2.ini ... and loads them as the window does.
inline std::vector<SModelo> Carregar_Temporada(const Pasta_Teste& pasta,
                                               const std::vector<SEtapa_Teste>& etapas) {
    std::vector<SModelo> modelos(etapas.size());
    for (std::size_t s = 0; s < etapas.size(); ++s) {
        const auto arquivo = pasta.Gravar("e" + std::to_string(s + 1) + ".ini", Ini_Etapa(etapas[s]));
        const SCarga carga = Carregar_Corrida(modelos[s], Texto_De(arquivo));
        if (carga.estado != SCarga::Estado::Carregado) {
            modelos.clear();
            break;
        }
    }
    return modelos;
}
