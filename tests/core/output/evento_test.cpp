// The event pipeline's entry for bytes held elsewhere: a file refused for its size is never copied,
// and says why as the file on disk does.
#include "output/evento.h"

#include "caminhos_teste.h"
#include "race/leitor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

std::string Exemplo() {
    std::ifstream entrada(std::string(GR_DIR_EXEMPLOS) + "/etapa.ini", std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), {}};
}

TEST(Evento, GrandeDemaisNaoECopiado) {
    // [name, expected reason]: the name is checked before the size, as for a path.
    const std::pair<std::u16string, std::string> casos[] = {{u"enorme.ini", "o arquivo passa de 256 MB"},
                                                            {u"enorme.txt", "a extensão não é .ini"}};
    for (const auto& [nome, motivo] : casos) {
        bool lido = false;
        const SEvento evento = Carregar_Evento(
            MAX_BYTES_CORRIDA + 1,
            [&]() -> std::string_view {
                lido = true;
                return {};
            },
            nome);
        EXPECT_FALSE(lido);
        EXPECT_EQ(evento.Carga.estado, SCarga::Estado::Invalido);
        EXPECT_EQ(evento.Carga.erro, "Arquivo Inválido!!!");
        EXPECT_EQ(evento.Carga.motivo, motivo);
        EXPECT_TRUE(evento.Botoes.empty());
    }
}

TEST(Evento, TamanhoAceitoLeUmaVez) {
    const std::string bytes = Exemplo();
    int leituras = 0;
    const SEvento evento = Carregar_Evento(
        bytes.size(),
        [&]() -> std::string_view {
            ++leituras;
            return bytes;
        },
        u"etapa.ini");
    EXPECT_EQ(leituras, 1);
    ASSERT_EQ(evento.Carga.estado, SCarga::Estado::Carregado);
    // Final, Geral (Semis), Semifinal A, Semifinal B, Tomada.
    EXPECT_EQ(evento.Botoes.size(), 5u);
    EXPECT_EQ(evento.Botoes.size(), Carregar_Evento(bytes, u"etapa.ini").Botoes.size());
}

} // namespace
