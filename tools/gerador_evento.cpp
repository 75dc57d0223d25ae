// gerador-evento: writes a simulated LapWarden race file.
#include "arguments/argumentos.h"
#include "output/arquivo.h"
#include "report/versao.h"
#include "tools/simulador.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

// Parses the arguments into SParametros_Evento, simulates the whole event in memory and writes it
// in one go. The exit code is 0 when the event was written or help or the version was asked for, 1
// when writing fails and 2 for bad arguments.
int main(int argc, char** argv) {
    CLI::App app{"Gera um arquivo de corrida simulado, como o LapWarden o grava (Windows-1252, CR LF).",
                 "gerador-evento"};
    Traduzir_Ajuda(app);
    app.set_version_flag("--version", std::string("gerador-evento ") + GR_VERSAO, "Mostra a versão e sai");
    SParametros_Evento p;
    std::string saida;
    bool sem_tomada = false, sem_zonas = false, sem_medias = false, sem_correcoes = false;
    CLI::Option* posicional =
        app.add_option("ARQUIVO.INI", saida, "Arquivo a gravar (\"-\": a saída padrão)")->type_name("");
    // Shares `saida` with the positional argument, so the parser refuses a command line that gives
    // both.
    app.add_option("-o,--saida", saida, "Arquivo a gravar, como ARQUIVO.INI")
        ->type_name("ARQUIVO.INI")
        ->excludes(posicional);
    app.add_option("--fendas", p.fendas, "Número de fendas (2 a 8)")
        ->check(CLI::Range(2, 8))
        ->capture_default_str();
    app.add_option("--pilotos", p.pilotos, "Número de pilotos")
        ->check(CLI::Range(1, 100000))
        ->capture_default_str();
    // The simulator also lowers this to the number of pilots: 3 pilots with 10 races asked for
    // gives 3 races.
    app.add_option("--semifinais", p.semifinais, "Corridas da primeira fase")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("--finais", p.finais, "Corridas da segunda fase")
        ->check(CLI::Range(0, 1000))
        ->capture_default_str();
    app.add_option("--pilotos-por-final", p.pilotos_por_final, "Pilotos de cada final (0: um por fenda)")
        ->check(CLI::Range(0, 1000))
        ->capture_default_str();
    // With 0 the file still has its config, races, pilots and qualifying sections, but no heats,
    // results or corrections.
    app.add_option("--baterias", p.baterias,
                   "Grava só as primeiras N baterias, como o arquivo fica no meio do evento (-1: todas)")
        ->check(CLI::Range(-1, 1000000))
        ->capture_default_str();
    // -300 makes a lane 0.03 s faster a lap. Values past the number of lanes have no effect, and
    // lanes without a value keep their pace.
    app.add_option("--efeito-fenda,--efeito-fendas", p.efeito_fendas,
                   "Ritmo próprio de cada fenda, em décimos de milésimo de segundo, somado a toda melhor "
                   "volta e média nela (fenda 1 primeiro, separados por vírgula; negativo: mais rápida), "
                   "ex.: --efeito-fenda=-300,0,0,300. Sem ele, as fendas são iguais")
        ->delimiter(',')
        ->expected(1, 8);
    app.add_option("--variacao-fenda", p.variacao_fendas,
                   "Quanto o ritmo de cada fenda pode mudar de uma corrida para outra, em décimos de "
                   "milésimo de segundo: cada corrida sorteia o de cada fenda entre -S e +S (0: não muda)")
        ->type_name("S")
        ->check(CLI::Range(0, 100000))
        ->capture_default_str();
    // With the default three races, 2 faults give a double-counted lap in race 1, heat 1, lane 1
    // and a missed lap in race 2, heat 1, lane 4. A fault that falls on an empty lane is not
    // planted.
    app.add_option("--falhas", p.falhas,
                   "Falhas de cronometragem plantadas nas corridas, em rodízio: volta contada duas vezes, "
                   "volta perdida, fenda sem voltas, média abaixo da melhor volta")
        ->check(CLI::Range(0, 100000))
        ->capture_default_str();
    app.add_flag("--sem-tomada", sem_tomada, "Sem tomada de tempo");
    app.add_flag("--sem-zonas", sem_zonas, "Sem zonas de resultado");
    app.add_flag("--sem-medias", sem_medias, "Sem médias de voltas");
    app.add_flag("--sem-correcoes", sem_correcoes, "Sem correção de voltas");
    // The file repeats only if the other options are the same too.
    app.add_option("--semente", p.semente, "Semente: a mesma semente gera o mesmo arquivo")
        ->capture_default_str();
    app.add_option("--nome", p.nome, "Nome do evento")->capture_default_str();
    app.add_option("--data", p.data, "Data do evento")->capture_default_str();
    try {
        app.parse(argc, argv);
        // Checked by hand after parsing, so that --help and --version work without a file.
        // Throwing the parser's own error type sends the message through the handler below, with
        // exit code 2.
        if (saida.empty()) {
            throw CLI::ValidationError(
                "diga onde gravar o evento: gerador-evento evento.ini (ou -o evento.ini; "
                "\"-\" escreve na saída padrão)");
        }
    } catch (const CLI::CallForHelp& e) {
        // Help and version requests also derive from ParseError: these handlers must stay before
        // the general one, or both would end as errors with code 2.
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << Mensagem_Argumentos(Traduzir_Erro(e.what()));
        return 2;
    }
    // The switches name what to leave out, the parameters what to include, hence the inversion;
    // without switches all four parts are generated.
    p.tomada = !sem_tomada;
    p.zonas = !sem_zonas;
    p.medias = !sem_medias;
    p.correcoes = !sem_correcoes;

    const std::string arquivo = Simular_Evento(p);
    if (saida == "-") {
        std::cout.write(arquivo.data(), static_cast<std::streamsize>(arquivo.size()));
        // A buffered write may fail only when flushed, for example on a full disk, so the exit
        // code is taken after the flush.
        return std::cout.flush() ? 0 : 1;
    }
    const SGravacao gravacao = Gravar_Substituindo(std::filesystem::path(saida), arquivo);
    if (!gravacao.gravado) {
        std::cerr << "Erro: não foi possível gravar " << saida << ": " << gravacao.erro << "\n";
        return 1;
    }
    std::cout << saida << "\n";
    return 0;
}
