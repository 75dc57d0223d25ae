/*
 * Prints the page on display in a fixed order of steps: a script puts the print rules in and
 * answers with the orientation, the engine renders the PDF to memory, the rules come out, and only
 * then are the bytes written to the file. A step that fails ends the print with its reason in erro
 * and gravado still false.
 */
#include "ui/impressao.h"

#include "output/impressao.h"
#include "ui/ambiente.h"
#include "ui/captura.h"

#include <QFile>
#include <QMarginsF>
#include <QPageSize>
#include <QWebEngineView>

namespace {

// The page's print style, the same script the web edition runs: an expression giving
// { preparar, desfazer }.
QString Chamar_Impressao(const QString& chamada) {
    // Both markers are filled in one arg() call, since a second chained call would also replace a
    // %1 or %2 inside the script's own text.
    return QStringLiteral("(%1).%2").arg(
        QString::fromUtf8(Script_Impressao.data(), qsizetype(Script_Impressao.size())), chamada);
}

// The print rules into the page; the orientation its content needs, or an empty text when it has
// no body or did not answer in time.
QString Incluir_Regras(QWebEngineView& vista, int limite_ms) {
    return Executar_Script(vista,
                           Chamar_Impressao(QStringLiteral("preparar(document, %1)").arg(MARGEM_FOLHA_MM)),
                           limite_ms)
        .toString();
}

void Retirar_Regras(QWebEngineView& vista) {
    // Keeps the default 5000 ms limit rather than the caller's deadline, so the rules can still
    // come out after printing has used up the time.
    Executar_Script(vista, Chamar_Impressao(QStringLiteral("desfazer(document)")));
}

QPageLayout Folha(QPageLayout::Orientation orientacao) {
    const qreal margem = MARGEM_FOLHA_MM;
    return QPageLayout(QPageSize(QPageSize::A4), orientacao, QMarginsF(margem, margem, margem, margem),
                       QPageLayout::Millimeter);
}

} // namespace

SImpressao Imprimir_Pdf(QWebEngineView& vista, const QString& arquivo, QDeadlineTimer prazo) {
    SImpressao impressao;
    const QString tarde = QStringLiteral("a página não foi impressa a tempo");
    const QString orientacao = Incluir_Regras(vista, Ate(prazo));
    if (orientacao.isEmpty()) {
        impressao.erro = prazo.hasExpired()
                             ? tarde
                             : QStringLiteral("a página em exibição não tem conteúdo para imprimir");
        return impressao;
    }
    const QPageLayout folha =
        Folha(orientacao == QStringLiteral("paisagem") ? QPageLayout::Landscape : QPageLayout::Portrait);
    impressao.orientacao = folha.orientation();

    const QByteArray pdf = Esperar_Resposta<QByteArray>(
        [&](auto resposta) { vista.page()->printToPdf(resposta, folha); }, Restante_Ms(prazo));
    // Comes before the check of pdf, so that a failed or late print has its rules removed too.
    Retirar_Regras(vista);
    if (pdf.isEmpty()) {
        impressao.erro = prazo.hasExpired() ? tarde : QStringLiteral("a página não pôde ser impressa");
        return impressao;
    }
    if (impressao.erro = Gravar_Substituindo_Arquivo(arquivo, pdf); !impressao.erro.isEmpty()) {
        return impressao;
    }
    impressao.gravado = true;
    return impressao;
}
