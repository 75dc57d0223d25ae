/*
 * Opens the file just long enough to ask for its volume serial number and index; a failed open or
 * query gives no identity.
 */
#include "race/identidade.h"

#include "race/texto.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

std::optional<SIdentidade_Arquivo> Identidade_Arquivo(std::u16string_view caminho) {
    // No access right asked: a file someone else holds open can still be looked at.
    const HANDLE arquivo =
        CreateFileW(Caminho_De(caminho).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (arquivo == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool lida = GetFileInformationByHandle(arquivo, &info) != 0;
    // Closed before the result is tested, so both exits release the handle.
    CloseHandle(arquivo);
    if (!lida) {
        return std::nullopt;
    }
    // The high half is widened before the shift, which a 32-bit value could not hold: high 1 and
    // low 2 give 0x100000002.
    return SIdentidade_Arquivo{info.dwVolumeSerialNumber,
                               (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}
