// Stand-ins for core functions that are about to land, with the same names and meaning.
#pragma once

#include "output/caminhos.h"
#include "race/carga.h"
#include "race/fases.h"
#include "race/leitor.h"
#include "race/texto.h"
#include "report/relatorio.h"
#include "report/tomada.h"
#include "report/visoes.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Limpar_Dados runs before the name is looked at, so even a file refused for its extension costs
// the model the event it held.
inline SCarga Carregar_Corrida_Bytes(SModelo& modelo, std::string_view bytes, std::u16string_view nome) {
    Limpar_Dados(modelo);
    SCarga carga;
    const std::u16string_view arquivo = Nome_Do_Arquivo(nome);
    const auto ponto = arquivo.rfind(u'.');
    // From the last dot, dot included: "etapa.v2.ini" gives ".ini", upper-cased below to ".INI". A
    // name without a dot gives an empty extension, and its bytes are not parsed.
    std::u16string extensao(ponto == std::u16string_view::npos ? u"" : arquivo.substr(ponto));
    for (char16_t& c : extensao) {
        if (c >= u'a' && c <= u'z') {
            c = static_cast<char16_t>(c - 0x20);
        }
    }
    const SLeitura leitura = extensao == u".INI" ? Ler_Corrida_Bytes(modelo, bytes) : SLeitura{};
    if (leitura.estado == Leitura::Erro_Conversao) {
        carga.estado = SCarga::Estado::Erro_Conversao;
        carga.erro = leitura.mensagem;
        return carga;
    }
    if (leitura.estado != Leitura::Valida) {
        carga.erro = MSG_ARQUIVO_INVALIDO;
        return carga;
    }
    carga.avisos = Organizar_Fases(modelo);
    // Set only after a valid read, and with the name as given, folder included;
    // Nomes_Arquivos_Visoes builds the output names from it.
    modelo.Arquivo_Corrida = nome;
    carga.estado = SCarga::Estado::Carregado;
    return carga;
}

// The options reach only the report pages; the VISAO_TOMADA page ignores them.
inline std::string Pagina_Da_Visao(SModelo& modelo, int32_t visao, bool para_navegador, const SOpcoes& opcoes) {
    Pagina pagina;
    if (visao == VISAO_TOMADA) {
        Pagina_Tomada(modelo, para_navegador, pagina);
    } else {
        Pagina_Relatorio(modelo, visao, para_navegador, opcoes, pagina);
    }
    return pagina.Bytes();
}

// Result i names visoes[i]. Order matters: the first view to claim a name keeps it plain, and
// later ones get a number.
inline std::vector<std::u16string> Nomes_Arquivos_Visoes(SModelo& modelo, const std::vector<int32_t>& visoes) {
    std::vector<std::u16string> nomes;
    std::vector<std::u16string> tomados;
    // Folds ASCII letters only, for comparing: names differing just in case would be one file on
    // Windows.
    const auto minusculo = [](std::u16string s) {
        for (char16_t& c : s) {
            if (c >= u'A' && c <= u'Z') {
                c = static_cast<char16_t>(c + 0x20);
            }
        }
        return s;
    };
    for (const int32_t visao : visoes) {
        const std::u16string caminho = Caminho_Saida(modelo, modelo.Arquivo_Corrida, visao, SAIDA_HTML);
        const std::u16string nome(Nome_Do_Arquivo(caminho));
        std::u16string final_ = nome;
        if (visao >= 0) {
            // Drops the four characters of ".htm". Each try restarts from this base, so a third
            // "corrida.htm" tries "corrida (2).htm", then settles on "corrida (3).htm".
            const std::u16string base = nome.substr(0, nome.size() - 4);
            for (int n = 2; std::find(tomados.begin(), tomados.end(), minusculo(final_)) != tomados.end(); ++n) {
                final_ = base + u" (" + std::u16string(De_Utf8(std::to_string(n))) + u").htm";
            }
        }
        // Negative views skip the numbering but still reserve their name here, against later
        // views.
        tomados.push_back(minusculo(final_));
        nomes.push_back(final_);
    }
    return nomes;
}
