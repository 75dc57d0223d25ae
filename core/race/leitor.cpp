/*
 * Fills the race model from the text of an INI file and reports the outcome as an SLeitura. The
 * path entry point checks type, extension and size, loads the bytes and hands them to the
 * in-memory one, which parses them once and runs Leitor over the result. The order of the steps
 * matters: the number of pilots bounds the qualifying sections, the lane count bounds the lanes
 * read per heat, and the heats create the per-pilot records that zones, means and corrections then
 * complete. Those later steps add no records. The first failure ends the read.
 */
#include "race/leitor.h"

#include "race/decimal.h"
#include "race/ini.h"
#include "race/texto.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <system_error>

namespace {

// Builds numbered section and key names: "race_", 3 and "_result_zone" give "race_3_result_zone".
std::u16string Nome(std::string_view prefixo, long long numero, std::string_view sufixo = {}) {
    return Ascii(std::string(prefixo) + std::to_string(numero) + std::string(sufixo));
}

// A means value: optional sign, digits with an optional comma decimal part, optional exponent.
// The comma is the separator whatever the locale; anything else is not a number. The value is
// rounded to a double, then to a float; one that overflows, or that underflows to zero from
// non-zero digits, is not a number either.
std::optional<float> Converter_Media(std::u16string_view texto) {
    // Collects the number in C spelling, with a point for the comma: "-12,5e3" is gathered as
    // "-12.5e3".
    std::string ascii;
    std::size_t i = 0;
    bool algum_nao_zero = false;
    // Copies a run of digits and moves the shared position past it. The returned count lets the
    // caller tell an empty run from a real one.
    const auto digitos = [&] {
        std::size_t n = 0;
        for (; i < texto.size() && texto[i] >= u'0' && texto[i] <= u'9'; ++i, ++n) {
            ascii += static_cast<char>(texto[i]);
            algum_nao_zero = algum_nao_zero || texto[i] != u'0';
        }
        return n;
    };
    // The minus is only copied here; the next test steps over it, and over a plus, which is not
    // copied at all.
    if (i < texto.size() && texto[i] == u'-') {
        ascii += '-';
    }
    if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-')) {
        ++i;
    }
    std::size_t mantissa = digitos();
    if (i < texto.size() && texto[i] == u',') {
        ascii += '.';
        ++i;
        mantissa += digitos();
    }
    // One digit on either side of the comma is enough: ",5" and "5," pass, while "", "-" and ","
    // do not.
    if (mantissa == 0) {
        return std::nullopt;
    }
    // Saved before the exponent is read, because its digits set the same flag: "0e5" is a genuine
    // zero and must not be taken for an underflow.
    const bool valor_nao_zero = algum_nao_zero;
    if (i < texto.size() && (texto[i] == u'e' || texto[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-')) {
            ascii += static_cast<char>(texto[i++]);
        }
        if (digitos() == 0) {
            return std::nullopt;
        }
    }
    // The whole text must be used up, so "12.5" is refused at its point and "12,5 " at its final
    // blank.
    if (i != texto.size()) {
        return std::nullopt;
    }
    const double valor = Decimal_C(ascii.c_str());
    // The range is tested on the double because converting one beyond the float range is
    // undefined. "1e39" is a finite double but exceeds the largest float, about 3.4e38.
    if (std::isinf(valor) || (valor == 0.0 && valor_nao_zero) ||
        std::fabs(valor) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(valor);
}

// Keeps references only, so the model and the parsed file must outlive it.
class Leitor {
public:
    Leitor(SModelo& modelo, const Arquivo_Ini& ini) : m_(modelo), ini_(ini) {}

    SLeitura Ler() {
        // A default SLeitura already says Invalida with the reason Conteudo, which suits each
        // structural failure below.
        SLeitura falha;
        if (!Ler_Cabecalho() || !Ler_Corridas() || !Ler_Pilotos()) {
            return falha;
        }
        // Counts the races kept, not the lines of the file: a single race has its results under
        // "gp_result_...", several have them under "race_N_result_...".
        const bool varias_corridas = m_.Corridas.size() > 1;
        // The verdict is held back so that the entries read so far are still ranked, and
        // Sem_Tomada set, before an invalid qualifying ends the read.
        const bool tomada_valida = Ler_Tomada();
        Classificar_Tomada();
        // Two lanes is the floor. Contar_Fendas only raises this value, so it has to be set before
        // that call.
        m_.Num_Fendas = 2;
        if (!tomada_valida || !Contar_Fendas()) {
            return falha;
        }

        const std::map<int32_t, int32_t> correcoes = Correcoes();
        for (auto& [indice, corrida] : m_.Corridas) {
            const long long numero = static_cast<long long>(indice) + 1;
            Ler_Baterias(indice, corrida, numero);
            // Needs the heats read first, as they fill the pilot set. Six pilots on four lanes
            // give 2; otherwise the 0 set by Ler_Corridas stays.
            if (corrida.Pilotos.size() > m_.Num_Fendas) {
                corrida.Excedentes = static_cast<uint8_t>(corrida.Pilotos.size() - m_.Num_Fendas);
            }
            // Looked up without inserting, so a race with no heat data gains no empty entry in
            // Dados. The null pointer makes the next three steps do nothing.
            auto dados = m_.Dados.find(indice);
            MapDados* mapa = dados == m_.Dados.end() ? nullptr : &dados->second;
            Ler_Zonas(mapa,
                      varias_corridas ? Nome("race_", numero, "_result_zone") : Ascii("gp_result_zone"));
            const std::u16string medias =
                varias_corridas ? Nome("race_", numero, "_result_means") : Ascii("gp_result_means");
            // One bad value ends the whole read: races handled earlier are complete, while this
            // one stays without its corrections.
            if (auto erro = Ler_Medias(mapa, medias)) {
                return {Leitura::Erro_Conversao, *erro, Para_Utf8(medias), Motivo_Invalido::Conteudo};
            }
            Aplicar_Correcoes(mapa, correcoes);
        }
        return {Leitura::Valida, {}, {}, Motivo_Invalido::Conteudo};
    }

private:
    bool Ler_Cabecalho() {
        m_.Nome_Evento = ini_.Texto(u"config", u"name", u"", TAM_NOME_EVENTO);
        if (m_.Nome_Evento.empty()) {
            return false;
        }
        m_.Data_Evento = ini_.Texto(u"config", u"date", u"", TAM_DATA_EVENTO);
        return !m_.Data_Evento.empty();
    }

    // Lines up to the first without "="; races numbered outside 1 to MAX_NUMERO_CORRIDA are
    // ignored, and a file left with no race is invalid.
    bool Ler_Corridas() {
        const auto linhas = ini_.Linhas(u"races");
        m_.Corridas.clear();
        for (const auto& linha : linhas) {
            if (!linha.tem_igual) {
                break;
            }
            const int32_t numero = Inteiro_Ini(linha.chave);
            if (numero < 1 || numero > MAX_NUMERO_CORRIDA) {
                continue;
            }
            // Stored by zero-based index, so race 3 sits under 2. A repeated number resets the
            // same entry, and the last line gives the name.
            SCorrida& corrida = m_.Corridas[numero - 1];
            corrida.Nome = linha.valor;
            corrida.Excedentes = 0;
            corrida.Pilotos.clear();
        }
        return !m_.Corridas.empty();
    }

    bool Ler_Pilotos() {
        const auto linhas = ini_.Linhas(u"pilots");
        m_.Pilotos.clear();
        for (const auto& linha : linhas) {
            if (!linha.tem_igual) {
                break;
            }
            // A key without leading digits reads as pilot 0, and a repeated number keeps the last
            // name.
            SPiloto& piloto = m_.Pilotos[Inteiro_Ini(linha.chave)];
            piloto.Nome = linha.valor;
            piloto.Num_Corridas = 0;
        }
        return !m_.Pilotos.empty();
    }

    // Tries qualifying_1 up to the number of pilots, skipping absent sections: with 12 pilots, a
    // gap at 5 is harmless and qualifying_13 is not read.
    bool Ler_Tomada() {
        m_.Qualificacao[0].clear();
        m_.Qualificacao[1].clear();
        const std::size_t total = m_.Pilotos.size();
        for (std::size_t i = 1; i <= total; ++i) {
            const std::u16string secao = Nome("qualifying_", static_cast<long long>(i));
            if (!ini_.Tem_Chaves(secao)) {
                continue;
            }
            SQualificacao q;
            q.Piloto = ini_.Inteiro(secao, u"pilot_number");
            q.Fenda = static_cast<int16_t>(ini_.Inteiro(secao, u"slot_number"));
            q.Voltas = static_cast<int16_t>(ini_.Inteiro(secao, u"laps"));
            // A best of -1 becomes 0xFFFFFFFF here, the value that Classificar_Tomada leaves out
            // of the ranking.
            q.Melhor = static_cast<uint32_t>(ini_.Inteiro(secao, u"best"));
            q.Penalidades = static_cast<int16_t>(ini_.Inteiro(secao, u"penaltys"));
            m_.Qualificacao[0].push_back(q);
            if (q.Piloto <= 0 || q.Fenda == 0) {
                return false;
            }
        }
        return true;
    }

    // Smallest best first, the earlier entry first among equal ones; a best of 0xFFFFFFFF is
    // never ranked.
    void Classificar_Tomada() {
        auto& entradas = m_.Qualificacao[0];
        // Indices are sorted instead of the entries, which keeps Qualificacao[0] in file order.
        std::vector<std::size_t> ordem;
        for (std::size_t i = 0; i < entradas.size(); ++i) {
            if (entradas[i].Melhor != UINT32_MAX) {
                ordem.push_back(i);
            }
        }
        std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) {
            return entradas[a].Melhor < entradas[b].Melhor;
        });
        int16_t posicao = 0;
        for (const std::size_t i : ordem) {
            // The position is written before the copy, so both lists carry it. Unranked entries
            // keep position 0.
            entradas[i].Posicao = ++posicao;
            m_.Qualificacao[1].push_back(entradas[i]);
        }
        m_.Sem_Tomada = entradas.empty();
    }

