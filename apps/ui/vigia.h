// Follows a file on disk for the window: a write in place or a replacement by rename (the watch is
// put back on the new file), reported once the file has been quiet for a moment.
#pragma once

#include "policies/seguir.h"

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

class Vigia_Arquivo : public QObject {
    Q_OBJECT
public:
    explicit Vigia_Arquivo(QObject* pai = nullptr);

    // Follows this file from now on, and no other. An empty path follows nothing.
    void Seguir(const QString& caminho);
    void Parar() { Seguir(QString()); }
    const QString& Arquivo() const { return Caminho; }

    // How long the file must stay quiet before Mudou: the core's interval, for QTimer.
    static constexpr int SOSSEGO_MS = static_cast<int>(SOSSEGO_ARQUIVO.count());

signals:
    void Mudou();

private:
    void Sinal();
    void Recolocar();

    QFileSystemWatcher* Observador;
    QTimer* Sossego;
    QString Caminho;
};
