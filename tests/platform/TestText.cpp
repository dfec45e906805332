// Text output on pictures and the Windows-1252 conversion: the measured cell bounds the ink,
// brushes behave, and every byte converts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bild/Bild.h"
#include "platform/system/Fehler.h"
#include "tests/Hilfen.h"

namespace {

using platform::Bild;
using platform::Farbe;
using platform::Schrift;

Schrift Arial(int hoehe, bool fett, Farbe farbe = platform::Weiss) {
    Schrift s;
    s.name = "Arial";
    s.hoehe = hoehe;
    s.fett = fett;
    s.farbe = farbe;
    return s;
}

// The box around every pixel that differs from the picture it was drawn on.
testhilfe::Tintenkasten Veraendert(const Bild& vorher, const Bild& nachher) {
    return testhilfe::KastenUm(
        nachher, [&](int x, int y) { return vorher.Pixel(x, y) != nachher.Pixel(x, y); });
}

TEST(TextBreite, MassDerSchrift) {
    const std::string text = "Hallo Welt";
    const int normal = platform::TextBreite(Arial(16, false), text);
    const int fett = platform::TextBreite(Arial(16, true), text);
    EXPECT_GT(normal, 0);
    EXPECT_GT(fett, normal) << "bold should come from the wider bold face";
    EXPECT_GT(platform::TextBreite(Arial(32, false), text), normal * 3 / 2);
    EXPECT_EQ(platform::TextBreite(Arial(16, false), ""), 0);
    // A character height of 16 pixels is the em; the cell adds the leading around it.
    const int hoehe = platform::TextHoehe(Arial(16, false));
    EXPECT_GE(hoehe, 16);
    EXPECT_LE(hoehe, 24);
    // Windows-1252 letters are measured as their glyphs, not skipped.
    EXPECT_GT(platform::TextBreite(Arial(16, false), "\xC4\xD6\xDC"),
              platform::TextBreite(Arial(16, false), "A"));
}

TEST(TextAus, TinteNurInDerZelle) {
    struct Fall {
        const char* name;
        std::string text;
        int x, y;
        bool fett;
    };
    const std::vector<Fall> faelle = {
        {"plain", "Hallo", 10, 5, false},
        {"bold with umlauts", "J\xFCrgen \xC4\xD6\xDC \x80", 3, 12, true},
        {"past the left and top edges", "Wolke", -7, -6, false},
        {"past the right and bottom edges", "Wolkenkratzer", 70, 30, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Bild vorher(100, 40, platform::Schwarz);
        Bild b = vorher;
        b.schrift = Arial(16, f.fett);
        b.pinsel.klar = true;
        platform::TextAus(b, f.x, f.y, f.text);
        const int w = platform::TextBreite(b.schrift, f.text);
        const int h = platform::TextHoehe(b.schrift);
        const testhilfe::Tintenkasten k = Veraendert(vorher, b);
        ASSERT_GT(k.anzahl, 20) << "no ink drawn";
        EXPECT_GE(k.links, f.x);
        EXPECT_GE(k.oben, f.y);
        EXPECT_LT(k.rechts, f.x + w);
        EXPECT_LT(k.unten, f.y + h);
        // Anti-aliased white on black: grey levels only, and full white in the strokes.
        bool weiss = false;
        for (int y = 0; y < b.Hoehe(); ++y) {
            for (int x = 0; x < b.Breite(); ++x) {
                const Farbe p = b.Pixel(x, y);
                ASSERT_TRUE(p.r == p.g && p.g == p.b) << x << "," << y;
                weiss = weiss || p == platform::Weiss;
            }
        }
        EXPECT_TRUE(weiss);
    }
}

// With a solid brush the cell is filled exactly, so the measured size is the drawn size.
TEST(TextAus, VollerPinselFuelltGenauDieZelle) {
    const Bild vorher(120, 40, platform::Weiss);
    Bild b = vorher;
    b.schrift = Arial(19, false, platform::Rot);
    b.pinsel = {false, platform::Rot};
    platform::TextAus(b, 7, 4,
                      "Gr\xFC\xDF"
                      "e");
    const testhilfe::Tintenkasten k = Veraendert(vorher, b);
    EXPECT_EQ(k.links, 7);
    EXPECT_EQ(k.oben, 4);
    EXPECT_EQ(k.rechts + 1, 7 + platform::TextBreite(b.schrift,
                                                     "Gr\xFC\xDF"
                                                     "e"));
    EXPECT_EQ(k.unten + 1, 4 + platform::TextHoehe(b.schrift));
    EXPECT_EQ(k.anzahl, (k.rechts + 1 - k.links) * (k.unten + 1 - k.oben));

    // Blue text on that brush: every pixel of the cell lies between the two colours.
    Bild c = vorher;
    c.schrift = Arial(19, true, platform::Blau);
    c.pinsel = {false, platform::Rot};
    platform::TextAus(c, 7, 4, "Wo");
    bool blau = false;
    for (int y = 4; y < 4 + platform::TextHoehe(c.schrift); ++y) {
        for (int x = 7; x < 7 + platform::TextBreite(c.schrift, "Wo"); ++x) {
            const Farbe p = c.Pixel(x, y);
            ASSERT_EQ(p.g, 0);
            ASSERT_EQ(p.r + p.b, 255) << x << "," << y;
            blau = blau || p == platform::Blau;
        }
    }
    EXPECT_TRUE(blau);
}

TEST(TextAus, LeererTextZeichnetNichts) {
    const Bild vorher(20, 20, platform::Schwarz);
    Bild b = vorher;
    b.pinsel = {false, platform::Rot};
    platform::TextAus(b, 0, 0, "");
    EXPECT_BILD_EQ(b, vorher);
}

TEST(Cp1252ZuUtf8, JedesByte) {
    struct Fall {
        std::string ein, aus;
    };
    const std::vector<Fall> faelle = {
        {"Abc 09", "Abc 09"},
        {"\x80", "\xE2\x82\xAC"},  // euro sign
        {"\xC4\xD6\xDC\xDF", "\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"},
        {"\x8A\x9F", "\xC5\xA0\xC5\xB8"},  // S caron, Y diaeresis
        {"\x99", "\xE2\x84\xA2"},          // trade mark
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ein);
        EXPECT_EQ(platform::Cp1252ZuUtf8(f.ein), f.aus);
    }
    // Every byte gives a non-empty, well-formed sequence.
    for (int c = 1; c < 256; ++c) {
        const std::string u = platform::Cp1252ZuUtf8(std::string(1, static_cast<char>(c)));
        ASSERT_FALSE(u.empty()) << c;
        const unsigned char kopf = static_cast<unsigned char>(u[0]);
        const std::size_t laenge = kopf < 0x80 ? 1 : kopf < 0xE0 ? 2 : 3;
        EXPECT_EQ(u.size(), laenge) << c;
    }
}

}  // namespace
