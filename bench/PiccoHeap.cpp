// SPDX-License-Identifier: LicenseRef-Proprietary
#include "PiccoHeap.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

bool PiccoHeap::disponibile()
{
    return false;
}
void PiccoHeap::avvia() {}
PiccoHeap::Conteggio PiccoHeap::ferma()
{
    return {};
}

#else

#include <malloc.h>
#include <unistd.h>

// glibc's own entry points, which the wrappers below forward to: defining
// malloc and its family in the program replaces them for every library.
extern "C" {
void *__libc_malloc(std::size_t n);
void *__libc_calloc(std::size_t n, std::size_t dimensione);
void *__libc_realloc(void *p, std::size_t n);
void __libc_free(void *p);
void *__libc_memalign(std::size_t allineamento, std::size_t n);
}

namespace {
// Every live block is counted from the start, so that a count started later
// still sees the heap as it is: blocks made before it and freed during it
// must not hide what it makes.
std::atomic<std::int64_t> g_corrente{0};
std::atomic<bool> g_attivo{false};
std::atomic<std::int64_t> g_picco{0};

void fatto(void *p)
{
    if (!p)
        return;
    const auto n = std::int64_t(malloc_usable_size(p));
    const std::int64_t ora = g_corrente.fetch_add(n, std::memory_order_relaxed) + n;
    if (!g_attivo.load(std::memory_order_relaxed))
        return;
    std::int64_t picco = g_picco.load(std::memory_order_relaxed);
    while (ora > picco && !g_picco.compare_exchange_weak(picco, ora, std::memory_order_relaxed)) {
    }
}

void disfatto(void *p)
{
    if (p)
        g_corrente.fetch_sub(std::int64_t(malloc_usable_size(p)), std::memory_order_relaxed);
}

std::int64_t g_base = 0;
} // namespace

extern "C" {
void *malloc(std::size_t n)
{
    void *p = __libc_malloc(n);
    fatto(p);
    return p;
}

void *calloc(std::size_t n, std::size_t dimensione)
{
    void *p = __libc_calloc(n, dimensione);
    fatto(p);
    return p;
}

void *realloc(void *vecchio, std::size_t n)
{
    disfatto(vecchio);
    void *p = __libc_realloc(vecchio, n);
    // A failed realloc leaves the old block in place.
    fatto(p ? p : (n == 0 ? nullptr : vecchio));
    return p;
}

void free(void *p)
{
    disfatto(p);
    __libc_free(p);
}

void *memalign(std::size_t allineamento, std::size_t n)
{
    void *p = __libc_memalign(allineamento, n);
    fatto(p);
    return p;
}

void *aligned_alloc(std::size_t allineamento, std::size_t n)
{
    return memalign(allineamento, n);
}

int posix_memalign(void **risultato, std::size_t allineamento, std::size_t n)
{
    if (allineamento % sizeof(void *) != 0 || (allineamento & (allineamento - 1)) != 0)
        return EINVAL;
    void *p = memalign(allineamento, n);
    if (!p && n != 0)
        return ENOMEM;
    *risultato = p;
    return 0;
}

void *valloc(std::size_t n)
{
    return memalign(std::size_t(sysconf(_SC_PAGESIZE)), n);
}

void *pvalloc(std::size_t n)
{
    const auto pagina = std::size_t(sysconf(_SC_PAGESIZE));
    return memalign(pagina, (n + pagina - 1) / pagina * pagina);
}
}

bool PiccoHeap::disponibile()
{
    return true;
}

void PiccoHeap::avvia()
{
    g_base = g_corrente.load();
    g_picco.store(g_base);
    g_attivo.store(true);
}

PiccoHeap::Conteggio PiccoHeap::ferma()
{
    g_attivo.store(false);
    const auto oltre = [](std::int64_t n) { return std::size_t(std::max<std::int64_t>(n - g_base, 0)); };
    return {oltre(g_picco.load()), oltre(g_corrente.load())};
}

#endif
