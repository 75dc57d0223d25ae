// A season of ten large simulated events: load every stage, compute the standings and write the
// page and the spreadsheet, as the exporter's campeonato does; time, allocations and heap peak.
#include "bench/memoria.h"
#include "championship/campeonato.h"
#include "championship/etapas.h"
#include "output/campeonato.h"
#include "race/texto.h"
#include "tools/simulador.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The number also serves as the day in each event's date.
constexpr int ETAPAS = 10;

// Ten events of 8 lanes, 64 pilots (the same names every time), 8 semi-finals, 2 finals and a
// qualifying, each with its own seed; written once.
struct STemporada {
    // Owns the folder: the constructor fills it and the destructor removes it with all that the
    // benchmark wrote there.
    fs::path pasta;
    std::vector<std::u16string> arquivos;
    STemporada() {
        // The process id keeps two runs at the same time out of each other's folder.
        pasta = fs::temp_directory_path() / ("gr-bench-campeonato-" + std::to_string(::getpid()));
        fs::create_directories(pasta / "saida");
        for (int s = 1; s <= ETAPAS; ++s) {
            SParametros_Evento p;
            p.fendas = 8;
            p.pilotos = 64;
            p.semifinais = 8;
            p.finais = 2;
            // Fixed seeds give the same events in every run, so timings can be compared.
            p.semente = static_cast<uint32_t>(s);
            p.nome = std::to_string(s) + "ª Etapa";
            p.data = std::to_string(s) + "/03/2027";
            const fs::path arquivo = pasta / ("etapa" + std::to_string(s) + ".ini");
            // The unnamed stream is closed at the end of the statement, so the file is complete
            // before anything loads it.
            std::ofstream(arquivo, std::ios::binary) << Simular_Evento(p);
            arquivos.push_back(Texto_De(arquivo));
        }
    }
    ~STemporada() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code erro;
        fs::remove_all(pasta, erro);
    }
};

// Both benchmarks use the same rules, so the calculation alone can be set against the whole
// export.
SRegras Regras() {
    SRegras regras;
    regras.Descartes = 2;
    regras.Volta_Rapida = 1;
    return regras;
}

void BM_Campeonato_Temporada(benchmark::State& estado) {
    // The library may call this function several times to settle the iteration count; being
    // static, the season is written once and outside the timed loop.
    static const STemporada temporada;
    const fs::path saida = temporada.pasta / "saida";
    std::size_t bytes = 0;
    std::size_t pilotos = 0;
    std::size_t alocacoes_total = 0;
    std::size_t pico_total = 0;
    for (auto _ : estado) {
        const std::size_t antes = memoria::alocacoes.load();
        const std::size_t base = memoria::Inicio();
        const SEtapas etapas = Carregar_Etapas(temporada.arquivos);
        if (!etapas.Erro.empty()) {
            estado.SkipWithError(etapas.Erro.c_str());
            break;
        }
        const SCampeonato campeonato = Calcular_Campeonato(etapas.Modelos, Regras(), u"Campeonato");
        // Reset on each pass, so the counter shows the size of one export and not the sum of all.
        bytes = 0;
        for (const SPublicacao& p : Gravar_Campeonato(campeonato, true, saida)) {
            if (!p.gravado) {
                estado.SkipWithError(p.erro.c_str());
                return;
            }
            bytes += fs::file_size(p.caminho);
        }
        pilotos = campeonato.Pilotos.size();
        // Allocations add up and are averaged over the iterations below, while the peak keeps the
        // highest iteration.
        alocacoes_total += memoria::alocacoes.load() - antes;
        pico_total = std::max(pico_total, memoria::pico.load() - base);
    }
    const auto iteracoes = static_cast<double>(estado.iterations());
    estado.counters["pilotos"] = static_cast<double>(pilotos);
    estado.counters["bytes_arquivos"] = static_cast<double>(bytes);
    estado.counters["alocacoes"] = static_cast<double>(alocacoes_total) / iteracoes;
    estado.counters["pico_heap_MB"] = static_cast<double>(pico_total) / (1024.0 * 1024.0);
}
BENCHMARK(BM_Campeonato_Temporada)->Unit(benchmark::kMillisecond);

// The standings alone, from stages already loaded.
void BM_Campeonato_Calculo(benchmark::State& estado) {
    static const STemporada temporada;
    // Loading happens before the loop and stays out of the time.
    const SEtapas etapas = Carregar_Etapas(temporada.arquivos);
    for (auto _ : estado) {
        const SCampeonato campeonato = Calcular_Campeonato(etapas.Modelos, Regras(), u"Campeonato");
        // Marks the result as used, so the compiler cannot drop the calculation.
        benchmark::DoNotOptimize(campeonato.Pilotos.data());
    }
}
BENCHMARK(BM_Campeonato_Calculo)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
