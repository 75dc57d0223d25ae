// The window's "Transmitir na rede": the exporter's results server (acompanhar --servir), started
// as a child process on the loaded race file, as the Windows Start-menu item starts it, with the
// window's display options; a change of them goes to it as a line on its standard input. The
// addresses it prints come back to the window to show.
#pragma once

#include "report/opcoes.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class Transmissao : public QObject {
    Q_OBJECT
public:
    explicit Transmissao(QObject* pai = nullptr);
    ~Transmissao() override;

    // Where the server listens: every interface on the exporter's default port unless set.
    QString endereco;
    int porta = 8080;

    // Starts serving the file with these options; Enderecos or Falhou follow.
    void Iniciar(const QString& arquivo, const SOpcoes& opcoes);
    // The pages served from now on show these options; the phones get them as a new version.
    void Mudar_Opcoes(const SOpcoes& opcoes);
    void Parar();
    bool Ativa() const;
    QString Arquivo() const { return arquivo_; }

signals:
    // The phone page's addresses, one per network interface, and the TV page's.
    void Enderecos(const QStringList& telefones, const QString& telao);
    // The server did not start or stopped by itself: what it said, in Portuguese.
    void Falhou(const QString& texto);

private:
    void Ler_Saida();

    QProcess* processo_;
    QString arquivo_;
    QString saida_;
    bool anunciada_ = false;
};
