// Settings shared by the window and the page renderer.
#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

class QCoreApplication;
class QDeadlineTimer;
class QDragEnterEvent;
class QDropEvent;
class QFont;
class QWebEngineView;

// What the web engine needs before the application object exists: drawing in software, one
// renderer process for every view, and no sandbox when running as root (Chromium refuses to start
// otherwise).
void Preparar_Motor_Web();

// Qt's own Brazilian Portuguese (qtbase_pt_BR.qm from the Qt translations folder), whatever the
// system's language: the program speaks Portuguese, so its dialogs' buttons and labels must too.
// The few texts that file lacks are added, and Qt's dates follow the Brazilian format. False when
// the translation is not installed; the texts then stay in English.
bool Carregar_Traducao_Qt(QCoreApplication& aplicacao);

// The pages declare no character set and name the font "verdana": read them as Windows-1252, put
// a sans-serif font in Verdana's place when it is missing, and never show a cached copy.
void Configurar_Vista(QWebEngineView& vista);

// Tahoma at a height in pixels. Where the system has no Tahoma, Wine's (package fonts-wine) is used
// when installed, so the captions fit the sizes they were drawn for.
QFont Tahoma(int pixels);

QString De_Windows_1252(std::string_view bytes);

// Text of the system for a path held by the file system.
QString Texto_Caminho(const std::string& caminho);

// Files dragged over a window: taken when the drag carries any URL.
void Aceitar_Arrasto(QDragEnterEvent& evento);

// The local files dropped on a window, in their order; the drop is accepted.
QStringList Arquivos_Soltos(QDropEvent& evento);

// Milliseconds left before the deadline, never below zero: what a Qt wait takes.
int Restante_Ms(const QDeadlineTimer& prazo);
