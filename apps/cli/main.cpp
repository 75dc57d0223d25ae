// gerador-relatorio-cli: writes the pages of a race file, or a championship's standings, without the
// window, through the same load and page code the window uses; exportar once, acompanhar again at
// every change of the file.
#include "arguments/argumentos.h"
#include "championship/campeonato.h"
#include "championship/cartao.h"
#include "championship/e_se.h"
#include "championship/etapas.h"
#include "championship/explicacao.h"
#include "championship/temporada.h"
#include "cli/acompanhar.h"
#include "cli/exportacao.h"
#include "cli/plataforma.h"
#include "cli/png.h"
#include "data/campeonato_json.h"
#include "output/arquivo.h"
#include "output/campeonato.h"
#include "output/evento.h"
#include "output/publicar.h"
#include "race/carga.h"
#include "race/leitor.h"
#include "race/texto.h"
#include "report/opcoes.h"
#include "report/versao.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The flag pairs of a run: --x and --sem-x cannot go together.
using Pares = std::vector<std::pair<CLI::Option*, CLI::Option*>>;

// --NAME and --sem-NAME: one ticks the box, the other clears it. "(padrão)" marks the side the
// box starts on: the value `valor` holds when the option is added, SOpcoes{}'s.
void Par_De_Flags(CLI::App& app, Pares& pares, const SDescritor_Opcao& opcao, bool& valor) {
    // The marker follows the value `valor` holds at this moment, so the options must be added
    // while the struct still holds its defaults. If `valor` starts true, the --NAME help ends in
    // "(padrão)"; if it starts false, the --sem-NAME help does.
    const std::string padrao = " (padrão)";
    const std::string sim(opcao.Ajuda_Sim);
    const std::string nao(opcao.Ajuda_Nao);
    // The callback keeps a reference to `valor`, so the struct behind it must outlive the parse.
    // When neither flag is typed no callback runs and the default stays.
    CLI::Option* liga = app.add_flag_callback(
        Flag_Opcao(opcao, true), [&valor] { valor = true; }, valor ? sim + padrao : sim);
    CLI::Option* desliga = app.add_flag_callback(
        Flag_Opcao(opcao, false), [&valor] { valor = false; }, valor ? nao : nao + padrao);
    // Each flag on its own is valid to the parser, so the pair is kept for main to compare the two
    // counts once parsing is done.
    pares.emplace_back(liga, desliga);
}

// The options of a run, the same for every subcommand that writes pages: an option added here is
// taken by all of them.
void Opcoes_De_Gravacao(CLI::App& comando, SArgumentos& a, Pares& pares) {
    // Each option below is bound by reference to a field of `a`: parsing fills the caller's struct
    // directly, and an option left out keeps that field's initial value.
    Traduzir_Ajuda(comando);
    comando.add_option("CORRIDA.INI", a.arquivo, "Arquivo da corrida gravado pelo LapWarden")
        ->required()
        ->type_name("");
    comando
        .add_option("--saida", a.pasta,
                    "Pasta onde gravar as páginas, criada se faltar (padrão: a pasta do arquivo)")
        ->type_name("PASTA");
    comando.add_flag("--embutida", a.embutida, "Grava a variante da janela em vez da do navegador");
    comando.add_flag("--png", a.png, "Grava também a imagem PNG de cada página, ao lado dela");
    comando.add_flag("--pdf", a.pdf, "Grava também o documento PDF (A4) de cada página, ao lado dela");
    comando.add_flag(
        "--dados", a.dados,
        "Grava também a classificação de cada página em CSV, ao lado dela, e o evento inteiro em JSON "
        "(<arquivo>.json)");
    comando.add_flag("--resumo", a.resumo,
                     "Grava também <arquivo>_resumo.txt: a noite num parágrafo, para colar numa mensagem");
    comando.add_flag("--cartoes", a.cartoes,
                     "Grava também um cartão por piloto para compartilhar (PNG de " +
                         std::to_string(LARGURA_CARTAO) + "x" + std::to_string(ALTURA_CARTAO) +
                         ", <piloto>.png) na pasta <arquivo>_cartoes/");
    comando
        .add_option("--limite-png", a.limite_png,
                    "Tempo máximo para desenhar cada imagem ou PDF, em segundos (padrão: " +
                        std::to_string(LIMITE_IMAGEM.count()) + ")")
        ->type_name("SEGUNDOS")
        ->check(CLI::Validator(
            [](const std::string& valor) {
                // The whole text must be a number: "30" passes, "30s" fails because from_chars
                // stops at the "s" before the end, and an empty or overflowing value sets `erro`.
                // "0" parses but falls below the range; 86400 is one day. CLI11 takes an empty
                // returned string as valid and any other as the error message.
                int segundos = 0;
                const auto [fim, erro] = std::from_chars(valor.data(), valor.data() + valor.size(), segundos);
                return erro == std::errc() && fim == valor.data() + valor.size() && segundos >= 1 &&
                               segundos <= 86400
                           ? std::string()
                           : "'" + valor + "' não é um número de segundos entre 1 e 86400";
            },
            ""));
    comando.add_flag(
        "--interativa", a.interativa,
        "Grava também <arquivo>.html: a edição web com o evento dentro, um só arquivo que abre em "
        "qualquer navegador");
    // `Campo` is a pointer to a member of SOpcoes, so each table entry reaches its own bool in
    // this subcommand's `opcoes`. An entry added to OPCOES_EXIBICAO gets both of its flags in
    // every subcommand that calls this function.
    for (const SDescritor_Opcao& opcao : OPCOES_EXIBICAO) {
        Par_De_Flags(comando, pares, opcao, a.opcoes.*opcao.Campo);
    }
    comando.add_flag("--analise", a.analise,
                     "Grava também a página de análise (<arquivo>_Análise.htm): fendas, pilotos e tempos a "
                     "conferir");
    comando.add_flag(
        "--indice", a.indice,
        "Grava também index.htm, com um link por visão e um visor para telão (scripts em indice/)");
}

