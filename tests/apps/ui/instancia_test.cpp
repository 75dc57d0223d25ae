// One window per user: a later start hands its race file to the owner and ends; whatever happens,
// the file of every start ends up shown.
#include "ajuda_teste.h"

#include "tests/plataforma_teste.h"
#include "ui/instancia.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

// A box that stays open while something else happens, as a real one waits for OK.
class Caixa_Aberta : public Gravador {
public:
    using Gravador::Gravador;
    std::function<void()> Enquanto_Aberta;

    void Mensagem(QWidget* dono, const QString& texto, const QString& motivo) override {
        Gravador::Mensagem(dono, texto, motivo);
        if (Enquanto_Aberta) {
            std::exchange(Enquanto_Aberta, nullptr)();
        }
    }
};

// The program's working folder when TEMP names this one.
QString Pasta_De_Trabalho(const QTemporaryDir& temp) {
    return QString::fromStdString(Pasta_De_Trabalho_Em(temp.path().toStdString()).string());
}

// Runs the event loop (an owner in this process answers from it) until the program ends; its exit
// code, or -1 when it crashed or was still running after `limite_ms`.
int Esperar_Fim(QProcess& processo, int limite_ms = LIMITE_ESPERA_MS) {
    QElapsedTimer relogio;
    relogio.start();
    while (processo.state() != QProcess::NotRunning && relogio.elapsed() < limite_ms) {
        QTest::qWait(20);
    }
    if (processo.state() != QProcess::NotRunning) {
        return -1;
    }
    return processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
}

// A start of the window program, as typed in a terminal in the data folder. It has a temporary
// folder of its own, so its working page tells what its window shows.
class Inicio {
public:
    Inicio(const QString& pasta, const QStringList& argumentos) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("TEMP"), temp.path());
        processo.setProcessEnvironment(ambiente);
        processo.setWorkingDirectory(pasta);
        processo.start(QStringLiteral(GR_PROGRAMA), argumentos);
    }
    ~Inicio() {
        if (processo.state() != QProcess::NotRunning) {
            Sinal(SIGCONT);
            processo.kill();
            processo.waitForFinished(LIMITE_ESPERA_MS);
        }
    }

    bool Rodando() const { return processo.state() != QProcess::NotRunning; }
    void Sinal(int sinal) {
        if (processo.processId() > 0) {
            ::kill(static_cast<pid_t>(processo.processId()), sinal);
        }
    }

    // The page its window shows, empty when it shows none.
    QByteArray Pagina() const {
        return Ler(QDir(Pasta_De_Trabalho(temp)).filePath(QStringLiteral("sc_tmp.htm")));
    }

    QTemporaryDir temp;
    QProcess processo;
};

// The inode of a file, 0 when there is none: tells whether a socket was made anew.
ino_t Inode(const QString& caminho) {
    struct stat info {};
    return ::stat(QFile::encodeName(caminho).constData(), &info) == 0 ? info.st_ino : 0;
}

// The process that holds the lock, 0 when nobody does.
qint64 Dona_Da_Trava(const QString& pasta) {
    QLockFile trava(QDir(pasta).filePath(QStringLiteral("Lap_Warden.lock")));
    qint64 pid = 0;
    QString maquina, programa;
    return trava.getLockInfo(&pid, &maquina, &programa) && ::kill(static_cast<pid_t>(pid), 0) == 0 ? pid : 0;
}

} // namespace

class Teste_Instancia : public QObject {
    Q_OBJECT

    QTemporaryDir temp;
    QTemporaryDir dados;
    QTemporaryDir privada; // the user's runtime folder, where the lock and the socket live

    QString Dado(const QString& nome) const { return QDir(dados.path()).filePath(nome); }

