// What the output path tests share across the portable file and each platform's: the path of a
// view's page from the race file's. The test is in caminhos_test.cpp; each file gives it cases.
#pragma once

#include "output/caminhos.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

struct CasoCaminho {
    const char* nome;
    std::u16string arquivo;
    int32_t visao;
    Tipo_Saida tipo;
    std::u16string esperado;
};
inline void PrintTo(const CasoCaminho& caso, std::ostream* os) {
    *os << caso.nome;
}

class Caminhos : public ::testing::TestWithParam<CasoCaminho> {};
