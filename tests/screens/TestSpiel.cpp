// A whole game headless through the real screens: the chooser, presses on the board, the end
// and help hot spots, a game won to the end, the animation timer and the failure paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/bild/Bild.h"
#include "screens/AuswahlForm.h"
#include "screens/HilfeForm.h"
#include "tests/Hilfen.h"
#include "tests/screens/Sitzung.h"

using Texte = std::vector<std::string>;

namespace {
int Steine(const game::SpielUnit& s) {
    int n = 0;
    for (const auto& ebene : s.Feld)
        n += int(std::count_if(ebene.begin(), ebene.end(), [](int v) { return v > 0; }));
    return n;
}
}  // namespace

TEST_F(Sitzung, JederStartDerAuswahlGibtEinNeuesSpielDesGewaehltenAufbaus) {
    Starte();
    StarteSpiel(9);
    EXPECT_EQ(Vorne(), "SpielForm");
    EXPECT_EQ(Spiel().Level, 9);
    EXPECT_EQ(Spiel().Rest, 144);
    EXPECT_EQ(Steine(Spiel()), 144);
    EXPECT_EQ(SpielForm().Label1.text, "144");
    auto erstes = Spiel().Feld;

    KlickeAuf(assets::spiel::Shape1);  // end with 0 points
    EXPECT_EQ(Vorne(), "TitelForm");
    EXPECT_FALSE(SpielForm().Sichtbar());

    Vergehe(1000);  // another clock, another deal
    StarteSpiel(1);
    EXPECT_EQ(Spiel().Level, 1);
    EXPECT_EQ(Steine(Spiel()), 144);
    EXPECT_NE(Spiel().Feld, erstes);
    EXPECT_TRUE(backend.Fehlermeldungen().empty());
}

TEST_F(Sitzung, JedeMaustasteNimmtSteineAuchBeimDoppelklick) {
    Starte();
    StarteSpiel(1);
    for (auto taste :
         {platform::Maustaste::Links, platform::Maustaste::Rechts, platform::Maustaste::Mitte}) {
        SCOPED_TRACE(int(taste));
        Stein a{}, b{};
        ASSERT_TRUE(FindeUnpassend(a, b));
        backend.LeereProtokolle();
        KlickeStein(a, taste);
        EXPECT_EQ(Spiel().Gewaehlt, a.art);
        KlickeStein(a, taste);  // second press of a double click: no change, no cue
        EXPECT_EQ(backend.Klaenge(), Texte{"Nimm"});
        Spiel().Gewaehlt = 0;
    }
}

TEST_F(Sitzung, EinDruckImHotspotErreichtDasBrettNicht) {
    Starte();
    StarteSpiel(1);
    // A tile in the top row under the inert hot spot.
    const assets::Platz& leer = assets::spiel::Shape3;
    const int x = leer.ort.MitteX(), unten = leer.ort.Unten();
    Spiel().Feld = {};
    Spiel().Zelle(1, 0, (x - game::RasterX) / game::ZellenBreite) = 5;
    Spiel().Gewaehlt = 0;
    backend.LeereProtokolle();
    std::string vorher = SpielForm().Label1.text;
    Klicke(x, unten - 1);  // inside the hot spot; the truncating hit test would find row 0
    EXPECT_EQ(SpielForm().Label1.text, vorher);
    EXPECT_TRUE(backend.Klaenge().empty());
    Klicke(x, unten);  // just below it: the tile is taken
    EXPECT_EQ(SpielForm().Label1.text, std::to_string(x) + "," + std::to_string(unten) + " 5 1");
    EXPECT_EQ(backend.Klaenge(), Texte{"Nimm"});
}

