// The exporter run as a program from a scratch folder: what the portable tests and each
// platform's share.
#pragma once

#include "../../core/output/ambiente_teste.h"
#include "caminhos_teste.h"
#include "tests/core/report/pagina_esperada.h"
#include "tools/simulador.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Fixture for tests that run the exporter as a program and judge it by its exit status, its output
// and the files it leaves. A test puts an event file in place with Etapa or Evento, passes its
// path to Executar, and may hand the result to Conferir. They share one scratch folder, which is
// passed to each run and is where Evento writes.
class Exportador : public ::testing::Test {
protected:
    SExecucao Executar(const std::vector<std::string>& argumentos) {
        return Executar_Programa(GR_CLI, argumentos, pasta.Caminho());
    }

    // The example event copied into the scratch folder (its name goes into every footer).
    std::filesystem::path Etapa(const std::filesystem::path& pasta_destino) {
        std::filesystem::create_directories(pasta_destino);
        const std::filesystem::path arquivo = pasta_destino / "etapa.ini";
        // copy_file throws when the target exists, so a test can call this only once per
        // destination folder.
        std::filesystem::copy_file(std::filesystem::path(GR_DIR_EXEMPLOS) / "etapa.ini", arquivo);
        return arquivo;
    }

    std::filesystem::path Evento(const std::string& nome = "evento.ini") {
        SParametros_Evento p;
        p.pilotos = 12;
        p.semifinais = 2;
        p.finais = 2;
        p.pilotos_por_final = 4;
        const std::filesystem::path arquivo = pasta.Caminho() / nome;
        Gravar(arquivo, Simular_Evento(p));
        return arquivo;
    }

    // The example's pages in button order, each equal to its pinned page for that option set.
    void Conferir(const SExecucao& e, const std::filesystem::path& destino, bool navegador,
                  const std::string& opcoes) {
        EXPECT_EQ(e.status, 0) << e.erros;
        EXPECT_EQ(e.erros, "");
        // First the view as it appears in the exported file name, then as it appears in the pinned
        // one, where spaces and parentheses become underscores.
        const std::pair<const char*, const char*> visoes[] = {{"Final", "Final"},
                                                              {"Geral(Semis)", "Geral_Semis_"},
                                                              {"Semifinal A", "Semifinal_A"},
                                                              {"Semifinal B", "Semifinal_B"},
                                                              {"Tomada", "Tomada"}};
        std::string linhas;
        for (const auto& [palavra, fixada] : visoes) {
            const std::filesystem::path pagina = destino / (std::string("etapa_") + palavra + ".htm");
            linhas += Impresso(pagina) + "\n";
            // Tomada has one pinned page for all option sets. With "padrao" and navegador, Final
            // is compared with etapa/padrao_navegador_Final.htm but Tomada with
            // etapa/navegador_Tomada.htm.
            const std::string prefixo = std::string(palavra) == "Tomada" ? "" : opcoes + "_";
            const std::string nome =
                "etapa/" + prefixo + (navegador ? "navegador" : "embutida") + "_" + fixada + ".htm";
            EXPECT_TRUE(esperado::Pagina(nome, Ler_Arquivo(pagina))) << pagina;
        }
        EXPECT_EQ(e.saida, linhas);
    }

    Pasta_Teste pasta;
};
