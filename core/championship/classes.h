// Classes of a championship (iniciantes, pro, veteranos...): a roster file names each pilot's
// class, and each class gets standings of its own.
#pragma once

#include "championship/campeonato.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SEntrada_Classe {
    std::u16string Piloto; // Nome_Limpo of the name as written
    std::u16string Classe; // Nome_Limpo of the class as written
};

struct SLista_Classes {
    std::vector<SEntrada_Classe> Entradas; // in file order
    std::string Erro;                      // UTF-8; empty when the file was read
};

// The roster, as a spreadsheet saves it: UTF-16 with BOM, UTF-8 (byte order mark optional) or
// Windows-1252, read as race files are; ";" between fields (a field in double quotes may hold ";" and
// doubled quotes), the header line "Piloto;Classe", then one pilot and class a line. Blank lines are
// skipped; a line without both a pilot and a class, or with a third field that is not empty, makes
// the file unreadable, and Erro names the line and what is wrong in it.
SLista_Classes Ler_Classes(std::string_view bytes);

// Fills c.Classes from the roster, classes in the order they first appear; a pilot matches by
// Chave_Piloto and may be in more than one class. Adds to c.Avisos the season's pilots that are in
// no class and the roster names that drove no ranked race, each with the season's pilot nearest to
// it when only a few letters differ. Returns why the classes cannot be written (UTF-8): a class none of whose
// pilots drove; empty when they can.
std::string Calcular_Classes(SCampeonato& c, std::span<const SModelo> etapas, const SLista_Classes& lista);

// The class's spreadsheet name: "campeonato_" + the class made safe as a view word + ".csv", by
// Nome_Unico: cut to fit a file name, " (2)", " (3)"... for a name an earlier class took.
std::vector<std::u16string> Arquivos_Classes(const std::vector<SClasse>& classes);
