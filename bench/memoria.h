// Heap use of the whole benchmark process, counted by replacing the global operators new and delete.
#pragma once

#include <atomic>
#include <cstddef>

namespace memoria {

inline std::atomic<std::size_t> alocacoes{0};
inline std::atomic<std::size_t> em_uso{0};
inline std::atomic<std::size_t> pico{0};

// Starts a measurement: the peak is counted from what is in use now.
inline std::size_t Inicio() {
    const std::size_t base = em_uso.load();
    pico.store(base);
    return base;
}

} // namespace memoria
