/*
 * System codes are errno values on POSIX, so the errno table classes them.
 */
#include "output/motivo.h"

#include <cstring>

Falha_Comum Falha_Do_Sistema(int codigo) {
    return Falha_Do_Errno(codigo);
}

std::string Texto_Do_Sistema(int codigo) {
    return std::strerror(codigo);
}
