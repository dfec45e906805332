// Pixel tests of the rectangle transfers, outlines and fills on tiny pictures. Every screen
// draws with these, so clipping faults here would show up as garbage everywhere.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "platform/bild/Bild.h"
#include "tests/Hilfen.h"

namespace {

using platform::Bild;
using platform::Farbe;
using platform::Transfer;

// Target pixel (x, y) and source pixel number i (row by row, "a" is (0, 0), "l" is (3, 2))
// all differ in every channel, so a pixel taken from the wrong place cannot pass.
Farbe Zielfarbe(int x, int y) {
    // Pixel number in row order, 0 to 11 in the 4 by 3 pictures, so red runs from 0xC0 to 0xCB and
    // stays apart from the reds of Quellfarbe, which end at 0x3B.
    const int i = y * 4 + x;
    return {static_cast<std::uint8_t>(0xC0 + i), 0x5A, static_cast<std::uint8_t>(0xA5 ^ (i * 7))};
}
Farbe Quellfarbe(int i) {
    // For i from 0 to 11 no channel wraps: at 11 they are 0x3B, 200 and 191. Each source pixel
    // therefore has its own value in all three channels; a larger test picture would need other
    // steps.
    return {static_cast<std::uint8_t>(0x30 + i), static_cast<std::uint8_t>(0xFF - i * 5),
            static_cast<std::uint8_t>(0x0F + 16 * i)};
}

Bild Zielbild() {
    Bild b(4, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            b.SetzePixel(x, y, Zielfarbe(x, y));
        }
    }
    return b;
}
Bild Quellbild() {
    Bild b(4, 3);
    for (int i = 0; i < 12; ++i) {
        // The reverse of y * 4 + x: number 6 goes to (2, 1), which the maps call "g".
        b.SetzePixel(i % 4, i / 4, Quellfarbe(i));
    }
    return b;
}

// Works out the expected colour channel by channel, apart from Uebertrage, so the two can be
// compared. z is the target's old colour and q the source's; copying ignores z.
Farbe Verknuepft(Farbe z, Farbe q, Transfer op) {
    switch (op) {
        case Transfer::Kopieren:
            return q;
        case Transfer::Und:
            return {static_cast<std::uint8_t>(z.r & q.r), static_cast<std::uint8_t>(z.g & q.g),
                    static_cast<std::uint8_t>(z.b & q.b)};
        case Transfer::Xor:
            return {static_cast<std::uint8_t>(z.r ^ q.r), static_cast<std::uint8_t>(z.g ^ q.g),
                    static_cast<std::uint8_t>(z.b ^ q.b)};
    }
    // Reached only by a value outside the three operations, since each case returns.
    return {};
}

// The expected picture from a map of three rows of four: "." keeps the target pixel, a
// letter names the source pixel that the operation combined into it.
void PruefeKarte(const Bild& bild, const std::vector<std::string>& karte, Transfer op) {
    // The maps and Zielfarbe are laid out for 4 by 3, so another size must stop here before the
    // map is indexed. A failed ASSERT leaves only this helper; the calling loop goes on with its
    // next case.
    ASSERT_EQ(bild.Breite(), 4);
    ASSERT_EQ(bild.Hoehe(), 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const char c = karte[y][x];
            // A letter's distance from 'a' is the source pixel number: 'g' - 'a' is 6. The old
            // target colour is computed afresh, so the picture passed in must have started as
            // Zielbild().
            const Farbe erwartet =
                c == '.' ? Zielfarbe(x, y) : Verknuepft(Zielfarbe(x, y), Quellfarbe(c - 'a'), op);
            EXPECT_EQ(bild.Pixel(x, y), erwartet) << "pixel " << x << "," << y << " '" << c << "'";
        }
    }
}

// One transfer: x and y are the target corner, sx and sy the source corner. The map says only
// which source pixel lands where, not the resulting colour, so one case serves all three
// operations.
struct TransferFall {
    const char* name;
    int x, y, breite, hoehe, sx, sy;
    std::vector<std::string> karte;
};

