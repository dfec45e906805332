// Damaged pictures beside the program (missing, empty, cut, garbled header, random pixels, too
// small), each through the whole program: the error box's text, the screen in front afterwards,
// what is drawn, and that the program goes on to a clean quit. Missing title, animation and
// high-score pictures are covered with their screens' own tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/Formulare.h"
#include "platform/bild/Bild.h"
#include "tests/Hilfen.h"
#include "tests/screens/DatenFehler.h"

using namespace datenfehler;

namespace {

class Bildschaden : public DatenFehler, public ::testing::WithParamInterface<Bildfall> {};

// Every kind of damage a picture file can show.
const Bildfall AlleBildschaeden[] = {
    {Schaden::Fehlt, Meldung::Oeffnen},  {Schaden::Leer, Meldung::Ungueltig},
    {Schaden::Halb, Meldung::Ungueltig}, {Schaden::Kopf, Meldung::Ungueltig},
    {Schaden::Muell, Meldung::Keine},    {Schaden::Klein, Meldung::Keine},
};
const Bildfall OhneFehlen[] = {
    {Schaden::Leer, Meldung::Ungueltig}, {Schaden::Halb, Meldung::Ungueltig},
    {Schaden::Kopf, Meldung::Ungueltig}, {Schaden::Muell, Meldung::Keine},
    {Schaden::Klein, Meldung::Keine},
};

// --- titelbild.bmp: read when the title screen is first shown.

class Titelbild : public Bildschaden {};

TEST_P(Titelbild, ZeigtDenTitelMitOderOhneBildUndBeendetSich) {
    const Bildfall f = GetParam();
    Beschaedige(pfad + "titelbild.bmp", f.schaden);
    Starte();
    EXPECT_EQ(backend.Fehlermeldungen(), Erwartet(f.meldung, "titelbild.bmp"));
    EXPECT_EQ(backend.Klaenge(), Texte{"Start"});
    EXPECT_EQ(Vorne(), "TitelForm");
    const bool geladen = f.meldung == Meldung::Keine;
    EXPECT_EQ(programm->RahmenForm->Sichtbar(), geladen);
    const platform::Bild bild = Bildschirm();
    if (!geladen) {
        EXPECT_EQ(bild.Pixel(320, 240), platform::Systemfarbe);
    } else {
        // Unscaled at the top left; a smaller picture leaves the face colour beside it.
        const platform::Bild datei = Lade(pfad + "titelbild.bmp");
        platform::Bild erwartet(640, 480, platform::Systemfarbe);
        platform::Uebertrage(erwartet, 0, 0, datei.Breite(), datei.Hoehe(), datei, 0, 0,
                             platform::Transfer::Kopieren);
        EXPECT_BILD_EQ(bild, erwartet);
    }
    Verlasse();
}

INSTANTIATE_TEST_SUITE_P(Schaeden, Titelbild, ::testing::ValuesIn(OhneFehlen), BildfallName);

// --- steine1.bmp: read on every release of the start hot spot.

class Steinbild : public Bildschaden {};

TEST_P(Steinbild, EinZweiterStartBehaeltDenAltenStreifenOderSpieltMitDemNeuen) {
    const Bildfall f = GetParam();
    Starte();
    StarteSpiel(1);
    ASSERT_EQ(Vorne(), "SpielForm");
    const platform::Bild alt = programm->bilder.Steine;
    EndeSpiel();
    ASSERT_EQ(Vorne(), "TitelForm");

    Beschaedige(pfad + "steine1.bmp", f.schaden);
    backend.LeereProtokolle();
    KlickeAuf(assets::titel::Shape2);  // start
    EXPECT_EQ(backend.Fehlermeldungen(), Erwartet(f.meldung, "steine1.bmp"));
    if (f.meldung != Meldung::Keine) {
        EXPECT_EQ(Vorne(), "TitelForm");
        EXPECT_BILD_EQ(programm->bilder.Steine, alt);
        Verlasse();
        return;
    }
    ASSERT_EQ(Vorne(), "AuswahlForm");
    const platform::Bild streifen = Lade(pfad + "steine1.bmp");
    EXPECT_BILD_EQ(programm->bilder.Steine, streifen);
    KlickeAuf(assets::auswahl::Bilder[0]);  // layout 1
    ASSERT_EQ(Vorne(), "SpielForm");
    Stein a{}, b{};
    ASSERT_TRUE(FindeUnpassend(a, b));
    KlickeStein(a);
    EXPECT_EQ(Spiel().Gewaehlt, a.art);
    if (f.schaden == Schaden::Muell) {
        // The board shows the faces of the new strip.
        EXPECT_EQ(Bildschirm().Pixel(FaceX(a.ebene, a.spalte) + 20, FaceY(a.ebene, a.zeile) + 25),
                  streifen.Pixel((a.art - 1) * 40 + 20, 25));
    }
    EXPECT_TRUE(backend.Fehlermeldungen().empty());
    EndeSpiel();
    Verlasse();
}

INSTANTIATE_TEST_SUITE_P(Schaeden, Steinbild, ::testing::ValuesIn(AlleBildschaeden), BildfallName);

// --- hg1.bmp: read each time the game screen is shown, before the deal.

class Hintergrund : public Bildschaden {};

TEST_P(Hintergrund, OhneBildKeinSpielSonstEinSpielAufDemNeuenBild) {
    const Bildfall f = GetParam();
    Beschaedige(pfad + "hg1.bmp", f.schaden);
    Starte();
    StarteSpiel(1);
    EXPECT_EQ(Vorne(), "SpielForm");
    EXPECT_EQ(backend.Fehlermeldungen(), Erwartet(f.meldung, "hg1.bmp"));
    if (f.meldung != Meldung::Keine) {
        // Nothing dealt, nothing drawn: the blank board picture made at start-up.
        EXPECT_EQ(Spiel().Rest, 0);
        EXPECT_EQ(BesetzteZellen(Spiel()), 0);
        EXPECT_EQ(SpielForm().Label1.text, "Label1");
        EXPECT_BILD_EQ(Bildschirm(), platform::Bild(640, 480, platform::Weiss));
        Klicke(320, 240);
        EXPECT_EQ(backend.Klaenge(), Texte{"Start"});
    } else {
        EXPECT_EQ(Spiel().Rest, 144);
        EXPECT_EQ(BesetzteZellen(Spiel()), 144);
        EXPECT_EQ(SpielForm().Label1.text, "144");
        if (f.schaden == Schaden::Muell) {
            EXPECT_EQ(Bildschirm().Pixel(5, 475), Lade(pfad + "hg1.bmp").Pixel(5, 475));
        }
        Stein a{}, b{};
        ASSERT_TRUE(FindeUnpassend(a, b));
        KlickeStein(a);
        EXPECT_EQ(Spiel().Gewaehlt, a.art);
        EXPECT_EQ(backend.Klaenge(), (Texte{"Start", "Nimm"}));
    }
    EndeSpiel();
    Verlasse();
}

INSTANTIATE_TEST_SUITE_P(Schaeden, Hintergrund, ::testing::ValuesIn(AlleBildschaeden),
                         BildfallName);

// --- anim1.bmp to anim3.bmp: one of them read at random for each matched pair; all three
// carry the same damage.

class Animationsbild : public Bildschaden {};

TEST_P(Animationsbild, DasPaarGehtAuchOhneAnimationUndDasSpielEndetNormal) {
    const Bildfall f = GetParam();
    for (int n = 1; n <= 3; ++n)
        Beschaedige(pfad + "anim" + std::to_string(n) + ".bmp", f.schaden);
    Starte();
    StarteSpiel(1);
    Stein a{}, b{};
    ASSERT_TRUE(FindePaar(a, b));
    KlickeStein(a);
    const int faceX = FaceX(a.ebene, a.spalte) + 20, faceY = FaceY(a.ebene, a.zeile) + 25;
    const platform::Farbe vorher = Bildschirm().Pixel(faceX, faceY);
    KlickeStein(b);
    EXPECT_EQ(Spiel().Punkte, 100);
    EXPECT_EQ(Spiel().Rest, 142);
    EXPECT_EQ(Spiel().Zelle(a.ebene, a.zeile, a.spalte), 0);
    EXPECT_EQ(Spiel().Zelle(b.ebene, b.zeile, b.spalte), 0);
    EXPECT_EQ(Spiel().Gewaehlt, 0);

    if (f.meldung != Meldung::Keine) {
        ASSERT_EQ(backend.Fehlermeldungen().size(), 1u);
        const std::string text = backend.Fehlermeldungen()[0];
        Texte moeglich;
        for (int n = 1; n <= 3; ++n)
            moeglich.push_back(Erwartet(f.meldung, "anim" + std::to_string(n) + ".bmp")[0]);
        EXPECT_NE(std::find(moeglich.begin(), moeglich.end(), text), moeglich.end()) << text;
        EXPECT_FALSE(SpielForm().Timer1.Aktiv());
        // No redraw after the failed load: the removed tile still shows.
        EXPECT_EQ(Bildschirm().Pixel(faceX, faceY), vorher);
    } else {
        EXPECT_TRUE(backend.Fehlermeldungen().empty());
        ASSERT_TRUE(SpielForm().Timer1.Aktiv());
        Vergehe(60);
        if (f.schaden == Schaden::Muell) {
            const platform::Bild streifen = Lade(pfad + "anim1.bmp");
            EXPECT_EQ(Bildschirm().Pixel(Spiel().AnimX1 + 25, Spiel().AnimY1 + 30),
                      streifen.Pixel(25, 30));
        }
        Vergehe(21 * 60);
        EXPECT_FALSE(SpielForm().Timer1.Aktiv());
        EXPECT_EQ(Spiel().AnimBild, 20);
        EXPECT_NE(Bildschirm().Pixel(faceX, faceY), vorher);
    }
    EndeSpiel();
    ASSERT_EQ(Vorne(), "HSEingabeForm");
    Ok();
    ASSERT_EQ(Vorne(), "HSForm");
    EXPECT_EQ(programm->hs.Eintraege[1].punkte, 100);
    SchliesseListe();
    Verlasse();
}

INSTANTIATE_TEST_SUITE_P(Schaeden, Animationsbild, ::testing::ValuesIn(OhneFehlen), BildfallName);

// --- hs.bmp: read each time the high-score screen is shown.

class Bestenlistenbild : public Bildschaden {};

TEST_P(Bestenlistenbild, DerSchliessfeldWegBleibtOffen) {
    const Bildfall f = GetParam();
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", ListeMit("ANNA\r\n900\r\n01.01.01\r\n"));
    Beschaedige(pfad + "hs.bmp", f.schaden);
    Starte();
    backend.LeereProtokolle();
    ZeigeListe();
    EXPECT_EQ(Vorne(), "HSForm");
    EXPECT_EQ(backend.Fehlermeldungen(), Erwartet(f.meldung, "hs.bmp"));
    const platform::Bild& bild = programm->HSForm->Image1.bild;
    if (f.meldung != Meldung::Keine) {
        EXPECT_TRUE(backend.Klaenge().empty());  // the rest of the show handler is skipped
        EXPECT_EQ(bild.Breite(), 0);
    } else {
        EXPECT_EQ(backend.Klaenge(), Texte{"Hiscore"});
        const platform::Bild bar = Lade(pfad + "hs.bmp");
        EXPECT_EQ(bild.Breite(), bar.Breite());
        EXPECT_NE(bild, bar);  // the table is drawn into it
    }
    SchliesseListe();
    EXPECT_EQ(Vorne(), "TitelForm");
    Verlasse();
}

INSTANTIATE_TEST_SUITE_P(Schaeden, Bestenlistenbild, ::testing::ValuesIn(OhneFehlen), BildfallName);

// --- hseingabe.bmp: read each time the name entry screen is shown.

class Eingabebild : public Bildschaden {};

TEST_P(Eingabebild, DieTastenUndOkArbeitenAnIhrenStellen) {
    const Bildfall f = GetParam();
    Beschaedige(pfad + "hseingabe.bmp", f.schaden);
    Starte();
    backend.LeereProtokolle();
    backend.TasteHoch('T');
    EXPECT_EQ(Vorne(), "HSEingabeForm");
    EXPECT_EQ(backend.Fehlermeldungen(), Erwartet(f.meldung, "hseingabe.bmp"));
    // A failed show handler leaves the label uncleared.
    const std::string vorher = f.meldung == Meldung::Keine ? "" : "Label1";
    EXPECT_EQ(programm->HSEingabeForm->Label1.text, vorher);
    Klicke(assets::hseingabe::Tasten[0].links, assets::hseingabe::Tasten[0].oben);  // Q
    EXPECT_EQ(programm->HSEingabeForm->Label1.text, vorher + "Q");
    EXPECT_EQ(backend.Klaenge(), Texte{"Klick"});
    Ok();
    EXPECT_EQ(programm->hs.SpielerName, vorher + "Q");
    Verlasse();
}

INSTANTIATE_TEST_SUITE_P(Schaeden, Eingabebild, ::testing::ValuesIn(OhneFehlen), BildfallName);

// --- sand.bmp: read by the help screen and the tile-set chooser at start-up.

class Sandbild : public Bildschaden {};

TEST_P(Sandbild, ZweiMeldungenBeimStartUndDieHilfeZeigtDieGalerie) {
    const Bildfall f = GetParam();
    Beschaedige(pfad + "sand.bmp", f.schaden);
    Starte();
    EXPECT_EQ(backend.Fehlermeldungen(), Erwartet(f.meldung, "sand.bmp", 2));
    EXPECT_EQ(Vorne(), "TitelForm");
    backend.LeereProtokolle();
    StarteSpiel(1);
    KlickeAuf(assets::spiel::Shape2);  // help
    ASSERT_EQ(Vorne(), "HilfeForm");
    const platform::Bild bild = Bildschirm();
    const platform::Bild& hilfe = programm->HilfeForm->Image1.bild;
    if (f.meldung != Meldung::Keine) {
        // The gallery on a blank picture of the screen's size.
        EXPECT_EQ(hilfe.Breite(), 640);
        EXPECT_EQ(hilfe.Hoehe(), 480);
        EXPECT_EQ(bild.Pixel(5, 470), platform::Weiss);
        EXPECT_NE(bild.Pixel(140 + 20, 40 + 25), platform::Weiss);
    } else if (f.schaden == Schaden::Muell) {
        EXPECT_EQ(bild.Pixel(5, 470), Lade(pfad + "sand.bmp").Pixel(5, 470));
    }
    // The tile-set chooser draws its gallery on the same kind of picture.
    backend.FuehreAus([&] { programm->app.Fuehre([&] { programm->SteinForm->FormShow(); }); });
    KlickeAuf(assets::hilfe::Image2);  // OK
    EXPECT_EQ(Vorne(), "SpielForm");
    EXPECT_TRUE(backend.Fehlermeldungen().empty());
    EndeSpiel();
    Verlasse();
}

INSTANTIATE_TEST_SUITE_P(Schaeden, Sandbild, ::testing::ValuesIn(AlleBildschaeden), BildfallName);

}  // namespace