// Runs the exportar subcommand: load, print the notices, write one version, and turn the outcome
// into the exit status. A file that cannot be loaded gives 2 before any page is written; otherwise
// the status is the one Gravar_Versao reports.
int Exportar(const SArgumentos& a) {
    // Read once: the pages and the interactive page are made of the same bytes, even while the
    // lap-timing program is writing the file.
    const SEvento evento = Carregar_Evento(De_Utf8(a.arquivo));
    const SCarga& carga = evento.Carga;
    if (carga.estado != SCarga::Estado::Carregado) {
        std::cerr << carga.erro << "\n" << a.arquivo << ": " << carga.motivo << "\n";
        return Status(Saida::Invalido);
    }
    // Notices go to standard error and do not change the exit status. Standard output is left to
    // the list of written paths, so a script can read it line by line.
    for (const std::string& aviso : carga.avisos) {
        std::cerr << "Aviso: " << aviso << "\n";
    }
    // The default SAtualizacao marks a single export, not a followed file. The bytes are passed as
    // a pointer into `evento`, which lives until the function returns, or as null when the load
    // kept none.
    const SVersao_Gravada gravacao = Gravar_Versao(evento.Modelo, a, SAtualizacao{}, std::cerr, &std::cout,
                                                   evento.Bytes ? &*evento.Bytes : nullptr);
    // A failed write has already been reported by now, so the message is limited to runs with
    // status Ok. Such a run still exits with 0.
    if (gravacao.paginas == 0 && gravacao.status == Saida::Ok) {
        std::cerr << MSG_NENHUMA_PAGINA << "\n";
    }
    return Status(gravacao.status);
}

// What the campeonato subcommand was given. Numbers stay as text until Campeonato has them read,
// so an empty string can mean that the option was not typed.
struct SArgumentos_Campeonato {
    // The order matters: the first file is E1, the second E2, and the last one decides the output
    // folder when --saida is missing.
    std::vector<std::string> etapas;
    std::string pasta;
    std::string nome;
    // The rules as typed: the core reads them, as it does the window's and the web page's.
    std::string pontos = Para_Utf8(Escrever_Pontos(SRegras{}.Pontos));
    std::string descartes;
    std::string volta_rapida;
    // Empty leaves Etapas_Planejadas as Ler_Regras returned it.
    std::string etapas_planejadas;
    bool e_se = false;
    // Path of the pilots' classes file; empty leaves the class standings out of the request.
    std::string classes;
    bool recordes = false;
    bool dados = false;
    bool pilotos = false;
    bool embutida = false;
};

