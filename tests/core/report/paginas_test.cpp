// Whole pages, byte for byte: the qualifying page and the main report page of a small event built
// here by hand, and every page of the example events under a few option sets.
#include "analysis/visao.h"
#include "caminhos_teste.h"
#include "race/carga.h"
#include "race/modelo.h"
#include "race/texto.h"
#include "report/classificacao.h"
#include "report/formatar_html.h"
#include "report/grafico.h"
#include "report/pagina.h"
#include "report/relatorio.h"
#include "report/tabela.h"
#include "report/tomada.h"
#include "report/visoes.h"
#include "tests/core/report/pagina_esperada.h"
#include "tests/plataforma_teste.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

SDados Dados(uint16_t total, uint16_t zona, int8_t entrada, const uint16_t (&voltas)[4],
             const uint32_t (&melhor)[4], const uint32_t (&media)[4], uint8_t fenda_melhor,
             uint8_t fenda_media) {
    SDados d;
    d.Total_Voltas = total;
    d.Zona = zona;
    d.Entrada = entrada;
    for (int i = 0; i < 4; ++i) {
        d.Voltas[i] = voltas[i];
        d.Melhor[i] = melhor[i];
        d.Media[i] = media[i];
    }
    d.Fenda_Melhor = fenda_melhor;
    d.Fenda_Media = fenda_media;
    return d;
}

// Four lanes, one race "Final <A>", a qualifying of five entries. Ana leads the race; her row is
// the one the lap-map examples describe.
class Copa : public ::testing::Test {
protected:
    void SetUp() override {
        m.Num_Fendas = 4;
        m.Data_Evento = u"12/05/2024";
        m.Nome_Evento = u"Copa";
        m.Arquivo_Corrida = u"/corridas/Etapa 3.INI";
        m.Pilotos[2] = {u"José & <Zé>", 1};
        m.Pilotos[4] = {u"Ana", 1};
        m.Pilotos[7] = {u"Łucja € \"Œ\"", 1};
        m.Pilotos[9] = {u"Bia", 1};
        m.Corridas[0] = {u"Final <A>", {2, 4, 7, 9, 11}, 1};
        m.Fases[0] = {true};
        m.Fases[1] = {false};
        m.Qualificacao[1] = {{2, 3, 20, 1, 0, 51000},
                             {4, 1, 20, 2, 2, 52340},
                             {9, 2, 19, 3, 0, 53000},
                             {7, 4, 18, 4, 1, 53000},
                             {12, 9, 10, 5, 0, 650000}};
        m.Qualificacao[0] = m.Qualificacao[1];
        SDados ana = Dados(125, 7, 0, {31, 30, 32, 32}, {51234, 52000, 51500, 52500},
                           {52000, 53000, 52500, 53500}, 1, 1);
        ana.Penalidades[2] = 2;
        ana.Media_Voltas = 31.24f;
        SDados jose = Dados(125, 3, 2, {30, 31, 32, 32}, {51300, 51999, 51500, SEM_TEMPO},
                            {52100, 52999, 52400, SEM_TEMPO}, 1, 3);
        jose.Marca_Voltas[0] = true; // set in the model: the page must use its own marks
        jose.Correcao = -2;
        jose.Media_Voltas = 31.25f;
        SDados lucja =
            Dados(90, 12, -1, {20, 25, 0, 45}, {60000, 55000, 0, 54000}, {61000, 56000, 0, 55000}, 4, 4);
        lucja.Penalidades[0] = 250;
        lucja.Penalidades[1] = 10;
        lucja.Media_Voltas = 12.45f;
        SDados bia = Dados(125, 3, 1, {31, 31, 31, 32}, {SEM_TEMPO, 52500, 52600, 52700},
                           {SEM_TEMPO, SEM_TEMPO, SEM_TEMPO, SEM_TEMPO}, 2, 0);
        SDados sem_nome =
            Dados(10, 0, 3, {1, 2, 3, 4}, {70000, 70000, 70000, 70000}, {80000, 80000, 80000, 80000}, 1, 1);
        m.Dados[0] = {{2, jose}, {4, ana}, {7, lucja}, {9, bia}, {11, sem_nome}};
    }

    std::string Tomada(bool navegador) {
        Pagina p;
        Pagina_Tomada(m, navegador, p);
        return p.Bytes();
    }
    std::string Relatorio(int32_t visao, bool navegador, const SOpcoes& o) {
        Pagina p;
        Pagina_Relatorio(m, visao, navegador, o, p);
        return p.Bytes();
    }
    static SOpcoes Sem_Grafico() {
        SOpcoes o;
        o.Progressao = false;
        return o;
    }
    static SOpcoes Tudo_Sem_Grafico() {
        SOpcoes o{true, true, true, true, true, true, true, false};
        return o;
    }