// Cutting one side must shift the other by the same amount. With x = -1 and width 3, source column
// 0 falls outside and target column 0 gets "b", not "a". With sy = -1 the first target row has no
// source and stays, and row 1 gets source row 0. In the far case INT_MAX - 1 plus a width of
// INT_MAX does not fit an int, so clipping may not rely on that plain sum.
const std::vector<TransferFall> TransferFaelle = {
    {"whole picture", 0, 0, 4, 3, 0, 0, {"abcd", "efgh", "ijkl"}},
    {"inner 2x2 moved", 2, 0, 2, 2, 1, 1, {"..fg", "..jk", "...."}},
    {"clipped at the left edge", -1, 0, 3, 2, 0, 0, {"bc..", "fg..", "...."}},
    {"clipped at the top edge", 1, -2, 2, 3, 0, 0, {".ij.", "....", "...."}},
    {"clipped at the right edge", 3, 1, 3, 1, 0, 0, {"....", "...a", "...."}},
    {"clipped at the bottom edge", 0, 2, 2, 3, 2, 0, {"....", "....", "cd.."}},
    {"source past its right edge", 0, 0, 3, 1, 2, 0, {"cd..", "....", "...."}},
    {"source past its bottom edge", 1, 0, 1, 3, 0, 1, {".e..", ".i..", "...."}},
    {"source before its left edge", 0, 0, 2, 1, -1, 0, {".a..", "....", "...."}},
    {"source before its top edge", 2, 0, 1, 3, 3, -1, {"....", "..d.", "..h."}},
    {"entirely right of the target", 4, 0, 2, 2, 0, 0, {"....", "....", "...."}},
    {"entirely above the target", 0, -3, 4, 3, 0, 0, {"....", "....", "...."}},
    {"source entirely outside", 0, 0, 4, 3, 4, 0, {"....", "....", "...."}},
    {"zero width", 0, 0, 0, 3, 0, 0, {"....", "....", "...."}},
    {"negative width", 2, 0, -2, 3, 0, 0, {"....", "....", "...."}},
    {"negative height", 0, 2, 4, -1, 0, 0, {"....", "....", "...."}},
    {"far offsets do not overflow", INT_MAX - 1, 0, INT_MAX, 3, 0, 0, {"....", "....", "...."}},
    {"far negative offsets", -INT_MAX, 0, INT_MAX, 3, INT_MIN + 1, 0, {"....", "....", "...."}},
};

TEST(Uebertrage, RechteckeJeOperation) {
    for (Transfer op : {Transfer::Kopieren, Transfer::Und, Transfer::Xor}) {
        for (const TransferFall& f : TransferFaelle) {
            SCOPED_TRACE(std::string(f.name) + " op " + std::to_string(static_cast<int>(op)));
            // A new target for each case, because the transfer draws into it and the check expects
            // untouched pixels to have their first colours.
            Bild ziel = Zielbild();
            const Bild quelle = Quellbild();
            platform::Uebertrage(ziel, f.x, f.y, f.breite, f.hoehe, quelle, f.sx, f.sy, op);
            PruefeKarte(ziel, f.karte, op);
        }
    }
}

TEST(Uebertrage, KanaeleBitweise) {
    // Written-out numbers check the operations without the help of Verknuepft: 0xF0 & 0x3C is
    // 0x30, and 0x0F & 0x3C is 0x0C.
    Bild ziel(1, 1, Farbe{0xF0, 0x0F, 0xAA});
    const Bild quelle(1, 1, Farbe{0x3C, 0x3C, 0xFF});
    platform::Uebertrage(ziel, 0, 0, 1, 1, quelle, 0, 0, Transfer::Und);
    EXPECT_EQ(ziel.Pixel(0, 0), (Farbe{0x30, 0x0C, 0xAA}));
    // Starts from the result of the AND, not from the first colours: 0x30 ^ 0x3C is 0x0C, 0x0C ^
    // 0x3C is 0x30 and 0xAA ^ 0xFF is 0x55. The order of the two transfers matters.
    platform::Uebertrage(ziel, 0, 0, 1, 1, quelle, 0, 0, Transfer::Xor);
    EXPECT_EQ(ziel.Pixel(0, 0), (Farbe{0x0C, 0x30, 0x55}));
}

