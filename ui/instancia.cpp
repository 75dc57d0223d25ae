#include "ui/instancia.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int LIMITE_MS = 2000;

// The other end is a process of the same user: a socket someone else planted under our name is not
// told which file we open.
bool Mesmo_Usuario([[maybe_unused]] const QLocalSocket& soquete) {
#ifdef SO_PEERCRED
    ucred credencial{};
    socklen_t tamanho = sizeof credencial;
    if (getsockopt(static_cast<int>(soquete.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credencial,
                   &tamanho) != 0) {
        return false;
    }
    return credencial.uid == getuid();
#else
    return true;
#endif
}

} // namespace

Instancia_Unica::Instancia_Unica(QObject* pai) : QObject(pai), Servidor(new QLocalServer(this)) {
    connect(Servidor, &QLocalServer::newConnection, this, &Instancia_Unica::Atender);
}

QString Instancia_Unica::Nome() {
    const QString privada = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo pasta(privada);
    if (!privada.isEmpty() && pasta.isDir() && pasta.ownerId() == getuid()) {
        return QDir(privada).filePath(QStringLiteral("Lap_Warden"));
    }
    return QStringLiteral("Lap_Warden-%1").arg(getuid());
}

bool Instancia_Unica::Entregar(const QString& argumento) {
    QLocalSocket soquete;
    soquete.connectToServer(Nome());
    if (!soquete.waitForConnected(LIMITE_MS) || !Mesmo_Usuario(soquete)) {
        return false;
    }
    QString caminho = argumento;
    if (!caminho.isEmpty()) {
        caminho = QFileInfo(caminho).absoluteFilePath();
    }
    soquete.write(caminho.toUtf8() + '\n');
    soquete.waitForBytesWritten(LIMITE_MS);
    // The running one closes the connection once it has read the line.
    if (soquete.state() == QLocalSocket::ConnectedState) {
        soquete.waitForDisconnected(LIMITE_MS);
    }
    return true;
}

bool Instancia_Unica::Escutar() {
    Servidor->setSocketOptions(QLocalServer::UserAccessOption);
    if (Servidor->listen(Nome())) {
        return true;
    }
    // A socket left behind by an instance that ended without closing it.
    QLocalServer::removeServer(Nome());
    return Servidor->listen(Nome());
}

void Instancia_Unica::Atender() {
    while (QLocalSocket* soquete = Servidor->nextPendingConnection()) {
        connect(soquete, &QLocalSocket::disconnected, soquete, &QObject::deleteLater);
        auto ler = [this, soquete] {
            if (!soquete->canReadLine()) {
                return;
            }
            const QString argumento = QString::fromUtf8(soquete->readLine()).chopped(1);
            soquete->disconnectFromServer();
            emit Chamada(argumento);
        };
        connect(soquete, &QLocalSocket::readyRead, this, ler);
        ler();
    }
}
