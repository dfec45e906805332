// The browser's answers to what system/ leaves to the engine folder: where the high-score list
// is kept (Ablage.h) and fresh memory made present (Speicher.h); and the one call of the save in
// place (system/Dateien.cpp) that Emscripten's C library declares but does not have.
#include <fcntl.h>

#include <cerrno>

#include "platform/system/Ablage.h"
#include "platform/system/Speicher.h"

// Reserving space without growing the file is unknown to the browser's file system: the save
// then reserves it with posix_fallocate, as on a Linux file system without it.
extern "C" int fallocate(int, int, off_t, off_t) {
    errno = EOPNOTSUPP;
    return -1;
}

namespace platform {

// The page is the only player, and the backend keeps the list beside the program in the
// browser's storage; without storage it makes that place read-only, and the save must then
// fail there rather than go quietly into a home that is not kept.
std::string ListenVerzeichnis(const std::string& programmVerzeichnis) {
    return programmVerzeichnis;
}

// WebAssembly has no way to ask for pages ahead: they come in on first touch.
void LegeSeitenAn(void*, std::size_t) {}

}  // namespace platform
