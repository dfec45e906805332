// A damaged level file (missing, empty, cut inside a data line) through the whole program: the
// error box's text, the board left standing, and that the end hot spot leads on to a clean quit.
// A level line with a letter in it is covered with the game screen's own tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "platform/bild/Bild.h"
#include "tests/Hilfen.h"
#include "tests/screens/DatenFehler.h"

using namespace datenfehler;

namespace {

// --- level9.txt: read at the start of each game of layout 9.

struct Levelfall {
    Schaden schaden;
    Texte fehler;  // the error boxes
};

void PrintTo(const Levelfall& f, std::ostream* o) {
    *o << Name(f.schaden);
}

class Leveldatei : public DatenFehler, public ::testing::WithParamInterface<Levelfall> {};

TEST_P(Leveldatei, DasSpielBleibtStehenUndDasEndfeldFuehrtZumTitel) {
    const Levelfall f = GetParam();
    const std::string datei = pfad + "level9.txt";
    const std::string ganz = testhilfe::LiesDatei(datei);
    const std::string halb = ganz.substr(0, ganz.size() / 2);
    switch (f.schaden) {
        case Schaden::Fehlt:
            fs::remove(datei);
            break;
        case Schaden::Leer:
            testhilfe::SchreibeDatei(datei, "");
            break;
        default:
            testhilfe::SchreibeDatei(datei, halb);
            break;
    }
    Starte();
    StarteSpiel(9);
    EXPECT_EQ(Vorne(), "SpielForm");
    EXPECT_EQ(Spiel().Level, 9);
    EXPECT_EQ(backend.Fehlermeldungen(), f.fehler);
    if (f.schaden == Schaden::Leer) {
        // No places: an empty board, dealt and drawn.
        EXPECT_EQ(BesetzteZellen(Spiel()), 0);
        EXPECT_EQ(SpielForm().Label1.text, "0");
        EXPECT_EQ(Bildschirm().Pixel(320, 240), Lade(pfad + "hg1.bmp").Pixel(320, 240));
    } else {
        // The game stopped before its first drawing: the blank board picture, the caption of
        // the screen's design.
        EXPECT_BILD_EQ(Bildschirm(), platform::Bild(640, 480, platform::Weiss));
        EXPECT_EQ(SpielForm().Label1.text, "Label1");
    }
    if (f.schaden == Schaden::Fehlt) {
        EXPECT_EQ(BesetzteZellen(Spiel()), 0);
    }
    if (f.schaden == Schaden::Halb) {
        // The places read before the cut line stay, undealt.
        int einsen = 0;
        std::istringstream zeilen(halb);
        for (std::string z; std::getline(zeilen, z);) {
            if (!z.starts_with(";"))
                einsen += int(std::count(z.begin(), z.end(), '1'));
        }
        ASSERT_GT(einsen, 0);
        EXPECT_EQ(BesetzteZellen(Spiel()), einsen);
        for (const auto& ebene : Spiel().Feld)
            for (int v : ebene)
                EXPECT_TRUE(v == 0 || v == 1);
    }
    backend.LeereProtokolle();
    Klicke(320, 240);  // a press on the board
    EXPECT_TRUE(backend.Fehlermeldungen().empty());
    EndeSpiel();
    Verlasse();
}

const Levelfall Levelfaelle[] = {
    {Schaden::Fehlt, {"Datei nicht gefunden"}},
    {Schaden::Leer, {}},
    // The cut falls inside a data line.
    {Schaden::Halb, {KeinInteger("")}},
};

INSTANTIATE_TEST_SUITE_P(Schaeden, Leveldatei, ::testing::ValuesIn(Levelfaelle),
                         [](const auto& i) { return std::string(Name(i.param.schaden)); });

}  // namespace
