// One running program per user: a later start hands its race file to the running one and ends.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

class Instancia_Unica : public QObject {
    Q_OBJECT
public:
    explicit Instancia_Unica(QObject* pai = nullptr);

    // Name of the local socket: made from "Lap_Warden" and the user, inside the user's private
    // runtime folder when there is one.
    static QString Nome();

    // Hands the argument (the race file, or empty) to a running instance. True when one took it:
    // this start then ends.
    bool Entregar(const QString& argumento);

    // Becomes the running instance. False when the socket cannot be made: the program then runs
    // without handing over.
    bool Escutar();

signals:
    // A later start asked to be shown, with its race file (absolute path) or an empty text.
    void Chamada(const QString& argumento);

private:
    void Atender();

    QLocalServer* Servidor;
};