TEST_F(Sitzung, EndeMitPunktenFuehrtUeberDieNamenseingabeZurBestenliste) {
    Starte();
    StarteSpiel(3);
    NimmPaar();
    EXPECT_EQ(Spiel().Punkte, 100);
    KlickeAuf(assets::spiel::Shape1);  // end
    EXPECT_EQ(Vorne(), "HSEingabeForm");
    EXPECT_TRUE(SpielForm().Sichtbar());   // closed only after the check
    KlickeAuf(assets::hseingabe::Shape1);  // OK with an empty name
    EXPECT_EQ(Vorne(), "HSForm");
    EXPECT_FALSE(SpielForm().Sichtbar());
    EXPECT_EQ(programm->hs.Eintraege[1].punkte, 100);
    EXPECT_EQ(programm->hs.Eintraege[1].name, "");
    KlickeAuf(assets::hs::Shape1);
    EXPECT_EQ(Vorne(), "TitelForm");
}

TEST_F(Sitzung, EinGewonnenesSpielZaehlt17200UndEndetMitHSPruefen) {
    std::filesystem::copy_file(testhilfe::Quelle() + "tests/daten/level_frei.txt",
                               pfad + "level1.txt",
                               std::filesystem::copy_options::overwrite_existing);
    Starte();
    StarteSpiel(1);
    ASSERT_EQ(Steine(Spiel()), 144);
    backend.LeereProtokolle();
    int paare = 0;
    Stein a{}, b{};
    while (paare < 71 && FindePaar(a, b)) {
        KlickeStein(a);
        KlickeStein(b);
        ASSERT_EQ(Steine(Spiel()), 142 - 2 * paare)
            << a.ebene << "/" << a.zeile << "/" << a.spalte << "=" << a.art << " " << b.ebene << "/"
            << b.zeile << "/" << b.spalte << "=" << b.art << " label " << SpielForm().Label1.text;
        ++paare;
    }
    ASSERT_EQ(paare, 71) << "no free pair left";
    ASSERT_TRUE(FindePaar(a, b)) << [&] {
        std::string r = "left:";
        for (auto& st : ObersteSteine())
            r += " " + std::to_string(st.ebene) + "/" + std::to_string(st.zeile) + "/" +
                 std::to_string(st.spalte) + "=" + std::to_string(st.art);
        return r + " Rest " + std::to_string(Spiel().Rest) + " Punkte " +
               std::to_string(Spiel().Punkte);
    }();
    KlickeStein(a);
    KlickeStein(b);  // the last pair: the name entry waits
    EXPECT_EQ(Vorne(), "HSEingabeForm");
    EXPECT_EQ(Spiel().Punkte, 17200);
    KlickeAuf(assets::hseingabe::Shape1);
    EXPECT_EQ(Vorne(), "HSForm");
    EXPECT_FALSE(SpielForm().Sichtbar());
    EXPECT_EQ(Spiel().Rest, 0);

    Texte erwartet;
    for (int i = 0; i < 71; ++i)
        erwartet.insert(erwartet.end(), {"Nimm", "Stein"});
    erwartet.insert(erwartet.end(), {"Nimm", "Hiscore", "Stein"});
    EXPECT_EQ(backend.Klaenge(), erwartet);
    EXPECT_EQ(programm->hs.Eintraege[1].punkte, 17200);

    // The animation of the last pair plays on, unseen, and ends with its redraw.
    EXPECT_TRUE(SpielForm().Timer1.Aktiv());
    Vergehe(21 * 60);
    EXPECT_FALSE(SpielForm().Timer1.Aktiv());
    EXPECT_EQ(Spiel().AnimBild, 20);
    EXPECT_EQ(Vorne(), "HSForm");
}