    SModelo m;
};

TEST_F(Copa, TomadaEmbutida) {
    const std::string pagina = Tomada(false);
    EXPECT_TRUE(esperado::Pagina("copa_tomada_embutida.htm", pagina));
    // The second row as the qualifying page's example gives it, typed from that example.
    EXPECT_NE(pagina.find("  <tr>\r\n"
                          "    <td style=\"width:40%;height:22\">03 - Bia</td>\r\n"
                          "    <td align=\"center\" style=\"width:14%;height:22\">05.3000</td>\r\n"
                          "    <td align=\"center\" style=\"width:14%;height:22\">00.2000</td>\r\n"
                          "    <td align=\"center\" style=\"width:14%;height:22\">00.0660</td>\r\n"
                          "    <td align=\"center\" style=\"width:9%;height:22\">Branca</td>\r\n"
                          "  </tr>\r\n"),
              std::string::npos);
    // A pilot missing from [pilots] shows an empty name and is not added to the model.
    EXPECT_EQ(m.Pilotos.count(12), 0u);
}

TEST_F(Copa, TomadaNoNavegador) {
    EXPECT_TRUE(esperado::Pagina("copa_tomada_navegador.htm", Tomada(true)));
}

TEST_F(Copa, TomadaSemEntradas) {
    m.Qualificacao[1].clear();
    EXPECT_TRUE(
        esperado::Iguais("<html>\r\n<head>\r\n"
                         "  <style>\r\n  body { font-family: verdana }\r\n  </style>\r\n"
                         "</head>\r\n<body>\r\n"
                         "<style>\r\ntd { border: 1px solid black; font-family: verdana; font-size: 12; }\r\n"
                         "</style>\r\n"
                         "<center>\r\n"
                         "<table border=\"1\" width=\"80%\" bordercolor=\"#000000\" cellspacing=\"0\">\r\n"
                         "  <tr>\r\n"
                         "    <td width=\"100%\" colspan=\"5\" align=\"center\"><b>12/05/2024 -- "
                         "Copa<br>Tomada</b></td>\r\n"
                         "  </tr>\r\n"
                         "  <tr>\r\n"
                         "    <td align=\"left\" style=\"width:40%;height:22\">Piloto</td>\r\n"
                         "    <td align=\"center\" style=\"width:14%;height:22\">Tempo</td>\r\n"
                         "    <td align=\"center\" style=\"width:14%;height:22\">Dif 1</td>\r\n"
                         "    <td align=\"center\" style=\"width:14%;height:22\">Dif 2</td>\r\n"
                         "    <td align=\"center\" style=\"width:9%;height:22\">Fenda</td>\r\n"
                         "  </tr>\r\n"
                         "</table>\r\n"
                         "<p style=\"font-size:10; \" >Arquivo : Etapa 3.INI (Vers\xE3o 3.4.1)</p>\r\n"
                         "</center>\r\n"
                         "</body>\r\n</html>\r\n",
                         Tomada(true)));
}

TEST_F(Copa, RelatorioPadraoSemGrafico) {
    const std::string pagina = Relatorio(0, false, Sem_Grafico());
    EXPECT_TRUE(esperado::Pagina("copa_final_padrao_embutida.htm", pagina));
    // Header and Ana's row as the classification table's examples give them.
    EXPECT_NE(
        pagina.find(
            "  <tr>\r\n"
            "    <td align=\"left\" style=\"width:24%\">Piloto</td>\r\n"
            "    <td align=\"center\" style=\"width:12%;height:22;background-color:#F5F5F5\">Tomada</td>\r\n"
            "    <td align=\"center\" style=\"width:12%;height:22;color:#FFFFFF;background-color:#FF3030\">"
            "Vermelha</td>\r\n"),
        std::string::npos);
    EXPECT_NE(
        pagina.find(
            "  <tr>\r\n"
            "    <td align=\"left\" style=\"width:24%\">01 - Ana</td>\r\n"
            "    <td align=\"center\" style=\"width:12%;background-color:#F5F5F5\">(02)<br>05.2340</td>\r\n"
            "    <td align=\"center\" style=\"width:12%\"><u>31+<br><b>05.1234+</b></u></td>\r\n"),
        std::string::npos);
    EXPECT_NE(pagina.find("    <td align=\"center\">125/07<br><b>05.1234</b></td>\r\n  </tr>\r\n"),
              std::string::npos);
    EXPECT_EQ(m.Pilotos.count(11), 0u);
}

