#include "output/evento.h"

#include "race/leitor.h"

namespace {

SEvento Concluir(SEvento evento) {
    if (evento.Carga.estado == SCarga::Estado::Carregado) {
        evento.Botoes = Botoes_Visao(evento.Modelo);
    }
    return evento;
}

} // namespace

SEvento Carregar_Evento(std::string_view bytes, std::u16string_view nome_arquivo) {
    SEvento evento;
    if (bytes.size() > MAX_BYTES_CORRIDA) {
        Limpar_Dados(evento.Modelo);
        evento.Carga.erro = MSG_ARQUIVO_INVALIDO;
        evento.Carga.motivo = "o arquivo passa de " + std::to_string(MAX_BYTES_CORRIDA >> 20) + " MB";
        return evento;
    }
    evento.Carga = Carregar_Corrida_Bytes(evento.Modelo, bytes, nome_arquivo);
    return Concluir(std::move(evento));
}

SEvento Carregar_Evento(std::u16string_view caminho) {
    SEvento evento;
    evento.Carga = Carregar_Corrida(evento.Modelo, caminho);
    return Concluir(std::move(evento));
}
