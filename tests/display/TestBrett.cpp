// Tests of the board renderer: background and score, where a tile's face, body and shadow land
// on the lowest and the highest layer, the order of the passes and the mark frame.
#include <gtest/gtest.h>

#include <random>

#include "display/Anzeige.h"
#include "tests/Hilfen.h"
#include "tests/display/Testbilder.h"

namespace {

using platform::Bild;
using platform::Farbe;
using namespace testbild;

class Brett : public testing::Test {
protected:
    Brett() { Ziffernstreifen(zahlen, zahlenMaske); }

    void Zeichne() { display::ZeichneFeld(brett, s, bilder); }

    // The background with the score counter, as every redraw starts.
    Bild Grundbild() const {
        Bild b = hg;
        display::ZeichnePunkte(b, s.Punkte, zahlen, zahlenMaske);
        return b;
    }

    // A background whose drawing state is not fresh: the redraw must not take it over.
    const Bild hg = [] {
        Bild b = Hintergrund();
        b.stift = {platform::Blau, 3};
        b.pinsel = {true, platform::Rot};
        return b;
    }();
    const Bild schatten = display::ErzeugeSchatten();
    const Bild schattenMaske = display::ErzeugeSchattenMaske();
    const Bild blanko = display::ErzeugeBlanko();
    const Bild blankoMaske = display::ErzeugeBlankoMaske();
    const Bild steine = Steinstreifen();
    Bild zahlen, zahlenMaske;
    const display::Brettbilder bilder{hg,          schatten, schattenMaske, blanko,
                                      blankoMaske, steine,   zahlen,        zahlenMaske};
    game::SpielUnit s;
    Bild brett{17, 3};  // anything: the redraw replaces it
};

TEST_F(Brett, LeeresBrettZeigtHintergrundUndPunkte) {
    for (std::int32_t punkte : {0, 4711}) {
        SCOPED_TRACE(punkte);
        s.Punkte = punkte;
        s.Zelle(2, 3, 4) = -1;  // values below 1 are empty cells
        brett.stift = {platform::Blau, 5};
        brett.pinsel.klar = true;
        Zeichne();
        EXPECT_BILD_EQ(brett, Grundbild());
        EXPECT_EQ(brett.stift.farbe, platform::Schwarz);
        EXPECT_EQ(brett.stift.breite, 1);
        EXPECT_FALSE(brett.pinsel.klar);
        EXPECT_EQ(brett.pinsel.farbe, platform::Weiss);
    }
}

// One tile alone on the board, at positions written out as numbers: the whole picture must be
// the background with the shadow, then the body, then the face at exactly those places.
TEST_F(Brett, EinzelnerSteinAnSeinenStellen) {
    struct Fall {
        int ebene, zeile, spalte, art;
        int gesichtX, gesichtY, koerperX, koerperY, schattenX, schattenY;
    } faelle[] = {
        {1, 0, 0, 5, 40, 65, 28, 63, 42, 57},
        {4, 7, 13, 43, 575, 400, 563, 398, 577, 392},
        {2, 3, 6, 36, 285, 210, 273, 208, 287, 202},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "Ebene " << f.ebene << " Zeile " << f.zeile << " Spalte " << f.spalte);
        s = game::SpielUnit{};
        s.Zelle(f.ebene, f.zeile, f.spalte) = f.art;
        Zeichne();

        Bild erwartet = Grundbild();
        for (int y = 0; y < 56; ++y)
            for (int x = 0; x < 45; ++x)
                if ((x + y) % 2 == 0 && x + y >= 6 && x + y <= 93) {
                    const Farbe t = erwartet.Pixel(f.schattenX + x, f.schattenY + y);
                    erwartet.SetzePixel(f.schattenX + x, f.schattenY + y, Beschattet(t));
                }
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 54; ++x) {
                const Farbe t = erwartet.Pixel(f.koerperX + x, f.koerperY + y);
                erwartet.SetzePixel(f.koerperX + x, f.koerperY + y,
                                    blankoMaske.Pixel(x, y) == platform::Schwarz
                                        ? blanko.Pixel(x, y)
                                        : OhneBlauBit(t));
            }
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 40; ++x)
                erwartet.SetzePixel(f.gesichtX + x, f.gesichtY + y,
                                    StreifenFarbe((f.art - 1) * 40 + x, y));
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                ASSERT_EQ(brett.Pixel(x, y), erwartet.Pixel(x, y)) << x << "," << y;
    }
    // The top layer's last tile: its shadow reaches column 621 and no further.
    s = game::SpielUnit{};
    s.Zelle(4, 7, 13) = 43;
    Zeichne();
    EXPECT_NE(brett.Pixel(621, 392), hg.Pixel(621, 392));
    for (int y = 0; y < 480; ++y)
        EXPECT_EQ(brett.Pixel(622, y), hg.Pixel(622, y)) << y;
}

