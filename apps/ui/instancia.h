// One window per user. The first start holds a lock and owns the window; a later start hands its
// race file over through a local socket and ends, or shows the file itself when no owner takes it
// in time. A file given to a start is never lost.
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QDeadlineTimer;
class QLocalServer;
class QLockFile;

class Instancia_Unica : public QObject {
    Q_OBJECT
public:
    enum class Papel {
        Dona,     // holds the lock: shows its window and takes the files of later starts
        Entregue, // the owner took this start's file: this start ends
        Sozinha,  // nobody took it in time: this start shows its file in a window of its own
    };

    // How long a start tries to hand its file over: the owner may still be starting its web engine
    // on a busy machine.
    static constexpr std::chrono::milliseconds LIMITE_ENTREGA{10000};

    explicit Instancia_Unica(QObject* pai = nullptr);
    ~Instancia_Unica() override;

    // Where the lock and the socket live: the user's runtime folder (XDG_RUNTIME_DIR) when it is
    // private to the user, else the user's private folder in the temporary folder. Empty when
    // neither can be had.
    static QString Pasta();
    // The local socket, inside Pasta(); the lock file is next to it.
    static QString Nome();

    // Decides this start's part: takes the lock when it is free, else hands the argument (the race
    // file, or empty) to the owner, trying until `limite` has passed.
    Papel Iniciar(const QString& argumento, std::chrono::milliseconds limite = LIMITE_ENTREGA);

    // The owner starts taking the files of later starts, those that came meanwhile first. Until
    // then they wait, so that none arrives before the window can take it.
    void Atender();

signals:
    // A later start asked to be shown, with its race file (absolute path) or an empty text.
    void Chamada(const QString& argumento);

private:
    enum class Entrega { Feita, Sem_Dona, Sem_Resposta };

    bool Tomar_Posse();
    Entrega Entregar(const QByteArray& linha, const QDeadlineTimer& prazo);
    void Nova_Conexao();

    // The socket and the lock file in the folder Iniciar found.
    QString Nome_Soquete;
    QString Arquivo_Trava;
    std::unique_ptr<QLockFile> Trava;
    QLocalServer* Servidor;
};
