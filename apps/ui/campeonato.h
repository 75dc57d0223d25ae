// The championship dialog: the stage files in order and the scoring rules, remembered between runs.
#pragma once

#include "championship/campeonato.h"

#include <QDialog>
#include <QStringList>

class Dialogos;
class QDialogButtonBox;
class QFileDialog;
class QLineEdit;
class QListWidget;
class QPushButton;
class QCheckBox;
class QSpinBox;

class TForm_Campeonato : public QDialog {
    Q_OBJECT
public:
    TForm_Campeonato(Dialogos& dialogos, QWidget* pai = nullptr);

    QListWidget* LB_Etapas;
    QPushButton* BT_Adicionar;
    QPushButton* BT_Remover;
    QPushButton* BT_Subir;
    QPushButton* BT_Descer;
    QLineEdit* ED_Nome;
    QLineEdit* ED_Pontos;
    QSpinBox* SE_Descartes;
    QSpinBox* SE_Volta_Rapida;
    QSpinBox* SE_Etapas; // the stages the season will have; 0: not said
    QLineEdit* ED_Classes;
    QPushButton* BT_Classes;
    QCheckBox* CK_Recordes;
    QCheckBox* CK_Pilotos;
    QCheckBox* CK_E_Se;
    QDialogButtonBox* BB_Confirmar;
    QFileDialog* AddDialog;
    QFileDialog* ClassesDialog;

    QStringList Etapas() const;
    void Acrescentar_Etapas(const QStringList& arquivos);
    // The rules as the fields have them; the default points when the list is not valid.
    SRegras Regras() const;
    QString Nome() const;
    // The roster file of the classes; empty for none.
    QString Classes() const;
    bool Recordes() const;
    // A page for every pilot, written with campeonato.htm.
    bool Pilotos() const;
    // The season again under other rules (campeonato_e_se.htm), written and opened with campeonato.htm.
    bool E_Se() const;

    // The values of the last confirmed run, or the defaults.
    void Ler_Configuracao();
    void Gravar_Configuracao() const;

    // Confirms only a usable championship: at least one stage, a valid points list, no fewer
    // planned stages than chosen.
    void accept() override;

protected:
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    void BT_Adicionar_Click();
    void BT_Classes_Click();
    void Mover(int passo);
    void Atualizar_Botoes();

    Dialogos& Interacao;
};