TEST_F(Sitzung, HilfeLaesstMarkeZweitwahlPunkteUndBrettUnveraendert) {
    Starte();
    StarteSpiel(1);
    NimmPaar();
    Stein a{}, b{};
    Vergehe(2000);
    ASSERT_TRUE(FindeUnpassend(a, b));
    KlickeStein(a);
    KlickeStein(b);
    ASSERT_GT(Spiel().Zweiter, 0);
    game::SpielUnit vorher = Spiel();
    platform::Bild brett = SpielForm().Spielfeld.bild;

    for (int mal = 0; mal < 2; ++mal) {
        KlickeAuf(assets::spiel::Shape2);  // help
        EXPECT_EQ(Vorne(), "HilfeForm");
        const assets::Platz& ok = assets::hilfe::Image2;
        KlickeAuf(ok, platform::Maustaste::Rechts);  // right button: nothing
        EXPECT_EQ(Vorne(), "HilfeForm");
        Klicke(ok.ort.x + 2, ok.ort.y + 64);  // the invisible corner of the OK key
        EXPECT_EQ(Vorne(), "SpielForm");
    }
    EXPECT_EQ(Spiel().Feld, vorher.Feld);
    EXPECT_EQ(Spiel().Gewaehlt, vorher.Gewaehlt);
    EXPECT_EQ(Spiel().Zweiter, vorher.Zweiter);
    EXPECT_EQ(Spiel().ZweitSpalte, vorher.ZweitSpalte);
    EXPECT_EQ(Spiel().Punkte, vorher.Punkte);
    EXPECT_BILD_EQ(SpielForm().Spielfeld.bild, brett);
    EXPECT_TRUE(backend.Fehlermeldungen().empty());
}

TEST_F(Sitzung, DieAnimationLaeuftInDasNaechsteSpielHinein) {
    Starte();
    StarteSpiel(1);
    NimmPaar();
    Vergehe(5 * 60);
    EXPECT_EQ(Spiel().AnimBild, 5);
    KlickeAuf(assets::spiel::Shape1);      // end: the name entry
    KlickeAuf(assets::hseingabe::Shape1);  // OK: the list
    KlickeAuf(assets::hs::Shape1);         // close: the title
    StarteSpiel(2);
    EXPECT_EQ(Spiel().Punkte, 0);
    EXPECT_TRUE(SpielForm().Timer1.Aktiv());
    Vergehe(60);
    EXPECT_EQ(Spiel().AnimBild, 6);
    // The frame stands in the boxes over the new board, the second outlined in blue.
    EXPECT_EQ(Bildschirm().Pixel(Spiel().AnimX2, Spiel().AnimY2 + 30), platform::Blau);
    Vergehe(15 * 60);
    EXPECT_FALSE(SpielForm().Timer1.Aktiv());
    // The closing redraw leaves the plain board of the new game.
    platform::Bild frisch;
    display::ZeichneFeld(frisch, Spiel(), programm->bilder.Brett());
    EXPECT_BILD_EQ(Bildschirm(), frisch);
}

TEST_F(Sitzung, FehlenderHintergrundZeigtDasSpielOhneNeueVerteilung) {
    Starte();
    StarteSpiel(1);
    NimmPaar();
    auto feld = Spiel().Feld;
    KlickeAuf(assets::spiel::Shape1);
    KlickeAuf(assets::hseingabe::Shape1);
    KlickeAuf(assets::hs::Shape1);
    std::filesystem::remove(pfad + "hg1.bmp");
    backend.LeereProtokolle();
    StarteSpiel(4);
    EXPECT_EQ(Vorne(), "SpielForm");
    EXPECT_EQ(backend.Fehlermeldungen(), Texte{"Datei " + pfad +
                                               "hg1.bmp kann nicht ge\xC3\xB6"
                                               "ffnet werden"});
    EXPECT_EQ(Spiel().Feld, feld);
    EXPECT_EQ(Spiel().Rest, 142);
}

TEST_F(Sitzung, FehlerhafteLeveldateiStopptDasNeueSpiel) {
    testhilfe::SchreibeDatei(pfad + "level5.txt", "; kaputt\r\n00000x00000000\r\n");
    Starte();
    StarteSpiel(5);
    EXPECT_EQ(Vorne(), "SpielForm");
    EXPECT_EQ(backend.Fehlermeldungen(), Texte{"'x' ist kein g\xC3\xBCltiger Integerwert"});
    EXPECT_EQ(Steine(Spiel()), 0);
    EXPECT_EQ(SpielForm().Label1.text, "Label1");
}

