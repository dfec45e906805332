// The scaled, incremental present's arithmetic: the factor chosen for a desktop, the changed
// rectangles found between two frames, window points mapped back, the enlarged copy.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bild/Bildwechsel.h"

using namespace platform;

namespace {

TEST(Bildwechsel, TheFactorIsTheLargestThatFitsOrTheWishWhereItFits) {
    struct Fall {
        int breite, hoehe, wunsch, faktor;
    };
    const Fall faelle[] = {
        {1024, 768, 0, 1},  {1920, 1080, 0, 2}, {3840, 2160, 0, 4}, {2560, 1440, 0, 3},
        {1280, 959, 0, 1},  {1280, 960, 0, 2},  {640, 480, 0, 1},   {320, 200, 0, 1},
        {3840, 2160, 1, 1}, {3840, 2160, 3, 3}, {1920, 1080, 4, 2}, {1920, 1080, -1, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe) + " wish " +
                     std::to_string(f.wunsch));
        EXPECT_EQ(WaehleFaktor(f.breite, f.hoehe, f.wunsch), f.faktor);
    }
}

// Each case on both axes: the frame at (versatz, versatz), breite window pixels wide and three
// quarters of that high. A frame pixel's first and last window pixel map to it, the next one
// to its neighbour.
TEST(Bildwechsel, WindowPointsLeftOfOrAboveTheFrameStayOutsideIt) {
    struct Fall {
        int punkt, versatz, breite, bildpunkt;
    };
    const Fall faelle[] = {
        {320, 320, 1280, 0},
        {321, 320, 1280, 0},
        {322, 320, 1280, 1},
        {319, 320, 1280, -1},
        {318, 320, 1280, -1},
        {317, 320, 1280, -2},
        {1599, 320, 1280, 639},
        {1600, 320, 1280, 640},
        {639, 640, 2560, -1},
        {5, 0, 640, 5},
        // Two and a half window pixels to a frame pixel.
        {159, 160, 1600, -1},
        {160, 160, 1600, 0},
        {162, 160, 1600, 0},
        {163, 160, 1600, 1},
        {1759, 160, 1600, 639},
        {1760, 160, 1600, 640},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.punkt) + " in a frame " + std::to_string(f.breite) +
                     " wide at " + std::to_string(f.versatz));
        const Rechteck ziel{f.versatz, f.versatz, f.breite, f.breite * 3 / 4};
        EXPECT_EQ(ZuBildpunkt(ziel, f.punkt, f.punkt), (Bildpunkt{f.bildpunkt, f.bildpunkt}));
    }
}

TEST(Bildwechsel, EqualFramesHaveNoChangedRectangle) {
    const Bild a(640, 480, Farbe{10, 20, 30});
    EXPECT_TRUE(GeaenderteRechtecke(a, a).empty());
}

// Every changed pixel lies in a rectangle, and the rectangles cover little else.
TEST(Bildwechsel, ChangedRectanglesCoverEveryChangedPixelAndLittleMore) {
    struct Fall {
        const char* name;
        std::vector<Rechteck> aenderungen;
        int hoechstensPixel;  // what the rectangles may cover in all
    };
    const std::vector<Fall> faelle = {
        {"one pixel", {{0, 0, 1, 1}}, 1},
        {"the last pixel", {{639, 479, 1, 1}}, 1},
        {"a mark frame",
         {{100, 37, 42, 2}, {100, 86, 42, 2}, {100, 37, 2, 51}, {140, 37, 2, 51}},
         42 * 51},
        {"two distant tiles", {{20, 20, 40, 50}, {500, 400, 40, 50}}, 2 * 40 * 50 + 40 * 16},
        // Rows of one band that widen the change to the left and to the right of the rows
        // before them, by less and by more than eight bytes.
        {"a widening wedge",
         {{300, 10, 2, 1}, {299, 11, 4, 1}, {290, 12, 22, 1}, {280, 13, 2, 1}, {320, 14, 3, 1}},
         43 * 5},
        {"a row's two ends", {{0, 5, 1, 1}, {639, 5, 1, 1}, {3, 6, 1, 1}}, 640 * 2},
        {"the whole frame", {{0, 0, 640, 480}}, 640 * 480},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Bild alt(640, 480, Farbe{1, 2, 3});
        Bild neu = alt;
        neu.NimmGeschriebeneZeilen();  // shown: from here on only the rows written count
        for (const Rechteck& r : f.aenderungen) {
            for (int y = r.y; y < r.y + r.hoehe; ++y)
                for (int x = r.x; x < r.x + r.breite; ++x)
                    neu.SetzePixel(x, y, Farbe{1, 2, 4});  // one channel differs by one
        }
        const Bild::Zeilen geschrieben = neu.NimmGeschriebeneZeilen();
        const std::vector<Rechteck> gefunden =
            GeaenderteRechtecke(alt, neu, geschrieben.von, geschrieben.bis);
        int flaeche = 0;
        for (const Rechteck& r : gefunden) {
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.breite, 640);
            EXPECT_LE(r.y + r.hoehe, 480);
            flaeche += r.breite * r.hoehe;
        }
        EXPECT_LE(flaeche, f.hoechstensPixel);
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (alt.Pixel(x, y) == neu.Pixel(x, y))
                    continue;
                bool gedeckt = false;
                for (const Rechteck& r : gefunden)
                    gedeckt = gedeckt || r.Enthaelt(x, y);
                ASSERT_TRUE(gedeckt) << x << "," << y;
            }
        }
    }
}

TEST(Bildwechsel, TheEnlargedCopyMakesBlocksInTheTargetsChannelOrder) {
    Bild bild(640, 480, Farbe{0, 0, 0});
    bild.SetzePixel(5, 7, Farbe{0x11, 0x22, 0x33});
    bild.SetzePixel(6, 7, Farbe{0x44, 0x55, 0x66});
    const int faktor = 3, breite = 40, hoehe = 40, zeile = breite * 4;
    std::vector<std::uint8_t> ziel(static_cast<std::size_t>(zeile) * hoehe, 0xEE);
    // The rectangle of the two pixels, drawn with its corner at (2, 1) of the target.
    KopiereVergroessert(bild, Rechteck{5, 7, 2, 1}, faktor, ziel.data(), zeile, 2 - 15, 1 - 21,
                        Pixelformat{0, 8, 16});
    auto wert = [&](int x, int y) {
        const std::uint8_t* p = ziel.data() + y * zeile + x * 4;
        return static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24);
    };
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 10; ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            std::uint32_t soll = 0xEEEEEEEE;
            if (y >= 1 && y < 4 && x >= 2 && x < 5)
                soll = 0x332211;
            else if (y >= 1 && y < 4 && x >= 5 && x < 8)
                soll = 0x665544;
            EXPECT_EQ(wert(x, y), soll);
        }
    }
}

}  // namespace
