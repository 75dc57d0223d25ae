// What the window asks of the user: message boxes and file dialogs. The one place tests replace
// with a recorder, so that they run without anyone pressing OK.
#pragma once

#include <QString>

class QDialog;
class QFileDialog;
class QWidget;

class Dialogos {
public:
    virtual ~Dialogos() = default;

    // Modal box owned by the window: caption "Erro", one OK button, no icon. motivo, when given, is
    // the box's informative text below texto: why, and what to do.
    virtual void Mensagem(QWidget* dono, const QString& texto, const QString& motivo = {});

    // The standard error box: the text of an error after which the program goes on; motivo as above.
    virtual void Erro_Padrao(QWidget* dono, const QString& texto, const QString& motivo = {});

    // Modal box owned by the window: caption "Aviso", one OK button, no icon. Something the user
    // should know that stopped nothing.
    virtual void Aviso(QWidget* dono, const QString& texto);

    // Runs a file dialog already set up; true when the user confirmed a file.
    virtual bool Executar(QFileDialog& dialogo);

    // Runs one of the window's own dialogs; true when the user confirmed it with OK.
    virtual bool Executar_Dialogo(QDialog& dialogo);
};
