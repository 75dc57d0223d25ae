#include "server/descritores.h"

// Windows sockets are not counted against a limit of open files.
std::size_t Preparar_Conexoes(std::size_t desejadas) {
    return desejadas;
}
