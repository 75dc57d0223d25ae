// The addresses a phone on the local network can reach this computer at.
#pragma once

#include <string>
#include <vector>

// The IPv4 address of each network interface that is up and linked, loopback left out, in the
// system's order.
std::vector<std::string> Enderecos_Locais();
