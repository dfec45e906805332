// How the 640x480 frame is fitted to a window or screen of any size, and the sharp scaling that
// enlarges it there. Used by the SDL presenters and the tests; free of SDL.
#pragma once

#include <cstdint>

#include "platform/bild/Bild.h"
#include "platform/bild/Bildwechsel.h"
#include "platform/bild/Rechteck.h"

namespace platform {

// The wish for the frame's size: a whole factor 1 to 16, or one of these.
inline constexpr int SkalierungPassend = -1;  // the largest factor that fits, fractions too
inline constexpr int SkalierungGanz = 0;      // the largest whole factor that fits

// Where the frame stands on an area of the given size: centred, its aspect kept. A whole
// factor larger than the area shows the frame's top-left part (the rectangle starts at 0).
Rechteck Rahmenziel(int flaecheBreite, int flaecheHoehe, int wunsch);

// The frame pixel under an area pixel, for the frame shown in ziel: floored, so that points
// left of or above the frame give negative values and never land on the frame's edge.
inline int BildpunktUnter(int flaechenpunkt, int zielAnfang, int zielLaenge, int bildLaenge) {
    const long long d = static_cast<long long>(flaechenpunkt - zielAnfang) * bildLaenge;
    return static_cast<int>(d >= 0 ? d / zielLaenge : -((-d + zielLaenge - 1) / zielLaenge));
}

// Draws the part ausschnitt (area pixels, within ziel) of the frame shown in ziel into a 32-bit
// area whose row 0, column 0 is at flaeche. "Sharp bilinear": the frame enlarged by nearest
// neighbour to the largest whole factor below the wanted size, then filtered linearly the rest
// of the way, so tile edges and text stay crisp and every frame pixel is equally wide. At a
// whole factor every frame pixel becomes an exact block.
void SkaliereScharf(const Bild& bild, const Rechteck& ziel, const Rechteck& ausschnitt,
                    std::uint8_t* flaeche, int zeilenlaenge, Pixelformat format);

// The area pixels that a change of the frame's rectangle teil can alter in ziel: its place,
// grown by the filter's reach, clipped to ziel.
Rechteck Flaechenteil(const Rechteck& ziel, const Rechteck& teil);

}  // namespace platform
