/*
 * Appends an entry to the file named by an environment variable; true tells the caller to skip the
 * real action.
 */
#include "windows/sistema.h"

#include "output/programa.h"
#include "race/texto.h"

#include <fstream>

bool Registrar(const std::string& linha) {
    const std::string registro = Variavel_Ambiente(VARIAVEL_LANCADOR_REGISTRO);
    if (registro.empty()) {
        return false;
    }
    std::ofstream(Caminho_De(De_Utf8(registro)), std::ios::binary | std::ios::app) << linha << "\n";
    return true;
}
