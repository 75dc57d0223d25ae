#include "windows/sistema.h"

#include "output/motivo.h"
#include "race/texto.h"
#include "windows/lancamento.h"

#include <chrono>
#include <system_error>

#ifndef NOMINMAX
#define NOMINMAX
#endif
// winsock2.h before windows.h, which would bring the old winsock.h.
#include <winsock2.h>

#include <windows.h>

namespace {

// How long the server may take to start listening (reading the race file first).
constexpr std::chrono::seconds LIMITE_INICIO{60};

// True when something accepts a connection on 127.0.0.1:porta.
bool Aceita(int porta) {
    const SOCKET tomada = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (tomada == INVALID_SOCKET) {
        return false;
    }
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_port = htons(static_cast<u_short>(porta));
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool aceitou = connect(tomada, reinterpret_cast<const sockaddr*>(&endereco), sizeof(endereco)) == 0;
    closesocket(tomada);
    return aceitou;
}

} // namespace

std::string Iniciar_Servidor(const std::vector<std::u16string>& argumentos, int porta) {
    const std::u16string linha = Linha_De_Comando(argumentos);
    if (Registrar("programa\t" + Para_Utf8(linha))) {
        return {};
    }
    const std::u16string& programa = argumentos.front();
    std::wstring mutavel(linha.begin(), linha.end());
    const std::wstring caminho(programa.begin(), programa.end());
    STARTUPINFOW inicio{};
    inicio.cb = sizeof(inicio);
    PROCESS_INFORMATION processo{};
    // A console of its own: the addresses and the QR code to show, and closing it stops serving.
    if (!CreateProcessW(caminho.c_str(), mutavel.data(), nullptr, nullptr, FALSE,
                        CREATE_NEW_CONSOLE | CREATE_UNICODE_ENVIRONMENT, nullptr, nullptr, &inicio,
                        &processo)) {
        const std::error_code erro(static_cast<int>(GetLastError()), std::system_category());
        return "Não foi possível iniciar " + Para_Utf8(programa) + ": " + Motivo_Do_Sistema(erro);
    }
    CloseHandle(processo.hThread);
    WSADATA dados;
    const bool rede = WSAStartup(MAKEWORD(2, 2), &dados) == 0;
    const auto limite = std::chrono::steady_clock::now() + LIMITE_INICIO;
    std::string falha;
    for (;;) {
        if (rede && Aceita(porta)) {
            break;
        }
        // Waiting on the process is the pause between two tries, and ends it when the server stops.
        if (WaitForSingleObject(processo.hProcess, 200) == WAIT_OBJECT_0) {
            DWORD codigo = 0;
            GetExitCodeProcess(processo.hProcess, &codigo);
            falha = "O servidor de resultados terminou antes de começar a transmitir (código " +
                    std::to_string(codigo) + "). Confira se outro programa já usa a porta " +
                    std::to_string(porta) + " e se o arquivo da corrida está num lugar que possa ser lido.";
            break;
        }
        if (std::chrono::steady_clock::now() > limite) {
            falha = "O servidor de resultados não respondeu em 127.0.0.1:" + std::to_string(porta) + " em " +
                    std::to_string(LIMITE_INICIO.count()) + " s; feche a janela dele e tente de novo.";
            break;
        }
    }
    if (rede) {
        WSACleanup();
    }
    CloseHandle(processo.hProcess);
    return falha;
}
