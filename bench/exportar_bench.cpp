// Load a large event and write every page of every view, in both variants: what one export costs
// in time, in allocations and in memory held at the peak.
#include "analysis/analise.h"
#include "analysis/visao.h"
#include "bench/memoria.h"
#include "cli/exportacao.h"
#include "output/arquivo.h"
#include "output/publicar.h"
#include "race/carga.h"
#include "race/texto.h"
#include "report/pagina.h"
#include "report/relatorio.h"
#include "report/tomada.h"
#include "report/visoes.h"
#include "tools/simulador.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// 8 lanes, 64 pilots, 8 semi-finals, 2 finals and a qualifying, written once.
struct SEvento_Grande {
    fs::path pasta;
    fs::path arquivo;
    SEvento_Grande() {
        pasta = fs::temp_directory_path() / ("gr-bench-" + std::to_string(::getpid()));
        fs::create_directories(pasta);
        arquivo = pasta / "grande.ini";
        SParametros_Evento p;
        p.fendas = 8;
        p.pilotos = 64;
        p.semifinais = 8;
        p.finais = 2;
        p.tomada = true;
        std::ofstream(arquivo, std::ios::binary) << Simular_Evento(p);
    }
    ~SEvento_Grande() {
        std::error_code erro;
        fs::remove_all(pasta, erro);
    }
};

void BM_Exportar_Evento_Grande(benchmark::State& estado) {
    static const SEvento_Grande evento;
    const std::u16string arquivo = Texto_De(evento.arquivo);
    const SOpcoes opcoes{true, true, true, true, true, true, true, true}; // every section, every cell
    std::size_t paginas = 0;
    std::size_t bytes = 0;
    std::size_t alocacoes_total = 0;
    std::size_t pico_export = 0;
    for (auto _ : estado) {
        const std::size_t antes = memoria::alocacoes.load();
        const std::size_t base = memoria::Inicio();
        SModelo modelo;
        const SCarga carga = Carregar_Corrida(modelo, arquivo);
        if (carga.estado != SCarga::Estado::Carregado) {
            estado.SkipWithError("o evento simulado não carregou");
            break;
        }
        paginas = 0;
        bytes = 0;
        for (const SBotao_Visao& botao : Botoes_Visao(modelo)) {
            for (bool navegador : {false, true}) {
                const fs::path destino = evento.pasta / ("pagina_" + std::to_string(paginas) + ".htm");
                const SPublicacao p = Gerar_Visao_Em(modelo, botao.Visao, navegador, opcoes, destino);
                if (!p.gravado) {
                    estado.SkipWithError(p.erro.c_str());
                    return;
                }
                bytes += fs::file_size(destino);
                ++paginas;
            }
        }
        alocacoes_total += memoria::alocacoes.load() - antes;
        pico_export = std::max(pico_export, memoria::pico.load() - base);
    }
    const auto iteracoes = static_cast<double>(estado.iterations());
    estado.counters["paginas"] = static_cast<double>(paginas);
    estado.counters["bytes_paginas"] = static_cast<double>(bytes);
    estado.counters["alocacoes"] = static_cast<double>(alocacoes_total) / iteracoes;
    estado.counters["pico_heap_MB"] = static_cast<double>(pico_export) / (1024.0 * 1024.0);
}
BENCHMARK(BM_Exportar_Evento_Grande)->Unit(benchmark::kMillisecond);

