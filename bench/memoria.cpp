/*
 * Sends the operators replaced here through one malloc-based pair, so that a block takes off
 * em_uso on release the same usable size it added on allocation.
 */
#include "bench/memoria.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

void* Alocar(std::size_t tamanho) {
    // malloc(0) may return null, which the next test would take for exhausted memory.
    void* p = std::malloc(tamanho == 0 ? 1 : tamanho);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    memoria::alocacoes.fetch_add(1, std::memory_order_relaxed);
    const std::size_t agora =
        memoria::em_uso.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    // A failed exchange reloads anterior, so the loop ends once this value is stored or a higher
    // one is already there.
    std::size_t anterior = memoria::pico.load(std::memory_order_relaxed);
    while (agora > anterior &&
           !memoria::pico.compare_exchange_weak(anterior, agora, std::memory_order_relaxed)) {
    }
    return p;
}

void Liberar(void* p) noexcept {
    if (p != nullptr) {
        memoria::em_uso.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
        std::free(p);
    }
}

} // namespace

void* operator new(std::size_t tamanho) {
    return Alocar(tamanho);
}
void* operator new[](std::size_t tamanho) {
    return Alocar(tamanho);
}
void operator delete(void* p) noexcept {
    Liberar(p);
}
void operator delete[](void* p) noexcept {
    Liberar(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Liberar(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Liberar(p);
}
