// PNG files of the page pictures.
#pragma once

#include <QByteArray>

class QImage;

// The image as an 8-bit RGB PNG (colour type 2) with its resolution: the same pixels as Qt's writer
// gives, in a third of its time. The pictures are tall and mostly flat colour, where Qt's writer
// spends its time choosing a filter for each row and compressing harder than pays; here no row is
// filtered and zlib works at level 3, which on the pages also gives smaller files. Empty when zlib
// fails.
QByteArray Codificar_Png(const QImage& imagem);
