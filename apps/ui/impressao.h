// The page on display printed as a PDF document: A4, 10 mm margins, portrait unless the page needs
// more than the printable width, table rows kept whole and the cells' colours printed.
#pragma once

#include "ui/captura.h"

#include <QDeadlineTimer>
#include <QPageLayout>
#include <QString>

class QWebEngineView;

struct SImpressao {
    bool gravado = false;
    QString erro; // the reason, when the document was not saved
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
};

// Prints the page on display into `arquivo`. The print rules go in for the print and come out
// again; the page's bytes and what the view shows do not change. Gives up at `prazo`.
SImpressao Imprimir_Pdf(QWebEngineView& vista, const QString& arquivo,
                        QDeadlineTimer prazo = QDeadlineTimer(LIMITE_IMAGEM));
