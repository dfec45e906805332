// The score counter: the score as "%5d" in hand-drawn digits from the carried strip, at the
// top left of the board picture. Called by the board renderer once per redraw.
#include <cstdio>

#include "display/Anzeige.h"

namespace display {

namespace {

struct Glyphe {
    int sx, breite, vorschub;
};

// Box of each character in the digit strip; a space shows the "0" glyph.
constexpr Glyphe Ziffern[10] = {{5, 24, 26},   {36, 12, 14},  {53, 23, 25},  {78, 23, 23},
                                {105, 28, 28}, {137, 20, 22}, {164, 20, 22}, {188, 22, 24},
                                {213, 22, 24}, {240, 22, 24}};

}  // namespace

void ZeichnePunkte(platform::Bild& brett, std::int32_t punkte, const platform::Bild& zahlen,
                   const platform::Bild& zahlenMaske) {
    ZeichnePunkte(brett, 0, 0, punkte, zahlen, zahlenMaske);
}

void ZeichnePunkte(platform::Bild& brett, int dx, int dy, std::int32_t punkte,
                   const platform::Bild& zahlen, const platform::Bild& zahlenMaske) {
    char text[16];
    std::snprintf(text, sizeof text, "%5d", static_cast<int>(punkte));
    int x = PunkteX - dx;
    for (const char* c = text; *c != '\0'; ++c) {
        const Glyphe* g = nullptr;
        if (*c == ' ')
            g = &Ziffern[0];
        if (*c >= '0' && *c <= '9')
            g = &Ziffern[*c - '0'];
        if (g == nullptr)
            continue;  // a minus sign draws nothing and does not move
        ZeichneMaskiert(brett, x, PunkteY - dy, g->breite, ZahlenHoehe, zahlenMaske, zahlen, g->sx,
                        0);
        x += g->vorschub;
    }
}

}  // namespace display
