// The season pipeline every front end calls: the same stages given as paths or as bytes are loaded,
// refused and warned about alike.
#include "championship/temporada.h"
#include "race/texto.h"
#include "tests/core/championship/etapa_teste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs Calcular_Temporada on small stage files written to a test folder, then checks how the rules
// and the championship's name are read from text. Each case becomes a list of files, given once as
// paths alone and once with their bytes, and both must produce the same state, error and warnings.
// Etapa_Em supplies stages that differ only in their date: one race, Ana with 10 laps ahead of Bia
// with 9. Expected errors carry a folder marker that Na_Pasta replaces before the comparison.
SEtapa_Teste Etapa_Em(const char* data) {
    SEtapa_Teste etapa;
    etapa.data = data;
    etapa.corridas = {{"A", {{"Ana", 10}, {"Bia", 9}}}};
    return etapa;
}

// The stages as the exporter gives them (paths) and as the web page does (names and bytes).
std::vector<SArquivo_Entrada> Como_Caminhos(const std::vector<std::filesystem::path>& arquivos) {
    std::vector<SArquivo_Entrada> entradas;
    for (const std::filesystem::path& arquivo : arquivos) {
        // No bytes: the pipeline has to read the file at this path itself.
        entradas.push_back({Texto_De(arquivo), std::nullopt});
    }
    return entradas;
}

std::vector<SArquivo_Entrada> Como_Bytes(const std::vector<std::filesystem::path>& arquivos) {
    std::vector<SArquivo_Entrada> entradas;
    for (const std::filesystem::path& arquivo : arquivos) {
        // The name stays the full path, so the errors of both forms can be compared with one text.
        entradas.push_back({Texto_De(arquivo), Ler_Arquivo(arquivo)});
    }
    return entradas;
}

struct SCaso_Temporada {
    const char* nome;
    std::vector<const char*> etapas; // files of the folder
    SResultado_Temporada::Estado situacao;
    std::string erro;                // with "<pasta>/" for the folder
    std::vector<std::string> avisos; // likewise
};

// "<pasta>/x.ini" as the path of x.ini in the folder is written (its own separator on Windows).
std::string Na_Pasta(std::string texto, const std::filesystem::path& pasta) {
    // Each pass removes one marker, so the search can restart from the beginning until none is
    // left.
    for (std::size_t i; (i = texto.find("<pasta>/")) != std::string::npos;) {
        // The marker has 8 characters and must be followed by a name ending in .ini. With the
        // marker at 4 and jan.ini after it, fim is 19 and the name is the 7 characters from 12.
        // With no .ini to find, npos + 4 would wrap round to 3.
        const std::size_t fim = texto.find(".ini", i) + 4;
        const std::string nome = texto.substr(i + 8, fim - i - 8);
        texto.replace(i, fim - i, Para_Utf8(Texto_De(pasta / nome)));
    }
    return texto;
}

} // namespace