// A picture onto itself reads the source rectangle as it stood before the transfer, in
// every direction of overlap.
TEST(Uebertrage, AufSichSelbst) {
    struct Fall {
        const char* name;
        int x, y, breite, hoehe, sx, sy;
        Transfer op;
        std::vector<std::string> karte;  // letters: original pixel at that place
    };
    // Each direction catches a different copying order. Moving right by one, a pixel loop from
    // left to right would read what it had just written and give "aaaa" instead of "aabc"; moving
    // down, rows copied from the top would repeat "abcd" in the last row.
    const std::vector<Fall> faelle = {
        {"right by one", 1, 0, 3, 3, 0, 0, Transfer::Kopieren, {"aabc", "eefg", "iijk"}},
        {"left by one", 0, 0, 3, 3, 1, 0, Transfer::Kopieren, {"bcdd", "fghh", "jkll"}},
        {"down by one", 0, 1, 4, 2, 0, 0, Transfer::Kopieren, {"abcd", "abcd", "efgh"}},
        {"up by one", 0, 0, 4, 2, 0, 1, Transfer::Kopieren, {"efgh", "ijkl", "ijkl"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bild b = Quellbild();
        // The same object is target and source, so the overlap is real; a separate copy as source
        // would hide it.
        platform::Uebertrage(b, f.x, f.y, f.breite, f.hoehe, b, f.sx, f.sy, f.op);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                EXPECT_EQ(b.Pixel(x, y), Quellfarbe(f.karte[y][x] - 'a')) << x << "," << y;
            }
        }
    }
    // XOR of a picture with itself in place clears it.
    Bild b = Quellbild();
    platform::Uebertrage(b, 0, 0, 4, 3, b, 0, 0, Transfer::Xor);
    EXPECT_BILD_EQ(b, Bild(4, 3, platform::Schwarz));
}

// 'R' pen, 'B' brush, '.' untouched white.
void PruefeZeichnung(const Bild& b, const std::vector<std::string>& karte, Farbe stift,
                     Farbe pinsel) {
    // The map must have the picture's size, as it is indexed by the picture's rows and columns
    // below.
    ASSERT_EQ(static_cast<int>(karte.size()), b.Hoehe());
    for (int y = 0; y < b.Hoehe(); ++y) {
        ASSERT_EQ(static_cast<int>(karte[y].size()), b.Breite());
        for (int x = 0; x < b.Breite(); ++x) {
            const char c = karte[y][x];
            // The callers create their pictures without naming a colour, so '.' also relies on a
            // new Bild being white.
            const Farbe erwartet = c == 'R' ? stift : c == 'B' ? pinsel : platform::Weiss;
            EXPECT_EQ(b.Pixel(x, y), erwartet) << "pixel " << x << "," << y << " '" << c << "'";
        }
    }
}

