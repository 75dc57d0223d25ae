/*
 * Answers with an empty message list and leaves the model untouched.
 */
#include "race/fases.h"

std::vector<std::string> Organizar_Fases(SModelo&) {
    return {};
}
