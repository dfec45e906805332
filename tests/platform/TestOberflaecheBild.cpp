// Composing the frame: screen colours, picture controls (transparent, clipped, canvas,
// loading) and text labels (alignment, wrapping, clipping, cached rendering).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/headless/Headless.h"
#include "platform/oberflaeche/Oberflaeche.h"
#include "platform/system/Fehler.h"
#include "tests/Hilfen.h"

using namespace platform;

namespace {

constexpr Farbe Gruen{0, 255, 0};
constexpr Farbe Grau{128, 128, 128};

class Komposition : public ::testing::Test {
protected:
    // The frame with the given screen alone in front.
    Bild Rahmen() {
        // Showing f again when it is already visible just brings it to the front, so a test may
        // call this repeatedly. Tests with a screen of their own in front call Zusammensetzen
        // directly instead.
        app.Zeige(f);
        return app.Zusammensetzen();
    }

    // Every pixel of the frame in the rectangle (right, bottom exclusive) against a rule.
    static void PruefeFlaeche(const Bild& b, int l, int o, int r, int u,
                              const std::function<Farbe(int, int)>& soll) {
        for (int y = o; y < u; ++y) {
            for (int x = l; x < r; ++x) {
                // A failed ASSERT leaves this helper and not the calling test, so one wrong area
                // gives one message with its first bad pixel and the test carries on. The caller
                // keeps the rectangle inside the frame.
                ASSERT_EQ(b.Pixel(x, y), soll(x, y)) << "at " << x << "," << y;
            }
        }
    }

    // app is built on h and f on app, so the three must stay in this order.
    Headless h;
    Anwendung app{h};
    Fenster f{app, "F"};
};

TEST_F(Komposition, ScreenWithoutPictureShowsItsFaceColour) {
    Bild leer = app.Zusammensetzen();
    EXPECT_BILD_EQ(leer, Bild(640, 480, Schwarz)) << "no screen visible";

    // The control covers the whole frame, yet without a picture it draws nothing and the screen's
    // face colour remains.
    f.Neu<Bildelement>("Image1", 0, 0, 640, 480);  // never loaded
    Bild b = Rahmen();
    EXPECT_BILD_EQ(b, Bild(640, 480, Systemfarbe));

    Fenster rahmen(app, "Rahmen", Schwarz);
    app.Zeige(rahmen);
    EXPECT_BILD_EQ(app.Zusammensetzen(), Bild(640, 480, Schwarz));
    app.Zeige(f);
    EXPECT_BILD_EQ(app.Zusammensetzen(), Bild(640, 480, Systemfarbe)) << "the front screen covers";
}

TEST_F(Komposition, TransparentPictureLeavesOutTheColourOfItsLowerLeftPixel) {
    // 3x2: the lower-left pixel is green, so green is the see-through colour.
    Bild muster(3, 2, Gruen);
    // The pattern reads green, red, blue in the top row and green, white, green below. Green thus
    // also occurs away from the lower-left corner, which shows that the colour is left out
    // wherever it appears.
    muster.SetzePixel(1, 0, Rot);
    muster.SetzePixel(2, 0, Blau);
    muster.SetzePixel(1, 1, Weiss);
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        // Grey occurs nowhere in the pattern, so a see-through pixel cannot be mistaken for a
        // drawn one.
        Fenster s(app, "S", Grau);
        Bildelement& el = s.Neu<Bildelement>("B", 100, 50, 3, 2);
        el.bild = muster;
        el.transparent = transparent;
        app.Zeige(s);
        Bild b = app.Zusammensetzen();
        // The area is the picture's 3x2 pixels plus a margin of one pixel on each side, which
        // catches drawing outside the control.
        PruefeFlaeche(b, 99, 49, 104, 53, [&](int x, int y) {
            if (x < 100 || x > 102 || y < 50 || y > 51)
                return Grau;
            Farbe p = muster.Pixel(x - 100, y - 50);
            return transparent && p == Gruen ? Grau : p;
        });
        // The screen is local to this pass, so it is closed while it still exists.
        app.Schliesse(s);
    }
}

