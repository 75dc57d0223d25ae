/*
 * Draws a report view's progression chart as an HTML table with an SVG inside, between a column of
 * ranks and the columns of names and final results. Calcular_Grafico follows each pilot through
 * the heats with Fenda_Na_Bateria, files the running lap total under the stint driven and sorts
 * each stint's list. A pilot's index in that list is the place Ponto_Grafico turns into a height,
 * so the sort order decides the picture. Secao_Grafico appends the pieces in page order; lines and
 * names share one colour map.
 */
#include "report/grafico.h"

#include "report/formatar_html.h"
#include "report/formatos.h"
#include "report/rodape.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Lane at position `passo` of the rotation: even indices upwards, then odd ones downwards.
int Fenda_Da_Rotacao(int fendas, int passo) {
    // With 8 lanes pares is 4: steps 0 to 3 give lanes 0, 2, 4, 6 and steps 4 to 7 give 7, 5, 3,
    // 1. With 5 lanes the order is 0, 2, 4, 3, 1.
    const int pares = (fendas + 1) / 2;
    if (passo < pares) {
        return 2 * passo;
    }
    const int maior_impar = fendas % 2 == 0 ? fendas - 1 : fendas - 2;
    return maior_impar - 2 * (passo - pares);
}

// Inverse of Fenda_Da_Rotacao, so the two must change together: with 8 lanes, lane 5 is step 4 +
// (7 - 5) / 2 = 5.
int Passo_Da_Fenda(int fendas, int fenda) {
    if (fenda % 2 == 0) {
        return fenda / 2;
    }
    const int maior_impar = fendas % 2 == 0 ? fendas - 1 : fendas - 2;
    return (fendas + 1) / 2 + (maior_impar - fenda) / 2;
}

std::string_view Texto_Do_Ponto(const char (&campo)[6]) {
    return {campo, static_cast<std::size_t>(std::find(campo, campo + sizeof campo, '\0') - campo)};
}

// Clearing first leaves a NUL after a shorter text, where Texto_Do_Ponto stops; a text of six
// characters has none, and a longer one is cut.
void Preencher(char (&campo)[6], const std::string& texto) {
    std::memset(campo, 0, sizeof campo);
    std::memcpy(campo, texto.data(), std::min(texto.size(), sizeof campo));
}

// Palette entry of a colour index; the palettes have 16 entries.
std::size_t Cor(uint8_t cor) {
    return cor < 16 ? cor : 0;
}

uint8_t Cor_Do_Piloto(std::map<int32_t, uint8_t>& cores, int32_t piloto) {
    return cores.try_emplace(piloto, uint8_t{0}).first->second;
}

// Position, legend and results columns: a cell holding a table of one row per pilot.
void Abrir_Coluna(Pagina& pagina, int altura) {
    pagina << "    <td>\n      <table height=\"" << int64_t{altura} << "\" >\n";
}

void Fechar_Coluna(Pagina& pagina) {
    pagina << "      </table>\n    </td>\n";
}

} // namespace

bool SParcial::operator<(const SParcial& outro) const {
    if (Voltas != outro.Voltas) {
        return Voltas < outro.Voltas;
    }
    // Zones decide as soon as one side has one, so at equal laps a pilot at zone 0 stands behind
    // one at zone 3, whatever their times.
    if (Zona != 0 || outro.Zona != 0) {
        return Zona < outro.Zona;
    }
    // Equal laps with no zone: the slower mean lap is placed below.
    return Tempo > outro.Tempo;
}

int Fenda_Na_Bateria(int num_fendas, int8_t entrada, int bateria, int excedentes) {
    const int fendas = std::clamp(num_fendas, 0, MAX_FENDAS);
    if (fendas == 0 || bateria < 0 || entrada >= fendas) {
        return -1;
    }
    const int ciclo = fendas + std::max(excedentes, 0);
    int passo = 0;
    if (entrada < 0) {
        // Rests its first -entrada heats, then starts the cycle at lane 0.
        const int espera = -entrada;
        if (bateria < espera) {
            return entrada + bateria;
        }
        passo = (bateria - espera) % ciclo;
    } else {
        // With 8 lanes and 2 rest heats the cycle is 10. Entry 7 is step 4, so heat 3 is step 7,
        // lane 1; heats 4 and 5 return -2 and -1, and heat 6 is step 0, lane 0.
        passo = (Passo_Da_Fenda(fendas, entrada) + bateria % ciclo) % ciclo;
    }
    // The rest heats after lane 1 count -excedentes ... -1.
    return passo < fendas ? Fenda_Da_Rotacao(fendas, passo) : passo - ciclo;
}

