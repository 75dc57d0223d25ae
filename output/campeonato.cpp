#include "output/campeonato.h"

#include "championship/pagina_campeonato.h"
#include "championship/pagina_piloto.h"
#include "race/carga.h"
#include "race/leitor.h"
#include "race/texto.h"

#include <exception>

SEtapas Carregar_Etapas(const std::vector<std::u16string>& arquivos) {
    SEtapas etapas;
    etapas.Modelos.reserve(arquivos.size());
    for (std::size_t s = 0; s < arquivos.size(); ++s) {
        const std::string etapa = Para_Utf8(Rotulo_Etapa(s));
        SModelo& modelo = etapas.Modelos.emplace_back();
        SCarga carga;
        try {
            carga = Carregar_Corrida(modelo, arquivos[s]);
        } catch (const std::exception& erro) {
            carga.estado = SCarga::Estado::Invalido;
            carga.erro = erro.what();
        }
        if (carga.estado != SCarga::Estado::Carregado) {
            etapas.Modelos.clear();
            etapas.Avisos.clear();
            etapas.Erro = etapa + " (" + Para_Utf8(arquivos[s]) + "): " + carga.erro;
            return etapas;
        }
        for (const std::string& aviso : carga.avisos) {
            etapas.Avisos.push_back(etapa + " (" + Para_Utf8(Nome_Do_Arquivo(arquivos[s])) + "): " + aviso);
        }
    }
    return etapas;
}

SLista_Classes Carregar_Classes(std::u16string_view arquivo) {
    const std::optional<std::string> bytes = Ler_Arquivo_Corrida(arquivo);
    if (!bytes) {
        SLista_Classes lista;
        lista.Erro = "não foi possível ler o arquivo de classes " + Para_Utf8(arquivo);
        return lista;
    }
    SLista_Classes lista = Ler_Classes(*bytes);
    if (!lista.Erro.empty()) {
        lista.Erro = Para_Utf8(Nome_Do_Arquivo(arquivo)) + ": " + lista.Erro;
    }
    return lista;
}

std::filesystem::path Pasta_Campeonato(const std::vector<std::u16string>& arquivos) {
    if (arquivos.empty()) {
        return {};
    }
    return Caminho_De(arquivos.back()).parent_path();
}

SPublicacao Gravar_Pagina_Campeonato(const SCampeonato& campeonato, bool para_navegador,
                                     const std::filesystem::path& destino) {
    Pagina pagina;
    Pagina_Campeonato(campeonato, para_navegador, pagina);
    return Gravar_Arquivo(destino, pagina.Bytes());
}

std::vector<SPublicacao> Gravar_Campeonato(const SCampeonato& campeonato, bool para_navegador,
                                           const std::filesystem::path& pasta) {
    std::vector<SPublicacao> publicacoes = {
        Gravar_Pagina_Campeonato(campeonato, para_navegador, pasta / Caminho_De(ARQUIVO_PAGINA_CAMPEONATO)),
        Gravar_Arquivo(pasta / Caminho_De(ARQUIVO_CSV_CAMPEONATO), Csv_Campeonato(campeonato))};
    const std::vector<std::u16string> arquivos = Arquivos_Classes(campeonato.Classes);
    for (std::size_t k = 0; k < arquivos.size(); ++k) {
        publicacoes.push_back(
            Gravar_Arquivo(pasta / Caminho_De(arquivos[k]), Csv_Classe(campeonato, campeonato.Classes[k])));
    }
    return publicacoes;
}

std::vector<SPublicacao> Gravar_Paginas_Pilotos(const SCampeonato& campeonato,
                                                std::span<const SModelo> etapas, const SRecordes& recordes,
                                                bool para_navegador, const std::filesystem::path& pasta) {
    const std::filesystem::path pasta_pilotos = pasta / Caminho_De(PASTA_PILOTOS);
    std::vector<SPublicacao> publicacoes;
    std::string erro;
    if (!Criar_Pastas(pasta_pilotos, erro)) {
        publicacoes.push_back({false, false, pasta_pilotos, erro});
        return publicacoes;
    }
    std::vector<SAnalise> analises;
    for (const SModelo& etapa : etapas) {
        analises.push_back(Analisar(etapa));
    }
    const std::vector<std::u16string> arquivos = Arquivos_Pilotos(campeonato);
    for (std::size_t i = 0; i < arquivos.size(); ++i) {
        Pagina pagina;
        Pagina_Piloto(campeonato, i, etapas, analises, recordes, arquivos[i], para_navegador, pagina);
        publicacoes.push_back(Gravar_Arquivo(pasta_pilotos / Caminho_De(arquivos[i]), pagina.Bytes()));
    }
    return publicacoes;
}
