// The files the results server gives for one loaded version of a race file: the same pages, data,
// index and interactive page the exporter writes for the same options, plus the phone page, the
// TV page and the state the phone page reads.
#pragma once

#include "race/modelo.h"
#include "report/indice.h"
#include "report/opcoes.h"
#include "server/conteudo.h"

#include <memory>
#include <string>
#include <vector>

struct SEvento_Servido {
    std::u16string arquivo; // the race file's name, without its folder
    std::string bytes;      // the version's bytes, as loaded: the interactive page carries them
    const std::string* modelo_interativa = nullptr; // the web edition's template; none: no such page
    bool navegador = true; // the browser variant of the pages (the exporter without --embutida)
    bool analise = false;  // the "Análise" page too
    SOpcoes opcoes;
    SAtualizacao atualizacao;           // its versao is never empty
    std::vector<std::string> enderecos; // the phone page's addresses, for the TV's QR code
};

// Every file of the version, under the paths it is asked for.
std::shared_ptr<const SConteudo> Conteudo_Do_Evento(const SModelo& modelo, const SEvento_Servido& evento);

// Before any version has loaded: the phone and TV pages say so and wait for one.
std::shared_ptr<const SConteudo> Conteudo_Aguardando(const std::vector<std::string>& enderecos);
