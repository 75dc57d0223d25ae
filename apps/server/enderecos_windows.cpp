/*
 * Asks GetAdaptersAddresses for the IPv4 adapters and walks two nested linked lists, the adapters
 * and their unicast addresses. Both lists live inside the one byte buffer, so it must stay
 * untouched until the walk ends.
 */
#include "server/enderecos.h"

// winsock2.h before anything that brings windows.h in.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <iphlpapi.h>

std::vector<std::string> Enderecos_Locais() {
    std::vector<std::string> enderecos;
    ULONG tamanho = 16 * 1024;
    std::vector<unsigned char> espaco;
    ULONG resultado = ERROR_BUFFER_OVERFLOW;
    // Starting at ERROR_BUFFER_OVERFLOW lets the first pass run. If 16 KiB is too little, the call
    // writes the size it needs into tamanho and the next pass resizes to it, three passes at most.
    for (int vez = 0; vez < 3 && resultado == ERROR_BUFFER_OVERFLOW; ++vez) {
        espaco.resize(tamanho);
        resultado = GetAdaptersAddresses(
            AF_INET, GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER, nullptr,
            reinterpret_cast<IP_ADAPTER_ADDRESSES*>(espaco.data()), &tamanho);
    }
    if (resultado != NO_ERROR) {
        return enderecos;
    }
    for (auto* a = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(espaco.data()); a != nullptr; a = a->Next) {
        if (a->OperStatus != IfOperStatusUp || a->IfType == IF_TYPE_SOFTWARE_LOOPBACK) {
            continue;
        }
        for (auto* u = a->FirstUnicastAddress; u != nullptr; u = u->Next) {
            char texto[INET_ADDRSTRLEN] = {};
            const auto* ip = reinterpret_cast<const sockaddr_in*>(u->Address.lpSockaddr);
            if (inet_ntop(AF_INET, &ip->sin_addr, texto, sizeof texto) != nullptr) {
                enderecos.emplace_back(texto);
            }
        }
    }
    return enderecos;
}
