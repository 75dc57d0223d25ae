#include "championship/etapas.h"

#include "championship/campeonato.h"
#include "race/carga.h"
#include "race/identidade.h"
#include "race/leitor.h"
#include "race/texto.h"

#include <exception>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace {

// "dd/mm/aaaa" as a number that orders dates (aaaammdd); nothing for any other text.
std::optional<int> Data_Ordenavel(std::u16string_view data) {
    if (data.size() != 10 || data[2] != u'/' || data[5] != u'/') {
        return std::nullopt;
    }
    int valor[3] = {0, 0, 0};
    const std::size_t inicio[3] = {6, 3, 0}, tamanho[3] = {4, 2, 2};
    for (int parte = 0; parte < 3; ++parte) {
        for (std::size_t i = inicio[parte]; i < inicio[parte] + tamanho[parte]; ++i) {
            if (data[i] < u'0' || data[i] > u'9') {
                return std::nullopt;
            }
            valor[parte] = valor[parte] * 10 + (data[i] - u'0');
        }
    }
    return valor[0] * 10000 + valor[1] * 100 + valor[2];
}

// The bytes of a stage: its own when given, else the file's; nothing when it cannot be read.
std::optional<std::string> Bytes_Da_Etapa(const SArquivo_Entrada& etapa) {
    if (etapa.Grande) {
        return std::nullopt;
    }
    return etapa.Bytes ? etapa.Bytes : Ler_Arquivo_Corrida(etapa.Nome);
}

// The same file named twice (by any path to it), or a copy of it, would count one event as two
// stages. Bytes given without a file are the same file when their names are the same too. Each
// stage is looked up by its file's identity and by its bytes, each in a map: one look per stage,
// not one per pair.
std::string Etapa_Repetida(std::span<const SArquivo_Entrada> etapas,
                           const std::vector<std::optional<std::string>>& bytes) {
    const auto em_memoria = [&](std::size_t s) { return etapas[s].Bytes.has_value() || etapas[s].Grande; };
    std::vector<std::optional<SIdentidade_Arquivo>> identidades(etapas.size());
    std::map<SIdentidade_Arquivo, std::size_t> por_arquivo;
    std::unordered_map<std::string_view, std::size_t> por_conteudo;
    std::map<std::u16string, std::size_t> sem_bytes_memoria, sem_bytes_arquivo; // by name
    for (std::size_t t = 0; t < etapas.size(); ++t) {
        std::optional<std::size_t> s;
        const auto candidato = [&](std::size_t c) { s = s ? std::min(*s, c) : c; };
        if (!em_memoria(t)) {
            identidades[t] = Identidade_Arquivo(etapas[t].Nome);
            if (identidades[t]) {
                if (const auto achado = por_arquivo.find(*identidades[t]); achado != por_arquivo.end()) {
                    candidato(achado->second);
                }
            }
        }
        if (bytes[t]) {
            if (const auto achado = por_conteudo.find(*bytes[t]); achado != por_conteudo.end()) {
                candidato(achado->second);
            }
        } else {
            if (const auto achado = sem_bytes_memoria.find(etapas[t].Nome);
                achado != sem_bytes_memoria.end()) {
                candidato(achado->second);
            }
            if (const auto achado = sem_bytes_arquivo.find(etapas[t].Nome);
                em_memoria(t) && achado != sem_bytes_arquivo.end()) {
                candidato(achado->second);
            }
        }
        if (s) {
            const bool arquivo =
                em_memoria(*s) || em_memoria(t)
                    ? etapas[*s].Nome == etapas[t].Nome && bytes[*s] == bytes[t]
                    : identidades[*s] && identidades[t] && *identidades[*s] == *identidades[t];
            return Para_Utf8(Rotulo_Etapa(t)) + " (" + Para_Utf8(etapas[t].Nome) +
                   (arquivo ? "): é o mesmo arquivo que " : "): tem o mesmo conteúdo que ") +
                   Para_Utf8(Rotulo_Etapa(*s)) + " (" + Para_Utf8(etapas[*s].Nome) +
                   "); cada etapa entra uma vez só";
        }
        if (identidades[t]) {
            por_arquivo.emplace(*identidades[t], t);
        }
        if (bytes[t]) {
            por_conteudo.emplace(*bytes[t], t);
        } else {
            (em_memoria(t) ? sem_bytes_memoria : sem_bytes_arquivo).emplace(etapas[t].Nome, t);
        }
    }
    return {};
}

