/*
 * Picks PDF or PNG output from a file name's extension alone.
 */
#include "output/imagem.h"

#include "race/texto.h"

Tipo_Imagem Tipo_De_Saida(std::u16string_view nome) {
    return Tem_Extensao(nome, u".pdf") ? Tipo_Imagem::Pdf : Tipo_Imagem::Png;
}
