// A season of ten large simulated events: load every stage, compute the standings and write the
// page and the spreadsheet, as the exporter's campeonato does; time, allocations and heap peak.
#include "bench/memoria.h"
#include "championship/campeonato.h"
#include "championship/classes.h"
#include "championship/etapas.h"
#include "championship/temporada.h"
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

// Seasons that grow one way at a time, for the cost's growth: 4 times the pilots, stages or classes
// must cost at most 6 times the time (a cost linear in each, with room for the machine's noise).
// Each season is simulated once, in a folder of its own.
struct SSerie {
    fs::path pasta;
    std::vector<std::u16string> arquivos;
    SSerie(const std::string& nome, int etapas, int pilotos) {
        pasta = fs::temp_directory_path() / ("gr-bench-" + nome + "-" + std::to_string(::getpid()));
        fs::create_directories(pasta / "saida");
        for (int s = 1; s <= etapas; ++s) {
            SParametros_Evento p;
            p.fendas = 8;
            p.pilotos = pilotos;
            p.semifinais = std::max(1, pilotos / 8);
            p.finais = 1;
            p.semente = static_cast<uint32_t>(s);
            p.data = std::to_string(s % 28 + 1) + "/03/2027";
            const fs::path arquivo = pasta / ("etapa" + std::to_string(s) + ".ini");
            std::ofstream(arquivo, std::ios::binary) << Simular_Evento(p);
            arquivos.push_back(Texto_De(arquivo));
        }
    }
    ~SSerie() {
        std::error_code erro;
        fs::remove_all(pasta, erro);
    }
};

// The pilots' pages of 3 stages of N pilots, with the standings, written as the exporter's
// campeonato --pilotos writes them; the heap's peak alongside.
void BM_Temporada_Pilotos(benchmark::State& estado) {
    const auto pilotos = static_cast<int>(estado.range(0));
    const SSerie serie("pilotos" + std::to_string(pilotos), 3, pilotos);
    const SEtapas etapas = Carregar_Etapas(serie.arquivos);
    std::size_t pico_total = 0;
    for (auto _ : estado) {
        const std::size_t base = memoria::Inicio();
        SPedido_Campeonato pedido;
        pedido.Pilotos = true;
        const ::STemporada temporada = Montar_Temporada(etapas.Modelos, Regras(), u"Campeonato", pedido);
        for (const SPublicacao& p : Gravar_Paginas_Pilotos(temporada.Campeonato, etapas.Modelos,
                                                           temporada.Recordes, true, serie.pasta / "saida")) {
            if (!p.gravado) {
                estado.SkipWithError(p.erro.c_str());
                return;
            }
        }
        Gravar_Campeonato(temporada.Campeonato, true, serie.pasta / "saida");
        pico_total = std::max(pico_total, memoria::pico.load() - base);
    }
    estado.counters["pico_heap_MB"] = static_cast<double>(pico_total) / (1024.0 * 1024.0);
}
BENCHMARK(BM_Temporada_Pilotos)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(2);

// S stages of 64 pilots: loaded (a stage named twice is looked for) and ranked.
void BM_Temporada_Etapas(benchmark::State& estado) {
    const auto quantas = static_cast<int>(estado.range(0));
    const SSerie serie("etapas" + std::to_string(quantas), quantas, 64);
    for (auto _ : estado) {
        const SEtapas etapas = Carregar_Etapas(serie.arquivos);
        const SCampeonato campeonato = Calcular_Campeonato(etapas.Modelos, Regras(), u"Campeonato");
        benchmark::DoNotOptimize(campeonato.Pilotos.data());
    }
}
BENCHMARK(BM_Temporada_Etapas)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

// K classes over 4 stages of 256 pilots, each pilot in one class.
void BM_Temporada_Classes(benchmark::State& estado) {
    const auto classes = static_cast<int>(estado.range(0));
    static const SSerie serie("classes", 4, 256);
    static const SEtapas etapas = Carregar_Etapas(serie.arquivos);
    SLista_Classes lista;
    const SCampeonato base = Calcular_Campeonato(etapas.Modelos, Regras(), u"Campeonato");
    for (std::size_t i = 0; i < base.Pilotos.size(); ++i) {
        lista.Entradas.push_back(
            {base.Pilotos[i].Nome, De_Utf8("C" + std::to_string(static_cast<int>(i) % classes))});
    }
    for (auto _ : estado) {
        SCampeonato c = base;
        Calcular_Classes(c, etapas.Modelos, lista);
        benchmark::DoNotOptimize(c.Classes.data());
    }
}
BENCHMARK(BM_Temporada_Classes)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