TEST(Rechteck, StiftbreiteUndPinsel) {
    // The edges l, o, r, u are left, top, right and bottom, with right and bottom not included: 1,
    // 1, 5, 4 covers columns 1 to 4 and rows 1 to 3.
    struct Fall {
        const char* name;
        int breite, hoehe;  // of the picture
        int stiftbreite;
        bool klar;
        int l, o, r, u;
        std::vector<std::string> karte;
    };
    // The pen's first ring lies on the rectangle's edge pixels, the second goes outside, the third
    // inside. For 2, 2, 8, 7 with width 3 the rings together cover columns 1 to 8 and rows 1 to 7,
    // leaving only columns 4 and 5 of row 4. Around the whole picture the outer ring is cut off,
    // so width 2 looks like width 1.
    const std::vector<Fall> faelle = {
        {"1 pixel, clear brush",
         6,
         5,
         1,
         true,
         1,
         1,
         5,
         4,
         {"......", ".RRRR.", ".R..R.", ".RRRR.", "......"}},
        {"1 pixel, solid brush",
         6,
         5,
         1,
         false,
         1,
         1,
         5,
         4,
         {"......", ".RRRR.", ".RBBR.", ".RRRR.", "......"}},
        {"2 pixels grow outward, clear brush",
         8,
         7,
         2,
         true,
         2,
         2,
         6,
         5,
         {"........", ".RRRRRR.", ".RRRRRR.", ".RR..RR.", ".RRRRRR.", ".RRRRRR.", "........"}},
        {"2 pixels, solid brush",
         8,
         7,
         2,
         false,
         2,
         2,
         6,
         5,
         {"........", ".RRRRRR.", ".RRRRRR.", ".RRBBRR.", ".RRRRRR.", ".RRRRRR.", "........"}},
        {"3 pixels, one ring out and one in",
         10,
         9,
         3,
         true,
         2,
         2,
         8,
         7,
         {"..........", ".RRRRRRRR.", ".RRRRRRRR.", ".RRRRRRRR.", ".RRR..RRR.", ".RRRRRRRR.",
          ".RRRRRRRR.", ".RRRRRRRR.", ".........."}},
        {"clipped at the top-left", 4, 3, 1, false, -1, -1, 3, 3, {"BBR.", "BBR.", "RRR."}},
        {"2 pixels clipped at the bottom-right",
         4,
         3,
         2,
         true,
         1,
         1,
         5,
         4,
         {"RRRR", "RRRR", "RR.."}},
        {"2 pixels around the whole picture", 4, 3, 2, true, 0, 0, 4, 3, {"RRRR", "R..R", "RRRR"}},
        {"one pixel wide rectangle", 3, 3, 1, false, 1, 0, 2, 3, {".R.", ".R.", ".R."}},
        {"empty rectangle draws nothing", 4, 3, 1, false, 2, 0, 2, 3, {"....", "....", "...."}},
        {"reversed rectangle draws nothing", 4, 3, 1, false, 3, 2, 1, 0, {"....", "....", "...."}},
    };
    const Farbe stift = platform::Rot;
    const Farbe pinsel = platform::Blau;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bild b(f.breite, f.hoehe);
        b.stift = {stift, f.stiftbreite};
        // The brush gets its blue even when clear, so a fill that ignores the flag shows up as
        // blue where the map has '.'.
        b.pinsel = {f.klar, pinsel};
        platform::ZeichneRechteck(b, f.l, f.o, f.r, f.u);
        PruefeZeichnung(b, f.karte, stift, pinsel);
    }
}

TEST(Fuelle, GeklipptAnAllenKanten) {
    struct Fall {
        const char* name;
        int l, o, r, u;
        std::vector<std::string> karte;
    };
    // Right and bottom are again excluded: 1, 1, 3, 2 fills just columns 1 and 2 of row 1. Edges
    // beyond the picture are cut, and reversed ones are not swapped.
    const std::vector<Fall> faelle = {
        {"inside", 1, 1, 3, 2, {"....", ".BB.", "...."}},
        {"over every edge", -5, -5, 50, 50, {"BBBB", "BBBB", "BBBB"}},
        {"past the left and bottom", -2, 1, 1, 9, {"....", "B...", "B..."}},
        {"outside", 4, 0, 8, 3, {"....", "....", "...."}},
        {"reversed", 3, 2, 1, 0, {"....", "....", "...."}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bild b(4, 3);
        platform::Fuelle(b, f.l, f.o, f.r, f.u, platform::Blau);
        // No map here contains 'R'; the red only fills the pen parameter.
        PruefeZeichnung(b, f.karte, platform::Rot, platform::Blau);
    }
}

TEST(Bild, NeuesBildUndZeichenzustand) {
    Bild b(3, 2, Farbe{1, 2, 3});
    EXPECT_EQ(b.Pixel(2, 1), (Farbe{1, 2, 3}));
    // Rows lie close together: three pixels of three bytes make 9, with no padding between rows.
    EXPECT_EQ(b.Zeile(1) - b.Zeile(0), 9);
    // Every value set here differs from the one expected after the reset, so a field that
    // FrischerZeichenzustand leaves alone is noticed.
    b.stift = {platform::Rot, 2};
    b.pinsel = {true, platform::Blau};
    b.FrischerZeichenzustand();
    EXPECT_EQ(b.stift.farbe, platform::Schwarz);
    EXPECT_EQ(b.stift.breite, 1);
    EXPECT_FALSE(b.pinsel.klar);
    EXPECT_EQ(b.pinsel.farbe, platform::Weiss);
    EXPECT_TRUE(Bild().Leer());
}

}  // namespace

