// The desktop's reader of the BMP kinds beyond the game's own (see WeitereBMP.h): SDL reads
// the file, and its surface is converted into an RGB24 picture.
#include "platform/bild/WeitereBMP.h"

#include <SDL.h>

#include <cstring>
#include <memory>

namespace platform {

namespace {

struct FlaecheFrei {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Flaeche = std::unique_ptr<SDL_Surface, FlaecheFrei>;

// Reads the BMP behind rw (closing it) into neu; neu changes only on success.
bool LadeAusSdl(Bild& neu, SDL_RWops* rw) {
    if (!rw) {
        return false;
    }
    Flaeche roh(SDL_LoadBMP_RW(rw, 1));
    if (!roh) {
        return false;
    }
    Flaeche rgb(SDL_ConvertSurfaceFormat(roh.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) {
        return false;
    }
    roh.reset();
    neu = Bild(rgb->w, rgb->h);
    if (SDL_MUSTLOCK(rgb.get())) {
        SDL_LockSurface(rgb.get());
    }
    for (int y = 0; y < rgb->h; ++y) {
        std::memcpy(neu.Zeile(y), static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch,
                    neu.Zeilenlaenge());
    }
    if (SDL_MUSTLOCK(rgb.get())) {
        SDL_UnlockSurface(rgb.get());
    }
    return true;
}

}  // namespace

bool LadeWeiteresBMP(Bild& neu, const unsigned char* daten, std::size_t groesse) {
    return LadeAusSdl(neu, SDL_RWFromConstMem(daten, static_cast<int>(groesse)));
}

bool LadeWeiteresBMP(Bild& neu, std::FILE* datei) {
    return LadeAusSdl(neu, SDL_RWFromFP(datei, SDL_FALSE));
}

}  // namespace platform