TEST_F(Sitzung, FehlendeAnimationMeldetNachDemPaarUndLaesstDenTimerAus) {
    for (int n = 1; n <= 3; ++n)
        std::filesystem::remove(pfad + "anim" + std::to_string(n) + ".bmp");
    Starte();
    StarteSpiel(1);
    Stein a{}, b{};
    ASSERT_TRUE(FindePaar(a, b));
    KlickeStein(a);
    KlickeStein(b);
    ASSERT_EQ(backend.Fehlermeldungen().size(), 1u);
    EXPECT_NE(backend.Fehlermeldungen()[0].find("anim"), std::string::npos);
    EXPECT_EQ(Spiel().Punkte, 100);
    EXPECT_EQ(Spiel().Rest, 142);
    EXPECT_EQ(Spiel().Zelle(a.ebene, a.zeile, a.spalte), 0);
    EXPECT_EQ(Spiel().Gewaehlt, 0);
    EXPECT_FALSE(SpielForm().Timer1.Aktiv());
}

// A matched pair whose strip cannot be read raises its error while the animation of the pair
// before it runs: the animation goes on behind the open box, frame by frame on the screen,
// and a press meanwhile marks nothing, neither while the box is up nor after it.
TEST_F(Sitzung, DieAnimationLaeuftHinterDerFehlerboxWeiter) {
    Starte();
    StarteSpiel(1);
    backend.LasseFehlerboxenOffen();
    NimmPaar();
    Vergehe(2 * 60);
    ASSERT_EQ(Spiel().AnimBild, 2);
    for (int n = 1; n <= 3; ++n)
        std::filesystem::remove(pfad + "anim" + std::to_string(n) + ".bmp");
    NimmPaar();
    ASSERT_TRUE(backend.FehlerboxOffen());
    ASSERT_EQ(backend.Fehlermeldungen().size(), 1u);
    EXPECT_NE(backend.Fehlermeldungen()[0].find("anim"), std::string::npos);
    // The failed load restarted the strip at the second pair's boxes; its timer runs on.
    EXPECT_EQ(Spiel().AnimBild, 0);

    Stein frei{};
    for (const Stein& st : ObersteSteine()) {
        if (Frei(st))
            frei = st;
    }
    ASSERT_GT(frei.art, 0);
    KlickeStein(frei);

    platform::Bild vorher = Bildschirm();
    for (int bild = 1; bild <= display::AnimBilder; ++bild) {
        Vergehe(60);
        ASSERT_TRUE(backend.FehlerboxOffen());
        EXPECT_EQ(Spiel().AnimBild, bild);
        const platform::Bild jetzt = Bildschirm();
        EXPECT_FALSE(testhilfe::GleicheBilder("vorher", "jetzt", vorher, jetzt))
            << "the screen stood still behind the box at frame " << bild;
        vorher = jetzt;
    }
    Vergehe(60);
    EXPECT_FALSE(SpielForm().Timer1.Aktiv());
    platform::Bild frisch;
    display::ZeichneFeld(frisch, Spiel(), programm->bilder.Brett());
    EXPECT_BILD_EQ(Bildschirm(), frisch);
    EXPECT_EQ(Spiel().Gewaehlt, 0);

    backend.SchliesseFehlerbox();
    EXPECT_FALSE(backend.FehlerboxOffen());
    EXPECT_EQ(backend.Fehlermeldungen().size(), 1u);
    EXPECT_EQ(Spiel().Gewaehlt, 0) << "the press given behind the box reached the board";
    KlickeStein(frei);
    EXPECT_NE(Spiel().Gewaehlt, 0);
}
