/*
 * Answers with a default SLeitura, whose state is Invalida.
 */
#include "race/leitor.h"

SLeitura Ler_Corrida(SModelo&, std::u16string_view) {
    return {};
}
