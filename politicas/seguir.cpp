/*
 * Decides whether new bytes of a followed race file replace the version on display. Two quick
 * comparisons with the remembered bytes come before the load; the outcome is then recorded in the
 * caller's SArquivo_Seguido, which the next call relies on.
 */
#include "politicas/seguir.h"

#include "race/carga.h"

#include <exception>

SVersao_Seguida Seguir_Versao(SArquivo_Seguido& seguido, std::string_view bytes,
                              std::u16string_view nome_arquivo) {
    SVersao_Seguida versao;
    if (seguido.exibida && bytes == *seguido.exibida) {
        seguido.recusada.reset(); // back to what is shown: a refused version saved again is news again
        return versao;
    }
    if (seguido.recusada && bytes == *seguido.recusada) {
        return versao;
    }
    SCarga carga;
    try {
        carga = Carregar_Corrida_Bytes(versao.modelo, bytes, nome_arquivo);
    } catch (const std::exception& erro) {
        carga.estado = SCarga::Estado::Invalido;
        carga.erro = erro.what();
    }
    if (carga.estado != SCarga::Estado::Carregado) {
        // Remembered so that the same bad bytes arriving again return early, without a second
        // refusal message.
        seguido.recusada = std::string(bytes);
        versao.recusa = carga.erro.empty() ? MSG_ARQUIVO_INVALIDO : carga.erro;
        versao.motivo = carga.motivo;
        return versao;
    }
    versao.acao = SVersao_Seguida::Acao::Substituir;
    seguido.exibida = std::string(bytes);
    seguido.recusada.reset();
    for (std::size_t i = 0; i < carga.avisos.size(); ++i) {
        // insert gives true just for a message not seen before; both lists grow together, so their
        // indexes keep matching.
        if (seguido.avisos.insert(carga.avisos[i]).second) {
            versao.avisos.push_back(std::move(carga.avisos[i]));
            versao.corridas_avisos.push_back(carga.corridas_avisos[i]);
        }
    }
    return versao;
}
