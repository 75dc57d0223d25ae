/*
 * Reads the class roster and turns it into one set of standings per class. Ler_Classes decodes the
 * bytes, splits each line with Campos, cleans the fields and stops at the first line it cannot
 * accept, leaving the reason in Erro. Calcular_Classes then groups the pilots' keys by class,
 * hands the groups to Calcular_Classes_Juntas and appends tables and warnings to the championship.
 * It needs c.Pilotos and c.Regras already filled, since it matches the roster against those
 * standings.
 */
#include "championship/classes.h"

#include "championship/nomes.h"
#include "race/ini.h"
#include "race/palavra_arquivo.h"
#include "race/texto.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>

namespace {

// The fields of one line; quotes as a spreadsheet writes them (a field that starts with one is
// quoted, "" inside it is a quote). Empty when a quote is left open.
std::optional<std::vector<std::string>> Campos(std::string_view linha) {
    // Starts with one field, so a blank line gives one empty field, not none. Going byte by byte
    // works in UTF-8, as ';' and '"' cannot occur inside a longer character. Example: "Silva; Ana
    // ""Aninha""";Pro gives the fields Silva; Ana "Aninha" and Pro.
    std::vector<std::string> campos(1);
    bool aspas = false;
    for (std::size_t i = 0; i < linha.size(); ++i) {
        const char c = linha[i];
        if (aspas) {
            if (c == '"' && i + 1 < linha.size() && linha[i + 1] == '"') {
                campos.back() += '"';
                ++i;
            } else if (c == '"') {
                aspas = false;
            } else {
                campos.back() += c;
            }
        } else if (c == '"' && campos.back().find_first_not_of(" \t") == std::string::npos) {
            aspas = true; // a quote opens a field only at its start; elsewhere it is a letter
            campos.back().clear();
        } else if (c == ';') {
            campos.emplace_back();
        } else {
            campos.back() += c;
        }
    }
    if (aspas) {
        return std::nullopt;
    }
    return campos;
}

// Edits (a letter added, removed or changed) from one key to the other: how a name typed in the
// roster differs from one the timer wrote.
std::size_t Distancia(std::u16string_view a, std::u16string_view b) {
    // A single row of the edit-distance table is kept. Before row i is worked, linha[j] holds the
    // edits from the first i - 1 letters of a to the first j of b.
    std::vector<std::size_t> linha(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        linha[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = linha[0];
        linha[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before the cell is overwritten, as it is the diagonal of the next column.
            // "ana" against "anna" ends at 1, the added n.
            const std::size_t acima = linha[j];
            linha[j] = std::min({linha[j] + 1, linha[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = acima;
        }
    }
    return linha[b.size()];
}

// What is wrong with a roster line that is not "pilot;class".
std::string Falha_Da_Linha(std::string_view linha, const std::vector<std::u16string>& limpos) {
    // Expects trailing empty fields already cut and at least one field left, so limpos[0] exists.
    // The order of the tests tells the cases apart: "Ana" has no ';', while "Ana;" reaches the
    // last message.
    if (limpos.size() > 2) {
        return "há um terceiro campo (\"" + Para_Utf8(limpos[2]) +
               "\"); deixe só o piloto e a classe, separados por \";\"";
    }
    if (limpos[0].empty()) {
        return "falta o nome do piloto antes do \";\"";
    }
    if (linha.find(';') == std::string_view::npos) {
        return "escreva o piloto e a classe separados por \";\"";
    }
    return "falta a classe depois do \";\"";
}

std::string Lista_De_Nomes(const std::vector<std::u16string>& nomes) {
    std::string texto;
    for (std::size_t k = 0; k < nomes.size(); ++k) {
        if (k > 0) {
            texto += k + 1 == nomes.size() ? " e " : ", ";
        }
        texto += "\"" + Para_Utf8(nomes[k]) + "\"";
    }
    return texto;
}

} // namespace

SLista_Classes Ler_Classes(std::string_view bytes_do_arquivo) {
    SLista_Classes lista;
    // As a spreadsheet saves it, read as a race file is: UTF-16, UTF-8 or Windows-1252.
    std::u16string decodificado = Decodificar_Ini(bytes_do_arquivo);
    // A byte order mark left in place would become part of the first field, ahead of the header's
    // "Piloto".
    if (decodificado.starts_with(u'\xFEFF')) {
        decodificado.erase(0, 1);
    }
    const std::string texto = Para_Utf8(decodificado);
    std::string_view bytes = texto;
    bool cabecalho = false;
    std::size_t numero = 0;
    while (!bytes.empty()) {
        const std::size_t fim = std::min(bytes.find('\n'), bytes.size());
        std::string_view linha = bytes.substr(0, fim);
        // A last line without a line break has fim at the size, so fim + 1 is capped:
        // remove_prefix past the end is undefined.
        bytes.remove_prefix(std::min(fim + 1, bytes.size()));
        // Blank lines count too, so the number in a message matches the line in the file.
        ++numero;
        if (linha.ends_with('\r')) {
            linha.remove_suffix(1);
        }
        const auto campos = Campos(linha);
        const std::string onde = "linha " + std::to_string(numero) + " do arquivo de classes: ";
        if (!campos) {
            // Entries read before the bad line stay in lista, so Erro has to be looked at before
            // they are used.
            lista.Erro = onde + "aspas sem fechar";
            return lista;
        }
        std::vector<std::u16string> limpos;
        for (const std::string& campo : *campos) {
            limpos.push_back(Nome_Limpo(De_Utf8(campo)));
        }
        // Trailing separators are harmless: "Ana;Pro;;" passes as two fields and ";;" counts as a
        // blank line.
        while (!limpos.empty() && limpos.back().empty()) {
            limpos.pop_back();
        }
        if (limpos.empty()) {
            continue;
        }
        if (!cabecalho) {
            if (limpos != std::vector<std::u16string>{u"Piloto", u"Classe"}) {
                lista.Erro = onde + "o cabeçalho deve ser \"Piloto;Classe\"";
                return lista;
            }
            cabecalho = true;
            continue;
        }
        if (limpos.size() != 2 || limpos[0].empty() || limpos[1].empty()) {
            lista.Erro = onde + Falha_Da_Linha(linha, limpos);
            return lista;
        }
        lista.Entradas.push_back({std::move(limpos[0]), std::move(limpos[1])});
    }
    // Reached when the file is empty or all blank; a header with no pilots under it is accepted
    // with no entries.
    if (!cabecalho) {
        lista.Erro = "o arquivo de classes está vazio; a primeira linha deve ser \"Piloto;Classe\"";
    }
    return lista;
}

std::string Calcular_Classes(SCampeonato& c, std::span<const SModelo> etapas, const SLista_Classes& lista) {
    std::vector<std::u16string> nomes;
    // The map sorts its classes by name, so nomes keeps the order of first appearance.
    std::map<std::u16string, std::set<std::u16string>> chaves;
    std::set<std::u16string> com_classe;
    std::vector<std::u16string> nao_correram;
    std::set<std::u16string> na_temporada;
    for (const SPiloto_Campeonato& piloto : c.Pilotos) {
        na_temporada.insert(piloto.Chave);
    }
    for (const SEntrada_Classe& entrada : lista.Entradas) {
        auto [classe, nova] = chaves.try_emplace(entrada.Classe);
        if (nova) {
            nomes.push_back(entrada.Classe);
        }
        const std::u16string chave = Chave_Piloto(entrada.Piloto);
        classe->second.insert(chave);
        // insert succeeds once per key, so a pilot listed twice or in two classes is reported
        // once, as first spelt.
        if (com_classe.insert(chave).second && !na_temporada.contains(chave)) {
            nao_correram.push_back(entrada.Piloto);
        }
    }
    // A class none of whose pilots drove would be standings of nobody: a typo, most likely.
    std::vector<std::u16string> vazias;
    std::vector<std::set<std::u16string>> grupos;
    for (const std::u16string& nome : nomes) {
        const std::set<std::u16string>& da_classe = chaves.at(nome);
        if (std::none_of(da_classe.begin(), da_classe.end(),
                         [&](const std::u16string& chave) { return na_temporada.contains(chave); })) {
            vazias.push_back(nome);
        }
        // grupos runs parallel to nomes, empty classes included, so that tabelas[k] below belongs
        // to nomes[k].
        grupos.push_back(da_classe);
    }
    std::vector<std::vector<SPiloto_Campeonato>> tabelas = Calcular_Classes_Juntas(etapas, c.Regras, grupos);
    for (std::size_t k = 0; k < nomes.size(); ++k) {
        c.Classes.push_back({nomes[k], std::move(tabelas[k])});
    }
    std::vector<std::u16string> sem_classe;
    for (const SPiloto_Campeonato& piloto : c.Pilotos) {
        if (!com_classe.contains(piloto.Chave)) {
            sem_classe.push_back(piloto.Nome);
        }
    }
    if (!sem_classe.empty()) {
        c.Avisos.push_back("pilotos em nenhuma classe: " + Lista_De_Nomes(sem_classe));
    }
    // Each name that matches nobody, with the season's pilot nearest to it when that one is near
    // enough to be the name meant (a few letters off); a name far from all is told alone.
    std::string desconhecidos;
    for (const std::u16string& nome : nao_correram) {
        desconhecidos += (desconhecidos.empty() ? "" : ", ") + Lista_De_Nomes({nome});
        const std::u16string chave = Chave_Piloto(nome);
        const SPiloto_Campeonato* perto = nullptr;
        std::size_t menor = 0;
        for (const SPiloto_Campeonato& piloto : c.Pilotos) {
            const std::size_t d = Distancia(chave, piloto.Chave);
            // On equal distances the pilot higher in the standings stays.
            if (perto == nullptr || d < menor) {
                perto = &piloto;
                menor = d;
            }
        }
        // The limit grows with the key: 5 letters allow 2 edits, 12 allow 4.
        if (perto != nullptr && menor <= std::max<std::size_t>(2, chave.size() / 3)) {
            desconhecidos += " (você quis dizer '" + Para_Utf8(perto->Nome) + "'?)";
        }
    }
    if (!desconhecidos.empty()) {
        c.Avisos.push_back("pilotos do arquivo de classes que não correram: " + desconhecidos);
    }
    // By now c.Classes and c.Avisos are filled even if some class is empty; the returned text is
    // what tells the caller so.
    if (vazias.empty()) {
        return {};
    }
    return (vazias.size() == 1 ? "a classe " + Lista_De_Nomes(vazias) + " ficou"
                               : "as classes " + Lista_De_Nomes(vazias) + " ficaram") +
           " sem nenhum piloto da temporada; confira os nomes no arquivo de classes";
}

// The lambda returns a view into each class's own name, so it takes the class by reference.
std::vector<std::u16string> Arquivos_Classes(const std::vector<SClasse>& classes) {
    return Nomes_Unicos(
        u"campeonato_", classes, [](const SClasse& c) { return std::u16string_view(c.Nome); }, u".csv");
}