    // The slot count of a race is read from its first heat; more slots than the model holds
    // make the file invalid.
    bool Contar_Fendas() {
        for (const auto& [indice, corrida] : m_.Corridas) {
            const std::u16string secao = Nome("race_", static_cast<long long>(indice) + 1, "_1");
            int fendas = 2;
            // Probes from slot_3_laps upwards; size 2 leaves one character, enough to tell a value
            // from none. With lanes 3 and 4 present and 5 absent the count is 4. The loop may
            // reach MAX_FENDAS + 1, which is how a ninth lane is noticed.
            while (fendas <= MAX_FENDAS &&
                   !ini_.Texto(secao, Nome("slot_", fendas + 1, "_laps"), u"", 2).empty()) {
                ++fendas;
            }
            if (fendas > MAX_FENDAS) {
                return false;
            }
            // The widest race sets the lane count for the whole event.
            if (fendas > m_.Num_Fendas) {
                m_.Num_Fendas = static_cast<uint8_t>(fendas);
            }
        }
        return true;
    }

    // Heats are numbered from 1 without gaps: the first section without keys ends the race, even
    // if a later number exists.
    void Ler_Baterias(int32_t indice, SCorrida& corrida, long long numero) {
        for (long long h = 1;; ++h) {
            const std::u16string secao = Nome("race_", numero, "_" + std::to_string(h));
            if (!ini_.Tem_Chaves(secao)) {
                return;
            }
            for (int t = 1; t <= m_.Num_Fendas; ++t) {
                const std::string fenda = "slot_" + std::to_string(t);
                const int32_t piloto = ini_.Inteiro(secao, Ascii(fenda + "_pilot_number"));
                // A missing key also reads as 0, so an absent lane and an empty one are skipped
                // alike.
                if (piloto == 0) {
                    continue;
                }
                MapDados& mapa = m_.Dados[indice];
                // Leaves the record from an earlier heat untouched; only a new one gets the
                // undefined entry mark.
                auto [it, novo] = mapa.try_emplace(piloto);
                SDados& d = it->second;
                if (novo) {
                    d.Entrada = ENTRADA_INDEFINIDA;
                }
                const int f = t - 1;
                d.Voltas[f] = static_cast<uint16_t>(ini_.Inteiro(secao, Ascii(fenda + "_laps")));
                d.Total_Voltas = static_cast<uint16_t>(d.Total_Voltas + d.Voltas[f]);
                d.Melhor[f] = static_cast<uint32_t>(ini_.Inteiro(secao, Ascii(fenda + "_best")));
                d.Media[f] = static_cast<uint32_t>(ini_.Inteiro(secao, Ascii(fenda + "_mean")));
                d.Penalidades[f] = static_cast<uint8_t>(ini_.Inteiro(secao, Ascii(fenda + "_penaltys")));
                d.Corrida = indice;
                // Set once, at the pilot's first appearance: heat 1 gives the lane index, 0 to 7,
                // and a later heat gives minus the heats missed. A pilot on lane 3 in heat 1 gets
                // 2; one first seen in heat 3 gets -2.
                if (d.Entrada == ENTRADA_INDEFINIDA) {
                    d.Entrada = static_cast<int8_t>(h == 1 ? f : -(h - 1));
                }
                // Must come before the comparisons below, where a 0 would beat every real time.
                if (d.Melhor[f] == 0) {
                    d.Melhor[f] = SEM_TEMPO;
                }
                if (d.Media[f] == 0) {
                    d.Media[f] = SEM_TEMPO;
                }
                // Fenda_Melhor holds a lane number from 1, with 0 for none yet, hence the minus
                // one when indexing. The strict comparison keeps the lane found first on a tie.
                if (d.Fenda_Melhor == 0 || d.Melhor[f] < d.Melhor[d.Fenda_Melhor - 1]) {
                    d.Fenda_Melhor = static_cast<uint8_t>(t);
                }
                if (d.Fenda_Media == 0 || d.Media[f] < d.Media[d.Fenda_Media - 1]) {
                    d.Fenda_Media = static_cast<uint8_t>(t);
                }
                corrida.Pilotos.insert(piloto);
            }
        }
    }

