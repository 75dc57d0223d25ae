/*
 * Loads a race from bytes, from a reader called on demand or from a path, and returns the model,
 * the outcome and the buttons together. Concluir adds the view buttons, and only once loading has
 * succeeded.
 */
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
    evento.Carga = Carregar_Corrida_Bytes(evento.Modelo, bytes, nome_arquivo);
    return Concluir(std::move(evento));
}

SEvento Carregar_Evento(std::size_t tamanho, const std::function<std::string_view()>& ler,
                        std::u16string_view nome_arquivo) {
    if (tamanho <= MAX_BYTES_CORRIDA) {
        return Carregar_Evento(ler(), nome_arquivo);
    }
    SEvento evento;
    evento.Carga = Carregar_Corrida_Grande(evento.Modelo, nome_arquivo);
    return evento;
}

SEvento Carregar_Evento(std::u16string_view caminho) {
    SEvento evento;
    if (Extensao_Ini(caminho)) {
        evento.Bytes = Ler_Arquivo_Corrida(caminho);
    }
    // Bytes is still unset here for a name without the .ini extension, so the refusal has to come
    // from the path.
    evento.Carga = Carregar_Corrida_Lida(evento.Modelo, evento.Bytes, caminho);
    return Concluir(std::move(evento));
}
