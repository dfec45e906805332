// Tests of the carried sprites, the masked draw and the tile draw: exact pixels on small
// pictures, clipping at every edge, and the embedded digit strip.
#include <gtest/gtest.h>

#include "display/Anzeige.h"
#include "tests/display/Testbilder.h"

namespace {

using platform::Bild;
using platform::Farbe;
using namespace testbild;

// White less the blue bit of value 8 (255 - 8 = 247). ANDing a target with it keeps red and green
// whole and clears that one bit in blue, so 200 becomes 192.
constexpr Farbe MaskeWeiss{255, 255, 247};
// 51 in each channel. Mask and sprite both hold it on a shadow pixel, so the draw gives (t & 51) ^
// 51: 51 on black, 0 on white, 19 on a channel of 100.
constexpr Farbe Grau{51, 51, 51};

// Counts the pixels of a picture that have colour f.
int Anzahl(const Bild& b, Farbe f) {
    int n = 0;
    for (int y = 0; y < b.Hoehe(); ++y)
        for (int x = 0; x < b.Breite(); ++x)
            n += b.Pixel(x, y) == f;
    return n;
}

// The body spans columns 7 to 51 and rows 2 to 56. Its top left corner loses 5 pixels in row 2, 4
// in row 3, down to 1 in row 6; the bottom right loses 1 in row 52, up to 5 in row 56. Each cut is
// 5 + 4 + 3 + 2 + 1 = 15 pixels.
TEST(Blanko, KoerperUmrissUndMaske) {
    const Bild blanko = display::ErzeugeBlanko();
    const Bild maske = display::ErzeugeBlankoMaske();
    ASSERT_EQ(blanko.Breite(), 54);
    ASSERT_EQ(blanko.Hoehe(), 64);
    ASSERT_EQ(maske.Breite(), 54);
    ASSERT_EQ(maske.Hoehe(), 64);
    // The corners of the outline, on both sides of the edge.
    struct Fall {
        int x, y;
        bool innen;
    } faelle[] = {{12, 2, true},   {11, 2, false}, {11, 3, true},  {7, 7, true},    {7, 6, false},
                  {6, 30, false},  {51, 2, true},  {52, 2, false}, {51, 1, false},  {51, 51, true},
                  {51, 52, false}, {50, 52, true}, {46, 56, true}, {47, 56, false}, {7, 56, true},
                  {7, 57, false},  {29, 30, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "(" << f.x << "," << f.y << ")");
        EXPECT_EQ(maske.Pixel(f.x, f.y), f.innen ? platform::Schwarz : MaskeWeiss);
        // Black in the sprite must mean "outside": XOR with black leaves the target as the mask
        // left it, while a black pixel within the body could not be told from the surroundings.
        EXPECT_EQ(blanko.Pixel(f.x, f.y) == platform::Schwarz, !f.innen);
    }
    // The body is 45 x 55 less two cut triangles of 15 pixels each, and mask and sprite agree
    // on it everywhere.
    EXPECT_EQ(Anzahl(maske, platform::Schwarz), 45 * 55 - 2 * 15);
    // The two counts, 2445 and 1011, add up to the 3456 pixels of the picture, so the mask has no
    // third colour.
    EXPECT_EQ(Anzahl(maske, MaskeWeiss), 54 * 64 - (45 * 55 - 2 * 15));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 54; ++x)
            ASSERT_EQ(blanko.Pixel(x, y) == platform::Schwarz,
                      maske.Pixel(x, y) != platform::Schwarz)
                << x << "," << y;
}

