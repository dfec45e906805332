// The browser's answers to what system/ leaves to the engine folder: where the high-score list
// is kept (Ablage.h), fresh memory made present and a file's room reserved (Speicher.h).
#include "platform/system/Ablage.h"
#include "platform/system/Speicher.h"

namespace platform {

// The page is the only player, and the backend keeps the list beside the program in the
// browser's storage; without storage it makes that place read-only, and the save must then
// fail there rather than go quietly into a home that is not kept.
std::string ListenVerzeichnis(const std::string& programmVerzeichnis) {
    return programmVerzeichnis;
}

// WebAssembly has no way to ask for pages ahead: they come in on first touch.
void LegeSeitenAn(void*, std::size_t) {}

void GibSeitenZurueck(const void*, std::size_t) {}

int ReserviereRaum(int, off_t) {
    return 0;
}

}  // namespace platform