TEST_F(Komposition, PictureIsShownUnscaledAtItsTopLeftAndClippedToTheControl) {
    Bild muster(4, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // The colour encodes the position: pixel 2,1 becomes 21,11,7. A shifted, mirrored or
            // scaled picture would therefore fail the comparison.
            muster.SetzePixel(x, y,
                              Farbe{static_cast<std::uint8_t>(10 * x + 1),
                                    static_cast<std::uint8_t>(10 * y + 1), 7});
        }
    }
    struct Fall {
        const char* name;
        int l, o, b, hh;
    };
    const Fall faelle[] = {
        {"control smaller than the picture", 10, 20, 2, 2},
        {"control larger than the picture", 10, 20, 6, 5},
        {"control beyond the left and top edges", -2, -1, 4, 3},
        {"control beyond the right and bottom edges", 638, 478, 4, 3},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        Fenster s(app, "S");
        Bildelement& el = s.Neu<Bildelement>("B", c.l, c.o, c.b, c.hh);
        el.bild = muster;
        app.Zeige(s);
        Bild b = app.Zusammensetzen();
        // The first column and row no longer covered: the smaller of control and picture decides.
        // At 10,20 a 2x2 control ends at 12,22, while a 6x5 control ends with the 4x3 picture at
        // 14,23.
        const int rechts = c.l + std::min(c.b, 4), unten = c.o + std::min(c.hh, 3);
        // The checked area is the control plus one pixel around it, cut to the frame. For the
        // control at -2,-1 it runs from 0,0 up to but not including 3,3.
        PruefeFlaeche(b, std::max(c.l - 1, 0), std::max(c.o - 1, 0), std::min(c.l + c.b + 1, 640),
                      std::min(c.o + c.hh + 1, 480), [&](int x, int y) {
                          if (x < c.l || x >= rechts || y < c.o || y >= unten)
                              return Systemfarbe;
                          // Clipping must not move the picture: with the control at -2,-1, frame
                          // pixel 0,0 shows picture pixel 2,1.
                          return muster.Pixel(x - c.l, y - c.o);
                      });
        app.Schliesse(s);
    }
}

TEST_F(Komposition, ControlsAreDrawnInCreationOrderAndHiddenOnesNotAtAll) {
    Bildelement& unten = f.Neu<Bildelement>("Unten", 0, 0, 20, 20);
    unten.bild = Bild(20, 20, Rot);
    // Overlaps the first control from x 10 to 19, where the later one has to win.
    Bildelement& oben = f.Neu<Bildelement>("Oben", 10, 0, 20, 20);
    oben.bild = Bild(20, 20, Blau);
    Bild b = Rahmen();
    EXPECT_EQ(b.Pixel(5, 5), Rot);
    EXPECT_EQ(b.Pixel(15, 5), Blau);

    oben.sichtbar = false;
    b = app.Zusammensetzen();
    // With the upper control hidden, the overlap shows red again, and x 25, which it alone
    // covered, falls back to the face colour.
    EXPECT_EQ(b.Pixel(15, 5), Rot);
    EXPECT_EQ(b.Pixel(25, 5), Systemfarbe);
}

TEST_F(Komposition, CanvasOfANeverLoadedPictureIsBlankWhiteOfTheControlsSize) {
    Bildelement& el = f.Neu<Bildelement>("Spielfeld", 0, 0, 40, 30);
    // Set while the picture is still empty; the canvas made by the next call has to keep it.
    el.bild.pinsel.klar = true;
    Bild& leinwand = el.Leinwand();
    EXPECT_EQ(leinwand.Breite(), 40);
    EXPECT_EQ(leinwand.Hoehe(), 30);
    EXPECT_BILD_EQ(leinwand, Bild(40, 30, Weiss));
    EXPECT_TRUE(leinwand.pinsel.klar) << "the drawing state set up beforehand stays";

    leinwand.SetzePixel(3, 3, Rot);
    EXPECT_EQ(el.Leinwand().Pixel(3, 3), Rot) << "the same picture, not a new one";

    app.Zeige(f);
    // No loop is running here, so the red pixel can reach the backend's screen just through this
    // call.
    el.Neuzeichnen();
    EXPECT_EQ(h.Bildschirm().Pixel(3, 3), Rot) << "repainting presents at once";
}