    void Ler_Zonas(MapDados* mapa, const std::u16string& secao) {
        if (mapa == nullptr) {
            return;
        }
        for (const auto chave : ini_.Chaves(secao)) {
            // A pilot who drove no heat of this race has no record, and the line is ignored.
            const auto it = mapa->find(Inteiro_Ini(chave));
            if (it != mapa->end()) {
                it->second.Zona = static_cast<uint16_t>(ini_.Inteiro(secao, chave));
            }
        }
    }

    // Returns the error message for the first value that is not a number, or nothing when all went
    // well.
    std::optional<std::string> Ler_Medias(MapDados* mapa, const std::u16string& secao) {
        if (mapa == nullptr) {
            return std::nullopt;
        }
        for (const auto chave : ini_.Chaves(secao)) {
            const auto it = mapa->find(Inteiro_Ini(chave));
            if (it == mapa->end()) {
                continue;
            }
            const std::u16string texto = ini_.Texto(secao, chave, u"0,0", 20);
            // A key with an empty value is no error; the mean keeps what it had.
            if (texto.empty()) {
                continue;
            }
            const auto valor = Converter_Media(texto);
            if (!valor) {
                // Kept word for word, in English: users have seen it and files of theirs name it.
                return "'" + Para_Utf8(texto) + "' is not a valid floating point value";
            }
            it->second.Media_Voltas = *valor;
        }
        return std::nullopt;
    }

