/*
 * Loads a race into a model and turns the reader's outcome into an SCarga. Each load first resets
 * the model, then reads, then passes through one common ending that either words the refusal or
 * organises the phases and records the path. The entry points differ only in where the bytes come
 * from and in whether the name is checked here before reading.
 */
#include "race/carga.h"

#include "race/fases.h"
#include "race/leitor.h"

#include <string>

// Clearing the pilots also drops their race counters, which Organizar_Fases increments without
// resetting; a load that skipped this would count on top of the previous one.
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

std::string Texto_Motivo(Motivo_Invalido motivo) {
    switch (motivo) {
    case Motivo_Invalido::Nao_Encontrado:
        return "arquivo não encontrado";
    case Motivo_Invalido::Pasta:
        return "é uma pasta";
    case Motivo_Invalido::Extensao:
        return "a extensão não é .ini";
    case Motivo_Invalido::Grande:
        // The shift turns bytes into whole megabytes: 8388608 >> 20 is 8.
        return "o arquivo passa de " + std::to_string(MAX_BYTES_CORRIDA >> 20) + " MB";
    case Motivo_Invalido::Conteudo:
        break;
    }
    return "não é um arquivo de corrida válido";
}

SCarga Concluir(SModelo& modelo, const SLeitura& leitura, std::u16string_view caminho) {
    SCarga carga;
    // Tested before the general refusal below, which would also match this state and lose the
    // reader's message and the section name.
    if (leitura.estado == Leitura::Erro_Conversao) {
        carga.estado = SCarga::Estado::Erro_Conversao;
        carga.erro = leitura.mensagem;
        carga.motivo =
            "valor inválido na seção [" + leitura.secao + "]; use vírgula como separador decimal (27,8)";
        return carga;
    }
    if (leitura.estado != Leitura::Valida) {
        carga.estado = SCarga::Estado::Invalido;
        carga.erro = MSG_ARQUIVO_INVALIDO;
        carga.motivo = Texto_Motivo(leitura.motivo);
        return carga;
    }
    carga.avisos = Organizar_Fases(modelo, &carga.corridas_avisos);
    // Kept whole: a long path is no reason to refuse the file.
    modelo.Arquivo_Corrida = caminho;
    carga.estado = SCarga::Estado::Carregado;
    return carga;
}

// The name checked first, as a path's would be; then what `ler` makes of the file.
template <typename Ler> SCarga Carregar_Nomeado(SModelo& modelo, std::u16string_view nome_arquivo, Ler ler) {
    // Done before the name is checked, so a refusal by extension also leaves no earlier event in
    // the model.
    Limpar_Dados(modelo);
    // The reader runs only for an accepted extension, so a wrong extension is the reason given
    // even when the content is too large as well.
    const SLeitura leitura =
        Extensao_Ini(nome_arquivo) ? ler() : SLeitura{Leitura::Invalida, {}, {}, Motivo_Invalido::Extensao};
    return Concluir(modelo, leitura, nome_arquivo);
}

} // namespace

SCarga Carregar_Corrida(SModelo& modelo, std::u16string_view caminho) {
    Limpar_Dados(modelo);
    return Concluir(modelo, Ler_Corrida(modelo, caminho), caminho);
}

SCarga Carregar_Corrida_Bytes(SModelo& modelo, std::string_view bytes, std::u16string_view nome_arquivo) {
    return Carregar_Nomeado(modelo, nome_arquivo, [&] { return Ler_Corrida_Bytes(modelo, bytes); });
}

SCarga Carregar_Corrida_Grande(SModelo& modelo, std::u16string_view nome_arquivo) {
    return Carregar_Nomeado(modelo, nome_arquivo, [] {
        return SLeitura{Leitura::Invalida, {}, {}, Motivo_Invalido::Grande};
    });
}

SCarga Carregar_Corrida_Lida(SModelo& modelo, const std::optional<std::string>& bytes,
                             std::u16string_view caminho) {
    // Present but empty bytes still count as bytes and are loaded as such; only an absent value
    // goes back to the path.
    return bytes ? Carregar_Corrida_Bytes(modelo, *bytes, caminho) : Carregar_Corrida(modelo, caminho);
}
