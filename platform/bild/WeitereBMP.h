// The BMP kinds beyond the game's own plain 24-bit files (palettes, 16 and 32 bits, bit
// fields, run lengths): LadeBMP hands them to the engine folder the program links, as it does
// the text. platform/desktop/ reads them with SDL; platform/web/ refuses them.
#pragma once

#include <cstddef>
#include <cstdio>

#include "platform/bild/Bild.h"

namespace platform {

// Reads the BMP held in memory into neu as RGB24; false when the engine does not read it. The
// header has passed LadeBMP's own checks, so a forged size cannot make it allocate much.
bool LadeWeiteresBMP(Bild& neu, const unsigned char* daten, std::size_t groesse);
// The same from an open file, read from its start as far as the engine needs; the file stays
// open and the caller's.
bool LadeWeiteresBMP(Bild& neu, std::FILE* datei);

}  // namespace platform