SGrafico Calcular_Grafico(const SModelo& modelo, const SClassificacao& trabalho) {
    SGrafico grafico;
    const int fendas = Fendas_Da_Pagina(modelo);
    int proxima_cor = 8;
    for (const auto& [piloto, d] : trabalho.Dados_Vista) {
        const int excedentes = Corrida_De(modelo, d.Corrida).Excedentes;
        uint16_t voltas = 0;
        int stint = 0;
        // Only driven heats count as stints, so pilots who rested at different times are compared
        // after equal numbers of stints. One who runs out of heats has fewer entries, and one
        // entering outside the lanes has none, yet both count in N.
        for (int bateria = 0; bateria < fendas + excedentes && stint < fendas; ++bateria) {
            const int fenda = Fenda_Na_Bateria(fendas, d.Entrada, bateria, excedentes);
            if (fenda < 0) {
                continue;
            }
            voltas = static_cast<uint16_t>(voltas + d.Voltas[fenda]);
            // The colour is settled on reaching lane 0: a pilot who started on a lane keeps that
            // lane's colour, and those who started resting take 8 to 15 in turn, beginning again
            // at 8.
            if (fenda == 0) {
                uint8_t cor = 0;
                if (d.Entrada >= 0) {
                    cor = static_cast<uint8_t>(d.Entrada);
                } else {
                    cor = static_cast<uint8_t>(proxima_cor);
                    proxima_cor = proxima_cor == 15 ? 8 : proxima_cor + 1;
                }
                grafico.Cores_Pilotos.try_emplace(piloto, cor);
            }
            SParcial parcial;
            parcial.Piloto = piloto;
            parcial.Voltas = voltas;
            if (stint >= fendas - 1) {
                // Correction and zone enter only in the last stint. The sum is modulo 65536, so a
                // correction of -1 is added as 65535 and turns 50 laps into 49.
                parcial.Voltas = static_cast<uint16_t>(parcial.Voltas + static_cast<uint16_t>(d.Correcao));
                parcial.Zona = d.Zona;
                // With equal times here, pilots level on laps and zone tie, and the stable sort
                // leaves them in the order of Dados_Vista.
                parcial.Tempo = 0;
            } else {
                parcial.Zona = 0;
                // A lane not driven (yet) has no mean: it wins no tie on laps.
                parcial.Tempo = Andou_Na_Fenda(d, fenda) ? d.Media[fenda] : SEM_TEMPO;
            }
            grafico.Parciais[stint].push_back(parcial);
            ++stint;
        }
        ++grafico.N;
    }
    for (auto& lista : grafico.Parciais) {
        std::stable_sort(lista.begin(), lista.end());
    }
    return grafico;
}

SPonto_Str Ponto_Grafico(int stint, int lugar, int num_fendas, int num_pilotos) {
    const double intervalos = num_fendas > 1 ? num_fendas - 1 : 1;
    const double n = num_pilotos > 0 ? num_pilotos : 1;
    SPonto_Str ponto;
    // X runs from 2 to 98, which keeps the outer grid lines off the edges: with 4 lanes, stint 1
    // gives 1 / 3 * 96 + 2 = 34.0.
    Preencher(ponto.X, Formatar_Uma_Casa(stint / intervalos * 96.0 + 2.0));
    // SVG heights grow downwards, so place 0 is the middle of the lowest of n equal bands: with 4
    // pilots, places 0 to 3 give 87.5, 62.5, 37.5 and 12.5.
    Preencher(ponto.Y, Formatar_Uma_Casa((1.0 - lugar / n - 1.0 / (2.0 * n)) * 100.0));
    return ponto;
}

