/*
 * Reads a "Piloto;Classe" list into pairs of pilot and class, then turns the pairs into one
 * standings table per class, with warnings for the user. Ler_Classes stops at the first bad line
 * and describes it in Erro; Entradas may already hold the lines before it, so Erro has to be
 * looked at first. Calcular_Classes needs the overall standings in place, because it reads their
 * pilots and rules before adding classes and warnings to the same object. Pilots are matched by
 * Chave_Piloto, not by the spelling in the list.
 */
#include "championship/classes.h"

#include "championship/nomes.h"
#include "output/caminhos.h"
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
    // Starting with one empty field makes n separators give n + 1 fields, and an empty line give
    // one empty field.
    std::vector<std::string> campos(1);
    bool aspas = false;
    for (std::size_t i = 0; i < linha.size(); ++i) {
        const char c = linha[i];
        if (aspas) {
            if (c == '"' && i + 1 < linha.size() && linha[i + 1] == '"') {
                campos.back() += '"';
                // Steps over the second quote of the pair, which would otherwise close the field:
                // "Ana ""Bia""" reads as Ana "Bia".
                ++i;
            } else if (c == '"') {
                aspas = false;
            } else {
                campos.back() += c;
            }
        } else if (c == '"' && campos.back().find_first_not_of(" \t") == std::string::npos) {
            aspas = true; // a quote opens a field only at its start; elsewhere it is a letter
            // Drops the blanks typed before the opening quote, so they do not become part of the
            // quoted text.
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

bool Utf8_Valido(std::string_view bytes) {
    // Bytes that do not come back identical from a trip through UTF-16 are refused.
    return Para_Utf8(De_Utf8(bytes)) == bytes;
}

std::string Lista_De_Nomes(const std::vector<std::u16string>& nomes) {
    std::string texto;
    for (std::size_t k = 0; k < nomes.size(); ++k) {
        if (k > 0) {
            // Three names read "A", "B" e "C"; two have only the " e " between them.
            texto += k + 1 == nomes.size() ? " e " : ", ";
        }
        texto += "\"" + Para_Utf8(nomes[k]) + "\"";
    }
    return texto;
}

} // namespace

SLista_Classes Ler_Classes(std::string_view bytes) {
    SLista_Classes lista;
    // Left in place, the byte order mark would sit in front of the first header field.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    if (!Utf8_Valido(bytes)) {
        lista.Erro = "o arquivo de classes não está em UTF-8";
        return lista;
    }
    bool cabecalho = false;
    std::size_t numero = 0;
    while (!bytes.empty()) {
        // Without a final newline find gives npos; the limit turns it into the remaining size, so
        // the last line is still read.
        const std::size_t fim = std::min(bytes.find('\n'), bytes.size());
        std::string_view linha = bytes.substr(0, fim);
        bytes.remove_prefix(std::min(fim + 1, bytes.size()));
        // Blank lines are counted too, so the number in a message matches the line in the file.
        ++numero;
        if (linha.ends_with('\r')) {
            linha.remove_suffix(1);
        }
        const auto campos = Campos(linha);
        const std::string onde = "linha " + std::to_string(numero) + " do arquivo de classes: ";
        if (!campos) {
            lista.Erro = onde + "aspas sem fechar";
            return lista;
        }
        std::vector<std::u16string> limpos;
        for (const std::string& campo : *campos) {
            limpos.push_back(Nome_Limpo(De_Utf8(campo)));
        }
        // Trailing empty fields are ignored: "Ana;Pro;;" has two fields and ";;" is a blank line,
        // while "Ana;" is left with one and is refused below.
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
            lista.Erro = onde + "escreva o piloto e a classe separados por \";\"";
            return lista;
        }
        lista.Entradas.push_back({std::move(limpos[0]), std::move(limpos[1])});
    }
    // Reached with no header only when every line was blank; a header with nothing under it is
    // accepted and gives no entries.
    if (!cabecalho) {
        lista.Erro = "o arquivo de classes está vazio; a primeira linha deve ser \"Piloto;Classe\"";
    }
    return lista;
}

void Calcular_Classes(SCampeonato& c, std::span<const SModelo> etapas, const SLista_Classes& lista) {
    // Keeps the classes in the order they first appear in the list, which the map, sorted by name,
    // would lose.
    std::vector<std::u16string> nomes;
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
        // A pilot may be listed in several classes; the insertion succeeds only the first time, so
        // one who did not race is named once.
        if (com_classe.insert(chave).second && !na_temporada.contains(chave)) {
            nao_correram.push_back(entrada.Piloto);
        }
    }
    std::vector<std::set<std::u16string>> grupos;
    for (const std::u16string& nome : nomes) {
        // The names are unique, so each set is moved out once, and groups, names and tables share
        // the same index.
        grupos.push_back(std::move(chaves.at(nome)));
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
    if (!nao_correram.empty()) {
        c.Avisos.push_back("pilotos do arquivo de classes que não correram: " + Lista_De_Nomes(nao_correram));
    }
}

std::vector<std::u16string> Arquivos_Classes(const std::vector<SClasse>& classes) {
    std::vector<std::u16string> arquivos;
    std::unordered_set<std::u16string> tomados;
    for (const SClasse& classe : classes) {
        // The set of taken names is carried from class to class, since two class names may reduce
        // to the same file word.
        arquivos.push_back(Nome_Unico(u"campeonato_", Palavra_Arquivo(classe.Nome), u".csv", tomados));
    }
    return arquivos;
}