TEST_F(Copa, RelatorioComTodasAsOpcoesNoNavegador) {
    EXPECT_TRUE(esperado::Pagina("copa_final_tudo_navegador.htm", Relatorio(0, true, Tudo_Sem_Grafico())));
}

TEST_F(Copa, RelatorioSoMelhoresSemTomadaNoEvento) {
    m.Sem_Tomada = true;
    SOpcoes o = Sem_Grafico();
    o.Volta = false;
    EXPECT_TRUE(esperado::Pagina("copa_final_melhores_sem_tomada_embutida.htm", Relatorio(0, false, o)));
}

TEST_F(Copa, RelatorioVazioSemOpcoes) {
    const SOpcoes nada{false, false, false, false, false, false, false, false};
    EXPECT_TRUE(esperado::Iguais("<html>\r\n<head>\r\n"
                                 "  <meta http-equiv=\"X-UA-Compatible\" content=\"IE=9\" />\r\n"
                                 "</head>\r\n<body>\r\n</body>\r\n</html>\r\n",
                                 Relatorio(0, false, nada)));
}

// The chart follows the table after a page break only when the table is there.
TEST_F(Copa, GraficoDepoisDaTabelaComQuebraDePagina) {
    const std::string quebra = "<p></p>\r\n<div style=\"break-after:page\"></div>\r\n";
    for (bool navegador : {false, true}) {
        SOpcoes o;
        // The page is exactly its parts: opening, table, break, chart, closing.
        const SColunas colunas = Calcular_Colunas(m, o);
        const SClassificacao trabalho = Calcular_Classificacao(m, 0);
        Pagina tabela, grafico;
        Secao_Classificacao(m, 0, navegador, tabela, o, colunas, trabalho);
        Secao_Grafico(m, 0, navegador, grafico, colunas.Num_Colunas, trabalho);
        Pagina cabeca, fim;
        Abrir_Pagina(cabeca, navegador);
        Fechar_Pagina(fim);
        const std::string ambos = Relatorio(0, navegador, o);
        EXPECT_TRUE(esperado::Iguais(cabeca.Bytes() + tabela.Bytes() + quebra + grafico.Bytes() + fim.Bytes(),
                                     ambos));
        const auto onde = ambos.find(quebra);
        ASSERT_NE(onde, std::string::npos);
        EXPECT_EQ(ambos.find(quebra, onde + 1), std::string::npos);
        EXPECT_LT(ambos.find("</table>"), onde);
        EXPECT_GT(ambos.find("<svg"), onde);

        o.Volta = o.Melhor = o.Media = false;
        const std::string so_grafico = Relatorio(0, navegador, o);
        EXPECT_TRUE(esperado::Iguais(cabeca.Bytes() + grafico.Bytes() + fim.Bytes(), so_grafico));
        EXPECT_EQ(so_grafico.find("break-after"), std::string::npos);
        EXPECT_NE(so_grafico.find("<svg"), std::string::npos);
    }
}

TEST_F(Copa, VisaoNenhumaMostraSoOsCabecalhos) {
    EXPECT_TRUE(
        esperado::Pagina("copa_nenhuma_embutida.htm", Relatorio(VISAO_NENHUMA, false, Sem_Grafico())));
}

TEST_F(Copa, PosicoesDeTresDigitos) {
    for (int32_t n = 100; n < 200; ++n) {
        m.Dados[0][n] = SDados{};
        m.Pilotos[n].Nome = u"P";
    }
    const std::string pagina = Relatorio(0, true, Sem_Grafico());
    EXPECT_NE(pagina.find(">100 - P</td>"), std::string::npos);
    EXPECT_NE(pagina.find(">105 - P</td>"), std::string::npos);
}

// A comma-decimal locale must not reach the pages.
TEST_F(Copa, LocaleComVirgulaNaoMudaAsPaginas) {
    const std::string antes =
        Relatorio(0, true, Tudo_Sem_Grafico()) + Relatorio(0, false, SOpcoes{}) + Tomada(false);
    if (!Usar_Locale_Com_Virgula()) {
        // The test scripts create the locale: in CI its absence is a fault of the set-up, not a skip.
        const char* ci = std::getenv("CI");
        if (ci != nullptr && std::string_view(ci) == "true") {
            FAIL() << "locale brasileiro indisponível com CI=true";
        }
        GTEST_SKIP() << "locale brasileiro indisponível";
    }
    const std::string depois =
        Relatorio(0, true, Tudo_Sem_Grafico()) + Relatorio(0, false, SOpcoes{}) + Tomada(false);
    Voltar_Ao_Locale_C();
    EXPECT_TRUE(esperado::Iguais(antes, depois));
}

