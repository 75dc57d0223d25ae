/*
 * Walks the interface list that getifaddrs allocates and turns the IPv4 addresses that pass the
 * filter into dotted text. A failed call gives an empty result, the same as a computer with no
 * network.
 */
#include "server/enderecos.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

std::vector<std::string> Enderecos_Locais() {
    std::vector<std::string> enderecos;
    ifaddrs* lista = nullptr;
    if (getifaddrs(&lista) != 0) {
        return enderecos;
    }
    for (const ifaddrs* i = lista; i != nullptr; i = i->ifa_next) {
        // Up and with a link: a bridge with nothing on it (docker0) is up but not running.
        const bool ativa = (i->ifa_flags & IFF_UP) != 0 && (i->ifa_flags & IFF_RUNNING) != 0;
        // ifa_addr may be null for an interface without an address, so that test comes before
        // sa_family is read.
        if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET || !ativa ||
            (i->ifa_flags & IFF_LOOPBACK) != 0) {
            continue;
        }
        char texto[INET_ADDRSTRLEN] = {};
        const auto* ip = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        if (inet_ntop(AF_INET, &ip->sin_addr, texto, sizeof texto) != nullptr) {
            enderecos.emplace_back(texto);
        }
    }
    freeifaddrs(lista);
    return enderecos;
}
