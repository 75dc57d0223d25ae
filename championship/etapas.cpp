#include "championship/etapas.h"

#include "championship/campeonato.h"
#include "race/carga.h"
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
