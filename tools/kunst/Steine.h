// Shared parts of the tile-face generator: the look of one tile set and the motif painters.
// Steine.cpp lays out the strips and draws the writing; SteineMotive.cpp and
// SteineBilder.cpp paint circles, bamboo, seasons and flowers.
#pragma once

#include <cairo.h>

#include <string>

#include "tools/kunst/Kunst.h"

namespace kunst::steine {

// Faces are designed at four times their size: 160 x 200 units for 40 x 50 pixels.
constexpr double kB = 160, kH = 200;

struct Stil {
    Farbe grund;  // the face itself
    bool flach;   // bold flat colours instead of shaded, highlighted shapes
    Farbe blau, gruen, rot, schwarz;
    Farbe wind;        // the four winds
    Farbe jahreszeit;  // marks the group of the seasons
    Farbe blume;       // marks the group of the flowers, clearly apart from the seasons
    Farbe bambus, bambusDunkel;
    Farbe holz;  // twigs and branches
};

// Fills a disc at (x, y) with a light top-left and a darker rim, or flat.
void Kugel(cairo_t* cr, const Stil& s, double x, double y, double r, Farbe f);

void ZeichneKreise(cairo_t* cr, const Stil& s, int anzahl);
void ZeichneBambus(cairo_t* cr, const Stil& s, int anzahl);
void ZeichneJahreszeit(cairo_t* cr, const Stil& s, int nummer);  // 1..4
void ZeichneBlume(cairo_t* cr, const Stil& s, int nummer);       // 1..4

// A small Arabic numeral or letter in the top-left corner; with badge it sits white on a
// disc of the given colour, which the seasons and flowers use to mark their group.
void ZeichneEcke(cairo_t* cr, const Stil& s, const std::string& text, Farbe f, bool plakette);

}  // namespace kunst::steine
