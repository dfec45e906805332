// The arithmetic of the scaled, incremental present: which whole factor fits, which parts of
// the 640x480 frame changed, where a window point lies in the frame, and the enlarged copy.
// Used by the SDL backend; free of SDL so that tests can check it on plain buffers.
#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "platform/bild/Bild.h"
#include "platform/bild/Rechteck.h"

namespace platform {

// The whole factor for the 640x480 frame on an area of the given size: the wish (0 asks for
// the largest that fits); never more than fits, never less than 1.
int WaehleFaktor(int flaecheBreite, int flaecheHoehe, int wunsch);

// The parts where two frames of equal size differ, as few rectangles covering every changed
// pixel and little else; none for equal frames. Only rows von to bis are looked at: the caller
// knows the others to be equal.
std::vector<Rechteck> GeaenderteRechtecke(const Bild& alt, const Bild& neu, int von = 0,
                                          int bis = INT_MAX);

// A point of the frame; it may lie outside the frame.
struct Bildpunkt {
    int x = 0, y = 0;
    friend constexpr bool operator==(const Bildpunkt&, const Bildpunkt&) = default;
};

// A window point as a frame point, for the frame shown in the window rectangle ziel (window
// pixels, not empty): rounded down, so points left of or above the frame give negative values
// and a press on the black border never lands on the frame's edge.
Bildpunkt ZuBildpunkt(const Rechteck& ziel, int fensterX, int fensterY);

// The place of a 32-bit pixel's channels, as shifts of 8-bit values.
struct Pixelformat {
    int rot = 16, gruen = 8, blau = 0;
    std::uint32_t dazu = 0;  // bits set in every pixel: an opaque alpha, where there is one
};

// Copies the rectangle of the frame into a 32-bit target, each frame pixel as a block of
// faktor x faktor; the target's rectangle starts at (zielX + r.x * faktor, zielY + r.y * faktor).
void KopiereVergroessert(const Bild& bild, const Rechteck& r, int faktor, std::uint8_t* ziel,
                         int zielZeilenlaenge, int zielX, int zielY, Pixelformat format);

}  // namespace platform