// Each stage dated before the one given ahead of it, as a shell's "Etapa 1, Etapa 10, Etapa 2"
// order makes; stages without a dd/mm/aaaa date are left out of the comparison.
std::string Fora_De_Ordem(const std::vector<SModelo>& modelos, std::span<const SArquivo_Entrada> etapas) {
    auto descrever = [&](std::size_t s) {
        return Para_Utf8(Rotulo_Etapa(s)) + " (" + Para_Utf8(Nome_Do_Arquivo(etapas[s].Nome)) + ", " +
               Para_Utf8(modelos[s].Data_Evento) + ")";
    };
    std::string fora;
    std::optional<std::size_t> anterior;
    std::optional<int> data_anterior;
    for (std::size_t s = 0; s < modelos.size(); ++s) {
        const std::optional<int> data = Data_Ordenavel(modelos[s].Data_Evento);
        if (!data) {
            continue;
        }
        if (anterior && *data < *data_anterior) {
            fora += (fora.empty() ? "" : "; ") + descrever(*anterior) + " antes de " + descrever(s);
        }
        anterior = s;
        data_anterior = data;
    }
    return fora;
}

} // namespace

SEtapas Carregar_Etapas(std::span<const SArquivo_Entrada> entradas) {
    SEtapas etapas;
    std::vector<std::optional<std::string>> bytes;
    bytes.reserve(entradas.size());
    for (const SArquivo_Entrada& entrada : entradas) {
        bytes.push_back(Bytes_Da_Etapa(entrada));
    }
    if (std::string repetida = Etapa_Repetida(entradas, bytes); !repetida.empty()) {
        etapas.Situacao = SEtapas::Estado::Invalida;
        etapas.Erro = std::move(repetida);
        return etapas;
    }
    etapas.Modelos.reserve(entradas.size());
    for (std::size_t s = 0; s < entradas.size(); ++s) {
        const std::u16string& nome = entradas[s].Nome;
        const std::string etapa = Para_Utf8(Rotulo_Etapa(s));
        SModelo& modelo = etapas.Modelos.emplace_back();
        SCarga carga;
        try {
            // A file that cannot be read gets the reason a path has (missing, a folder...).
            if (entradas[s].Grande) {
                carga = Carregar_Corrida_Grande(modelo, nome);
            } else {
                carga = Carregar_Corrida_Lida(modelo, bytes[s], nome);
            }
        } catch (const std::exception& erro) {
            carga.estado = SCarga::Estado::Invalido;
            carga.erro = erro.what();
        }
        if (carga.estado != SCarga::Estado::Carregado) {
            etapas.Modelos.clear();
            etapas.Avisos.clear();
            etapas.Situacao = carga.estado == SCarga::Estado::Erro_Conversao ? SEtapas::Estado::Erro_Conversao
                                                                             : SEtapas::Estado::Invalida;
            etapas.Erro = etapa + " (" + Para_Utf8(nome) + "): " + carga.erro +
                          (carga.motivo.empty() ? "" : " (" + carga.motivo + ")");
            etapas.Arquivo = nome;
            return etapas;
        }
        for (const std::string& aviso : carga.avisos) {
            etapas.Avisos.push_back(etapa + " (" + Para_Utf8(Nome_Do_Arquivo(nome)) + "): " + aviso);
        }
    }
    if (const std::string fora = Fora_De_Ordem(etapas.Modelos, entradas); !fora.empty()) {
        etapas.Avisos.push_back("as etapas não estão em ordem de data: " + fora);
    }
    return etapas;
}

SEtapas Carregar_Etapas(const std::vector<std::u16string>& arquivos) {
    std::vector<SArquivo_Entrada> entradas;
    for (const std::u16string& arquivo : arquivos) {
        entradas.push_back({arquivo, std::nullopt});
    }
    return Carregar_Etapas(entradas);
}
