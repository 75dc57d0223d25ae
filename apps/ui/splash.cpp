/*
 * Builds a small frameless window over its parent that closes itself by timer. The constructor
 * fixes the size and fills in the texts, so Posicionar can work before the window is first shown.
 * Showing it starts the countdown, and the timeout closes it.
 */
#include "ui/splash.h"

#include "report/rodape.h"
#include "ui/ambiente.h"

#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>

TForm_Splash::TForm_Splash(QWidget* principal)
    : QWidget(principal, Qt::Tool | Qt::FramelessWindowHint), GroupBox1(new QGroupBox(this)),
      Label3(new QLabel(QStringLiteral("Gerador de Relatório Para LapWarden"), GroupBox1)),
      TX_Versao(new QLabel(GroupBox1)), Timer1(new QTimer(this)) {
    setObjectName(QStringLiteral("Form_Splash"));
    setFixedSize(377, 122);
    setFont(Tahoma(11));
    // The labels are children of this box, so their coordinates below count from its corner.
    GroupBox1->setGeometry(8, 8, 361, 104);
    Label3->setGeometry(13, 14, 334, 24);
    Label3->setFont(Tahoma(20));
    TX_Versao->setGeometry(104, 48, 161, 17);
    TX_Versao->setFont(Tahoma(14));
    Timer1->setSingleShot(true);
    // A coarse timer may fire up to 5% early; the splash stays its full two seconds.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TForm_Splash::Timer1Timer);
    FormCreate();
}

void TForm_Splash::FormCreate() {
    TX_Versao->setText(De_Windows_1252(Versao_Programa) + QStringLiteral(" - ") +
                       De_Windows_1252(Data_Versao));
}

void TForm_Splash::Posicionar(const QWidget& principal) {
    const QRect janela = principal.frameGeometry();
    int esquerda = janela.left() + (janela.width() - width()) / 2;
    int topo = janela.top() + (janela.height() - height()) / 2;
    if (const QScreen* tela = principal.screen()) {
        const QRect area = tela->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1: an area from 0 to 1919 allows a
        // left edge up to 1920 - 377 = 1543. The outer max makes the left edge win if the area is
        // narrower than the splash.
        esquerda = std::max(std::min(esquerda, area.right() + 1 - width()), area.left());
        topo = std::max(std::min(topo, area.bottom() + 1 - height()), area.top());
    }
    move(esquerda, topo);
}

void TForm_Splash::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    FormShow();
}

void TForm_Splash::FormShow() {
    // Showing the window again while the timer runs restarts the full wait.
    Timer1->start(2000);
}

void TForm_Splash::Timer1Timer() {
    Timer1->stop();
    close();
}
