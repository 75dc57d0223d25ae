// gerador-relatorio.exe: the launcher of the Windows installation, a program without a console
// window. With no argument it opens the installed web edition; given race files (command line,
// "Abrir com", files dropped on its icon) it writes each one's interactive page into a folder of its
// own in the user's temporary folder and opens it. "--ao-vivo [CORRIDA.INI]" (the Start-menu item
// "Resultados ao vivo") asks for the race file when none is given, starts the exporter serving it
// on the local network and opens the TV page. Every page is the core's and the exporter's; this
// only wires.
#include "output/arquivo.h"
#include "output/caminhos.h"
#include "output/evento.h"
#include "output/impresso.h"
#include "output/interativa.h"
#include "output/motivo.h"
#include "output/programa.h"
#include "race/carga.h"
#include "race/texto.h"
#include "windows/lancamento.h"
#include "windows/sistema.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

namespace fs = std::filesystem;

namespace {

enum Saida_Lancador : int { LANCADOR_OK = 0, LANCADOR_FALHA = 1, LANCADOR_INVALIDO = 2 };

constexpr std::wstring_view OPCAO_AO_VIVO = L"--ao-vivo";

// The launcher's folder in the user's temporary folder, made when missing.
fs::path Pasta_Do_Lancador() {
    const fs::path pasta = Pasta_Temporaria() / Caminho_De(PASTA_LANCADOR);
    fs::create_directory(pasta);
    if (!fs::is_directory(fs::symlink_status(pasta))) {
        throw fs::filesystem_error("não é uma pasta", pasta,
                                   std::make_error_code(std::errc::not_a_directory));
    }
    return pasta;
}

int Abrir_Edicao_Web() {
    std::string procuradas;
    for (const fs::path& pasta : Pastas_Web()) {
        const fs::path indice = pasta / "index.html";
        if (std::error_code erro; fs::is_regular_file(indice, erro)) {
            const std::string falha = Abrir_No_Navegador(Texto_De(fs::path(indice).make_preferred()));
            if (falha.empty()) {
                return LANCADOR_OK;
            }
            Mostrar_Erro(falha);
            return LANCADOR_FALHA;
        }
        procuradas += "\n" + Caminho_Impresso(indice);
    }
    Mostrar_Erro("A edição web não foi encontrada; procurada em:" + procuradas);
    return LANCADOR_FALHA;
}

// The race file loaded by the core, as the window and the exporter load it; when refused, the box
// says so as the window does, with the exporter's reason below.
bool Corrida_Valida(const fs::path& arquivo) {
    const SCarga carga = Carregar_Evento(Texto_De(arquivo)).Carga;
    if (carga.estado == SCarga::Estado::Carregado) {
        return true;
    }
    Mostrar_Erro(carga.erro + "\n\n" + Caminho_Impresso(arquivo) + ": " + carga.motivo);
    return false;
}

int Abrir_Corrida(const fs::path& arquivo, const std::optional<fs::path>& pasta) {
    if (!Corrida_Valida(arquivo)) {
        return LANCADOR_INVALIDO;
    }
    if (!pasta) {
        return LANCADOR_FALHA; // already said
    }
    const SPagina_Interativa pagina =
        Gravar_Pagina_Interativa(arquivo, *pasta, Nome_Pagina_Lancador(Texto_De(arquivo)));
    if (!pagina.erro.empty()) {
        Mostrar_Erro(pagina.erro);
        return LANCADOR_FALHA;
    }
    if (const std::string falha = Abrir_No_Navegador(Texto_De(pagina.caminho)); !falha.empty()) {
        Mostrar_Erro(falha);
        return LANCADOR_FALHA;
    }
    return LANCADOR_OK;
}

int Transmitir(std::optional<fs::path> arquivo) {
    if (!arquivo) {
        arquivo = Escolher_Corrida();
        if (!arquivo) {
            return LANCADOR_OK; // the user gave up
        }
    }
    if (!Corrida_Valida(*arquivo)) {
        return LANCADOR_INVALIDO;
    }
    const fs::path exportador = Caminho_Do_Programa().parent_path() / "gerador-relatorio-cli.exe";
    if (std::error_code erro; !fs::is_regular_file(exportador, erro)) {
        Mostrar_Erro("Falta o programa " + Caminho_Impresso(exportador) +
                     ": instale de novo o Gerador de Relatório.");
        return LANCADOR_FALHA;
    }
    const std::string falha =
        Iniciar_Servidor({Texto_De(exportador), u"acompanhar", Texto_De(*arquivo), u"--servir", u"--porta",
                          Ascii(std::to_string(PORTA_AO_VIVO))},
                         PORTA_AO_VIVO);
    if (!falha.empty()) {
        Mostrar_Erro(falha);
        return LANCADOR_FALHA;
    }
    if (const std::string erro = Abrir_No_Navegador(Ascii(ENDERECO_TELAO)); !erro.empty()) {
        Mostrar_Erro(erro);
        return LANCADOR_FALHA;
    }
    return LANCADOR_OK;
}

fs::path Absoluto(const wchar_t* argumento) {
    fs::path arquivo(argumento);
    std::error_code erro;
    if (fs::path absoluto = fs::absolute(arquivo, erro); !erro) {
        return absoluto;
    }
    return arquivo;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int quantos = 0;
    wchar_t** argumentos = CommandLineToArgvW(GetCommandLineW(), &quantos);
    const std::vector<const wchar_t*> pedidos(argumentos == nullptr ? nullptr : argumentos + 1,
                                              argumentos == nullptr ? nullptr : argumentos + quantos);
    int status = LANCADOR_OK;
    if (pedidos.empty()) {
        status = Abrir_Edicao_Web();
    } else if (pedidos.front() == OPCAO_AO_VIVO) {
        status = Transmitir(pedidos.size() > 1 ? std::optional(Absoluto(pedidos[1])) : std::nullopt);
    } else {
        // Pages of earlier starts go after a week, so the folder does not grow for ever.
        std::optional<fs::path> pasta;
        try {
            pasta = Pasta_Do_Lancador();
            Remover_Paginas_Antigas(*pasta, fs::file_time_type::clock::now());
        } catch (const fs::filesystem_error& erro) {
            Mostrar_Erro("Não foi possível usar a pasta temporária " + Caminho_Impresso(erro.path1()) + ": " +
                         Motivo_Do_Sistema(erro.code()));
        }
        for (const wchar_t* pedido : pedidos) {
            if (const int resultado = Abrir_Corrida(Absoluto(pedido), pasta); resultado != LANCADOR_OK) {
                status = resultado;
            }
        }
    }
    if (argumentos != nullptr) {
        LocalFree(argumentos);
    }
    return status;
}