TEST(Blanko, FarbenDerFlaechen) {
    const Bild blanko = display::ErzeugeBlanko();
    const Bild maske = display::ErzeugeBlankoMaske();
    // The face is the cream of the tile faces.
    for (int y = 2; y <= 51; ++y)
        for (int x = 12; x <= 51; ++x)
            ASSERT_EQ(blanko.Pixel(x, y), (Farbe{255, 255, 214})) << x << "," << y;
    // The walls: on average near khaki and olive-brown, every pixel warm (red >= green > blue).
    struct Wand {
        const char* name;
        // Both ends are inclusive.
        int x0, x1, y0, y1;
        // The centre the averages must lie near; single pixels may stray further, so the walls can
        // have a texture.
        Farbe um;
    } waende[] = {{"links", 7, 11, 2, 51, {181, 172, 127}},
                  {"unten", 12, 51, 52, 56, {120, 104, 56}}};
    for (const Wand& w : waende) {
        SCOPED_TRACE(w.name);
        long summe[3] = {0, 0, 0}, n = 0;
        for (int y = w.y0; y <= w.y1; ++y)
            for (int x = w.x0; x <= w.x1; ++x) {
                // Both wall rectangles include one cut triangle, which leaves 235 of 250 pixels on
                // the left and 185 of 200 at the bottom. Without this skip the black pixels there
                // would fail green > blue and pull the averages down.
                if (maske.Pixel(x, y) != platform::Schwarz)
                    continue;  // a cut corner
                const Farbe c = blanko.Pixel(x, y);
                EXPECT_GE(c.r, c.g);
                EXPECT_GT(c.g, c.b);
                summe[0] += c.r, summe[1] += c.g, summe[2] += c.b, ++n;
            }
        // The division drops the fraction, which hardly matters against a tolerance of 15 either
        // way: red on the left wall may average 166 to 196.
        EXPECT_NEAR(summe[0] / n, w.um.r, 15);
        EXPECT_NEAR(summe[1] / n, w.um.g, 15);
        EXPECT_NEAR(summe[2] / n, w.um.b, 15);
    }
}

TEST(Blanko, MaskiertUeberFlaechen) {
    const Bild blanko = display::ErzeugeBlanko();
    const Bild maske = display::ErzeugeBlankoMaske();
    // Outside the body the target loses only the blue bit of value 8.
    struct Fall {
        Farbe grund, aussen;
    } faelle[] = {{{255, 255, 255}, {255, 255, 247}},
                  {{100, 150, 200}, {100, 150, 192}},
                  {{0, 0, 0}, {0, 0, 0}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.grund));
        // A fresh target for each ground, since the draw changes it in place.
        Bild ziel(54, 64, f.grund);
        // Inside the body the mask is black, so AND clears the target and XOR puts in the sprite's
        // colour whatever the ground was. Outside, the sprite is black and just the AND shows.
        display::ZeichneMaskiert(ziel, 0, 0, 54, 64, maske, blanko, 0, 0);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 54; ++x)
                ASSERT_EQ(ziel.Pixel(x, y),
                          maske.Pixel(x, y) == platform::Schwarz ? blanko.Pixel(x, y) : f.aussen)
                    << x << "," << y;
    }
}