// Every page of the example events, both variants, under a few option sets.
struct CasoExemplo {
    const char* evento;
    const char* opcoes_nome;
    SOpcoes opcoes;
};
void PrintTo(const CasoExemplo& caso, std::ostream* os) {
    *os << caso.evento << " " << caso.opcoes_nome;
}

class Exemplos : public ::testing::TestWithParam<CasoExemplo> {};

TEST_P(Exemplos, TodasAsVisoes) {
    const CasoExemplo& k = GetParam();
    const std::filesystem::path arquivo =
        std::filesystem::path(GR_DIR_EXEMPLOS) / (std::string(k.evento) + ".ini");
    ASSERT_TRUE(std::filesystem::exists(arquivo)) << "falta o exemplo " << arquivo.string();
    SModelo modelo;
    const SCarga carga = Carregar_Corrida(modelo, Texto_De(arquivo));
    ASSERT_EQ(carga.estado, SCarga::Estado::Carregado) << carga.erro;
    // The footer names the file only: the pages do not depend on where the examples lie.
    const auto botoes = Botoes_Visao(modelo);
    ASSERT_FALSE(botoes.empty());
    for (bool navegador : {false, true}) {
        for (const SBotao_Visao& botao : botoes) {
            Pagina pagina;
            if (botao.Visao == VISAO_TOMADA) {
                Pagina_Tomada(modelo, navegador, pagina);
            } else {
                Pagina_Relatorio(modelo, botao.Visao, navegador, k.opcoes, pagina);
            }
            std::string palavra;
            for (char16_t c : Nome_Visao(modelo, botao.Visao)) {
                palavra += (c < 0x80 && c != u' ' && c != u'(' && c != u')') ? static_cast<char>(c) : '_';
            }
            // The qualifying page reads no option: one file serves every option set.
            const std::string opcoes = botao.Visao == VISAO_TOMADA ? "" : std::string(k.opcoes_nome) + "_";
            const std::string nome = std::string(k.evento) + "/" + opcoes +
                                     (navegador ? "navegador" : "embutida") + "_" + palavra + ".htm";
            EXPECT_TRUE(esperado::Pagina(nome, pagina.Bytes())) << nome;
        }
    }
}

constexpr SOpcoes PADRAO{};
constexpr SOpcoes TUDO{true, true, true, true, true, true, true, true};
constexpr SOpcoes SO_GRAFICO{false, false, false, false, false, false, false, true};
constexpr SOpcoes NADA{false, false, false, false, false, false, false, false};

INSTANTIATE_TEST_SUITE_P(
    Paginas, Exemplos,
    ::testing::Values(CasoExemplo{"etapa", "padrao", PADRAO}, CasoExemplo{"etapa", "tudo", TUDO},
                      CasoExemplo{"etapa", "grafico", SO_GRAFICO}, CasoExemplo{"etapa", "nada", NADA},
                      CasoExemplo{"corrida_unica", "padrao", PADRAO},
                      CasoExemplo{"corrida_unica", "tudo", TUDO},
                      CasoExemplo{"corrida_unica", "grafico", SO_GRAFICO},
                      CasoExemplo{"corrida_unica", "nada", NADA}),
    [](const auto& caso) { return std::string(caso.param.evento) + "_" + caso.param.opcoes_nome; });

// A race file read while the event runs: the example cut where the timer's file may stand.
std::string Etapa_Ate(std::string_view corte) {
    std::ifstream arquivo(std::filesystem::path(GR_DIR_EXEMPLOS) / "etapa.ini", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(arquivo), {}};
    const auto fim = bytes.find(corte);
    EXPECT_NE(fim, std::string::npos) << corte;
    return bytes.substr(0, fim);
}

