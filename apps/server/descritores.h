// How many connections the system lets the server hold open at once.
#pragma once

#include <cstddef>

// Raises this process's limit of open files towards `desejadas` + a margin where the system has
// such a limit (as far as its hard limit allows) and gives the number of connections that fit.
std::size_t Preparar_Conexoes(std::size_t desejadas);