// A pixel is grey when x + y is even and lies from 6 to 93. Of the 2520 pixels 1260 have an even
// sum; the top left cut takes 1 + 3 + 5 = 9 of them and the bottom right 6 + 4 + 2 = 12, which
// leaves the 1239 expected below.
TEST(Schatten, SpriteMaskeUndWirkung) {
    const Bild schatten = display::ErzeugeSchatten();
    const Bild maske = display::ErzeugeSchattenMaske();
    ASSERT_EQ(schatten.Breite(), 45);
    ASSERT_EQ(schatten.Hoehe(), 56);
    ASSERT_EQ(maske.Breite(), 45);
    ASSERT_EQ(maske.Hoehe(), 56);
    // A checkerboard of grey on the even squares between two cut lines: row 0 starts at
    // column 6; row 55 ends at column 38, whose sum is odd, so its last grey pixel is 37.
    struct Punkt {
        int x, y;
        bool grau;
    } punkte[] = {{6, 0, true},   {4, 0, false},   {5, 0, false},   {7, 0, false},  {8, 0, true},
                  {0, 6, true},   {0, 5, false},   {1, 5, true},    {20, 20, true}, {21, 20, false},
                  {37, 55, true}, {38, 55, false}, {39, 55, false}, {44, 48, true}, {44, 50, false},
                  {42, 50, true}, {44, 55, false}, {0, 0, false}};
    for (const Punkt& p : punkte) {
        SCOPED_TRACE(testing::Message() << "(" << p.x << "," << p.y << ")");
        EXPECT_EQ(schatten.Pixel(p.x, p.y), p.grau ? Grau : platform::Schwarz);
        // Unlike the body's mask, this one is grey rather than black under the sprite's pixels, so
        // the result still depends on the ground. White mask over black sprite leaves the other
        // pixels as they were.
        EXPECT_EQ(maske.Pixel(p.x, p.y), p.grau ? Grau : platform::Weiss);
    }
    EXPECT_EQ(Anzahl(schatten, Grau), 1239);
    EXPECT_EQ(Anzahl(schatten, platform::Schwarz), 45 * 56 - 1239);
    EXPECT_EQ(Anzahl(maske, Grau), 1239);
    EXPECT_EQ(Anzahl(maske, platform::Weiss), 45 * 56 - 1239);

    struct Fall {
        Farbe grund, schattig;
    } faelle[] = {{platform::Schwarz, Grau}, {platform::Weiss, platform::Schwarz}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.grund));
        Bild ziel(45, 56, f.grund);
        display::ZeichneMaskiert(ziel, 0, 0, 45, 56, maske, schatten, 0, 0);
        // The sprite itself serves as the pattern here, as its shape has been checked above.
        for (int y = 0; y < 56; ++y)
            for (int x = 0; x < 45; ++x)
                ASSERT_EQ(ziel.Pixel(x, y), schatten.Pixel(x, y) == Grau ? f.schattig : f.grund)
                    << x << "," << y;
    }
}

TEST(ZeichneMaskiert, UndDannXorAusDemselbenRechteck) {
    // 4x3 pictures; the source rectangle starts at (1, 1) and lands at (2, 0).
    Bild ziel(4, 3, Farbe{0xF0, 0x0F, 0xAA});
    Bild maske(4, 3, platform::Weiss), sprite(4, 3, platform::Schwarz);
    // Chosen so that the order of the steps shows: AND first gives green (0x0F & 0xF0) ^ 0x02 =
    // 0x02, while XOR first would give (0x0F ^ 0x02) & 0xF0 = 0.
    maske.SetzePixel(1, 1, Farbe{0x0F, 0xF0, 0x00});
    sprite.SetzePixel(1, 1, Farbe{0x01, 0x02, 0x03});
    maske.SetzePixel(2, 2, platform::Schwarz);
    sprite.SetzePixel(2, 2, Farbe{9, 8, 7});
    display::ZeichneMaskiert(ziel, 2, 0, 2, 2, maske, sprite, 1, 1);
    EXPECT_EQ(ziel.Pixel(2, 0), (Farbe{0x01, 0x02, 0x03}));  // (t & m) ^ s per channel
    // Comes from source (2, 1), where white mask and black sprite change nothing.
    EXPECT_EQ(ziel.Pixel(3, 0), (Farbe{0xF0, 0x0F, 0xAA}));
    // Source (2, 2) moves by (+1, -1) to (3, 1); the black mask lets the sprite's colour through
    // unchanged.
    EXPECT_EQ(ziel.Pixel(3, 1), (Farbe{9, 8, 7}));
    EXPECT_EQ(ziel.Pixel(1, 1), (Farbe{0xF0, 0x0F, 0xAA}));  // outside the rectangle
}

