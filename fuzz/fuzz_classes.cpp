// libFuzzer target: the roster of the classes from any bytes. A roster that reads gives entries with
// a pilot and a class each, clean of blanks at the ends, and spreadsheet names that are safe and
// unique.
#include "championship/classes.h"
#include "championship/nomes.h"
#include "fuzz/oraculos.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

using namespace oraculo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
    const SLista_Classes lista = Ler_Classes(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
    if (!lista.Erro.empty()) {
        Exigir(lista.Entradas.empty() || lista.Erro.starts_with("linha "));
        return 0;
    }
    std::vector<SClasse> classes;
    for (const SEntrada_Classe& entrada : lista.Entradas) {
        Exigir(!entrada.Piloto.empty() && !entrada.Classe.empty());
        Exigir(Nome_Limpo(entrada.Piloto) == entrada.Piloto && Nome_Limpo(entrada.Classe) == entrada.Classe);
        classes.push_back({entrada.Classe, {}});
    }
    Nomes_Unicos(Arquivos_Classes(classes));
    return 0;
}
