/*
 * Prints the page in a view to an A4 PDF. It measures the width the content needs, picks the
 * orientation from it, adds print-only style rules to the page, has the engine print and takes the
 * rules out again before the result is written. One deadline is shared by the measuring, the
 * adding of the rules and the printing, so time spent in one step is missing from the next.
 */
#include "ui/impressao.h"

#include "ui/ambiente.h"
#include "ui/captura.h"

#include <QFile>
#include <QMarginsF>
#include <QPageSize>
#include <QWebEngineView>

#include <cmath>

namespace {

constexpr qreal MARGEM_MM = 10.0;
// CSS defines 96 pixels to the inch of 25.4 mm, about 3.78 per millimetre.
constexpr qreal CSS_PX_POR_MM = 96.0 / 25.4;

// Rows and pictures are never cut across sheets, and backgrounds (the lane headers) are printed.
// Media "print": the view on screen is unaffected while the rules are in the page.
const QString REGRAS = QStringLiteral(R"(
    tr, td, th, svg, img { break-inside: avoid; page-break-inside: avoid; }
    * { -webkit-print-color-adjust: exact !important; print-color-adjust: exact !important; }
)");

// Adding and removing find the style element by this id, so a repeated insertion reuses it instead
// of stacking another.
const QString ID_REGRAS = QStringLiteral("__gerador_relatorio_impressao");

bool Incluir_Regras(QWebEngineView& vista, int limite_ms) {
    // The rules travel inside a single-quoted JavaScript string, which can't span lines: newlines
    // become spaces, and the rules themselves must hold no single quote. The two-argument arg()
    // fills both markers in one pass, so a percent sign in the rules would not be taken for a
    // marker.
    const QString script =
        QStringLiteral(R"((function () {
        if (!document.head && !document.documentElement) return false;
        let regras = document.getElementById('%1');
        if (!regras) {
            regras = document.createElement('style');
            regras.id = '%1';
            regras.media = 'print';
            (document.head || document.documentElement).appendChild(regras);
        }
        regras.textContent = %2;
        return true;
    })())")
            .arg(ID_REGRAS, QStringLiteral("'%1'").arg(QString(REGRAS).replace('\n', ' ')));
    return Executar_Script(vista, script, limite_ms).toBool();
}

// Takes no share of the deadline: the rules have to go even when printing has used up all the
// time.
void Retirar_Regras(QWebEngineView& vista) {
    Executar_Script(vista, QStringLiteral("(function () { const r = document.getElementById('%1');"
                                          " if (r) r.remove(); return true; })()")
                               .arg(ID_REGRAS));
}

// The printable width between the two side margins: 190 mm or about 718 pixels upright, 277 mm or
// about 1046 pixels on its side.
qreal Largura_Util_Px(QPageLayout::Orientation orientacao) {
    const QSizeF folha = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const qreal largura = orientacao == QPageLayout::Portrait ? folha.width() : folha.height();
    return (largura - 2 * MARGEM_MM) * CSS_PX_POR_MM;
}

// Width in CSS pixels the page's content needs at least; -1 when it has no body.
int Largura_Minima(QWebEngineView& vista, int limite_ms) {
    // The document is laid out one pixel wide for a moment: what sticks out is what it needs.
    const QVariant largura = Executar_Script(vista, QStringLiteral(R"((function () {
        const raiz = document.documentElement;
        if (!document.body) return -1;
        const antes = raiz.style.width;
        raiz.style.width = '1px';
        const faixa = document.createRange();
        faixa.selectNodeContents(document.body);
        let direita = faixa.getBoundingClientRect().right;
        for (const elemento of document.body.querySelectorAll('*')) {
            direita = Math.max(direita, elemento.getBoundingClientRect().right);
        }
        const margem = parseFloat(getComputedStyle(document.body).marginRight) || 0;
        raiz.style.width = antes;
        return Math.ceil(direita + margem + window.scrollX);
    })())"),
                                             limite_ms);
    // A script that gave no answer in time yields no number and counts as -1 too.
    bool ok = false;
    const int valor = largura.toInt(&ok);
    return ok ? valor : -1;
}

// The layout of the document for a page whose content needs `largura` CSS pixels.
QPageLayout Folha_Para(int largura) {
    // Content of 718 pixels still goes upright, 719 turns the sheet. Wider than the turned sheet
    // stays landscape, as there is no larger format to choose.
    const auto orientacao =
        largura > Largura_Util_Px(QPageLayout::Portrait) ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(QPageSize(QPageSize::A4), orientacao,
                       QMarginsF(MARGEM_MM, MARGEM_MM, MARGEM_MM, MARGEM_MM), QPageLayout::Millimeter);
}

} // namespace

SImpressao Imprimir_Pdf(QWebEngineView& vista, const QString& arquivo, QDeadlineTimer prazo) {
    SImpressao impressao;
    const QString tarde = QStringLiteral("a página não foi impressa a tempo");
    const int largura = Largura_Minima(vista, Ate(prazo));
    // A failed measurement skips the insertion. Both failures look the same whether the page is
    // empty or the answer came too late, so the deadline decides which message is given.
    if (largura < 0 || !Incluir_Regras(vista, Ate(prazo))) {
        impressao.erro = prazo.hasExpired()
                             ? tarde
                             : QStringLiteral("a página em exibição não tem conteúdo para imprimir");
        return impressao;
    }
    const QPageLayout folha = Folha_Para(largura);
    impressao.orientacao = folha.orientation();

    // Printing answers through a callback; an empty array stands for a failed print.
    const QByteArray pdf = Esperar_Resposta<QByteArray>(
        [&](auto resposta) { vista.page()->printToPdf(resposta, folha); }, Restante_Ms(prazo));
    // Done before the result is looked at, so a failed print also leaves the page without the
    // rules.
    Retirar_Regras(vista);
    if (pdf.isEmpty()) {
        impressao.erro = prazo.hasExpired() ? tarde : QStringLiteral("a página não pôde ser impressa");
        return impressao;
    }
    // The error text doubles as the result: empty means the file was written.
    if (impressao.erro = Gravar_Substituindo_Arquivo(arquivo, pdf); !impressao.erro.isEmpty()) {
        return impressao;
    }
    impressao.gravado = true;
    return impressao;
}