// Adds the subcommand and binds its options to `a`, which must outlive the parse. The returned
// pointer belongs to `app`; main uses it to recognise the name and to ask whether this subcommand
// was the one given.
CLI::App* Comando_Campeonato(CLI::App& app, SArgumentos_Campeonato& a) {
    CLI::App* campeonato = app.add_subcommand(
        "campeonato", "Grava a classificação de um campeonato (campeonato.htm e campeonato.csv) a partir das "
                      "etapas, na ordem dada");
    campeonato->group("Subcomandos");
    Traduzir_Ajuda(*campeonato);
    // A vector option takes as many files as are typed, and `required` refuses none at all, so
    // Campeonato can count on at least one stage when it looks for the default folder.
    campeonato
        ->add_option("ETAPA.INI", a.etapas, "Arquivos das etapas (E1, E2, ...), gravados pelo LapWarden")
        ->required()
        ->type_name("");
    campeonato
        ->add_option("--saida", a.pasta,
                     "Pasta onde gravar os dois arquivos (padrão: a pasta da última etapa)")
        ->type_name("PASTA");
    campeonato
        ->add_option("--nome", a.nome,
                     "Nome do campeonato no título da página (padrão: " + Para_Utf8(NOME_CAMPEONATO_PADRAO) +
                         ")")
        ->type_name("TEXTO");
    // The default in the help comes from the same SRegras{} and Escrever_Pontos as the field's
    // initial value, so the two cannot drift apart.
    campeonato
        ->add_option("--pontos", a.pontos,
                     "Pontos das posições 1, 2, ... separados por vírgulas; as demais valem 0 (padrão: " +
                         Para_Utf8(Escrever_Pontos(SRegras{}.Pontos)) + ")")
        ->type_name("LISTA");
    // No validator is attached here: the text goes to Ler_Regras as typed, and a bad value is
    // refused there with the core's own message instead of a parser error.
    campeonato
        ->add_option("--descartes", a.descartes,
                     "Quantos piores resultados de cada piloto não contam; etapa ausente vale 0 (padrão: 0)")
        ->type_name("N");
    campeonato
        ->add_option("--volta-rapida", a.volta_rapida,
                     "Pontos extras de quem fez a volta mais rápida da etapa (padrão: 0)")
        ->type_name("N");
    campeonato
        ->add_option("--etapas", a.etapas_planejadas,
                     "Quantas etapas a temporada terá: enquanto faltarem etapas, a página diz a chance "
                     "de título de cada piloto")
        ->type_name("N");
    campeonato
        ->add_option(
            "--classes", a.classes,
            "Arquivo CSV (Piloto;Classe) com a classe de cada piloto: grava também a classificação de "
            "cada classe (campeonato_<classe>.csv e uma tabela a mais na página)")
        ->type_name("CLASSES.CSV");
    campeonato->add_flag(
        "--recordes", a.recordes,
        "Mostra na página os recordes da temporada: de cada fenda, o geral e o de cada piloto");
    campeonato->add_flag("--dados", a.dados,
                         "Grava também campeonato.json: as classificações, as classes e os recordes");
    campeonato->add_flag(
        "--pilotos", a.pilotos,
        "Grava também uma página por piloto (pilotos/<nome>.htm), ligada aos nomes na página");
    campeonato->add_flag("--e-se", a.e_se,
                         "Grava também campeonato_e_se.htm: a temporada refeita com outras tabelas de pontos "
                         "e descartes, lado a lado");
    campeonato->add_flag("--embutida", a.embutida, "Grava a variante da janela em vez da do navegador");
    return campeonato;
}

