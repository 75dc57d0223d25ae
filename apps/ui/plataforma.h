// What the window needs from the operating system beyond Qt. One file per system implements it
// (plataforma_posix.cpp here); a Windows build adds its own.
#pragma once

#include <QString>
#include <QtGlobal>

// True when the program runs with the administrator's rights (root).
bool Executando_Como_Administrador();

// True when the path is a folder itself (not a link to one), owned by this user and closed to
// everyone else: a place where nobody else can plant or read a file.
bool Pasta_Privada(const QString& pasta);

// True when the other end of a connected local socket runs as this user.
bool Mesmo_Usuario(qintptr descritor);