TEST(Temporada, MesmasRecusasEAvisosDeCaminhosOuDeBytes) {
    const Pasta_Teste pasta;
    pasta.Gravar("jan.ini", Ini_Etapa(Etapa_Em("10/01/2027")));
    pasta.Gravar("fev.ini", Ini_Etapa(Etapa_Em("14/02/2027")));
    // The same bytes under another name: only a comparison of content can tell that it repeats
    // jan.ini, while jan and fev differ by their date.
    pasta.Gravar("copia.ini", Ler_Arquivo(pasta.Caminho() / "jan.ini"));
    pasta.Gravar("quebrada.ini", "[header]\nnada\n");
    using E = SResultado_Temporada::Estado;
    const SCaso_Temporada casos[] = {
        {"em ordem", {"jan.ini", "fev.ini"}, E::Calculada, "", {}},
        {"fora de ordem",
         {"fev.ini", "jan.ini"},
         E::Calculada,
         "",
         {"as etapas não estão em ordem de data: E1 (fev.ini, 14/02/2027) antes de E2 (jan.ini, "
          "10/01/2027)"}},
        {"a mesma duas vezes",
         {"jan.ini", "fev.ini", "jan.ini"},
         E::Etapa_Invalida,
         "E3 (<pasta>/jan.ini): é o mesmo arquivo que E1 (<pasta>/jan.ini); cada etapa entra uma vez só",
         {}},
        {"uma cópia",
         {"jan.ini", "copia.ini"},
         E::Etapa_Invalida,
         "E2 (<pasta>/copia.ini): tem o mesmo conteúdo que E1 (<pasta>/jan.ini); cada etapa entra uma vez só",
         {}},
        {"ilegível",
         {"jan.ini", "quebrada.ini"},
         E::Etapa_Invalida,
         "E2 (<pasta>/quebrada.ini): Arquivo Inválido!!! (não é um arquivo de corrida válido)",
         {}},
    };
    for (const SCaso_Temporada& caso : casos) {
        std::vector<std::filesystem::path> arquivos;
        for (const char* etapa : caso.etapas) {
            arquivos.push_back(pasta.Caminho() / etapa);
        }
        for (const auto& entradas : {Como_Caminhos(arquivos), Como_Bytes(arquivos)}) {
            SPedido_Temporada pedido;
            pedido.Etapas = entradas;
            // Rules and name are left at their defaults, hence the name Campeonato expected below.
            const SResultado_Temporada r = Calcular_Temporada(pedido);
            const bool bytes = entradas.front().Bytes.has_value();
            EXPECT_EQ(r.Situacao, caso.situacao) << caso.nome << (bytes ? " (bytes)" : "");
            EXPECT_EQ(r.Erro, Na_Pasta(caso.erro, pasta.Caminho())) << caso.nome << (bytes ? " (bytes)" : "");
            EXPECT_EQ(r.Avisos, caso.avisos) << caso.nome;
            if (r.Situacao == E::Calculada) {
                EXPECT_EQ(r.Temporada.Campeonato.Nome, u"Campeonato");
                EXPECT_EQ(r.Etapas.size(), caso.etapas.size());
            } else {
                // A refused season hands back no stages, not even those listed before the bad one.
                EXPECT_TRUE(r.Etapas.empty());
            }
        }
    }
}

TEST(Temporada, RegrasLidasOuRecusadasComAMesmaMensagem) {
    const std::string pontos =
        "Pontos inválidos: escreva os pontos das posições 1, 2, 3… como números inteiros de "
        "0 a 999999999 separados por vírgulas (25,20,16,13,11,10,9,8,7,6,5,4,3,2,1).";
    const std::string numero =
        "Descartes e pontos da volta mais rápida são números inteiros de 0 a 999999999.";
    const struct {
        const char16_t* pontos;
        const char16_t* descartes;
        const char16_t* volta;
        std::string erro;
    } casos[] = {
        {u"10, 5", u"1", u" 2 ", ""},
        {u"999999999", u"999999999", u"", ""},
        {u"", u"0", u"0", pontos},
        {u"1000000000", u"0", u"0", pontos},
        {u"10;5", u"0", u"0", pontos},
        {u"10", u"-1", u"0", numero},
        {u"10", u"0", u"1000000000", numero},
        {u"10", u"1.5", u"0", numero},
    };
    // Each refused case has one bad field, so the message shows which check refused it. 999999999
    // is the last value accepted, and a blank fastest-lap field is accepted too.
    for (const auto& caso : casos) {
        const SRegras_Lidas lidas = Ler_Regras(caso.pontos, caso.descartes, caso.volta);
        EXPECT_EQ(lidas.Erro, caso.erro) << Para_Utf8(caso.pontos);
        EXPECT_EQ(lidas.Regras.has_value(), caso.erro.empty());
    }
    // Dereferencing relies on the first case being accepted, as checked in the loop.
    const SRegras regras = *Ler_Regras(u"10, 5", u"1", u" 2 ").Regras;
    EXPECT_EQ(regras.Pontos, (std::vector<uint32_t>{10, 5}));
    EXPECT_EQ(regras.Descartes, 1u);
    EXPECT_EQ(regras.Volta_Rapida, 2u);
    EXPECT_EQ(Nome_Do_Campeonato(u"  Copa "), u"Copa");
    // Blank after trimming counts as no name and gives the default.
    EXPECT_EQ(Nome_Do_Campeonato(u" \t"), u"Campeonato");
}