TEST_F(Brett, LinkesGesichtDecktDieWandDesRechtenNachbarn) {
    s.Zelle(1, 2, 5) = 10;  // face at (240, 165), body at (228, 163)
    s.Zelle(1, 2, 6) = 20;  // face at (280, 165), body at (268, 163)
    Zeichne();
    for (int y = 165; y < 215; ++y) {
        // Where the right tile's wall would be, the left tile's face shows.
        for (int x = 275; x < 280; ++x)
            ASSERT_EQ(brett.Pixel(x, y), StreifenFarbe(9 * 40 + x - 240, y - 165)) << x << "," << y;
        // The left tile's own wall shows, cut diagonally at its upper end.
        for (int x = 235; x < 240; ++x) {
            const Farbe erwartet = blankoMaske.Pixel(x - 228, y - 163) == platform::Schwarz
                                       ? blanko.Pixel(x - 228, y - 163)
                                       : OhneBlauBit(hg.Pixel(x, y));
            ASSERT_EQ(brett.Pixel(x, y), erwartet) << x << "," << y;
        }
    }
    // Both front walls show under the faces.
    EXPECT_EQ(brett.Pixel(250, 217), blanko.Pixel(22, 54));
    EXPECT_EQ(brett.Pixel(300, 217), blanko.Pixel(32, 54));
    // Right of the pair, past the body's rectangle, the shadow darkens every other pixel.
    EXPECT_EQ(brett.Pixel(323, 190), Beschattet(hg.Pixel(323, 190)));
    EXPECT_EQ(brett.Pixel(322, 190), hg.Pixel(322, 190));
    EXPECT_EQ(brett.Pixel(327, 190), hg.Pixel(327, 190));
}

TEST_F(Brett, HoehereEbeneVerdecktDasGesichtDarunter) {
    s.Zelle(1, 4, 4) = 3;  // face at (200, 265)
    s.Zelle(2, 4, 4) = 4;  // face at (205, 260)
    Zeichne();
    // Nothing of the lower face is left; its walls show beside the upper tile's walls.
    for (int y = 265; y < 315; ++y)
        for (int x = 200; x < 240; ++x)
            ASSERT_NE(brett.Pixel(x, y), StreifenFarbe(2 * 40 + x - 200, y - 265)) << x << "," << y;
    EXPECT_EQ(brett.Pixel(195, 290), blanko.Pixel(7, 27));  // lower tile's side wall
    EXPECT_EQ(brett.Pixel(200, 290), blanko.Pixel(7, 32));  // upper tile's side wall
}

