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

    QGroupBox* GroupBox1;
    QLabel* Label3;
    QLabel* TX_Versao;
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormCreate();
    void FormShow();
    void Timer1Timer();
};