// The pages alone, in memory: the model is loaded once.
void BM_Paginas_Evento_Grande(benchmark::State& estado) {
    static const SEvento_Grande evento;
    SModelo modelo;
    Carregar_Corrida(modelo, Texto_De(evento.arquivo));
    SOpcoes opcoes{true, true, true, true, true, true, true, true};
    opcoes.Progressao = estado.range(0) != 0;
    const auto botoes = Botoes_Visao(modelo);
    std::size_t alocacoes_total = 0;
    for (auto _ : estado) {
        const std::size_t antes = memoria::alocacoes.load();
        for (const SBotao_Visao& botao : botoes) {
            for (bool navegador : {false, true}) {
                Pagina pagina;
                pagina.Reservar(64 * 1024);
                if (botao.Visao == VISAO_TOMADA) {
                    Pagina_Tomada(modelo, navegador, pagina);
                } else {
                    Pagina_Relatorio(modelo, botao.Visao, navegador, opcoes, pagina);
                }
                benchmark::DoNotOptimize(pagina.Bytes().data());
            }
        }
        alocacoes_total += memoria::alocacoes.load() - antes;
    }
    estado.counters["alocacoes"] =
        static_cast<double>(alocacoes_total) / static_cast<double>(estado.iterations());
}
BENCHMARK(BM_Paginas_Evento_Grande)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the safe writes cost: examples/grande.ini exported as the exporter does it (13 pages, one
// batch), flushed to the disk and not flushed at all, and with each page flushed on its own as a
// single replacement does. Wall time, in a folder on disk beside the benchmark: the flush waits for
// the disk, not for the processor. The modes take turns in each iteration, so a busy moment of the
// machine falls on all of them; medians, so that one slow moment of a shared disk does not decide.
void BM_Descarga_Exportacao_Grande(benchmark::State& estado) {
    const fs::path pasta = fs::path(GR_DIR_BENCH) / ("gr-descarga-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    SArgumentos argumentos;
    argumentos.arquivo = (fs::path(GR_DIR_EXEMPLOS) / "grande.ini").string();
    argumentos.pasta = pasta.string();
    SModelo modelo;
    if (Carregar_Corrida(modelo, Texto_De(argumentos.arquivo)).estado != SCarga::Estado::Carregado) {
        estado.SkipWithError("grande.ini não carregou");
        return;
    }
    std::ostringstream erros;
    const auto medir = [&](auto&& exportar) {
        const auto inicio = std::chrono::steady_clock::now();
        exportar();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    };
    std::vector<double> com, sem, por_pagina;
    int paginas = 0;
    for (auto _ : estado) {
        argumentos.descarga = Descarga::Em_Disco;
        com.push_back(medir(
            [&] { paginas = Gravar_Versao(modelo, argumentos, SAtualizacao{}, erros, nullptr).paginas; }));
        argumentos.descarga = Descarga::Nenhuma;
        sem.push_back(medir([&] { Gravar_Versao(modelo, argumentos, SAtualizacao{}, erros, nullptr); }));
        por_pagina.push_back(medir([&] {
            for (const int32_t visao : Visoes_Dos_Botoes(Botoes_Visao(modelo))) {
                Gerar_Visao_Em(modelo, visao, true, argumentos.opcoes,
                               pasta / ("p" + std::to_string(visao) + ".htm"));
            }
        }));
    }
    if (!erros.str().empty()) {
        estado.SkipWithError(erros.str().c_str());
    }
    std::error_code erro;
    fs::remove_all(pasta, erro);
    const auto mediana = [](std::vector<double> tempos) {
        std::sort(tempos.begin(), tempos.end());
        return tempos.empty() ? 0.0 : tempos[tempos.size() / 2];
    };
    estado.counters["paginas"] = paginas;
    estado.counters["lote_ms"] = mediana(com);
    estado.counters["sem_descarga_ms"] = mediana(sem);
    estado.counters["por_pagina_ms"] = mediana(por_pagina);
    estado.counters["razao_lote"] = mediana(com) / mediana(sem);
    estado.counters["razao_por_pagina"] = mediana(por_pagina) / mediana(sem);
}
BENCHMARK(BM_Descarga_Exportacao_Grande)->Unit(benchmark::kMillisecond)->Iterations(20);

// What the analysis adds to an export of the large event: the figures alone (0), and its page in
// both variants (1), to set beside BM_Paginas_Evento_Grande.
void BM_Analise_Evento_Grande(benchmark::State& estado) {
    static const SEvento_Grande evento;
    SModelo modelo;
    Carregar_Corrida(modelo, Texto_De(evento.arquivo));
    for (auto _ : estado) {
        if (estado.range(0) == 0) {
            const SAnalise analise = Analisar(modelo);
            benchmark::DoNotOptimize(analise.Conjuntos);
        } else {
            for (bool navegador : {false, true}) {
                benchmark::DoNotOptimize(Pagina_Da_Visao(modelo, VISAO_ANALISE, navegador, SOpcoes{}).size());
            }
        }
    }
}
BENCHMARK(BM_Analise_Evento_Grande)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Cost against the event's size: an 8-lane event of N pilots in N/8 semi-finals and 2 finals,
// loaded and every view's page made in memory. Going from 1024 to 4096 pilots should cost about
// four times as much, not the square of it.
void BM_Exportar_Por_Pilotos(benchmark::State& estado) {
    SParametros_Evento p;
    p.fendas = 8;
    p.pilotos = static_cast<int>(estado.range(0));
    p.semifinais = p.pilotos / 8;
    p.finais = 2;
    const std::string bytes = Simular_Evento(p);
    const SOpcoes opcoes{true, true, true, true, true, true, true, true};
    for (auto _ : estado) {
        SModelo modelo;
        if (Carregar_Corrida_Bytes(modelo, bytes, u"evento.ini").estado != SCarga::Estado::Carregado) {
            estado.SkipWithError("o evento simulado não carregou");
            break;
        }
        std::size_t total = 0;
        for (const SBotao_Visao& botao : Botoes_Visao(modelo)) {
            total += Pagina_Da_Visao(modelo, botao.Visao, true, opcoes).size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_Exportar_Por_Pilotos)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
