/*
 * Loads a race into a model from a path or from bytes already in memory. Both ways reset the
 * model, read it, and end in Concluir, which turns the reader's answer into an SCarga and finishes
 * the model when the reading was valid.
 */
#include "race/carga.h"

#include "race/fases.h"
#include "race/leitor.h"

void Limpar_Dados(SModelo& modelo) {
    modelo.Sem_Tomada = false;
    modelo.Num_Fendas = MAX_FENDAS;
    modelo.Nome_Evento.clear();
    modelo.Data_Evento.clear();
    modelo.Arquivo_Corrida.clear();
    modelo.Visao_Atual = VISAO_NENHUMA;
    modelo.Pilotos.clear();
    modelo.Corridas.clear();
    modelo.Dados.clear();
    modelo.Qualificacao[0].clear();
    modelo.Qualificacao[1].clear();
    modelo.Fases[0].clear();
    modelo.Fases[1].clear();
}

namespace {

SCarga Concluir(SModelo& modelo, const SLeitura& leitura, std::u16string_view caminho) {
    SCarga carga;
    if (leitura.estado == Leitura::Erro_Conversao) {
        carga.estado = SCarga::Estado::Erro_Conversao;
        carga.erro = leitura.mensagem;
        return carga;
    }
    if (leitura.estado != Leitura::Valida) {
        carga.estado = SCarga::Estado::Invalido;
        carga.erro = MSG_ARQUIVO_INVALIDO;
        return carga;
    }
    // Phases are sorted after a valid read and once per load, because Organizar_Fases counts on a
    // freshly reset model.
    carga.avisos = Organizar_Fases(modelo);
    // Kept whole: a long path is no reason to refuse the file.
    modelo.Arquivo_Corrida = caminho;
    carga.estado = SCarga::Estado::Carregado;
    return carga;
}

} // namespace

SCarga Carregar_Corrida(SModelo& modelo, std::u16string_view caminho) {
    Limpar_Dados(modelo);
    return Concluir(modelo, Ler_Corrida(modelo, caminho), caminho);
}

SCarga Carregar_Corrida_Bytes(SModelo& modelo, std::string_view bytes, std::u16string_view nome_arquivo) {
    Limpar_Dados(modelo);
    // A name that fails Extensao_Ini leaves the default SLeitura, whose state is Invalida, so the
    // bytes are refused unread.
    const SLeitura leitura = Extensao_Ini(nome_arquivo) ? Ler_Corrida_Bytes(modelo, bytes) : SLeitura{};
    return Concluir(modelo, leitura, nome_arquivo);
}