namespace {

// A copy shares the pixels until one side is drawn on; only that side then changes.
TEST(Bild, KopieTeiltBisEineSeiteGezeichnetWird) {
    Bild a(4, 3, platform::Rot);
    const Bild b = a;
    // Equal addresses prove the sharing, which equal colours could not. std::as_const keeps this a
    // read-only access, as asking for writable rows may count as drawing.
    EXPECT_EQ(std::as_const(a).Zeile(0), b.Zeile(0));
    a.SetzePixel(1, 1, platform::Blau);
    EXPECT_EQ(a.Pixel(1, 1), platform::Blau);
    EXPECT_EQ(b.Pixel(1, 1), platform::Rot);

    // This time the copy is the side drawn on, and it then takes its former sharer as the source.
    // White XOR red leaves 0, 255, 255, while b must still be red.
    Bild c = b;
    platform::Fuelle(c, 0, 0, 4, 3, platform::Weiss);
    platform::Uebertrage(c, 0, 0, 2, 2, b, 0, 0, Transfer::Xor);
    EXPECT_EQ(b, Bild(4, 3, platform::Rot));
    EXPECT_EQ(c.Pixel(0, 0), (Farbe{0, 255, 255}));
}

// The board is redrawn from its background on every press: assigning a picture of the same
// size to one with pixels of its own copies into them instead of taking new memory, and the
// two stay apart.
TEST(Bild, ZuweisungInEigeneGleichGrossePixel) {
    const Bild hg(4, 3, platform::Rot);
    Bild brett(4, 3, platform::Weiss);
    // Taken before the assignment; the same address afterwards shows that the old memory was kept.
    const std::uint8_t* vorher = std::as_const(brett).Zeile(0);
    brett = hg;
    EXPECT_EQ(std::as_const(brett).Zeile(0), vorher);
    EXPECT_EQ(brett, hg);
    // With the pixels copied rather than shared, drawing on the board must not reach the
    // background.
    brett.SetzePixel(0, 0, platform::Blau);
    EXPECT_EQ(hg.Pixel(0, 0), platform::Rot);
}

// The rows that may have changed since they were last taken: all of a new or reassigned
// picture, then exactly those handed out writable.
TEST(Bild, GeschriebeneZeilen) {
    Bild a(8, 20, platform::Rot);
    EXPECT_EQ(a.NimmGeschriebeneZeilen().von, 0);
    // Taking the rows also resets the record, so a second call with no drawing between gives an
    // empty range, expressed as von greater than bis.
    const Bild::Zeilen leer = a.NimmGeschriebeneZeilen();
    EXPECT_GT(leer.von, leer.bis);
    platform::Uebertrage(a, 2, 5, 3, 5, Bild(8, 20, platform::Blau), 0, 0, Transfer::Kopieren);
    const Bild::Zeilen z = a.NimmGeschriebeneZeilen();
    // Both ends are included: five rows from row 5 end at 5 + 5 - 1 = 9.
    EXPECT_EQ(z.von, 5);
    EXPECT_EQ(z.bis, 9);
    // Full rows of two pictures of one width are copied in one go: every row still counts.
    for (Transfer op : {Transfer::Kopieren, Transfer::Und, Transfer::Xor}) {
        // Rows count as written even if no colour changes: after the copy they are blue, and AND
        // with blue leaves them so, yet 4 to 13 must be reported.
        platform::Uebertrage(a, 0, 4, 8, 10, Bild(8, 20, platform::Blau), 0, 0, op);
        const Bild::Zeilen ganz = a.NimmGeschriebeneZeilen();
        EXPECT_EQ(ganz.von, 4);
        EXPECT_EQ(ganz.bis, 13);
    }
    a = Bild(8, 20, platform::Weiss);
    const Bild::Zeilen alle = a.NimmGeschriebeneZeilen();
    // Only coverage of rows 0 to 19 is required; after an assignment the range may reach beyond
    // the picture, so users of it have to clip.
    EXPECT_LE(alle.von, 0);
    EXPECT_GE(alle.bis, 19);
}

}  // namespace
