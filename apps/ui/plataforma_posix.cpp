/*
 * Answers the window's questions about the user's rights, private folders and local socket peers
 * through POSIX calls.
 */
#include "ui/plataforma.h"

#include "output/pasta_privada.h"

#include <QFile>

#include <filesystem>
#include <system_error>

#include <sys/socket.h>
#include <unistd.h>

bool Executando_Como_Administrador() {
    return geteuid() == 0;
}

bool Pasta_Privada(const QString& pasta) {
    std::error_code erro;
    return !pasta.isEmpty() &&
           Pasta_Privada(std::filesystem::path(QFile::encodeName(pasta).toStdString()), erro);
}

bool Mesmo_Usuario(qintptr descritor) {
#ifdef SO_PEERCRED
    ucred credencial{};
    socklen_t tamanho = sizeof credencial;
    // The kernel recorded the peer's user when the connection was made, so nothing sent over the
    // socket can alter it; a failed query counts as another user.
    if (getsockopt(static_cast<int>(descritor), SOL_SOCKET, SO_PEERCRED, &credencial, &tamanho) != 0) {
        return false;
    }
    return credencial.uid == getuid();
#else
    uid_t usuario = 0;
    gid_t grupo = 0;
    return getpeereid(static_cast<int>(descritor), &usuario, &grupo) == 0 && usuario == getuid();
#endif
}