// A board drawn only later shows as the blank white canvas it would get, and gets it with the
// drawing state set up meanwhile on its first drawing; emptied, it shows nothing.
TEST_F(Komposition, CanvasMadeLaterShowsBlankWhiteUntilThen) {
    Bildelement& el = f.Neu<Bildelement>("Spielfeld", 0, 0, 40, 30);
    el.LeinwandSpaeter();
    el.bild.pinsel.klar = true;
    EXPECT_TRUE(el.bild.Leer());
    // Kept as a copy, to prove further down that creating the real canvas does not change what is
    // shown.
    const Bild vorher = Rahmen();
    PruefeFlaeche(vorher, 0, 0, 40, 30, [](int, int) { return Weiss; });
    // The first column to the right of the 40 pixel wide control, so the white area must not spill
    // over.
    EXPECT_EQ(vorher.Pixel(40, 0), Systemfarbe);

    Bild& leinwand = el.Leinwand();
    EXPECT_BILD_EQ(leinwand, Bild(40, 30, Weiss));
    EXPECT_TRUE(leinwand.pinsel.klar);
    EXPECT_BILD_EQ(Rahmen(), vorher);

    el.Leere();
    EXPECT_EQ(Rahmen().Pixel(0, 0), Systemfarbe);
}

// A screen whose topmost drawing control is one opaque 640x480 picture at the origin is
// presented as that picture, without a composed frame; controls that draw nothing may lie
// above it. Anything else goes through the composed frame. The screen looks the same either
// way.
TEST_F(Komposition, WholePictureScreenIsPresentedAsThePicture) {
    Bildelement& bild = f.Neu<Bildelement>("Image1", 0, 0, 640, 480);
    bild.bild = Bild(640, 480, Gruen);
    // A different colour in the last pixel makes a cut or shifted picture visible in the
    // comparison below.
    bild.bild.SetzePixel(639, 479, Rot);
    f.Neu<Hotspot>("Shape1", 10, 10, 50, 50);
    Textelement& text = f.Neu<Textelement>("Label1", 20, 20, 100, 20);
    text.sichtbar = false;
    app.Zeige(f);
    // Compares addresses: Deckbild has to hand out the control's own picture and not a copy with
    // equal content.
    EXPECT_EQ(f.Deckbild(), &bild.bild);
    app.Neuzeichnen();
    EXPECT_BILD_EQ(h.Bildschirm(), app.Zusammensetzen());

    struct Fall {
        const char* was;
        std::function<void()> aendere;
    };
    // Each case breaks exactly one of the conditions for direct presentation, so a failure points
    // to the condition concerned.
    const Fall faelle[] = {
        {"a visible label above", [&] { text.sichtbar = true; }},
        {"a transparent picture", [&] { bild.transparent = true; }},
        {"a picture smaller than the frame", [&] { bild.bild = Bild(639, 480, Gruen); }},
        {"a control off the origin", [&] { bild.links = 1; }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // The cases change the same controls, so the four settings are put back before each one;
        // otherwise an earlier change would still be in force and hide the effect of the next.
        text.sichtbar = false;
        bild.transparent = false;
        bild.links = 0;
        bild.bild = Bild(640, 480, Gruen);
        fall.aendere();
        EXPECT_EQ(f.Deckbild(), nullptr);
        app.Neuzeichnen();
        // Compares what the backend shows with a freshly composed frame, so the indirect way is
        // checked for its result and not just for being chosen.
        EXPECT_BILD_EQ(h.Bildschirm(), app.Zusammensetzen());
    }
}

TEST_F(Komposition, LoadingTakesThePictureAndOnFailureChangesNothing) {
    const std::string dir = testhilfe::NeuesVerzeichnis();
    Bild datei(7, 5, Blau);
    SpeichereBMP(datei, dir + "bild.bmp");
    testhilfe::SchreibeDatei(dir + "kaputt.bmp", "BM kein Bild");

    Bildelement& fest = f.Neu<Bildelement>("Fest", 0, 0, 3, 3);
    Bildelement& mit = f.Neu<Bildelement>("Mit", 0, 0, 3, 3);
    // The two controls differ in this flag alone: loading the 7x5 file resizes this one and leaves
    // the other at 3x3.
    mit.autoGroesse = true;
    fest.Lade(dir + "bild.bmp");
    mit.Lade(dir + "bild.bmp");
    EXPECT_BILD_EQ(fest.bild, datei);
    EXPECT_BILD_EQ(mit.bild, datei);
    EXPECT_EQ(fest.breite, 3);
    EXPECT_EQ(mit.breite, 7);
    EXPECT_EQ(mit.hoehe, 5);

    // One file does not exist, the other begins like a bitmap but holds no picture. Both must
    // throw and leave the picture and size from the successful load in place.
    for (const char* name : {"fehlt.bmp", "kaputt.bmp"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(mit.Lade(dir + name), Fehler);
        EXPECT_BILD_EQ(mit.bild, datei);
        EXPECT_EQ(mit.breite, 7);
    }
}

// --- Labels

class Beschriftung : public Komposition {
protected:
    // Writes the text field directly and not through SetzeText, so the size given here stays. The
    // font height is fixed to keep the measurements below comparable.
    Textelement& Label(int l, int o, int b, int hh, const std::string& text) {
        Textelement& el = f.Neu<Textelement>("Label1", l, o, b, hh);
        el.text = text;
        el.schrift.hoehe = 16;
        el.schrift.farbe = Schwarz;
        return el;
    }
    // Bounding box of the pixels unlike the screen's face colour.
    using Kasten = testhilfe::Tintenkasten;
    // Counts every pixel unlike the face colour as ink. This fits screens with the default colour
    // and labels without a filled background; other tests need their own comparison.
    static Kasten Tinte(const Bild& b) {
        return testhilfe::KastenUm(b, [&](int x, int y) { return b.Pixel(x, y) != Systemfarbe; });
    }
};

TEST_F(Beschriftung, CentredTextStaysInsideTheLabelAndIsCentred) {
    Textelement& el = Label(200, 100, 120, 20, "Mitte");
    el.ausrichtung = Ausrichtung::Zentriert;
    Kasten k = Tinte(Rahmen());
    ASSERT_FALSE(k.Leer());
    EXPECT_GE(k.links, 200);
    EXPECT_LE(k.rechts, 319);
    EXPECT_GE(k.oben, 100);
    EXPECT_LE(k.unten, 119);
    // The label covers x 200 to 319 inclusive, so both differences are the free columns on either
    // side. The tolerance of 3 allows for rounding and for blank space around the letters.
    EXPECT_NEAR(k.links - 200, 319 - k.rechts, 3) << "equal margins left and right";

    el.ausrichtung = Ausrichtung::Links;
    Kasten links = Tinte(app.Zusammensetzen());
    EXPECT_LE(links.links, 203);
}

TEST_F(Beschriftung, TextIsClippedAtTheLabelsEdges) {
    for (Ausrichtung a : {Ausrichtung::Links, Ausrichtung::Zentriert}) {
        SCOPED_TRACE(a == Ausrichtung::Links ? "left" : "centred");
        Fenster s(app, "S");
        // At 30x8 the label is too small for this text in both directions, so the ink has to stop
        // at x 329 and y 207.
        Textelement& el = s.Neu<Textelement>("L", 300, 200, 30, 8);
        el.text = "Ein viel zu langer Text";
        el.schrift.hoehe = 16;
        el.ausrichtung = a;
        app.Zeige(s);
        Kasten k = Tinte(app.Zusammensetzen());
        ASSERT_FALSE(k.Leer());
        EXPECT_GE(k.links, 300);
        EXPECT_LE(k.rechts, 329);
        EXPECT_GE(k.oben, 200);
        EXPECT_LE(k.unten, 207);
        app.Schliesse(s);
    }
}

TEST_F(Beschriftung, WrappingBreaksAtSpacesWithinTheWidth) {
    Textelement& el = Label(10, 10, 80, 200, "eins zwei drei vier");
    const int zeile = TextHoehe(el.schrift);
    // These two checks confirm what the test rests on: two words fit into 80 pixels and three do
    // not. With a font where this fails, the expected line break would mean nothing.
    ASSERT_LT(TextBreite(el.schrift, "eins zwei"), 80);
    ASSERT_GT(TextBreite(el.schrift, "eins zwei drei"), 80);

    Kasten ohne = Tinte(Rahmen());
    EXPECT_LT(ohne.unten, 10 + zeile);

    el.umbruch = true;
    Kasten mit = Tinte(app.Zusammensetzen());
    EXPECT_GE(mit.unten, 10 + zeile) << "a second line";
    // Ink above 10 + 2 * zeile means at most two lines, which together with the check before
    // leaves exactly two.
    EXPECT_LT(mit.unten, 10 + 2 * zeile) << "two lines: 'eins zwei' and 'drei vier'";
    EXPECT_LE(mit.rechts, 89);
}

TEST_F(Beschriftung, OpaqueLabelFillsItsBackground) {
    // The empty text leaves the background as the sole thing drawn, so the 40x20 area can be
    // compared pixel by pixel.
    Textelement& el = Label(50, 60, 40, 20, "");
    el.transparent = false;
    el.hintergrund = Gruen;
    Bild b = Rahmen();
    PruefeFlaeche(b, 49, 59, 91, 81, [](int x, int y) {
        return x >= 50 && x < 90 && y >= 60 && y < 80 ? Gruen : Systemfarbe;
    });
}

TEST_F(Beschriftung, TransparentLabelKeepsWhatLiesBehindOutsideItsLetters) {
    // Created before the label and therefore drawn beneath it. It covers the whole face colour, so
    // ink is counted here as pixels unlike blue.
    Bildelement& hg = f.Neu<Bildelement>("HG", 0, 0, 640, 480);
    hg.bild = Bild(640, 480, Blau);
    Label(20, 20, 100, 20, "Ii");
    Bild b = Rahmen();
    int tinte = 0;
    for (int y = 20; y < 40; ++y) {
        for (int x = 20; x < 120; ++x) {
            if (b.Pixel(x, y) != Blau)
                ++tinte;
        }
    }
    EXPECT_GT(tinte, 0);
    // The last pixel inside the label, far from the two letters, must still show the picture
    // behind.
    EXPECT_EQ(b.Pixel(119, 39), Blau);
    EXPECT_EQ(b.Pixel(19, 20), Blau);
}

TEST_F(Beschriftung, ChangedTextIsDrawnAnew) {
    Textelement& el = Label(10, 10, 200, 20, "Punkte 100");
    Bild vorher = Rahmen();
    // Assigned straight to the field, so no setter can announce the change; the label has to
    // notice by itself that its cached rendering no longer fits. The font colour below is changed
    // in the same way.
    el.text = "Punkte 200";
    Bild nachher = app.Zusammensetzen();
    EXPECT_NE(vorher, nachher);
    el.SetzeText("Punkte 100");
    // Returning to the first text must give the first frame again, pixel for pixel.
    EXPECT_BILD_EQ(app.Zusammensetzen(), vorher);
    el.schrift.farbe = Rot;
    EXPECT_NE(app.Zusammensetzen(), vorher);
}

TEST_F(Beschriftung, AutoSizeTakesTheSizeOfTheText) {
    // Starts at 5x5 with no text, so the size checked below can come only from SetzeText with
    // autoGroesse switched on.
    Textelement& el = Label(10, 10, 5, 5, "");
    el.autoGroesse = true;
    el.SetzeText("Spieler");
    EXPECT_EQ(el.breite, TextBreite(el.schrift, "Spieler"));
    EXPECT_EQ(el.hoehe, TextHoehe(el.schrift));
    Kasten k = Tinte(Rahmen());
    ASSERT_FALSE(k.Leer());
    EXPECT_LT(k.rechts, 10 + el.breite);
}

}  // namespace
