#include "ui/instancia.h"

#include "output/caminhos.h"
#include "ui/ambiente.h"
#include "ui/plataforma.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <exception>
#include <optional>

namespace {

// The owner's answer to a file, and the start's confirmation: the owner shows the file only once
// the start confirms, so a start that gave up waiting (and shows the file itself) is never doubled.
constexpr char ACEITO[] = "ok\n";

QString Na_Pasta(const QString& pasta, const QString& arquivo) {
    return pasta.isEmpty() ? QString() : QDir(pasta).filePath(arquivo);
}

const QString SOQUETE = QStringLiteral("Lap_Warden");
const QString TRAVA = QStringLiteral("Lap_Warden.lock");

} // namespace

Instancia_Unica::Instancia_Unica(QObject* pai) : QObject(pai), Servidor(new QLocalServer(this)) {}

Instancia_Unica::~Instancia_Unica() {
    // The socket goes before the lock: a start that takes the lock next makes its own socket under
    // the same name, which ours must not remove.
    Servidor->close();
    Trava.reset();
}

QString Instancia_Unica::Pasta() {
    const QString execucao = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(execucao) && Pasta_Privada(execucao)) {
        return QDir::cleanPath(execucao);
    }
    try {
        return Texto_Caminho(Pasta_Temporaria().string());
    } catch (const std::exception&) {
        return {};
    }
}

QString Instancia_Unica::Nome() {
    return Na_Pasta(Pasta(), SOQUETE);
}

Instancia_Unica::Papel Instancia_Unica::Iniciar(const QString& argumento, std::chrono::milliseconds limite) {
    const QDeadlineTimer prazo(limite);
    // Looked up once: the turns below only try the lock and the socket again.
    const QString pasta = Pasta();
    if (pasta.isEmpty()) {
        return Papel::Sozinha;
    }
    Nome_Soquete = Na_Pasta(pasta, SOQUETE);
    Arquivo_Trava = Na_Pasta(pasta, TRAVA);
    const QString caminho = argumento.isEmpty() ? QString() : QFileInfo(argumento).absoluteFilePath();
    const QByteArray linha = caminho.toUtf8() + '\n';
    for (;;) {
        // Tried again on every turn: an owner that ends while we wait leaves the lock to us.
        if (Tomar_Posse()) {
            return Papel::Dona;
        }
        switch (Entregar(linha, prazo)) {
        case Entrega::Feita:
            return Papel::Entregue;
        case Entrega::Sem_Resposta:
            return Papel::Sozinha;
        case Entrega::Sem_Dona:
            break;
        }
        if (prazo.hasExpired()) {
            return Papel::Sozinha;
        }
        // The owner holds the lock but is not listening yet.
        QThread::msleep(50);
    }
}

bool Instancia_Unica::Tomar_Posse() {
    auto trava = std::make_unique<QLockFile>(Arquivo_Trava);
    // A live owner keeps the lock however long it runs; the lock of one that died is taken over.
    trava->setStaleLockTime(0);
    if (!trava->tryLock(0)) {
        return false;
    }
    Trava = std::move(trava);
    // A socket left there belongs to an owner that is gone.
    QLocalServer::removeServer(Nome_Soquete);
    Servidor->setSocketOptions(QLocalServer::UserAccessOption);
    // Should the socket fail, the window still runs; later starts then show their files themselves.
    Servidor->listen(Nome_Soquete);
    return true;
}

Instancia_Unica::Entrega Instancia_Unica::Entregar(const QByteArray& linha, const QDeadlineTimer& prazo) {
    QLocalSocket soquete;
    soquete.connectToServer(Nome_Soquete);
    if (!soquete.waitForConnected(Restante_Ms(prazo))) {
        return Entrega::Sem_Dona;
    }
    // Someone else's socket is not told which file we open.
    if (!Mesmo_Usuario(soquete.socketDescriptor())) {
        return Entrega::Sem_Resposta;
    }
    soquete.write(linha);
    while (!soquete.canReadLine()) {
        if (prazo.hasExpired() || !soquete.waitForReadyRead(Restante_Ms(prazo))) {
            // An owner that closed the connection is ending: the lock may soon be free.
            return soquete.state() == QLocalSocket::ConnectedState ? Entrega::Sem_Resposta
                                                                   : Entrega::Sem_Dona;
        }
    }
    if (soquete.readLine() != ACEITO) {
        return Entrega::Sem_Resposta;
    }
    soquete.write(ACEITO);
    soquete.waitForBytesWritten(1000);
    soquete.disconnectFromServer();
    return Entrega::Feita;
}

void Instancia_Unica::Atender() {
    if (!Trava) {
        return;
    }
    connect(Servidor, &QLocalServer::newConnection, this, &Instancia_Unica::Nova_Conexao,
            Qt::UniqueConnection);
    Nova_Conexao();
}

void Instancia_Unica::Nova_Conexao() {
    while (QLocalSocket* soquete = Servidor->nextPendingConnection()) {
        if (!Mesmo_Usuario(soquete->socketDescriptor())) {
            soquete->abort();
            soquete->deleteLater();
            continue;
        }
        connect(soquete, &QLocalSocket::disconnected, soquete, &QObject::deleteLater);
        auto arquivo = std::make_shared<std::optional<QString>>();
        auto ler = [this, soquete, arquivo] {
            while (soquete->canReadLine()) {
                const QByteArray linha = soquete->readLine();
                if (!arquivo->has_value()) {
                    *arquivo = QString::fromUtf8(linha.chopped(1));
                    soquete->write(ACEITO);
                    continue;
                }
                if (linha != ACEITO) {
                    soquete->abort();
                    return;
                }
                const QString argumento = **arquivo;
                soquete->disconnectFromServer();
                emit Chamada(argumento);
                return;
            }
        };
        connect(soquete, &QLocalSocket::readyRead, this, ler);
        ler();
    }
}
