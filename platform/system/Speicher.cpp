// Prefaulting fresh memory (see Speicher.h).
#include "platform/system/Speicher.h"

#include <cstdint>

#ifndef __EMSCRIPTEN__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

void LegeSeitenAn(void* anfang, std::size_t laenge) {
#if !defined(__EMSCRIPTEN__) && defined(MADV_POPULATE_WRITE)
    // Smaller blocks come from pages the heap already holds: not worth a system call.
    if (laenge < 128 * 1024)
        return;
    static const std::uintptr_t seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Only pages wholly inside: the partial ones at the ends may belong to other data.
    const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(anfang);
    const std::uintptr_t von = (a + seite - 1) / seite * seite;
    const std::uintptr_t bis = (a + laenge) / seite * seite;
    if (bis > von)
        madvise(reinterpret_cast<void*>(von), bis - von, MADV_POPULATE_WRITE);
#else
    (void)anfang;
    (void)laenge;
#endif
}

}  // namespace platform