    // Each pilot's correction is the first non-zero one of [pilots_corrections] for that pilot,
    // applied to every race of the pilot; a zero correction changes nothing.
    std::map<int32_t, int32_t> Correcoes() const {
        std::map<int32_t, int32_t> correcoes;
        for (const auto& linha : ini_.Linhas(u"pilots_corrections")) {
            // Unlike in [races] and [pilots], a line without "=" is passed over and does not end
            // the section.
            if (!linha.tem_igual) {
                continue;
            }
            const int32_t c = Inteiro_Ini(linha.valor);
            if (c != 0) {
                correcoes.try_emplace(Inteiro_Ini(linha.chave), c);
            }
        }
        return correcoes;
    }

    static void Aplicar_Correcoes(MapDados* mapa, const std::map<int32_t, int32_t>& correcoes) {
        if (mapa == nullptr) {
            return;
        }
        for (auto& [piloto, d] : *mapa) {
            const auto it = correcoes.find(piloto);
            // A record that already carries a correction is left alone, so its laps are not added
            // twice.
            if (it == correcoes.end() || d.Correcao != 0) {
                continue;
            }
            d.Correcao = it->second;
            // A negative correction works through 16-bit wrapping: -2 becomes 65534, and 100 +
            // 65534 wraps to 98.
            d.Total_Voltas = static_cast<uint16_t>(d.Total_Voltas + static_cast<uint16_t>(it->second));
        }
    }

