// The desktop program: one instance per user, the main window, the splash.
#include "report/versao.h"
#include "ui/ambiente.h"
#include "ui/dialogos.h"
#include "ui/instancia.h"
#include "ui/principal.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>

#include <cstdio>
#include <cstring>
#include <exception>

namespace {

// The standard error box: an error that escapes an event handler is shown and the program goes on.
class Aplicacao : public QApplication {
public:
    using QApplication::QApplication;

    // Null until main sets it, and null again once the window is destroyed; a box shown then has
    // no owner.
    QPointer<QWidget> Janela;

    // Events reach their receivers through this call, so one try block stops a handler's exception
    // before it unwinds into Qt's event loop.
    bool notify(QObject* destino, QEvent* evento) override {
        try {
            return QApplication::notify(destino, evento);
        } catch (const std::exception& erro) {
            Dialogos().Erro_Padrao(Janela, QString::fromUtf8(erro.what()));
        } catch (...) {
            Dialogos().Erro_Padrao(Janela, QString());
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    // Answered before a QApplication exists, so no display is needed, and only when it is the sole
    // argument.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("gerador-relatorio %s\n", GR_VERSAO);
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf("Uso: gerador-relatorio [CORRIDA.INI]\n"
                    "Abre a janela do gerador de relatórios e, se dado, o arquivo da corrida.\n"
                    "Veja também: man gerador-relatorio; gerador-relatorio-cli --help.\n");
        return 0;
    }
    Preparar_Motor_Web();
    Aplicacao aplicacao(argc, argv);
    Carregar_Traducao_Qt(aplicacao);
    QApplication::setDesktopFileName(QStringLiteral("gerador-relatorio"));
    // Read after the constructor, which takes Qt's own options out; value(1) is empty when no
    // argument was given.
    const QString argumento = QApplication::arguments().value(1);
    // The window opens all the same, empty; the terminal says why.
    if (!argumento.isEmpty() && !QFileInfo::exists(argumento)) {
        std::fprintf(stderr, "Arquivo não encontrado: %s\n",
                     qUtf8Printable(QFileInfo(argumento).absoluteFilePath()));
    }

    // Declared before the window and so destroyed after it: an owner keeps the lock until its
    // window is gone.
    Instancia_Unica instancia;
    if (instancia.Iniciar(argumento) == Instancia_Unica::Papel::Entregue) {
        return 0;
    }

    TForm_Principal janela(argumento);
    aplicacao.Janela = &janela;
    // Connected before Atender(), which handles waiting connections at once and could otherwise
    // emit Chamada with nobody listening. A start that is Sozinha holds no lock, and Atender()
    // then returns without doing anything.
    QObject::connect(&instancia, &Instancia_Unica::Chamada, &janela, &TForm_Principal::Trazer_A_Frente);
    instancia.Atender();
    janela.show();
    QApplication::exec();
    return 0;
}
