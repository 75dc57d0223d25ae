/*
 * Each method runs a dialog with exec(), which blocks in a nested event loop until the user closes
 * it, so callers can act on the outcome in their next statement.
 */
#include "ui/dialogos.h"

#include "report/versao.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

void Dialogos::Mensagem(QWidget* dono, const QString& texto, const QString& motivo) {
    QMessageBox caixa(QMessageBox::NoIcon, QStringLiteral("Erro"), texto, QMessageBox::Ok, dono);
    caixa.setInformativeText(motivo);
    caixa.exec();
}

void Dialogos::Erro_Padrao(QWidget* dono, const QString& texto, const QString& motivo) {
    QMessageBox caixa(QMessageBox::Critical, QStringLiteral(GR_TITULO), texto, QMessageBox::Ok, dono);
    caixa.setInformativeText(motivo);
    caixa.exec();
}

void Dialogos::Aviso(QWidget* dono, const QString& texto) {
    QMessageBox caixa(QMessageBox::NoIcon, QStringLiteral("Aviso"), texto, QMessageBox::Ok, dono);
    caixa.exec();
}

bool Dialogos::Executar_Dialogo(QDialog& dialogo) {
    return dialogo.exec() == QDialog::Accepted;
}

bool Dialogos::Executar(QFileDialog& dialogo) {
    // An accept with no file selected counts as a refusal, so true guarantees a first entry to
    // read.
    return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty();
}