// Runs the campeonato subcommand. The rules are read, the season is calculated and the output
// paths are checked before the folder is created or a file written, so a run refused with status 2
// leaves the disk as it was.
int Campeonato(const SArgumentos_Campeonato& a) {
    const SRegras_Lidas regras = Ler_Regras(De_Utf8(a.pontos), De_Utf8(a.descartes), De_Utf8(a.volta_rapida));
    if (!regras.Regras) {
        std::cerr << "Erro: " << regras.Erro << "\n";
        return Status(Saida::Invalido);
    }
    // The stage paths are kept twice in the same order: in `pedido` for the calculation, and in
    // `arquivos` for the default folder and for the check of outputs against inputs.
    SPedido_Temporada pedido;
    std::vector<std::u16string> arquivos;
    for (const std::string& etapa : a.etapas) {
        arquivos.push_back(De_Utf8(etapa));
        pedido.Etapas.push_back({arquivos.back(), std::nullopt});
    }
    pedido.Regras = *regras.Regras;
    pedido.Nome = De_Utf8(a.nome);
    // This has to follow the assignment of pedido.Regras, which replaces the whole struct and
    // would wipe the planned count set here.
    if (!a.etapas_planejadas.empty()) {
        const std::optional<uint32_t> planejadas = Ler_Numero_Regra(De_Utf8(a.etapas_planejadas));
        if (!planejadas) {
            std::cerr << "Erro: --etapas " << a.etapas_planejadas << ": " << Msg_Etapas_Invalidas() << "\n";
            return Status(Saida::Invalido);
        }
        pedido.Regras.Etapas_Planejadas = *planejadas;
    }
    pedido.Campo_Etapas = CAMPO_ETAPAS_EXPORTADOR;
    pedido.E_Se = a.e_se;
    if (!a.classes.empty()) {
        pedido.Classes = SArquivo_Entrada{De_Utf8(a.classes), std::nullopt};
    }
    pedido.Recordes = a.recordes;
    pedido.Pilotos = a.pilotos;
    pedido.Dados = a.dados;
    const SResultado_Temporada temporada = Calcular_Temporada(pedido);
    // Notices are printed before the outcome is tested, so they reach the user even when the
    // calculation failed, and may help explain the error after them.
    for (const std::string& aviso : temporada.Avisos) {
        std::cerr << "Aviso: " << aviso << "\n";
    }
    if (temporada.Situacao != SResultado_Temporada::Estado::Calculada) {
        std::cerr << "Erro: " << temporada.Erro << "\n";
        return Status(Saida::Invalido);
    }
    // Both are references into `temporada`, which must stay alive until the last page is made.
    const SCampeonato& campeonato = temporada.Temporada.Campeonato;
    const SRecordes& recordes = temporada.Temporada.Recordes;

    const std::filesystem::path pasta =
        a.pasta.empty() ? Pasta_Campeonato(arquivos) : Caminho_Do_Argumento(a.pasta);
    std::vector<std::filesystem::path> entradas;
    for (const std::u16string& arquivo : arquivos) {
        entradas.push_back(Caminho_De(arquivo));
    }
    if (!a.classes.empty()) {
        entradas.push_back(Caminho_Do_Argumento(a.classes));
    }
    // This list has to name each file written further down, under the same conditions, because the
    // check below sees nothing else. A new output needs its line here as well as its write.
    std::vector<std::filesystem::path> saidas = Arquivos_Campeonato(campeonato, a.pilotos, pasta);
    if (a.dados) {
        saidas.push_back(pasta / Caminho_De(ARQUIVO_JSON_CAMPEONATO));
    }
    if (a.e_se) {
        saidas.push_back(pasta / Caminho_De(ARQUIVO_PAGINA_E_SE));
    }
    // With --classes campeonato.csv in the output folder, the standings would replace the classes
    // file they were made from; the clash is reported and the run ends with 2. Testing before the
    // folder is created means a refused run leaves no new folder behind.
    if (const std::string choque = Saida_Sobre_Entrada(saidas, entradas); !choque.empty()) {
        std::cerr << "Erro: " << choque << "\n";
        return Status(Saida::Invalido);
    }
    // Only a folder typed with --saida may need creating; the default one comes from the stage
    // files, which have already been read.
    if (!a.pasta.empty() && !Criar_Pasta_Saida(pasta, std::cerr)) {
        return Status(Saida::Gravacao);
    }
    // The pilots' pages before the standings that link them: a run stopped half-way leaves no link
    // to a page not written yet.
    std::vector<SPublicacao> publicacoes;
    if (a.pilotos) {
        publicacoes = Gravar_Paginas_Pilotos(campeonato, temporada.Etapas, recordes, !a.embutida, pasta);
    }
    // The returned vector lives until the loop ends, so its entries can be moved out. Appending
    // them keeps the report in the order of writing.
    for (SPublicacao& publicacao : Gravar_Campeonato(campeonato, !a.embutida, pasta)) {
        publicacoes.push_back(std::move(publicacao));
    }
    if (a.dados) {
        publicacoes.push_back(Gravar_Arquivo(pasta / Caminho_De(ARQUIVO_JSON_CAMPEONATO),
                                             Json_Do_Campeonato(campeonato, recordes)));
    }
    if (a.e_se) {
        // The scenarios shown here were calculated with the season, because pedido.E_Se was set
        // from the same flag.
        Pagina pagina;
        Pagina_E_Se(campeonato, temporada.Cenarios, !a.embutida, pagina);
        publicacoes.push_back(Gravar_Arquivo(pasta / Caminho_De(ARQUIVO_PAGINA_E_SE), pagina.Bytes()));
    }
    // One failure does not hide the other results: written paths go to standard output, failures
    // to standard error. The status never returns to Ok, so written, failed, written ends in 1.
    Saida status = Saida::Ok;
    for (const SPublicacao& publicacao : publicacoes) {
        if (publicacao.gravado) {
            std::cout << Caminho_Impresso(publicacao.caminho) << "\n";
        } else {
            Relatar_Falha_Gravacao(publicacao.caminho, publicacao.erro, std::cerr);
            status = Saida::Gravacao;
        }
    }
    return Status(status);
}

} // namespace

