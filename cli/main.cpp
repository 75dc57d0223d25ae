// gerador-relatorio-cli: writes the pages of a race file without the window, through the same
// load and page code the window uses.
#include "cli/exportacao.h"
#include "race/carga.h"
#include "race/texto.h"

#include <CLI/CLI.hpp>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct SArgumentos {
    std::string arquivo;
    SExportacao exportacao;
};

// To be called before a command's options are added: CLI11 applies option_defaults only to options
// created afterwards. The subcommand has its own defaults and help flag, hence the second call in
// Comando_Exportar.
void Traduzir_Ajuda(CLI::App& app) {
    auto formato = app.get_formatter();
    formato->label("Usage", "Uso");
    formato->label("OPTIONS", "OPÇÕES");
    formato->label("SUBCOMMAND", "SUBCOMANDO");
    formato->label("SUBCOMMANDS", "SUBCOMANDOS");
    formato->label("Positionals", "Argumentos");
    formato->label("REQUIRED", "OBRIGATÓRIO");
    formato->label("Excludes", "Exclui");
    formato->label("Needs", "Requer");
    formato->column_width(34);
    app.option_defaults()->group("Opções");
    app.set_help_flag("-h,--help", "Mostra esta ajuda e sai");
}

// CLI11's own messages, in the words the user reads everywhere else.
std::string Traduzir_Erro(std::string texto) {
    // The order counts: the whole sentence about the subcommand comes before the general " is
    // required", which would otherwise change its ending first and leave "A subcommand"
    // untranslated.
    static const std::pair<const char*, const char*> termos[] = {
        {"A subcommand is required", "falta o subcomando (exportar)"},
        {"The following arguments were not expected:", "argumentos não esperados:"},
        {"The following argument was not expected:", "argumento não esperado:"},
        {" is required", " é obrigatório"},
        {" excludes ", " exclui "},
        {"Requires at most 1 subcommand", "aceita um único subcomando"},
    };
    for (const auto& [de, para] : termos) {
        // The search resumes after the inserted text, so a translation is not searched for its own
        // term again.
        for (auto onde = texto.find(de); onde != std::string::npos; onde = texto.find(de, onde)) {
            texto.replace(onde, std::strlen(de), para);
            onde += std::strlen(para);
        }
    }
    return texto;
}

CLI::App* Comando_Exportar(CLI::App& app, SArgumentos& a) {
    CLI::App* exportar = app.add_subcommand(
        "exportar", "Grava a página de cada visão do evento, na ordem dos botões da janela");
    exportar->group("Subcomandos");
    Traduzir_Ajuda(*exportar);
    // The empty type name drops the "TEXT" that CLI11 would print beside the argument in the help.
    exportar->add_option("CORRIDA.INI", a.arquivo, "Arquivo da corrida gravado pelo LapWarden")
        ->required()
        ->type_name("");
    Adicionar_Opcoes_Exportacao(*exportar, a.exportacao);
    return exportar;
}

// A race that cannot be loaded ends with SAIDA_INVALIDO and writes nothing; otherwise the status
// is the one Exportar_Modelo gives.
int Exportar(const SArgumentos& a) {
    SModelo modelo;
    const SCarga carga = Carregar_Corrida(modelo, Texto_De(std::filesystem::path(a.arquivo)));
    if (carga.estado != SCarga::Estado::Carregado) {
        std::cerr << carga.erro << "\n";
        return SAIDA_INVALIDO;
    }
    // These messages neither stop the export nor change its exit status.
    for (const std::string& aviso : carga.avisos) {
        std::cerr << "Erro: " << aviso << "\n";
    }
    return Exportar_Modelo(modelo, a.exportacao, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Gerador de relatórios para o LapWarden: grava as páginas de um evento sem abrir a janela.",
                 "gerador-relatorio-cli");
    Traduzir_Ajuda(app);
    app.set_version_flag("--version", std::string("gerador-relatorio-cli ") + GR_VERSAO,
                         "Mostra a versão e sai");
    // Exactly one subcommand: without it parse throws, so the code after the try can run Exportar
    // without asking which command was chosen.
    app.require_subcommand(1);
    // CLI11 keeps references to these fields and fills them during parse, so the object must
    // outlive the parsing.
    SArgumentos argumentos;
    Comando_Exportar(app, argumentos);
    try {
        app.parse(argc, argv);
        // Kept inside the try because it throws CLI::ValidationError, which the ParseError handler
        // below reports.
        Conferir_Opcoes_Exportacao(argumentos.exportacao);
    } catch (const CLI::CallForHelp& e) {
        // Help and version requests are also ParseErrors in CLI11, so they must be caught before
        // the general handler; otherwise --help would end as an argument error with status 2.
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "Erro nos argumentos: " << Traduzir_Erro(e.what())
                  << "\nUse --help para ver as opções.\n";
        return SAIDA_INVALIDO;
    }
    return Exportar(argumentos);
}
