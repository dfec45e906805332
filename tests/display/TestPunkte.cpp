// Tests of the score counter: which glyph lands where for typical, wide, long and negative
// scores, with a digit strip whose boxes say which glyph and which column they hold.
#include <gtest/gtest.h>

#include <vector>

#include "display/Anzeige.h"
#include "tests/Hilfen.h"
#include "tests/display/Testbilder.h"

namespace {

using platform::Bild;
using platform::Farbe;
using namespace testbild;

struct Glyphe {
    int ziffer, x;
};

struct Fall {
    std::int32_t punkte;
    std::vector<Glyphe> glyphen;
};

TEST(ZeichnePunkte, GlyphenAnIhrenStellen) {
    const Fall faelle[] = {
        {0, {{0, 100}, {0, 126}, {0, 152}, {0, 178}, {0, 204}}},
        {300, {{0, 100}, {0, 126}, {3, 152}, {0, 175}, {0, 201}}},
        {1234, {{0, 100}, {1, 126}, {2, 140}, {3, 165}, {4, 188}}},
        {17200, {{1, 100}, {7, 114}, {2, 138}, {0, 163}, {0, 189}}},
        {44444, {{4, 100}, {4, 128}, {4, 156}, {4, 184}, {4, 212}}},
        {123456, {{1, 100}, {2, 114}, {3, 139}, {4, 162}, {5, 190}, {6, 212}}},
        {98765, {{9, 100}, {8, 124}, {7, 148}, {6, 172}, {5, 194}}},
        {-5, {{0, 100}, {0, 126}, {0, 152}, {5, 178}}},
    };
    Bild zahlen, maske;
    Ziffernstreifen(zahlen, maske);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.punkte);
        const Bild grund = Hintergrund();
        Bild brett = grund;
        display::ZeichnePunkte(brett, f.punkte, zahlen, maske);

        Bild erwartet = grund;
        for (const Glyphe& g : f.glyphen)
            for (int dy = 0; dy < 43; ++dy)
                for (int dx = 0; dx < ZiffernBox[g.ziffer][1]; ++dx)
                    erwartet.SetzePixel(g.x + dx, 5 + dy, ZiffernFarbe(g.ziffer, dx, dy));
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                ASSERT_EQ(brett.Pixel(x, y), erwartet.Pixel(x, y)) << x << "," << y;
    }
}

TEST(ZeichnePunkte, OhneStreifenBleibtDasBrettUnveraendert) {
    const Bild grund = Hintergrund();
    Bild brett = grund;
    display::ZeichnePunkte(brett, 12345, Bild(), Bild());
    EXPECT_BILD_EQ(brett, grund);
}

TEST(ZeichnePunkte, SchmalerStreifenZeichnetWasErHat) {
    // A strip that ends inside the "4" box: the left part of each "4" is drawn, the rest of
    // the box leaves the board alone.
    Bild zahlen, maske;
    Ziffernstreifen(zahlen, maske);
    Bild kurzZahlen(120, 43), kurzMaske(120, 43);
    platform::Uebertrage(kurzZahlen, 0, 0, 120, 43, zahlen, 0, 0, platform::Transfer::Kopieren);
    platform::Uebertrage(kurzMaske, 0, 0, 120, 43, maske, 0, 0, platform::Transfer::Kopieren);
    const Bild grund = Hintergrund();
    Bild brett = grund;
    display::ZeichnePunkte(brett, 44444, kurzZahlen, kurzMaske);
    EXPECT_EQ(brett.Pixel(100 + 14, 10), ZiffernFarbe(4, 14, 5));
    EXPECT_EQ(brett.Pixel(100 + 15, 10), grund.Pixel(115, 10));
    EXPECT_EQ(brett.Pixel(212 + 14, 47), ZiffernFarbe(4, 14, 42));
}

}  // namespace
