// gerador-relatorio.exe: the launcher of the Windows installation, a program without a console
// window. With no argument it opens the installed web edition; given race files (command line,
// "Abrir com", files dropped on its icon) it writes each one's interactive page into the user's
// temporary folder and opens it. Every page is the core's and the exporter's; this only wires.
#include "output/arquivo.h"
#include "output/caminhos.h"
#include "output/impresso.h"
#include "output/interativa.h"
#include "race/carga.h"
#include "race/texto.h"
#include "windows/sistema.h"

#include <filesystem>
#include <string>
#include <system_error>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

namespace fs = std::filesystem;

namespace {

enum Saida_Lancador : int { LANCADOR_OK = 0, LANCADOR_FALHA = 1, LANCADOR_INVALIDO = 2 };

int Abrir_Edicao_Web() {
    std::string procuradas;
    for (const fs::path& pasta : Pastas_Web()) {
        const fs::path indice = pasta / "index.html";
        if (std::error_code erro; fs::is_regular_file(indice, erro)) {
            const std::string falha = Abrir_No_Navegador(indice);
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

int Abrir_Corrida(const fs::path& arquivo) {
    SModelo modelo;
    if (const SCarga carga = Carregar_Corrida(modelo, Texto_De(arquivo));
        carga.estado != SCarga::Estado::Carregado) {
        Mostrar_Erro(carga.erro + "\n\n" + Caminho_Impresso(arquivo));
        return LANCADOR_INVALIDO;
    }
    fs::path pasta;
    try {
        pasta = Pasta_Temporaria();
    } catch (const fs::filesystem_error& erro) {
        Mostrar_Erro("Não foi possível usar a pasta temporária: " + Motivo_Do_Sistema(erro.code()));
        return LANCADOR_FALHA;
    }
    const SPagina_Interativa pagina = Gravar_Pagina_Interativa(arquivo, pasta);
    if (!pagina.erro.empty()) {
        Mostrar_Erro(pagina.erro);
        return LANCADOR_FALHA;
    }
    if (const std::string falha = Abrir_No_Navegador(pagina.caminho); !falha.empty()) {
        Mostrar_Erro(falha);
        return LANCADOR_FALHA;
    }
    return LANCADOR_OK;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int quantos = 0;
    wchar_t** argumentos = CommandLineToArgvW(GetCommandLineW(), &quantos);
    if (argumentos == nullptr || quantos < 2) {
        if (argumentos != nullptr) {
            LocalFree(argumentos);
        }
        return Abrir_Edicao_Web();
    }
    int status = LANCADOR_OK;
    for (int i = 1; i < quantos; ++i) {
        std::error_code erro;
        fs::path arquivo(argumentos[i]);
        if (fs::path absoluto = fs::absolute(arquivo, erro); !erro) {
            arquivo = absoluto;
        }
        if (const int resultado = Abrir_Corrida(arquivo); resultado != LANCADOR_OK) {
            status = resultado;
        }
    }
    LocalFree(argumentos);
    return status;
}