TEST_F(Brett, MarkierungsrahmenNurAufDemGewaehltenStein) {
    // Face at (160, 115) on layer 1, row 1, column 3.
    constexpr int X = 160, Y = 115;
    struct Fall {
        const char* name;
        int gewaehlt, ebene, zeile, spalte;
        bool rahmen;
    } faelle[] = {
        {"markiert", 9, 1, 1, 3, true},      {"nichts gewaehlt", 0, 1, 1, 3, false},
        {"andere Art", 8, 1, 1, 3, false},   {"andere Ebene", 9, 2, 1, 3, false},
        {"andere Zeile", 9, 1, 2, 3, false}, {"andere Spalte", 9, 1, 1, 4, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        s = game::SpielUnit{};
        s.Zelle(1, 1, 3) = 9;
        s.Zelle(1, 2, 4) = 9;  // the same kind elsewhere gets no frame
        s.Gewaehlt = f.gewaehlt;
        s.GewEbene = f.ebene;
        s.GewZeile = f.zeile;
        s.GewSpalte = f.spalte;
        Zeichne();
        // The outline's path: columns X+1 and X+39, rows Y-1 and Y+47.
        const std::pair<int, int> pfad[] = {{X + 1, Y + 20},  {X + 39, Y + 20}, {X + 20, Y - 1},
                                            {X + 20, Y + 47}, {X + 1, Y - 1},   {X + 39, Y + 47}};
        for (auto [x, y] : pfad)
            EXPECT_EQ(brett.Pixel(x, y) == platform::Rot, f.rahmen) << x << "," << y;
        // Never filled: the face inside stays.
        EXPECT_EQ(brett.Pixel(X + 20, Y + 20), StreifenFarbe(8 * 40 + 20, 20));
        // The pen the animation will inherit.
        EXPECT_EQ(brett.stift.breite, f.rahmen ? 2 : 1);
        EXPECT_EQ(brett.stift.farbe, f.rahmen ? platform::Rot : platform::Schwarz);
        EXPECT_EQ(brett.pinsel.klar, f.rahmen);
        if (!f.rahmen) {
            Bild ohne;
            game::SpielUnit t = s;
            t.Gewaehlt = 0;
            display::ZeichneFeld(ohne, t, bilder);
            EXPECT_BILD_EQ(brett, ohne);
        }
    }
}

TEST_F(Brett, HoehereEbeneDecktDenRahmen) {
    s.Zelle(1, 1, 3) = 9;  // face at (160, 115)
    s.Gewaehlt = 9;
    s.GewEbene = 1;
    s.GewZeile = 1;
    s.GewSpalte = 3;
    const std::pair<int, int> pfad[] = {{161, 130}, {199, 130}, {180, 114}, {180, 162}};
    Zeichne();
    for (auto [x, y] : pfad)
        EXPECT_EQ(brett.Pixel(x, y), platform::Rot) << x << "," << y;
    s.Zelle(2, 1, 3) = 12;  // face at (165, 110), walls from column 160 and down to row 164
    Zeichne();
    for (auto [x, y] : pfad)
        EXPECT_NE(brett.Pixel(x, y), platform::Rot) << x << "," << y;
    EXPECT_EQ(brett.stift.breite, 2);  // drawn all the same
}

TEST_F(Brett, KleinerHintergrundZeigtDenPassendenAusschnitt) {
    // Every cell taken, one marked: a smaller background gives a smaller board that shows
    // exactly the top-left part of the full one.
    for (int ebene = 1; ebene <= 4; ++ebene)
        for (int i = 0; i < game::ZellenJeEbene; ++i)
            s.Feld[ebene - 1][i] = 1 + (i + ebene) % 43;
    s.Gewaehlt = s.Zelle(4, 2, 2), s.GewEbene = 4, s.GewZeile = 2, s.GewSpalte = 2;
    s.Punkte = 98765;
    Zeichne();
    const Bild voll = brett;
    for (auto [breite, hoehe] : {std::pair{300, 200}, {150, 30}, {1, 1}, {0, 0}}) {
        SCOPED_TRACE(testing::Message() << breite << "x" << hoehe);
        const Bild klein = Hintergrund(breite, hoehe);
        display::ZeichneFeld(
            brett, s,
            {klein, schatten, schattenMaske, blanko, blankoMaske, steine, zahlen, zahlenMaske});
        ASSERT_EQ(brett.Breite(), breite);
        ASSERT_EQ(brett.Hoehe(), hoehe);
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                ASSERT_EQ(brett.Pixel(x, y), voll.Pixel(x, y)) << x << "," << y;
    }
}

// A press redraws only the tiles it changed: over a long random run of tile, mark and score
// changes on a crowded board, with now and then a stroke drawn on the board by someone else and
// a changed tile strip, the kept board equals the full redraw after every step, pixels and
// pen alike.
TEST_F(Brett, NurGeaendertesNeuGezeichnetGleichtDemGanzen) {
    std::mt19937 zufall(20261215);
    auto wuerfel = [&](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    for (int ebene = 1; ebene <= 4; ++ebene)
        for (int i = 0; i < game::ZellenJeEbene; ++i)
            s.Feld[ebene - 1][i] = wuerfel(0, 3) ? wuerfel(1, 43) : 0;
    Bild streifen = steine;
    const display::Brettbilder mitStreifen{hg,          schatten, schattenMaske, blanko,
                                           blankoMaske, streifen, zahlen,        zahlenMaske};
    display::BrettStand stand;
    Bild kurz, ganz;
    for (int schritt = 0; schritt < 400; ++schritt) {
        SCOPED_TRACE(schritt);
        const int ebene = wuerfel(1, 4), zeile = wuerfel(0, 7), spalte = wuerfel(0, 13);
        switch (wuerfel(0, 9)) {
            case 0:
            case 1:
            case 2:
                s.Zelle(ebene, zeile, spalte) = wuerfel(-1, 43);
                break;
            case 3:
            case 4:
            case 5:
                s.Gewaehlt = s.Zelle(ebene, zeile, spalte);
                s.GewEbene = ebene, s.GewZeile = zeile, s.GewSpalte = spalte;
                break;
            case 6:
                s.Gewaehlt = 0;
                break;
            case 7:
                s.Punkte = wuerfel(-20, 99999);
                break;
            case 8:
                if (!kurz.Leer())
                    kurz.SetzePixel(wuerfel(0, 639), wuerfel(0, 479), platform::Blau);
                break;
            default:
                streifen.SetzePixel(wuerfel(0, streifen.Breite() - 1), 10, platform::Rot);
                break;
        }
        display::ZeichneFeld(kurz, s, mitStreifen, stand);
        display::ZeichneFeld(ganz, s, mitStreifen);
        ASSERT_BILD_EQ(kurz, ganz);
        ASSERT_EQ(kurz.stift.farbe, ganz.stift.farbe);
        ASSERT_EQ(kurz.stift.breite, ganz.stift.breite);
        ASSERT_EQ(kurz.pinsel.klar, ganz.pinsel.klar);
        ASSERT_EQ(kurz.pinsel.farbe, ganz.pinsel.farbe);
    }
}

}  // namespace
