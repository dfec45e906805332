// Synthetic pictures for the drawing tests: tile-face strips, digit strips and animation
// strips whose every pixel says where it came from, and a readable print of colours.
#pragma once

#include <ostream>

#include "display/Anzeige.h"
#include "platform/bild/Bild.h"

namespace platform {
inline void PrintTo(const Farbe& f, std::ostream* os) {
    *os << "(" << int(f.r) << "," << int(f.g) << "," << int(f.b) << ")";
}
}  // namespace platform

namespace testbild {

using platform::Bild;
using platform::Farbe;

// Strip pixel at column x, row y: red and green encode the column, blue the row (plus 100, so
// no pixel is black, red or blue). Face slots therefore differ from each other pixel by pixel.
inline Farbe StreifenFarbe(int x, int y) {
    return {static_cast<std::uint8_t>(x & 255), static_cast<std::uint8_t>(16 + x / 256),
            static_cast<std::uint8_t>(100 + y)};
}

inline Bild Steinstreifen(int breite = 43 * 40, int hoehe = 50) {
    Bild b(breite, hoehe);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            b.SetzePixel(x, y, StreifenFarbe(x, y));
    return b;
}

// What the masked draws leave on a target pixel t: outside the body only the blue bit of value
// 8 goes; on a shadow's grey pixel every channel becomes 51 AND NOT t.
inline Farbe OhneBlauBit(Farbe t) {
    return {t.r, t.g, static_cast<std::uint8_t>(t.b & 247)};
}
inline Farbe Beschattet(Farbe t) {
    return {static_cast<std::uint8_t>(51 & ~t.r), static_cast<std::uint8_t>(51 & ~t.g),
            static_cast<std::uint8_t>(51 & ~t.b)};
}

// A board background with a pattern, so a copy can be told from a blank picture.
inline Farbe HGFarbe(int x, int y) {
    return {static_cast<std::uint8_t>(60 + x % 50), static_cast<std::uint8_t>(90 + y % 40),
            static_cast<std::uint8_t>(70 + (x + y) % 60)};
}

inline Bild Hintergrund(int breite = 640, int hoehe = 480) {
    Bild b(breite, hoehe);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            b.SetzePixel(x, y, HGFarbe(x, y));
    return b;
}

// Digit boxes of the strip (source x, width) for the digits 0..9.
inline constexpr int ZiffernBox[10][2] = {{5, 24},   {36, 12},  {53, 23},  {78, 23},  {105, 28},
                                          {137, 20}, {164, 20}, {188, 22}, {213, 22}, {240, 22}};

// Inside each digit box: red = 20 * digit + 10, green = column inside the box, blue = row + 1;
// the mask is black there. Outside the boxes the sprite is black and the mask white.
inline Farbe ZiffernFarbe(int ziffer, int dx, int dy) {
    return {static_cast<std::uint8_t>(20 * ziffer + 10), static_cast<std::uint8_t>(dx),
            static_cast<std::uint8_t>(dy + 1)};
}

inline void Ziffernstreifen(Bild& zahlen, Bild& maske) {
    zahlen = Bild(270, 43, platform::Schwarz);
    maske = Bild(270, 43, platform::Weiss);
    for (int d = 0; d < 10; ++d)
        for (int dy = 0; dy < 43; ++dy)
            for (int dx = 0; dx < ZiffernBox[d][1]; ++dx) {
                zahlen.SetzePixel(ZiffernBox[d][0] + dx, dy, ZiffernFarbe(d, dx, dy));
                maske.SetzePixel(ZiffernBox[d][0] + dx, dy, platform::Schwarz);
            }
}

// Frame f of an animation strip: one flat colour per frame, never red or blue.
inline Farbe AnimFarbe(int f) {
    return {static_cast<std::uint8_t>(10 * f + 5), 200, static_cast<std::uint8_t>(30 + f)};
}

inline Bild Animationsstreifen(int bilder = 20) {
    Bild b(50 * bilder, 60);
    for (int f = 0; f < bilder; ++f)
        platform::Fuelle(b, 50 * f, 0, 50 * f + 50, 60, AnimFarbe(f));
    return b;
}

// The frame number whose colour c is, or -1.
inline int AnimNummer(Farbe c) {
    for (int f = 0; f < 20; ++f)
        if (c == AnimFarbe(f))
            return f;
    return -1;
}

}  // namespace testbild
