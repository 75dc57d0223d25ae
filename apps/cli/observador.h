// Signs that a file may have changed: written in place, replaced by a rename, created or removed.
// The system's notifications where it has them; otherwise a look at the file now and then.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

class Observador {
public:
    virtual ~Observador() = default;
    // Waits up to `limite` for a sign of change; true when one came.
    virtual bool Esperar(std::chrono::milliseconds limite) = 0;
};

// The best the system offers for this file (inotify on Linux), or the periodic look.
std::unique_ptr<Observador> Criar_Observador(const std::filesystem::path& arquivo);

// Looks at the file's time, size and bytes once every `periodo`.
std::unique_ptr<Observador> Observador_Por_Consulta(const std::filesystem::path& arquivo,
                                                    std::chrono::milliseconds periodo);
