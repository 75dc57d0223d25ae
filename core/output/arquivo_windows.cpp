#include "output/arquivo.h"

#include "output/lote_estado.h"
#include "output/motivo.h"

#include "race/texto.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <random>
#include <set>
#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

constexpr const char* NAO_E_ARQUIVO = "não é um arquivo comum";

std::string Motivo(DWORD codigo) {
    return Motivo_Do_Codigo(static_cast<int>(codigo));
}

// Only what the file system stores as a file counts: not a folder, nor a device (NUL, CON, COM1,
// a printer) nor a pipe that happen to answer to the name.
bool E_Arquivo_Em_Disco(HANDLE arquivo) {
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileType(arquivo) == FILE_TYPE_DISK && GetFileInformationByHandle(arquivo, &info) &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// A device name in any folder ("C:\Paginas\con", "nul.htm") stands for the device itself, which
// the system's full form of the path shows ("\\.\CON"). Asked first, because a device such as
// the console of a program that has none cannot even be opened to be looked at.
bool Nome_De_Dispositivo(const std::filesystem::path& caminho) {
    const std::wstring& nome = caminho.native();
    const DWORD tamanho = GetFullPathNameW(nome.c_str(), 0, nullptr, nullptr);
    if (tamanho == 0) {
        return false;
    }
    std::wstring completo(tamanho, L'\0');
    const DWORD usado = GetFullPathNameW(nome.c_str(), tamanho, completo.data(), nullptr);
    completo.resize(usado < tamanho ? usado : 0);
    return completo.starts_with(L"\\\\.\\") && !nome.starts_with(L"\\\\.\\");
}

// Whatever stands at the path must be a file on disk, or nothing. It is opened with no access
// right at all, which neither waits for a pipe nor disturbs a device.
bool Alvo_Aceito(const std::filesystem::path& caminho, SGravacao& gravacao) {
    if (Nome_De_Dispositivo(caminho)) {
        gravacao.erro = NAO_E_ARQUIVO;
        return false;
    }
    const HANDLE alvo =
        CreateFileW(caminho.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (alvo == INVALID_HANDLE_VALUE) {
        const DWORD codigo = GetLastError();
        if (codigo == ERROR_FILE_NOT_FOUND) {
            return true;
        }
        gravacao.erro = Motivo(codigo);
        return false;
    }
    const bool aceito = E_Arquivo_Em_Disco(alvo);
    CloseHandle(alvo);
    if (!aceito) {
        gravacao.erro = NAO_E_ARQUIVO;
    }
    return aceito;
}

DWORD Gravar_Tudo(HANDLE arquivo, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD pedido = bytes.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(bytes.size());
        DWORD escrito = 0;
        if (!WriteFile(arquivo, bytes.data(), pedido, &escrito, nullptr)) {
            return GetLastError();
        }
        if (escrito == 0) {
            return ERROR_WRITE_FAULT;
        }
        bytes.remove_prefix(escrito);
    }
    return ERROR_SUCCESS;
}

// A name of the same folder that nobody else is using, short whatever the target's length (a name
// cut to the system's limit must still have room for its twin).
HANDLE Criar_Temporario(const std::filesystem::path& alvo, std::filesystem::path& temporario) {
    std::random_device semente;
    std::mt19937 sorteio(semente());
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        temporario = alvo;
        temporario.replace_filename(Nome_Temporario(Processo_Atual(), static_cast<std::uint32_t>(sorteio())));
        Registrar_Gemeo(temporario);
        const HANDLE arquivo = CreateFileW(temporario.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD codigo = GetLastError();
        if (arquivo != INVALID_HANDLE_VALUE) {
            return arquivo;
        }
        Esquecer_Gemeo(temporario);
        if (codigo != ERROR_FILE_EXISTS) {
            SetLastError(codigo);
            return arquivo;
        }
    }
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

// The twins the console handler removes; it runs on a thread of its own, so a lock guards them.
std::atomic<bool> limpeza_ao_interromper{false};
std::mutex guarda_gemeos;

std::set<std::wstring>& Gemeos_Vivos() {
    static std::set<std::wstring> gemeos;
    return gemeos;
}

BOOL WINAPI Ao_Interromper(DWORD) {
    const std::lock_guard trava(guarda_gemeos);
    for (const std::wstring& gemeo : Gemeos_Vivos()) {
        DeleteFileW(gemeo.c_str());
    }
    Gemeos_Vivos().clear();
    return FALSE; // and the program ends as it would have
}

} // namespace

std::uint32_t Processo_Atual() {
    return GetCurrentProcessId();
}

bool Processo_Vivo(std::uint32_t processo) {
    const HANDLE alvo = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processo);
    if (alvo == nullptr) {
        return GetLastError() == ERROR_ACCESS_DENIED; // someone else's, running
    }
    DWORD saida = 0;
    const bool vivo = GetExitCodeProcess(alvo, &saida) && saida == STILL_ACTIVE;
    CloseHandle(alvo);
    return vivo;
}