TEST(ZeichneStein, GesichtAusDerRichtigenSpalteDesStreifens) {
    const Bild blanko = display::ErzeugeBlanko(), maske = display::ErzeugeBlankoMaske();
    const Bild steine = Steinstreifen();
    // Drawn at (30, 20): the body's 54x64 rectangle starts at (18, 18), the face at (30, 20).
    enum class Soll { Gesicht, Koerper, OhneBlau, Unberuehrt };
    struct Punkt {
        const char* was;
        int x, y;
        // Decides whether sx and sy are read: they count for Gesicht and Koerper and are
        // placeholders otherwise.
        Soll soll;
        int sx, sy;  // the face's pixel, or the body's
    } punkte[] = {
        {"face top left", 30, 20, Soll::Gesicht, 0, 0},
        {"face top right", 69, 20, Soll::Gesicht, 39, 0},
        {"face bottom left", 30, 69, Soll::Gesicht, 0, 49},
        {"face bottom right", 69, 69, Soll::Gesicht, 39, 49},
        {"left wall", 25, 40, Soll::Koerper, 7, 22},
        {"bottom wall", 50, 74, Soll::Koerper, 32, 56},
        {"top of the left wall's slant", 29, 21, Soll::Koerper, 11, 3},
        {"cut corner above the slant", 29, 20, Soll::OhneBlau, 0, 0},
        {"left of the body", 24, 40, Soll::OhneBlau, 0, 0},
        {"below the body", 50, 75, Soll::OhneBlau, 0, 0},
        {"right of the face", 70, 40, Soll::OhneBlau, 0, 0},
        {"left of the rectangle", 17, 40, Soll::Unberuehrt, 0, 0},
        {"right of the rectangle", 72, 40, Soll::Unberuehrt, 0, 0},
        {"below the rectangle", 40, 82, Soll::Unberuehrt, 0, 0},
    };
    // The first two slots and the last. Kind 43 starts at column 42 * 40 = 1680 and ends at 1719,
    // the strip's last column, so a slot off by one shows at either end.
    for (int art : {1, 2, 43}) {
        Bild ziel(100, 100, platform::Weiss);
        display::ZeichneStein(ziel, art, 30, 20, blanko, maske, steine);
        for (const Punkt& p : punkte) {
            SCOPED_TRACE(testing::Message() << "kind " << art << ", " << p.was);
            Farbe soll = platform::Weiss;
            switch (p.soll) {
                case Soll::Gesicht:
                    soll = StreifenFarbe((art - 1) * 40 + p.sx, p.sy);
                    break;
                case Soll::Koerper:
                    soll = blanko.Pixel(p.sx, p.sy);
                    break;
                case Soll::OhneBlau:
                    soll = OhneBlauBit(platform::Weiss);
                    break;
                // Keeps the white that soll started with, the target's own ground.
                case Soll::Unberuehrt:
                    break;
            }
            EXPECT_EQ(ziel.Pixel(p.x, p.y), soll);
        }
    }
}

// Drawing near or past the edges of a small picture gives exactly the part of what the same
// drawing gives on a large picture.
TEST(ZeichneStein, BeschnittenAnDenRaendern) {
    const Bild blanko = display::ErzeugeBlanko(), maske = display::ErzeugeBlankoMaske();
    const Bild steine = Steinstreifen();
    // Wide enough that the whole body fits on the large picture for the positions that touch the
    // small one. At (-35, -45) it starts at (53, 53) there.
    constexpr int Rand = 100;
    struct Fall {
        int x, y;
    } faelle[] = {{-30, 10}, {10, -40}, {25, 25}, {-35, -45}, {5, 35}, {60, 60}, {-200, 5}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "(" << f.x << "," << f.y << ")");
        Bild klein(40, 50, Farbe{200, 100, 50});
        Bild gross(40 + 2 * Rand, 50 + 2 * Rand, Farbe{200, 100, 50});
        // At (60, 60) and (-200, 5) the body misses the small picture altogether, so these two
        // cases demand that nothing is drawn and nothing is written out of bounds.
        display::ZeichneStein(klein, 7, f.x, f.y, blanko, maske, steine);
        display::ZeichneStein(gross, 7, f.x + Rand, f.y + Rand, blanko, maske, steine);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(klein.Pixel(x, y), gross.Pixel(x + Rand, y + Rand)) << x << "," << y;
    }
}

