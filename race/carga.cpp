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

SCarga Carregar_Corrida(SModelo& modelo, std::u16string_view caminho) {
    Limpar_Dados(modelo);
    SCarga carga;
    const SLeitura leitura = Ler_Corrida(modelo, caminho);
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
    modelo.Visao_Atual = VISAO_NENHUMA;
    carga.avisos = Organizar_Fases(modelo);
    // Kept whole: a path longer than the original fixed buffer is no reason to refuse the file.
    modelo.Arquivo_Corrida = caminho;
    carga.estado = SCarga::Estado::Carregado;
    return carga;
}