    SModelo& m_;
    const Arquivo_Ini& ini_;
};

} // namespace

std::optional<std::string> Ler_Arquivo_Corrida(std::u16string_view caminho) {
    const std::filesystem::path arquivo = Caminho_De(caminho);
    std::error_code erro;
    // Only a regular file: a folder or a pipe would fail or block the read.
    if (!std::filesystem::is_regular_file(arquivo, erro)) {
        return std::nullopt;
    }
    const auto tamanho = std::filesystem::file_size(arquivo, erro);
    if (erro || tamanho > MAX_BYTES_CORRIDA) {
        return std::nullopt;
    }
    std::ifstream entrada(arquivo, std::ios::binary);
    if (!entrada) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(tamanho), '\0');
    entrada.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short read counts as a failure, for instance when the file shrank after its size was
    // taken.
    if (entrada.bad() || static_cast<std::size_t>(entrada.gcount()) != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

bool Extensao_Ini(std::u16string_view caminho) {
    return Tem_Extensao(caminho, u".ini");
}

SLeitura Ler_Corrida_Bytes(SModelo& modelo, std::string_view bytes) {
    if (bytes.size() > MAX_BYTES_CORRIDA) {
        return {Leitura::Invalida, {}, {}, Motivo_Invalido::Grande};
    }
    // A named local, because Leitor keeps a reference to it while Ler runs.
    const Arquivo_Ini ini = Arquivo_Ini::De_Bytes(bytes);
    return Leitor(modelo, ini).Ler();
}

SLeitura Ler_Corrida(SModelo& modelo, std::u16string_view caminho) {
    std::error_code erro;
    // With the error code, status does not throw. A failure other than a missing path passes on to
    // the later checks.
    const std::filesystem::file_type tipo = std::filesystem::status(Caminho_De(caminho), erro).type();
    if (tipo == std::filesystem::file_type::not_found) {
        return {Leitura::Invalida, {}, {}, Motivo_Invalido::Nao_Encontrado};
    }
    if (tipo == std::filesystem::file_type::directory) {
        return {Leitura::Invalida, {}, {}, Motivo_Invalido::Pasta};
    }
    if (!Extensao_Ini(caminho)) {
        return {Leitura::Invalida, {}, {}, Motivo_Invalido::Extensao};
    }
    // A size that cannot be read is not reported here; Ler_Arquivo_Corrida meets the failure again
    // and returns nothing.
    if (const auto tamanho = std::filesystem::file_size(Caminho_De(caminho), erro);
        !erro && tamanho > MAX_BYTES_CORRIDA) {
        return {Leitura::Invalida, {}, {}, Motivo_Invalido::Grande};
    }
    const auto bytes = Ler_Arquivo_Corrida(caminho);
    if (!bytes) {
        // The defaults of SLeitura make an unreadable file Invalida with the reason Conteudo.
        return {};
    }
    return Ler_Corrida_Bytes(modelo, *bytes);
}