TEST(ZeichneStein, ZuKurzerStreifenZeichntNurDenKoerper) {
    const Bild blanko = display::ErzeugeBlanko(), maske = display::ErzeugeBlankoMaske();
    const Bild steine = Steinstreifen(1000, 30);  // 25 faces, 30 rows
    struct Fall {
        // Kind 25 takes columns 960 to 999, the last the strip has; kind 26 would start at 1000.
        // For the huge kind the start column, (kind - 1) * 40, is beyond a 32-bit int, yet it too
        // must give the bare body.
        int art;
        bool gesicht;
    } faelle[] = {{25, true}, {26, false}, {43, false}, {1000000000, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        Bild ziel(60, 70, platform::Weiss);
        // With the face at (12, 2) the body's rectangle starts at (0, 0), so target and blank tile
        // share coordinates.
        display::ZeichneStein(ziel, f.art, 12, 2, blanko, maske, steine);
        // Rows the strip has are copied; below them the cream body shows.
        EXPECT_EQ(ziel.Pixel(20, 10),
                  f.gesicht ? StreifenFarbe(24 * 40 + 8, 8) : blanko.Pixel(20, 10));
        // Target row 40 is face row 38, past the strip's 30 rows, so even kind 25 shows the body
        // here.
        EXPECT_EQ(ziel.Pixel(20, 40), blanko.Pixel(20, 40));
    }
}

TEST(Zahlen, GetragenerStreifen) {
    Bild zahlen, maske;
    display::LadeZahlen(zahlen, maske);
    if (zahlen.Leer())
        GTEST_SKIP() << "digit strip not embedded in this build";
    ASSERT_EQ(zahlen.Breite(), 270);
    ASSERT_EQ(zahlen.Hoehe(), 43);
    ASSERT_EQ(maske.Breite(), 270);
    ASSERT_EQ(maske.Hoehe(), 43);
    // Columns the ink of each glyph may occupy.
    constexpr int Tinte[10][2] = {{7, 28},    {39, 43},   {55, 73},   {82, 97},   {107, 130},
                                  {139, 154}, {165, 181}, {190, 208}, {216, 231}, {242, 259}};
    int rot[10] = {};
    for (int y = 0; y < 43; ++y)
        for (int x = 0; x < 270; ++x) {
            const Farbe c = zahlen.Pixel(x, y);
            ASSERT_TRUE(c == platform::Rot || c == platform::Schwarz) << x << "," << y;
            // Black under the ink and white elsewhere makes the masked draw replace the board with
            // red on the glyph and leave the rest of the board alone.
            ASSERT_EQ(maske.Pixel(x, y), c == platform::Rot ? platform::Schwarz : platform::Weiss)
                << x << "," << y;
            if (c != platform::Rot)
                continue;
            EXPECT_TRUE(y >= 1 && y <= 36) << x << "," << y;
            int glyphe = -1;
            // The column ranges do not overlap, so at most one digit matches.
            for (int d = 0; d < 10; ++d)
                if (x >= Tinte[d][0] && x <= Tinte[d][1])
                    glyphe = d;
            EXPECT_NE(glyphe, -1) << "ink outside every glyph at " << x << "," << y;
            // The check above does not stop the test on a failure, so this guard keeps -1 from
            // being used as an index.
            if (glyphe >= 0)
                ++rot[glyphe];
        }
    // The loop above judges just the red pixels it meets, so a missing glyph would pass it; this
    // count catches that.
    for (int d = 0; d < 10; ++d)
        EXPECT_GT(rot[d], 20) << "glyph " << d << " has almost no ink";
}

}  // namespace
