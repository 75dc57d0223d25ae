// The window that shows the product and its version for two seconds at start.
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QTimer;

class TForm_Splash : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Splash(QWidget* principal);

    // Centred over the main window (outer sizes), kept inside its monitor's work area.
    void Posicionar(const QWidget& principal);

    // The controls and handlers below keep the names the splash is documented by.
    QGroupBox* GroupBox1; // frame holding the labels
    QLabel* Label3;       // the title
    QLabel* TX_Versao;    // "Versão 3.4.1 - 20/12/2024"
    QTimer* Timer1;       // closes the splash two seconds after it is shown

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormCreate();  // sets the version text
    void FormShow();    // starts the timer
    void Timer1Timer(); // closes the splash
};
