/*
 * Answers the program's questions about its own process and user from POSIX calls and /proc; the
 * functions share no state and can be called in any order.
 */
#include "ui/plataforma.h"

#include "output/pasta_privada.h"

#include <QFile>

#include <filesystem>
#include <system_error>

#include <sys/socket.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

bool Executando_Como_Administrador() {
    return geteuid() == 0;
}

bool Pasta_Privada(const QString& pasta) {
    std::error_code erro;
    // The reason in `erro` is dropped: callers learn only yes or no, and an empty path is a no.
    return !pasta.isEmpty() &&
           Pasta_Privada(std::filesystem::path(QFile::encodeName(pasta).toStdString()), erro);
}

bool Mesmo_Usuario(qintptr descritor) {
#ifdef SO_PEERCRED
    ucred credencial{};
    socklen_t tamanho = sizeof credencial;
    // A failed query counts as another user.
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

qint64 Id_Processo() {
    return getpid();
}

double Ms_Desde_O_Inicio() {
    // The kernel's start time of the process, in clock ticks since boot (field 22 of stat).
    QFile estado(QStringLiteral("/proc/self/stat"));
    if (!estado.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray linha = estado.readAll();
    // The command name may itself hold spaces or ")", so the split starts after the last ")":
    // index 0 is then field 3, and field 22 is index 19.
    const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
    const double inicio = campos.value(19).toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec agora{};
    // Counts time spent suspended, as the start time does.
    clock_gettime(CLOCK_BOOTTIME, &agora);
    return (static_cast<double>(agora.tv_sec) + static_cast<double>(agora.tv_nsec) / 1e9 - inicio) * 1000.0;
}