void Registrar_Gemeo(const std::filesystem::path& temporario) {
    if (limpeza_ao_interromper) {
        const std::lock_guard trava(guarda_gemeos);
        Gemeos_Vivos().insert(temporario.native());
    }
}

void Esquecer_Gemeo(const std::filesystem::path& temporario) {
    if (limpeza_ao_interromper) {
        const std::lock_guard trava(guarda_gemeos);
        Gemeos_Vivos().erase(temporario.native());
    }
}

void Limpar_Temporarios_Ao_Interromper() {
    limpeza_ao_interromper = true;
    SetConsoleCtrlHandler(Ao_Interromper, TRUE);
}

Lote_Gravacao::Lote_Gravacao(Descarga descarga) : estado_(std::make_unique<Estado>()) {
    estado_->descarga = descarga;
}

Lote_Gravacao::~Lote_Gravacao() {
    for (const Estado::SGemeo& gemeo : estado_->gemeos) {
        if (gemeo.gravacao.gravado) {
            DeleteFileW(gemeo.temporario.c_str());
            Esquecer_Gemeo(gemeo.temporario);
        }
    }
}

SGravacao Lote_Gravacao::Preparar(const std::filesystem::path& caminho, std::string_view bytes) {
    Estado::SGemeo& gemeo = estado_->gemeos.emplace_back();
    SGravacao& gravacao = gemeo.gravacao;
    if (!Alvo_Aceito(caminho, gravacao)) {
        return gravacao;
    }
    gemeo.alvo = Destino_Da_Gravacao(caminho, gravacao.erro);
    if (gemeo.alvo.empty()) {
        return gravacao;
    }
    Remover_Temporarios_Velhos(gemeo.alvo.parent_path());
    const HANDLE arquivo = Criar_Temporario(gemeo.alvo, gemeo.temporario);
    if (arquivo == INVALID_HANDLE_VALUE) {
        gravacao.erro = Motivo(GetLastError());
        return gravacao;
    }
    gravacao.aberto = true;
    DWORD codigo = Gravar_Tudo(arquivo, bytes);
    // On disk before it takes the old file's place: a crash leaves the old page or the new one.
    // Windows has no cheaper way to flush many files than one by one.
    if (codigo == ERROR_SUCCESS && estado_->descarga == Descarga::Em_Disco && !FlushFileBuffers(arquivo)) {
        codigo = GetLastError();
    }
    if (!CloseHandle(arquivo) && codigo == ERROR_SUCCESS) {
        codigo = GetLastError();
    }
    gravacao.gravado = true;
    if (codigo != ERROR_SUCCESS) {
        Estado::Descartar(gemeo, Motivo(codigo));
    }
    return gravacao;
}

std::vector<SGravacao> Lote_Gravacao::Concluir() {
    std::vector<Estado::SGemeo> gemeos = std::move(estado_->gemeos);
    estado_->gemeos.clear();
    const DWORD modo = MOVEFILE_REPLACE_EXISTING |
                       (estado_->descarga == Descarga::Em_Disco ? MOVEFILE_WRITE_THROUGH : DWORD{0});
    std::vector<SGravacao> resultados;
    resultados.reserve(gemeos.size());
    for (Estado::SGemeo& gemeo : gemeos) {
        if (gemeo.gravacao.gravado && !MoveFileExW(gemeo.temporario.c_str(), gemeo.alvo.c_str(), modo)) {
            Estado::Descartar(gemeo, Motivo(GetLastError()));
        } else if (gemeo.gravacao.gravado) {
            Esquecer_Gemeo(gemeo.temporario);
        }
        resultados.push_back(std::move(gemeo.gravacao));
    }
    return resultados;
}

SGravacao Gravar_No_Lugar(const std::filesystem::path& caminho, std::string_view bytes) {
    SGravacao gravacao;
    if (!Alvo_Aceito(caminho, gravacao)) {
        return gravacao;
    }
    // Shared for reading and deleting, so a browser showing the page does not stop the next one.
    const HANDLE arquivo =
        CreateFileW(caminho.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (arquivo == INVALID_HANDLE_VALUE) {
        gravacao.erro = Motivo(GetLastError());
        return gravacao;
    }
    if (!E_Arquivo_Em_Disco(arquivo)) {
        // Swapped for something else between the look and the open.
        CloseHandle(arquivo);
        gravacao.erro = NAO_E_ARQUIVO;
        return gravacao;
    }
    gravacao.aberto = true;
    // Cut to the new length after the write rather than emptied on open, as on the other systems.
    DWORD codigo = Gravar_Tudo(arquivo, bytes);
    if (codigo == ERROR_SUCCESS && !SetEndOfFile(arquivo)) {
        codigo = GetLastError();
    }
    if (!CloseHandle(arquivo) && codigo == ERROR_SUCCESS) {
        codigo = GetLastError();
    }
    if (codigo != ERROR_SUCCESS) {
        gravacao.erro = Motivo(codigo);
        return gravacao;
    }
    gravacao.gravado = true;
    return gravacao;
}
