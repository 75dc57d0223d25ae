#include "ui/vigia.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

Vigia_Arquivo::Vigia_Arquivo(QObject* pai)
    : QObject(pai), Observador(new QFileSystemWatcher(this)), Sossego(new QTimer(this)) {
    Sossego->setSingleShot(true);
    Sossego->setInterval(SOSSEGO_MS);
    connect(Sossego, &QTimer::timeout, this, [this] {
        Recolocar();
        emit Mudou();
    });
    connect(Observador, &QFileSystemWatcher::fileChanged, this, &Vigia_Arquivo::Sinal);
    // The folder tells of a file renamed over ours, which the file's own watch no longer sees.
    connect(Observador, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!Observador->files().contains(Caminho) && QFileInfo::exists(Caminho)) {
            Sinal();
        }
    });
}

void Vigia_Arquivo::Seguir(const QString& caminho) {
    Sossego->stop();
    for (const QStringList& seguidos : {Observador->files(), Observador->directories()}) {
        if (!seguidos.isEmpty()) {
            Observador->removePaths(seguidos);
        }
    }
    Caminho = caminho;
    if (!Caminho.isEmpty()) {
        Observador->addPath(QFileInfo(Caminho).absolutePath());
        Observador->addPath(Caminho);
    }
}

void Vigia_Arquivo::Sinal() {
    Recolocar();
    Sossego->start();
}

// A replaced file drops out of the watch: follow the one now under the name.
void Vigia_Arquivo::Recolocar() {
    if (!Caminho.isEmpty() && !Observador->files().contains(Caminho) && QFileInfo::exists(Caminho)) {
        Observador->addPath(Caminho);
    }
}