// Sets up the command line, checks the combinations the parser cannot express, and hands over to
// one subcommand. Wrong arguments end with 2, help and version with the parser's own status, and
// the rest with what the subcommand returns.
int main(int argc, char** argv) {
    // These two calls come before any message is printed or any file is written.
    Preparar_Console();
    Limpar_Temporarios_Ao_Interromper();
    CLI::App app("Gerador de relatórios para o LapWarden: grava as páginas de um evento, ou a classificação "
                 "de um campeonato, sem abrir a janela.",
                 "gerador-relatorio-cli");
    Traduzir_Ajuda(app);
    app.set_version_flag("--version", std::string("gerador-relatorio-cli ") + GR_VERSAO,
                         "Mostra a versão e sai");
    // Exactly one subcommand is required, which lets the end of main treat "neither of the other
    // two" as exportar.
    app.require_subcommand(1);
    // Each subcommand has its own struct, so the one not typed keeps its defaults. The options
    // hold references to these locals, which therefore stay in main until the run ends.
    SArgumentos exportar;
    SArgumentos acompanhar;
    // Holds the pairs of both subcommands; those of the one not typed count zero and never clash.
    Pares pares;
    CLI::App* comando_exportar = app.add_subcommand(
        "exportar", "Grava a página de cada visão do evento, na ordem dos botões da janela");
    comando_exportar->group("Subcomandos");
    Opcoes_De_Gravacao(*comando_exportar, exportar, pares);
    CLI::App* comando_acompanhar = app.add_subcommand(
        "acompanhar", "Grava as páginas e as regrava a cada mudança do arquivo, até Ctrl-C");
    comando_acompanhar->group("Subcomandos");
    Opcoes_De_Gravacao(*comando_acompanhar, acompanhar, pares);
    SArgumentos_Campeonato campeonato;
    CLI::App* comando_campeonato = Comando_Campeonato(app, campeonato);
    // Pages written again and again belong in a folder of their own; a server may keep them in memory.
    CLI::Option* saida_acompanhar = comando_acompanhar->get_option("--saida")->description(
        "Pasta onde gravar as páginas, criada se faltar (obrigatória sem --servir)");
    comando_acompanhar->add_flag(
        "--servir", acompanhar.servir,
        "Serve os resultados na rede local, só para leitura: a página para celulares em /, o telão em "
        "/telao, cada página, CSV e JSON");
    // The range includes both ends, so 0 is accepted and reaches the server as the request for a
    // free port.
    comando_acompanhar
        ->add_option("--porta", acompanhar.porta, "Porta do servidor (padrão: 8080; 0: uma porta livre)")
        ->type_name("N")
        ->check(CLI::Range(0, 65535));
    comando_acompanhar
        ->add_option(
            "--endereco", acompanhar.endereco,
            "Endereço IP onde atender (padrão: todas as interfaces de rede; 127.0.0.1: só este computador)")
        ->type_name("IP");
    comando_acompanhar->add_flag(
        "--opcoes-da-entrada", acompanhar.opcoes_da_entrada,
        "Lê da entrada padrão, uma linha por vez, as opções de exibição a usar dali em diante (como "
        "--medias --sem-voltas) e publica de novo a versão com elas; para quando a entrada termina (assim "
        "a janela guia o servidor que inicia)");
    // The parser gets pointers into these strings, so `textos` must not grow or change from here
    // until parsing is over; a short string may keep its characters inside the object and would
    // move with it.
    std::vector<std::string> textos = Argumentos_Utf8(argc, argv);
    std::vector<char*> ponteiros;
    for (std::string& texto : textos) {
        ponteiros.push_back(texto.data());
    }
    // A mistyped subcommand would otherwise be reported as an argument nobody expected.
    if (textos.size() > 1 && !textos[1].empty() && textos[1][0] != '-' &&
        !comando_exportar->check_name(textos[1]) && !comando_acompanhar->check_name(textos[1]) &&
        !comando_campeonato->check_name(textos[1])) {
        // Reached only when the first argument is a word that names no subcommand. An empty one,
        // or one starting with "-" such as --version, is left to the parser.
        std::cerr << Mensagem_Argumentos("subcomando desconhecido: " + textos[1] +
                                         " (use exportar, acompanhar ou campeonato)");
        return Status(Saida::Invalido);
    }
    // The checks after the parse throw CLI11's own errors, so they share the translation, the
    // output and the status of a plain parsing error.
    try {
        app.parse(static_cast<int>(ponteiros.size()), ponteiros.data());
        // With a flag and its --sem- form both typed, both callbacks have run and the bool holds
        // whichever came last; the counts are what reveals the contradiction.
        for (const auto& [liga, desliga] : pares) {
            if (liga->count() > 0 && desliga->count() > 0) {
                throw CLI::ValidationError(liga->get_name() + " e " + desliga->get_name() +
                                           " não podem ir juntos");
            }
        }
        // Following needs somewhere to put the pages: a folder, or the server's memory.
        if (comando_acompanhar->parsed() && saida_acompanhar->count() == 0 && !acompanhar.servir) {
            throw CLI::RequiredError("--saida");
        }
        // After the check above, no --saida means --servir was given. Pages can then live in
        // memory, but pictures and PDFs are files and need a folder.
        if (comando_acompanhar->parsed() && saida_acompanhar->count() == 0 &&
            (acompanhar.png || acompanhar.pdf)) {
            throw CLI::ValidationError("--png e --pdf gravam arquivos: use também --saida PASTA");
        }
        // The count is tested and not the value, because `porta` holds 8080 both when it was left
        // out and when it was typed as 8080.
        if (comando_acompanhar->parsed() && !acompanhar.servir) {
            for (const char* so_servindo : {"--porta", "--endereco"}) {
                if (comando_acompanhar->get_option(so_servindo)->count() > 0) {
                    throw CLI::ValidationError(std::string(so_servindo) + " só vale com --servir");
                }
            }
        }
        // The reason matters only when a picture, PDF or card was asked for; other runs go on
        // without them. Both structs can be tested together because the subcommand not typed left
        // its flags false.
        if (const std::string motivo = Motivo_Sem_Imagens();
            (exportar.png || exportar.pdf || exportar.cartoes || acompanhar.png || acompanhar.pdf ||
             acompanhar.cartoes) &&
            !motivo.empty()) {
            throw CLI::ValidationError(motivo);
        }
    } catch (const CLI::CallForHelp& e) {
        // Help and version arrive as exceptions derived from ParseError, so they must be caught
        // before it; otherwise asking for help would be reported as an error with status 2.
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // The parser's message is in English, so it goes through Traduzir_Erro before being
        // printed.
        std::cerr << Mensagem_Argumentos(Traduzir_Erro(e.what()));
        return Status(Saida::Invalido);
    }
    if (comando_acompanhar->parsed()) {
        return Acompanhar(acompanhar, std::cout, std::cerr);
    }
    if (comando_campeonato->parsed()) {
        return Campeonato(campeonato);
    }
    // The remaining case: with exactly one subcommand accepted and the other two ruled out,
    // exportar was given.
    return Exportar(exportar);
}