// The rows of a page's first table, each as its cells' texts without the tags that only style
// them (<u>, <b>, <i>); lines of a cell are joined by "|".
std::vector<std::vector<std::string>> Linhas_Da_Tabela(const std::string& pagina) {
    const std::string tabela = pagina.substr(0, pagina.find("</table>"));
    static const std::regex linha_re("<tr>([\\s\\S]*?)</tr>");
    static const std::regex celula_re("<td[^>]*>([\\s\\S]*?)</td>");
    static const std::regex estilo_re("</?[ubi]>");
    std::vector<std::vector<std::string>> linhas;
    for (std::sregex_iterator l(tabela.begin(), tabela.end(), linha_re), fim; l != fim; ++l) {
        const std::string linha = (*l)[1];
        std::vector<std::string> celulas;
        for (std::sregex_iterator c(linha.begin(), linha.end(), celula_re); c != fim; ++c) {
            std::string texto = std::regex_replace((*c)[1].str(), estilo_re, "");
            celulas.push_back(std::regex_replace(texto, std::regex("<br>"), "|"));
        }
        linhas.push_back(std::move(celulas));
    }
    return linhas;
}

// Semifinal A after its second heat, typed from the file's two heats: every pilot has driven two
// of the four lanes; the marks go to the better of the two who drove each lane.
TEST(EventoEmAndamento, FendasNaoCorridasFicamSemTempoESemMarca) {
    SModelo modelo;
    const std::string bytes = Etapa_Ate("[race_1_3]");
    ASSERT_EQ(Carregar_Corrida_Bytes(modelo, bytes, u"etapa.ini").estado, SCarga::Estado::Carregado);
    SOpcoes opcoes;
    opcoes.Progressao = false;
    const auto linhas = Linhas_Da_Tabela(Pagina_Da_Visao(modelo, 0, true, opcoes));
    const std::vector<std::vector<std::string>> esperado = {
        {"-|-", "-|-", "29+|05.0845+", "31+|05.0107+"}, // Conceição Guimarães
        {"-|-", "27|05.8218", "-|-", "25|05.7674"},     // Inês Fróes
        {"26+|05.6963+", "-|-", "25|05.7927", "-|-"},   // André Assunção
        {"-|-", "29+|05.4189+", "-|-", "-|-"},          // José Simões
        {"24|05.8475", "-|-", "-|-", "-|-"},            // Lúcia Brandão
    };
    ASSERT_EQ(linhas.size(), 2 + esperado.size()); // title and header rows first
    for (std::size_t p = 0; p < esperado.size(); ++p) {
        const auto& celulas = linhas[2 + p];
        ASSERT_EQ(celulas.size(), 7u) << p; // pilot, qualifying, four lanes, total
        EXPECT_EQ(std::vector<std::string>(celulas.begin() + 2, celulas.begin() + 6), esperado[p])
            << celulas[0];
    }
    EXPECT_EQ(linhas[2].back(), "60/00|05.0107");
}

// The file as it grows heat by heat, and one cut in the middle of a heat's lines: no race or
// general page shows a zero time, and a lane not driven is "-" on every line but the penalties.
class EventoCortado : public ::testing::TestWithParam<const char*> {};

TEST_P(EventoCortado, NenhumTempoZeroNemMarcaEmFendaNaoCorrida) {
    SModelo modelo;
    const SCarga carga = Carregar_Corrida_Bytes(modelo, Etapa_Ate(GetParam()), u"etapa.ini");
    ASSERT_EQ(carga.estado, SCarga::Estado::Carregado) << carga.erro;
    const SOpcoes tudo{true, true, true, true, true, true, true, false};
    int paginas = 0, nao_corridas = 0;
    for (const SBotao_Visao& botao : Botoes_Visao(modelo)) {
        if (botao.Visao == VISAO_TOMADA) {
            continue; // the qualifying's first gap is 00.0000 by rights
        }
        ++paginas;
        const std::string pagina = Pagina_Da_Visao(modelo, botao.Visao, true, tudo);
        EXPECT_EQ(pagina.find("00.0000"), std::string::npos) << botao.Visao;
        for (const auto& celulas : Linhas_Da_Tabela(pagina)) {
            for (std::size_t i = 2; i + 3 < celulas.size(); ++i) { // the lanes: before TP, CO, total
                if (celulas[i].rfind("-|", 0) == 0) {
                    ++nao_corridas;
                    EXPECT_EQ(celulas[i], "-|-|-|0") << botao.Visao << " " << celulas[0];
                }
            }
        }
    }
    EXPECT_GT(paginas, 0);
    EXPECT_GT(nao_corridas, 0); // every cut leaves some lane undriven
}

INSTANTIATE_TEST_SUITE_P(Cortes, EventoCortado,
                         ::testing::Values("[race_1_2]", "[race_1_4]", "[race_1_5]", "[race_2_2]",
                                           "[race_2_4]", "[race_3_2]", "[race_3_4]", "slot_3_best=50589"));

} // namespace
