// Writing files: the one place that asks the operating system to create, write and replace them.
// Each platform has its own implementation file, chosen by the build.
#pragma once

#include "output/motivo.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

struct SGravacao {
    bool aberto = false;  // the file (or its temporary twin) could be created
    bool gravado = false; // every byte reached the file and it took its place
    std::string erro;     // the system's reason (UTF-8) when not written
};

// Whether a batch is flushed to the disk. Nenhuma is for measuring what the flush costs: a crash
// may then leave an empty page.
enum class Descarga { Em_Disco, Nenhuma };

// Replaces files with new bytes, all or nothing each, paying one flush for the whole batch: each
// file's bytes go to a temporary twin in its folder; Concluir flushes the twins together, renames
// each over its file, then flushes each folder once. A failure leaves that file's old version whole
// and nothing cut behind; a file reported written is on disk.
class Lote_Gravacao {
public:
    explicit Lote_Gravacao(Descarga descarga = Descarga::Em_Disco);
    ~Lote_Gravacao(); // twins not yet renamed are removed
    Lote_Gravacao(const Lote_Gravacao&) = delete;
    Lote_Gravacao& operator=(const Lote_Gravacao&) = delete;

    // Writes the twin of the file. `gravado`: the bytes are all in the twin, and the file is replaced
    // by Concluir. A target that exists and is not a regular file is refused without being opened.
    SGravacao Preparar(const std::filesystem::path& caminho, std::string_view bytes);

    // One result per Preparar since the last Concluir, in the same order: `gravado` when that file
    // now holds its new bytes, on disk.
    std::vector<SGravacao> Concluir();

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

// Replaces the file with the bytes, all or nothing: a batch of one file.
SGravacao Gravar_Substituindo(const std::filesystem::path& caminho, std::string_view bytes);

// Rewrites the file where it is, without the rename: for the private working page, rewritten on
// every view switch, where a rename would make the file system flush it each time.
SGravacao Gravar_No_Lugar(const std::filesystem::path& caminho, std::string_view bytes);

// The file a replacement writes: the target of a link, so that the page is replaced and the link
// kept; the path itself otherwise. Empty, with the reason in `erro`, when the link leads nowhere.
std::filesystem::path Destino_Da_Gravacao(const std::filesystem::path& caminho, std::string& erro);

// The name of a temporary twin: ".gr-", 8 hex digits of the process that writes it and 8 of
// `sorteio`, then ".tmp" (24 bytes), so that it fits wherever its target's name does. Hidden, and
// never ends in ".htm".
std::string Nome_Temporario(std::uint32_t processo, std::uint32_t sorteio);

// The process that wrote a twin, read from its name; none for any other name.
std::optional<std::uint32_t> Processo_Do_Temporario(std::string_view nome);

// Removes the twins left in the folder by a run that was killed: older than this run, of a process
// no longer running (or of this one's number, reused). Looked at once per folder and run, before
// the first twin is written there.
void Remover_Temporarios_Velhos(const std::filesystem::path& pasta);

// From now on the twins not yet renamed are removed when the program is stopped (SIGINT, SIGTERM;
// on Windows Ctrl-C, Ctrl-Break, the console closed), which then ends as the signal asks. For a
// program that writes from one thread: the exporter calls it first thing.
void Limpar_Temporarios_Ao_Interromper();
