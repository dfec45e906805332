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

// Where the frame stands on an area of the given size, in area pixels: centred, its aspect
// kept. The fitted and the largest whole factor are measured against the area; a given whole
// factor is taken as it is, and where it is larger than the area the frame's top-left part
// shows (the rectangle starts at 0).
Rechteck Rahmenziel(int flaecheBreite, int flaecheHoehe, int wunsch);

// Draws the part ausschnitt (area pixels) of the frame shown in ziel into 32-bit pixels, the
// top-left pixel of ausschnitt at pixel, rows zeilenlaenge bytes apart; what of ausschnitt lies
// outside ziel is left alone (the caller paints the margins). Area-weighted: each area pixel
// is the mix of the frame pixels under it, each weighing the share of the area pixel it
// covers. At a whole factor every frame pixel is an exact block; above factor 1 an area pixel
// lies over at most two frame pixels across and two down, so each seam between two frame
// columns (rows) gets at most one mixed area column (row) and every other area pixel is a
// frame pixel unmixed; below factor 1 each area pixel is the average of the frame pixels it
// covers. Edges fall on exact fractions, so nothing drifts across the width. A channel is
// within one level of the exact mix. The weights of a size are worked out once and kept.
void SkaliereScharf(const Bild& bild, const Rechteck& ziel, const Rechteck& ausschnitt,
                    std::uint8_t* pixel, int zeilenlaenge, Pixelformat format);

// The area pixels that a change of the frame's rectangle teil can alter in ziel: exactly those
// that cover any part of it (its blocks at a whole factor), clipped to ziel.
Rechteck Flaechenteil(const Rechteck& ziel, const Rechteck& teil);

}  // namespace platform