    // A later start that hands over its argument; its exit code.
    int Segundo_Inicio(const QStringList& argumentos) {
        Inicio segundo(dados.path(), argumentos);
        return Esperar_Fim(segundo.processo);
    }

private slots:
    void initTestCase() {
        QVERIFY(temp.isValid() && dados.isValid() && privada.isValid());
        qputenv("TEMP", temp.path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", privada.path().toLocal8Bit());
        QFile::setPermissions(privada.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Copiar_Dados(dados);
    }

    void pasta_da_trava_data() {
        QTest::addColumn<QString>("execucao");
        QTest::addColumn<bool>("usada");
        QTest::addRow("pasta de execução privada") << "privada" << true;
        QTest::addRow("pasta de execução aberta a outros") << "aberta" << false;
        QTest::addRow("link para uma pasta privada") << "link" << false;
        QTest::addRow("caminho relativo") << "relativo" << false;
        QTest::addRow("sem pasta de execução") << "" << false;
    }

    // The lock and the socket live where nobody else can reach them: the runtime folder when it is
    // the user's alone, else the user's private folder in the temporary folder.
    void pasta_da_trava() {
        QFETCH(QString, execucao);
        QFETCH(bool, usada);
        QTemporaryDir base;
        const QDir pastas(base.path());
        pastas.mkdir(QStringLiteral("privada"));
        pastas.mkdir(QStringLiteral("aberta"));
        QFile::setPermissions(pastas.filePath(QStringLiteral("privada")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(pastas.filePath(QStringLiteral("aberta")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        QFile::link(pastas.filePath(QStringLiteral("privada")), pastas.filePath(QStringLiteral("link")));
        const bool relativo = execucao == QStringLiteral("relativo");
        const QString valor = execucao.isEmpty() ? QString()
                              : relativo         ? QStringLiteral("privada")
                                                 : pastas.filePath(execucao);
        // A relative path is read from the folder the program happens to start in: never trusted.
        const QString atual = QDir::currentPath();
        QDir::setCurrent(base.path());
        const QByteArray antes = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", valor.toLocal8Bit());
        const QString nome = Instancia_Unica::Nome();
        qputenv("XDG_RUNTIME_DIR", antes);
        QDir::setCurrent(atual);
        const QString pasta = usada ? pastas.filePath(QStringLiteral("privada")) : Pasta_De_Trabalho(temp);
        QCOMPARE(nome, QDir(pasta).filePath(QStringLiteral("Lap_Warden")));
    }

    void segunda_instancia_entrega_o_arquivo() {
        QVERIFY(Instancia_Unica::Nome().startsWith(privada.path()));
        auto registro = std::make_shared<SRegistro>();
        TForm_Principal janela(QString(), std::make_unique<Gravador>(registro));
        Instancia_Unica instancia;
        QCOMPARE(instancia.Iniciar(QString()), Instancia_Unica::Papel::Dona);
        connect(&instancia, &Instancia_Unica::Chamada, &janela, &TForm_Principal::Trazer_A_Frente);
        instancia.Atender();
        janela.showMinimized();
        QTRY_VERIFY(janela.isMinimized());

        // A relative path: the second start resolves it in its own folder.
        QCOMPARE(Segundo_Inicio({QStringLiteral("duas_fases.ini")}), 0);
        QTRY_COMPARE(QString::fromStdU16String(janela.Modelo.Arquivo_Corrida),
                     Dado(QStringLiteral("duas_fases.ini")));
        QVERIFY(!janela.isMinimized());
        QVERIFY(janela.isVisible());
        QCOMPARE(Titulos_Visoes(janela).first(), QStringLiteral("Geral (Finais)"));
        QVERIFY(janela.BT_Imagem->isEnabled());

        // Without a file the running one only comes to the front, keeping its event.
        janela.showMinimized();
        QTRY_VERIFY(janela.isMinimized());
        QCOMPARE(Segundo_Inicio({}), 0);
        QTRY_VERIFY(!janela.isMinimized());
        QCOMPARE(QString::fromStdU16String(janela.Modelo.Arquivo_Corrida),
                 Dado(QStringLiteral("duas_fases.ini")));
        QVERIFY(registro->mensagens.isEmpty());
    }

    // A file handed over while a load shows its boxes is loaded after them, not inside them.
    void entrega_durante_uma_caixa() {
        auto registro = std::make_shared<SRegistro>();
        auto caixa = std::make_unique<Caixa_Aberta>(registro);
        Caixa_Aberta* aberta = caixa.get();
        TForm_Principal janela(QString(), std::move(caixa));
        Instancia_Unica instancia;
        QCOMPARE(instancia.Iniciar(QString()), Instancia_Unica::Papel::Dona);
        connect(&instancia, &Instancia_Unica::Chamada, &janela, &TForm_Principal::Trazer_A_Frente);
        instancia.Atender();
        janela.show();
        int durante = -1;
        aberta->Enquanto_Aberta = [&] { durante = Segundo_Inicio({QStringLiteral("duas_fases.ini")}); };
        janela.Carregar_Corrida(Dado(QStringLiteral("fases_erradas.ini")));
        QCOMPARE(durante, 0);
        QCOMPARE(registro->mensagens.size(), 2);
        QCOMPARE(Titulos_Visoes(janela).size(), 6);
        QTRY_COMPARE(QString::fromStdU16String(janela.Modelo.Arquivo_Corrida),
                     Dado(QStringLiteral("duas_fases.ini")));
        QCOMPARE(Titulos_Visoes(janela).size(), 8);
    }

    void restos_de_uma_dona_que_acabou_data() {
        QTest::addColumn<bool>("morta");
        QTest::addRow("arquivo no lugar do socket") << false;
        QTest::addRow("dona morta sem soltar a trava") << true;
    }

    // What an owner that died leaves behind (its lock, its socket) is taken over by the next start.
    void restos_de_uma_dona_que_acabou() {
        QFETCH(bool, morta);
        if (morta) {
            Inicio dona(dados.path(), {});
            QTRY_VERIFY_WITH_TIMEOUT(Dona_Da_Trava(privada.path()) == dona.processo.processId(),
                                     LIMITE_ESPERA_MS);
            QCOMPARE(Segundo_Inicio({}), 0);
            dona.processo.kill();
            QVERIFY(dona.processo.waitForFinished(LIMITE_ESPERA_MS));
            QVERIFY(QFile::exists(QDir(privada.path()).filePath(QStringLiteral("Lap_Warden.lock"))));
        } else {
            QFile abandonado(Instancia_Unica::Nome());
            QVERIFY(abandonado.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::exists(Instancia_Unica::Nome()));
        Instancia_Unica primeira;
        QCOMPARE(primeira.Iniciar(QString(), std::chrono::milliseconds(0)), Instancia_Unica::Papel::Dona);
        QString recebido = QStringLiteral("nada");
        connect(&primeira, &Instancia_Unica::Chamada, this,
                [&](const QString& argumento) { recebido = argumento; });
        primeira.Atender();
        QCOMPARE(Segundo_Inicio({QStringLiteral("sem_tomada.ini")}), 0);
        QTRY_COMPARE(recebido, Dado(QStringLiteral("sem_tomada.ini")));
    }

    // Two starts at the same moment: one owns the window; the other hands its file to it or, when
    // the owner is not answering yet, shows it itself. Nothing is lost, and the one window a later
    // start reaches is the owner's.
    void duas_partidas_juntas() {
        Inicio a(dados.path(), {QStringLiteral("duas_fases.ini")});
        Inicio b(dados.path(), {QStringLiteral("sem_tomada.ini")});
        const qint64 pid_a = a.processo.processId();
        const qint64 pid_b = b.processo.processId();
        QTRY_VERIFY_WITH_TIMEOUT(
            Dona_Da_Trava(privada.path()) == pid_a || Dona_Da_Trava(privada.path()) == pid_b, 40000);
        const bool dona_a = Dona_Da_Trava(privada.path()) == pid_a;
        Inicio& dona = dona_a ? a : b;
        Inicio& outra = dona_a ? b : a;
        const QByteArray evento_dona = dona_a ? "Copa de Teste" : "Sem Tomada";
        const QByteArray evento_outra = dona_a ? "Sem Tomada" : "Copa de Teste";
        QTRY_VERIFY_WITH_TIMEOUT(!outra.Rodando() || outra.Pagina().contains(evento_outra), 40000);
        if (!outra.Rodando()) {
            // Handed over: the owner showed its own file at start, then this one.
            QCOMPARE(Esperar_Fim(outra.processo, 0), 0);
            QTRY_VERIFY_WITH_TIMEOUT(dona.Pagina().contains(evento_outra), LIMITE_ESPERA_MS);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(dona.Pagina().contains(evento_dona), LIMITE_ESPERA_MS);
        }
        QVERIFY(dona.Rodando());
        QCOMPARE(Dona_Da_Trava(privada.path()), dona.processo.processId());
        QCOMPARE(Segundo_Inicio({QStringLiteral("duas_fases.ini")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(dona.Pagina().contains("Copa de Teste"), LIMITE_ESPERA_MS);
    }

    // An owner that does not answer (stopped): a later start neither waits for ever nor takes its
    // socket; it shows its file itself, and the owner, once going again, does not show it too.
    void dona_parada() {
        Inicio dona(dados.path(), {QStringLiteral("duas_fases.ini")});
        QTRY_VERIFY_WITH_TIMEOUT(dona.Pagina().contains("Copa de Teste"), LIMITE_ESPERA_MS);
        QCOMPARE(Segundo_Inicio({}), 0);
        const ino_t soquete = Inode(Instancia_Unica::Nome());
        QVERIFY(soquete != 0);

        dona.Sinal(SIGSTOP);
        Inicio segunda(dados.path(), {QStringLiteral("sem_tomada.ini")});
        QTRY_VERIFY_WITH_TIMEOUT(segunda.Pagina().contains("Sem Tomada"), 60000);
        QVERIFY(segunda.Rodando());
        QCOMPARE(Inode(Instancia_Unica::Nome()), soquete);
        QCOMPARE(Dona_Da_Trava(privada.path()), dona.processo.processId());

        // Going again, the owner takes a later file handed by another start. The stale request's
        // bytes were waiting before that start was made: had the owner shown its file, that page
        // would stay on show until the later file comes, and be seen here. The later file is the
        // one change of page.
        QByteArrayList vistas = {dona.Pagina()};
        dona.Sinal(SIGCONT);
        Inicio marcador(dados.path(), {QStringLiteral("vinte_corridas.ini")});
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                if (vistas.constLast() != dona.Pagina()) {
                    vistas.append(dona.Pagina());
                }
                return vistas.constLast().contains("Vinte Corridas");
            }(),
            LIMITE_ESPERA_MS);
        QCOMPARE(Esperar_Fim(marcador.processo), 0);
        QCOMPARE(vistas.size(), 2);
        QVERIFY(vistas.constFirst().contains("Copa de Teste"));
    }

    void arquivo_da_linha_de_comando_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QByteArray>("evento");
        QTest::addRow("inexistente") << QStringList{"nao_existe.ini"}
                                     << "Arquivo não encontrado: " + Dado(QStringLiteral("nao_existe.ini"))
                                     << QByteArray();
        QTest::addRow("existente") << QStringList{"duas_fases.ini"} << QString()
                                   << QByteArray("Copa de Teste");
        QTest::addRow("nenhum") << QStringList{} << QString() << QByteArray();
    }

    // A file named on the command line that does not exist is named on standard error; the window
    // opens all the same, empty.
    void arquivo_da_linha_de_comando() {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, aviso);
        QFETCH(QByteArray, evento);
        Inicio inicio(dados.path(), argumentos);
        QString erros;
        if (!aviso.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(
                (erros += QString::fromUtf8(inicio.processo.readAllStandardError())).contains(aviso),
                LIMITE_ESPERA_MS);
        }
        QTRY_VERIFY_WITH_TIMEOUT(Dona_Da_Trava(privada.path()) == inicio.processo.processId(),
                                 LIMITE_ESPERA_MS);
        QCOMPARE(Segundo_Inicio({}), 0);
        if (!evento.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(inicio.Pagina().contains(evento), LIMITE_ESPERA_MS);
        } else {
            QVERIFY(inicio.Pagina().isEmpty());
        }
        erros += QString::fromUtf8(inicio.processo.readAllStandardError());
        QCOMPARE(erros.split(u'\n').filter(QStringLiteral("Arquivo não encontrado")),
                 aviso.isEmpty() ? QStringList() : QStringList{aviso});
    }
};

GR_TESTE_MAIN(Teste_Instancia)
#include "instancia_test.moc"