void Secao_Grafico(const SModelo& modelo, int32_t visao, bool para_navegador, Pagina& pagina, int num_colunas,
                   const SClassificacao& trabalho) {
    SGrafico grafico = Calcular_Grafico(modelo, trabalho);
    const int fendas = Fendas_Da_Pagina(modelo);
    const int n = grafico.N;
    const int altura = para_navegador ? n * 24 - 1 : n * 24 + 1;

    if (!para_navegador) {
        Fonte_Pagina(pagina);
    }
    Estilo_Celulas(pagina);
    pagina << Linha_Tabela;
    Inicio_Titulo(pagina, modelo, num_colunas, visao);
    // Finishes the row Inicio_Titulo left open in bold. The escape is one Windows-1252 byte and
    // ends before "o", which is no hexadecimal digit.
    pagina << " -- Progress\xE3o</b></td>\n  </tr>\n";
    pagina << "  <tr>\n";

    Abrir_Coluna(pagina, altura);
    for (int r = 1; r <= n; ++r) {
        pagina << "        <tr>" << Abrir_Celula(ALINHA_CENTRO, -8, 22) << int64_t{r} << Fechar_Celula(false)
               << "</tr>\n";
    }
    Fechar_Coluna(pagina);

    pagina << "    "
           << (para_navegador ? Abrir_Celula(ALINHA_NADA, -60, altura + 1)
                              : Abrir_Celula_Atributos(ALINHA_NADA, -60, altura + 1))
           << "\n";
    pagina << "      <svg width=\"100%\" height=\"100%\" style=\"background-color:" << Cor_Fundo_Grafico
           << "\" >\n";
    for (int g = 0; g < fendas; ++g) {
        const SPonto_Str ponto = Ponto_Grafico(g, 0, fendas, n);
        const std::string_view x = Texto_Do_Ponto(ponto.X);
        pagina << "        <line x1=\"" << x << "%\" y1=\"0%\" x2=\"" << x
               << "%\" y2=\"100%\" style=\"stroke:" << Cor_Grade_Grafico << ";stroke-width:2\" />\n";
    }
    std::map<int32_t, SPonto_Str> ultimo_ponto;
    for (int s = 0; s < fendas; ++s) {
        int r = 0;
        for (const SParcial& parcial : grafico.Parciais[s]) {
            const uint8_t cor = Cor_Do_Piloto(grafico.Cores_Pilotos, parcial.Piloto);
            const SPonto_Str ponto = Ponto_Grafico(s, r++, fendas, n);
            // A segment needs two ends, so the first stint only records where each pilot's line
            // starts.
            if (s == 0) {
                ultimo_ponto.try_emplace(parcial.Piloto, ponto);
                continue;
            }
            SPonto_Str& anterior = ultimo_ponto[parcial.Piloto];
            pagina << "        <line x1=\"" << Texto_Do_Ponto(anterior.X) << "%\" y1=\""
                   << Texto_Do_Ponto(anterior.Y) << "%\" x2=\"" << Texto_Do_Ponto(ponto.X) << "%\" y2=\""
                   << Texto_Do_Ponto(ponto.Y) << "%\" style=\"stroke:" << Cor_Fundo[Cor(cor)]
                   << ";stroke-width:2\" />\n";
            anterior = ponto;
        }
    }
    pagina << "      </svg>\n    " << Fechar_Celula(true);

    pagina << "    " << Abrir_Celula(ALINHA_NADA, 0, 0) << "\n";
    pagina << "      <table height=\"" << int64_t{altura} << "\" >\n";
    for (const int32_t piloto : trabalho.Classificacao) {
        const std::size_t cor = Cor(Cor_Do_Piloto(grafico.Cores_Pilotos, piloto));
        pagina << "        <tr>" << Abrir_Celula(ALINHA_CENTRO, -20, 22, Cor_Texto[cor], Cor_Fundo[cor]);
        pagina.Texto_Corrida(Piloto_De(modelo, piloto).Nome);
        pagina << Fechar_Celula(false) << "</tr>\n";
    }
    pagina << "      </table>\n    " << Fechar_Celula(true);

    // Final order from the leader down; a list shorter than N ends the column early.
    Abrir_Coluna(pagina, altura);
    if (fendas > 0) {
        const std::vector<SParcial>& ultima = grafico.Parciais[fendas - 1];
        auto parcial = ultima.rbegin();
        for (int r = 1; r <= n && parcial != ultima.rend(); ++r, ++parcial) {
            // A leader with 123 laps and zone 5 reads "1 - 123/05".
            pagina << "        <tr>" << Abrir_Celula(ALINHA_CENTRO, -12, 22) << int64_t{r} << " - "
                   << int64_t{parcial->Voltas} << "/" << Formatar_Posicao(parcial->Zona)
                   << Fechar_Celula(false) << "</tr>\n";
        }
    }
    Fechar_Coluna(pagina);

    pagina << "  </tr>\n</table>\n";
    Gravar_Rodape(modelo, para_navegador, pagina);
    Fechar_Secao(pagina, para_navegador);
}
