/*
 * Builds a view's page in memory, hands it with a destination to one of two writers and reports
 * the outcome as an SPublicacao. The calls that choose their own place share one helper, which
 * settles the destination before it builds the page; the call given a path uses the same
 * whole-file replacement as plain bytes. The other functions are checks for the caller to make
 * before writing: that no output is also an input, and that the output folder exists.
 */
#include "output/publicar.h"

#include "analysis/visao.h"
#include "output/arquivo.h"
#include "output/caminhos.h"
#include "race/texto.h"

#include <system_error>

namespace {

SPublicacao Publicacao(const std::filesystem::path& caminho, const SGravacao& gravacao) {
    return {gravacao.aberto, gravacao.gravado, caminho, gravacao.erro};
}

// The view's page at its usual place: the working page, rewritten where it is, or the page beside
// the race file, replaced whole.
SPublicacao Publicar_Visao(const SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes) {
    std::filesystem::path destino;
    // Working out the path can itself fail in the file system; that becomes an ordinary failed
    // publication instead of an exception the caller would have to catch.
    try {
        destino = Caminho_De(Caminho_Saida(modelo, modelo.Arquivo_Corrida, visao,
                                           para_navegador ? Tipo_Saida::Html : Tipo_Saida::Temporaria));
    } catch (const std::filesystem::filesystem_error& e) {
        // aberto and gravado keep their false defaults, so the caller sees that nothing was opened
        // or written.
        SPublicacao publicacao;
        publicacao.caminho = e.path1() / ARQUIVO_TRABALHO;
        publicacao.erro = e.what();
        return publicacao;
    }
    const std::string pagina = Pagina_Da_Visao(modelo, visao, para_navegador, opcoes);
    return Publicacao(destino, para_navegador ? Gravar_Substituindo(destino, pagina)
                                              : Gravar_No_Lugar(destino, pagina));
}

} // namespace

SPublicacao Gravar_Arquivo(const std::filesystem::path& caminho, std::string_view bytes) {
    return Publicacao(caminho, Gravar_Substituindo(caminho, bytes));
}

SPublicacao Gerar_Tomada(const SModelo& modelo, bool para_navegador) {
    return Publicar_Visao(modelo, VISAO_TOMADA, para_navegador, SOpcoes{});
}

SPublicacao Gerar_Relatorio(const SModelo& modelo, int32_t visao, bool para_navegador,
                            const SOpcoes& opcoes) {
    return Publicar_Visao(modelo, visao, para_navegador, opcoes);
}

SPublicacao Gerar_Visao_Em(const SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes,
                           const std::filesystem::path& destino) {
    return Gravar_Arquivo(destino, Pagina_Da_Visao(modelo, visao, para_navegador, opcoes));
}

std::string Saida_Sobre_Entrada(const std::vector<std::filesystem::path>& saidas,
                                const std::vector<std::filesystem::path>& entradas) {
    for (const std::filesystem::path& saida : saidas) {
        for (const std::filesystem::path& entrada : entradas) {
            // The error_code overload is needed: without it, a missing output would throw instead
            // of counting as no match.
            std::error_code codigo;
            // An output not there yet is no input; equivalent() follows links as a write would.
            if (std::filesystem::equivalent(saida, entrada, codigo) && !codigo) {
                // Copies, because make_preferred changes the path it is called on.
                std::filesystem::path s = saida, e = entrada;
                return "o arquivo de saída " + Para_Utf8(Texto_De(s.make_preferred())) +
                       " é o arquivo de entrada " + Para_Utf8(Texto_De(e.make_preferred())) +
                       "; nada foi gravado: escolha outra pasta de saída ou dê outro nome à entrada";
            }
        }
    }
    return {};
}

bool Criar_Pastas(const std::filesystem::path& pasta, std::string& erro) {
    std::error_code codigo;
    // The returned bool is ignored because it is also false when the folder already existed; only
    // the code tells a failure. On success erro is left untouched.
    std::filesystem::create_directories(pasta, codigo);
    if (!codigo && !std::filesystem::is_directory(pasta, codigo)) {
        erro = "não é uma pasta";
        return false;
    }
    if (codigo) {
        erro = Motivo_Do_Sistema(codigo);
        return false;
    }
    return true;
}
