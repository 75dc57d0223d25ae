/*
 * Fits the wished number of connections into the limit of open files, raising the soft limit when
 * it is too low. For 1000 it asks for 1064; under a hard limit of 512 it gives 448.
 */
#include "server/descritores.h"

#include <sys/resource.h>

#include <algorithm>

namespace {

// Files the program keeps besides the connections: the race file, its watch, pages, the terminal.
constexpr rlim_t RESERVA = 64;

} // namespace

std::size_t Preparar_Conexoes(std::size_t desejadas) {
    rlimit limite{};
    if (getrlimit(RLIMIT_NOFILE, &limite) != 0) {
        return desejadas;
    }
    const rlim_t pedido = static_cast<rlim_t>(desejadas) + RESERVA;
    if (limite.rlim_cur != RLIM_INFINITY && limite.rlim_cur < pedido) {
        rlimit novo = limite;
        novo.rlim_cur = limite.rlim_max == RLIM_INFINITY ? pedido : std::min(pedido, limite.rlim_max);
        if (setrlimit(RLIMIT_NOFILE, &novo) == 0) {
            limite = novo;
        }
    }
    if (limite.rlim_cur == RLIM_INFINITY) {
        return desejadas;
    }
    // The first test also keeps the unsigned subtraction from wrapping below zero; at least one
    // connection is given.
    return limite.rlim_cur <= RESERVA ? 1 : std::min<std::size_t>(desejadas, limite.rlim_cur - RESERVA);
}
