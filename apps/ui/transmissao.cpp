/*
 * Runs the exporter as one child process at a time and turns its output into signals. Iniciar
 * stops the previous run, clears the per-run state and starts the program; Ler_Saida then gathers
 * standard output until the TV address appears and emits Enderecos. Standard error is read only
 * when the process ends, as the text for Falhou. Parar mutes the process while it ends, so a
 * deliberate stop reaches neither signal.
 */
#include "ui/transmissao.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// The exporter beside the window's program, as every program of ours is installed.
QString Exportador() {
    const QString dir = QCoreApplication::applicationDirPath();
    // Searches only this folder, not PATH; when nothing is found, the plain path is returned so
    // that the failed start names it.
    const QString achado = QStandardPaths::findExecutable(QStringLiteral("gerador-relatorio-cli"), {dir});
    return achado.isEmpty() ? QDir(dir).filePath(QStringLiteral("gerador-relatorio-cli")) : achado;
}

QStringList Flags(const SOpcoes& opcoes) {
    QStringList flags;
    for (const std::string& flag : Flags_Das_Opcoes(opcoes)) {
        flags << QString::fromStdString(flag);
    }
    return flags;
}

} // namespace

Transmissao::Transmissao(QObject* pai) : QObject(pai), processo_(new QProcess(this)) {
    processo_->setProcessChannelMode(QProcess::SeparateChannels);
    connect(processo_, &QProcess::readyReadStandardOutput, this, &Transmissao::Ler_Saida);
    connect(processo_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError erro) {
        if (erro == QProcess::FailedToStart) {
            emit Falhou(QStringLiteral("Não foi possível iniciar %1: %2")
                            .arg(processo_->program(), processo_->errorString()));
        }
    });
    connect(processo_, &QProcess::finished, this, [this](int status, QProcess::ExitStatus) {
        const QString erros = QString::fromUtf8(processo_->readAllStandardError()).trimmed();
        if (status != 0) {
            emit Falhou(erros.isEmpty()
                            ? QStringLiteral("O servidor de resultados parou (status %1).").arg(status)
                            : erros);
        }
    });
}

// Stops here, while this object is still whole: the child QProcess is deleted later, by QObject's
// destructor.
Transmissao::~Transmissao() {
    Parar();
}

void Transmissao::Iniciar(const QString& arquivo, const SOpcoes& opcoes) {
    Parar();
    arquivo_ = arquivo;
    saida_.clear();
    anunciada_ = false;
    // The end of its input stops the server, so that it never outlives the window.
    QStringList argumentos{QStringLiteral("acompanhar"), arquivo,
                           QStringLiteral("--servir"),   QStringLiteral("--porta"),
                           QString::number(porta),       QStringLiteral("--opcoes-da-entrada")};
    if (!endereco.isEmpty()) {
        argumentos << QStringLiteral("--endereco") << endereco;
    }
    argumentos << Flags(opcoes);
    processo_->start(Exportador(), argumentos);
}

void Transmissao::Mudar_Opcoes(const SOpcoes& opcoes) {
    if (Ativa()) {
        processo_->write((Flags(opcoes).join(u' ') + u'\n').toUtf8());
    }
}

void Transmissao::Parar() {
    if (processo_->state() == QProcess::NotRunning) {
        return;
    }
    // Stopping is not a failure: nothing is reported for it.
    processo_->blockSignals(true);
    processo_->closeWriteChannel(); // the end of its input stops it, on Windows too
    processo_->terminate();         // and SIGTERM at once elsewhere
    // Blocks the calling thread for up to 3 s, and up to 3 s more after the kill.
    if (!processo_->waitForFinished(3000)) {
        processo_->kill();
        processo_->waitForFinished(3000);
    }
    // Unmuted only after the waits, or the next run would report nothing.
    processo_->blockSignals(false);
}

bool Transmissao::Ativa() const {
    return processo_->state() != QProcess::NotRunning;
}

void Transmissao::Ler_Saida() {
    // Accumulated because the phone lines and the TV line may come in separate reads.
    saida_ += QString::fromUtf8(processo_->readAllStandardOutput());
    // The addresses come first, one a line, then the TV's.
    const QRegularExpression telao(QStringLiteral("No telão: (\\S+)"));
    const QRegularExpressionMatch achado = telao.match(saida_);
    if (anunciada_ || !achado.hasMatch()) {
        return;
    }
    anunciada_ = true;
    QStringList telefones;
    const QRegularExpression url(QStringLiteral("^  (http://\\S+)$"), QRegularExpression::MultilineOption);
    // Only text before the TV line is searched, so two indented addresses above it give two
    // entries.
    for (auto i = url.globalMatch(saida_.left(achado.capturedStart())); i.hasNext();) {
        telefones << i.next().captured(1);
    }
    emit Enderecos(telefones, achado.captured(1));
}
