/*
 * Decides, for each change of a followed race file, whether the new bytes replace the version on
 * display, wait or are ignored. The cheap comparisons with the bytes already shown or refused come
 * first, then a trial load into a fresh model, then a size comparison. The memory between calls is
 * all in SArquivo_Seguido, so the caller must pass the same object each time.
 */
#include "policies/seguir.h"

#include "race/carga.h"

#include <exception>

STamanho_Evento Tamanho_Evento(const SModelo& modelo) {
    STamanho_Evento tamanho;
    tamanho.corridas = modelo.Corridas.size();
    for (const auto& [corrida, dados] : modelo.Dados) {
        for (const auto& [piloto, d] : dados) {
            // Two pilots with three driven lanes each in one race add 6.
            for (uint32_t melhor : d.Melhor) {
                tamanho.baterias += melhor != 0 ? 1 : 0; // a lane never driven keeps 0
            }
        }
    }
    return tamanho;
}

SArquivo_Seguido Seguido_Desde(std::string bytes, const SModelo& modelo,
                               const std::vector<std::string>& avisos) {
    SArquivo_Seguido seguido;
    seguido.exibida = std::move(bytes);
    seguido.avisos.insert(avisos.begin(), avisos.end());
    seguido.tamanho = Tamanho_Evento(modelo);
    return seguido;
}

std::string Aviso_Versao_Menor() {
    return "versão com menos corridas ou baterias que a publicada: será publicada se ficar igual por " +
           std::to_string(ESPERA_VERSAO_MENOR.count()) + " s";
}

SVersao_Seguida Seguir_Versao(SArquivo_Seguido& seguido, std::string_view bytes,
                              std::u16string_view nome_arquivo, std::chrono::steady_clock::time_point agora) {
    SVersao_Seguida versao;
    if (seguido.exibida && bytes == *seguido.exibida) {
        seguido.recusada.reset(); // back to what is shown: a refused version saved again is news again
        seguido.menor.reset();
        return versao;
    }
    // Already refused and reported: the empty recusa tells the caller there is nothing new to say.
    if (seguido.recusada && bytes == *seguido.recusada) {
        return versao;
    }
    SCarga carga;
    // A load that throws is treated as a refusal, so one bad save does not end the following.
    try {
        carga = Carregar_Corrida_Bytes(versao.modelo, bytes, nome_arquivo);
    } catch (const std::exception& erro) {
        carga.estado = SCarga::Estado::Invalido;
        carga.erro = erro.what();
    }
    if (carga.estado != SCarga::Estado::Carregado) {
        seguido.recusada = std::string(bytes);
        versao.recusa = carga.erro.empty() ? MSG_ARQUIVO_INVALIDO : carga.erro;
        versao.motivo = carga.motivo;
        return versao;
    }
    const STamanho_Evento tamanho = Tamanho_Evento(versao.modelo);
    if (seguido.exibida &&
        (tamanho.corridas < seguido.tamanho.corridas || tamanho.baterias < seguido.tamanho.baterias)) {
        // Different bytes restart the wait. With a version held since second 0 and another smaller
        // one seen at second 4, the deadline moves from 10 to 14.
        if (!seguido.menor || bytes != *seguido.menor) {
            seguido.menor = std::string(bytes);
            seguido.menor_desde = agora;
        }
        seguido.recusada.reset();
        if (agora - seguido.menor_desde < ESPERA_VERSAO_MENOR) {
            versao.acao = SVersao_Seguida::Acao::Aguardar;
            versao.prazo = seguido.menor_desde + ESPERA_VERSAO_MENOR;
            // The trial load filled the model; it is emptied because only Substituir hands one
            // over.
            versao.modelo = SModelo{};
            return versao;
        }
    }
    // Reached by a first version, by one with no count smaller, or by a smaller one that outlasted
    // the wait.
    versao.acao = SVersao_Seguida::Acao::Substituir;
    seguido.exibida = std::string(bytes);
    seguido.recusada.reset();
    seguido.menor.reset();
    seguido.tamanho = tamanho;
    for (std::size_t i = 0; i < carga.avisos.size(); ++i) {
        // insert tells whether the text is new to this follower; the two output lists grow
        // together so that their indices keep matching.
        if (seguido.avisos.insert(carga.avisos[i]).second) {
            versao.avisos.push_back(std::move(carga.avisos[i]));
            versao.corridas_avisos.push_back(carga.corridas_avisos[i]);
        }
    }
    return versao;
}
