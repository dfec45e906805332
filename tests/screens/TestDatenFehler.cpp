// Damaged data files beside the program (missing, empty, cut, garbled, too small) and failing
// writes of the high-score list, each through the whole program: the error box's text, the
// screen in front afterwards, what stayed, and that the program goes on to a clean quit.
// Missing title, animation and high-score pictures, a missing list and a level line with a
// letter in it are covered with their screens' own tests.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "assets/Formulare.h"
#include "platform/bild/Bild.h"
#include "platform/sdl/Klang.h"
#include "platform/system/Dateien.h"
#include "tests/Hilfen.h"
#include "tests/screens/Sitzung.h"

namespace fs = std::filesystem;
using Texte = std::vector<std::string>;

namespace {

enum class Schaden {
    Fehlt,  // no such file
    Leer,   // 0 bytes
    Halb,   // the first half of the file's bytes
    Kopf,   // a picture whose header announces a bit depth that does not exist
    Muell,  // the header kept, random bytes after it; for text, a character made invalid
    Klein,  // a valid picture of the upper left quarter of the original
};

const char* Name(Schaden s) {
    switch (s) {
        case Schaden::Fehlt:
            return "Fehlt";
        case Schaden::Leer:
            return "Leer";
        case Schaden::Halb:
            return "Halb";
        case Schaden::Kopf:
            return "Kopf";
        case Schaden::Muell:
            return "Muell";
        case Schaden::Klein:
            return "Klein";
    }
    return "?";
}

// The error box a damaged picture gives.
enum class Meldung { Keine, Oeffnen, Ungueltig };

struct Bildfall {
    Schaden schaden;
    Meldung meldung;
};

std::string BildfallName(const ::testing::TestParamInfo<Bildfall>& i) {
    return Name(i.param.schaden);
}

// Readable parameters in failure messages.
void PrintTo(Schaden s, std::ostream* o) {
    *o << Name(s);
}
void PrintTo(const Bildfall& f, std::ostream* o) {
    *o << Name(f.schaden);
}

const std::string Ungueltig = "Bitmap ist ung\xC3\xBCltig";
std::string NichtZuOeffnen(const std::string& datei) {
    return "Datei " + datei +
           " kann nicht ge\xC3\xB6"
           "ffnet werden";
}
std::string KeinInteger(const std::string& text) {
    return "'" + text + "' ist kein g\xC3\xBCltiger Integerwert";
}

std::uint32_t Lies32(const std::string& s, std::size_t at) {
    return std::uint32_t(std::uint8_t(s[at])) | std::uint32_t(std::uint8_t(s[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(s[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(s[at + 3])) << 24;
}

// Random bytes after the first kopf bytes; the same bytes for every file of equal length.
std::string Verrausche(std::string inhalt, std::size_t kopf) {
    std::mt19937 zufall(4711);
    for (std::size_t i = kopf; i < inhalt.size(); ++i)
        inhalt[i] = char(zufall() & 0xFF);
    return inhalt;
}

platform::Bild Lade(const std::string& datei) {
    platform::Bild b;
    platform::LadeBMP(b, datei);
    return b;
}

// Damages a BMP or WAV file (for text files the tests write their damage themselves).
void Beschaedige(const std::string& datei, Schaden s) {
    const bool bmp = datei.ends_with(".bmp");
    switch (s) {
        case Schaden::Fehlt:
            ASSERT_TRUE(fs::remove(datei)) << datei;
            return;
        case Schaden::Leer:
            testhilfe::SchreibeDatei(datei, "");
            return;
        case Schaden::Halb: {
            const std::string inhalt = testhilfe::LiesDatei(datei);
            testhilfe::SchreibeDatei(datei, inhalt.substr(0, inhalt.size() / 2));
            return;
        }
        case Schaden::Kopf: {
            std::string inhalt = testhilfe::LiesDatei(datei);
            ASSERT_TRUE(bmp);
            inhalt[28] = 7;  // bits per pixel
            inhalt[29] = 0;
            testhilfe::SchreibeDatei(datei, inhalt);
            return;
        }
        case Schaden::Muell: {
            const std::string inhalt = testhilfe::LiesDatei(datei);
            // Pixel data starts where the BMP header says; a RIFF wave header is 44 bytes.
            const std::size_t kopf = bmp ? Lies32(inhalt, 10) : 44;
            testhilfe::SchreibeDatei(datei, Verrausche(inhalt, kopf));
            return;
        }
        case Schaden::Klein: {
            ASSERT_TRUE(bmp);
            const platform::Bild ganz = Lade(datei);
            platform::Bild viertel(ganz.Breite() / 2, ganz.Hoehe() / 2);
            platform::Uebertrage(viertel, 0, 0, viertel.Breite(), viertel.Hoehe(), ganz, 0, 0,
                                 platform::Transfer::Kopieren);
            platform::SpeichereBMP(viertel, datei);
            return;
        }
    }
}

int BesetzteZellen(const game::SpielUnit& s) {
    int n = 0;
    for (const auto& ebene : s.Feld)
        n += int(std::count_if(ebene.begin(), ebene.end(), [](int v) { return v != 0; }));
    return n;
}

// The first entry given, then nine of the placeholders (18 bytes each).
std::string ListeMit(const std::string& erste) {
    return erste + testhilfe::LeereBestenliste().substr(18);
}

class DatenFehler : public Sitzung {
protected:
    void TearDown() override {
        platform::SetzeSchreibFehler(nullptr);
        backend.Beende();
        fs::remove_all(pfad);
    }

    // The quit hot spot ends the program: the last step of every road here.
    void Verlasse() {
        ASSERT_EQ(Vorne(), "TitelForm");
        KlickeAuf(assets::titel::Shape1);
        EXPECT_TRUE(backend.Beendet());
    }
    void EndeSpiel() { KlickeAuf(assets::spiel::Shape1); }
    void Ok() { KlickeAuf(assets::hseingabe::Shape1); }
    void SchliesseListe() { KlickeAuf(assets::hs::Shape1); }
    void ZeigeListe() { KlickeAuf(assets::titel::Shape3); }
    void Schreibe(const std::string& name) {
        for (char c : name) {
            const auto& tasten = assets::hseingabe::Tasten;
            auto t = std::find_if(std::begin(tasten), std::end(tasten),
                                  [c](const auto& t) { return t.zeichen == c; });
            ASSERT_NE(t, std::end(tasten)) << c;
            Klicke(t->links + 5, t->oben + 5);
        }
    }
    Texte Erwartet(Meldung m, const std::string& datei, int mal = 1) {
        if (m == Meldung::Keine)
            return {};
        return Texte(mal, m == Meldung::Oeffnen ? NichtZuOeffnen(pfad + datei) : Ungueltig);
    }
};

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
    EXPECT_EQ(programm->hs.HSPunkte[1], 100);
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

// --- HISCORE.LST: read at start-up and by the high-score screen, written on quitting.

const std::string Zehn =
    "ANNA KATHARINA VON DER WESTERBURG\r\n9000\r\n00.02.03\r\n"
    "BERND\r\n8100\r\n01.02.03\r\nCLARA\r\n7200\r\n02.02.03\r\nDIETER\r\n6300\r\n03.02.03\r\n"
    "EMMA\r\n5400\r\n04.02.03\r\nFRITZ\r\n4500\r\n05.02.03\r\nGRETA\r\n3600\r\n06.02.03\r\n"
    "HANS\r\n2700\r\n07.02.03\r\nINGE\r\n1800\r\n08.02.03\r\nJENS\r\n900\r\n09.02.03\r\n";

struct Listenfall {
    Schaden schaden;
    std::string inhalt;
    Texte fehler;                    // the error box at start-up, again on the list screen
    std::vector<std::string> namen;  // ranks 1..10 after start-up
    int gelesen;                     // ranks with their score read
    std::string gespeichert;         // the file after quitting
};

void PrintTo(const Listenfall& f, std::ostream* o) {
    *o << Name(f.schaden);
}

class Listendatei : public DatenFehler, public ::testing::WithParamInterface<Listenfall> {};

TEST_P(Listendatei, DerStartLiestBisZumFehlerUndDasBeendenSchreibtDieTabelle) {
    const Listenfall& f = GetParam();
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", f.inhalt);
    Starte();
    EXPECT_EQ(backend.Fehlermeldungen(), f.fehler);
    EXPECT_EQ(programm->titel.SteinsatzNr, f.fehler.empty() ? 1 : 0);
    for (int r = 1; r <= 10; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(programm->hs.HSNamen[r], f.namen[r - 1]);
        EXPECT_EQ(programm->hs.HSPunkte[r], r <= f.gelesen ? 9900 - 900 * r : 0);
    }
    // The high-score screen reads the file again.
    backend.LeereProtokolle();
    ZeigeListe();
    EXPECT_EQ(Vorne(), "HSForm");
    EXPECT_EQ(backend.Fehlermeldungen(), f.fehler);
    SchliesseListe();
    Verlasse();
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), f.gespeichert);
}

std::string ErsteRaenge(int n) {
    std::size_t pos = 0;
    for (int zeile = 0; zeile < 3 * n; ++zeile)
        pos = Zehn.find("\r\n", pos) + 2;
    return Zehn.substr(0, pos);
}

std::string LeereRaenge(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "\r\n0\r\n\r\n";
    return s;
}

const Listenfall Listenfaelle[] = {
    {Schaden::Leer, "", {}, Texte(10, ""), 0, LeereRaenge(10)},
    // Cut after the fifth entry's name line: the name is kept, its score is an empty text.
    {Schaden::Halb,
     Zehn.substr(0, Zehn.size() / 2),
     {KeinInteger("")},
     {"ANNA KATHARINA VON DER WESTERBURG", "BERND", "CLARA", "DIETER", "EMMA", "", "", "", "", ""},
     4,
     ErsteRaenge(4) + "EMMA\r\n0\r\n\r\n" + LeereRaenge(5)},
    {Schaden::Muell,
     ErsteRaenge(2) + "CLARA\r\nviel\r\n02.02.03\r\n",
     {KeinInteger("viel")},
     {"ANNA KATHARINA VON DER WESTERBURG", "BERND", "CLARA", "", "", "", "", "", "", ""},
     2,
     ErsteRaenge(2) + "CLARA\r\n0\r\n\r\n" + LeereRaenge(7)},
};

INSTANTIATE_TEST_SUITE_P(Schaeden, Listendatei, ::testing::ValuesIn(Listenfaelle),
                         [](const auto& i) { return std::string(Name(i.param.schaden)); });

// --- The wave files: every cue of the game with all six files damaged alike.

class Klangdateien : public DatenFehler, public ::testing::WithParamInterface<Schaden> {};

TEST_P(Klangdateien, JederHinweisOhneFehlermeldung) {
    for (const char* name : {"Start", "Nimm", "Stein", "Nein", "Hiscore", "Klick"})
        Beschaedige(pfad + name + ".WAV", GetParam());
    Starte();
    backend.TasteHoch('T');
    Klicke(assets::hseingabe::Tasten[0].links, assets::hseingabe::Tasten[0].oben);  // Q
    Ok();
    ZeigeListe();
    SchliesseListe();
    StarteSpiel(1);
    auto oben = ObersteSteine();
    auto it = std::find_if(oben.begin(), oben.end(), [&](const Stein& s) { return !Frei(s); });
    ASSERT_NE(it, oben.end());
    KlickeStein(*it);
    NimmPaar();
    EXPECT_EQ(backend.Klaenge(), (Texte{"Start", "Klick", "Hiscore", "Nein", "Nimm", "Stein"}));
    EXPECT_TRUE(backend.Fehlermeldungen().empty());
    EndeSpiel();
    Ok();
    SchliesseListe();
    Verlasse();
}

INSTANTIATE_TEST_SUITE_P(Schaeden, Klangdateien,
                         ::testing::Values(Schaden::Fehlt, Schaden::Leer, Schaden::Halb,
                                           Schaden::Muell),
                         [](const auto& i) { return std::string(Name(i.param)); });

// The sound device itself with damaged files: it falls back to its beep, never throws, and
// reads nothing beyond a file's end.
TEST(KlangGeraet, BeschaedigteWellenDateienSpielenOhneFehler) {
    // A device that accepts sound everywhere, so that the files are really read.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string pfad = testhilfe::KopiereDaten();
    platform::Klang klang;
    klang.Freigeben();
    int n = 0;
    for (Schaden s : {Schaden::Fehlt, Schaden::Leer, Schaden::Halb, Schaden::Muell}) {
        SCOPED_TRACE(Name(s));
        const std::string datei = pfad + "Kopie" + std::to_string(n++) + ".WAV";
        fs::copy_file(pfad + "Stein.WAV", datei);
        Beschaedige(datei, s);
        EXPECT_NO_THROW(klang.Spiele(datei));
        EXPECT_NO_THROW(klang.Spiele(datei));  // a second time from what was kept, if anything
    }
    // The worker reads the files; wait until it has started the last cue (a beep or what was
    // readable) so that the reading happens while the files are there.
    for (int i = 0; i < 200 && klang.Beobachte().gestartet < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(klang.Beobachte().stumm);
    EXPECT_GE(klang.Beobachte().gestartet, 1);
    fs::remove_all(pfad);
}

// --- Writing HISCORE.LST fails at one of its steps.

std::string SchrittName(platform::Schreibschritt s) {
    switch (s) {
        case platform::Schreibschritt::Oeffnen:
            return "Oeffnen";
        case platform::Schreibschritt::Schreiben:
            return "Schreiben";
        case platform::Schreibschritt::Flush:
            return "Flush";
        case platform::Schreibschritt::Umbenennen:
            return "Umbenennen";
    }
    return "?";
}

}  // namespace

namespace platform {
void PrintTo(Schreibschritt s, std::ostream* o) {
    *o << SchrittName(s);
}
}  // namespace platform

namespace {

class Schreibfehler : public DatenFehler,
                      public ::testing::WithParamInterface<platform::Schreibschritt> {
protected:
    void SetzeFehler() {
        const platform::Schreibschritt schritt = GetParam();
        platform::SetzeSchreibFehler(
            [schritt](platform::Schreibschritt s) { return s == schritt; });
    }
    // Only the list itself: no temporary file left behind.
    void PruefeVerzeichnis() {
        for (const auto& e : fs::directory_iterator(pfad))
            EXPECT_EQ(e.path().filename().string().find("HISCORE.LST."), std::string::npos)
                << e.path();
    }
    const std::string liste = ListeMit("ANNA\r\n900\r\n01.01.01\r\n");
    const std::string eaFehler = "E/A-Fehler " + std::to_string(EIO);
};

TEST_P(Schreibfehler, BeimNeuenEintragBleibtDieAlteDateiUndDerEintragWirdBeimBeendenGesichert) {
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", liste);
    Starte();
    StarteSpiel(1);
    NimmPaar();
    ASSERT_EQ(Spiel().Punkte, 100);
    EndeSpiel();
    ASSERT_EQ(Vorne(), "HSEingabeForm");
    Schreibe("TEST");
    backend.LeereProtokolle();
    SetzeFehler();
    Ok();
    platform::SetzeSchreibFehler(nullptr);

    EXPECT_EQ(backend.Fehlermeldungen(), Texte{eaFehler});
    EXPECT_EQ(Vorne(), "HSForm");
    EXPECT_FALSE(SpielForm().Sichtbar());
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), liste);
    PruefeVerzeichnis();
    EXPECT_EQ(programm->hs.HSNamen[2], "TEST");

    SchliesseListe();
    Verlasse();
    const std::string danach = testhilfe::LiesDatei(pfad + "HISCORE.LST");
    EXPECT_EQ(danach.rfind("ANNA\r\n900\r\n01.01.01\r\nTEST\r\n100\r\n", 0), 0u) << danach;
}

TEST_P(Schreibfehler, BeimBeendenBleibtDieAlteDateiUndDasProgrammLaeuft) {
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", liste);
    Starte();
    backend.LeereProtokolle();
    SetzeFehler();
    KlickeAuf(assets::titel::Shape1);  // quit
    platform::SetzeSchreibFehler(nullptr);

    EXPECT_FALSE(backend.Beendet());
    EXPECT_EQ(backend.Fehlermeldungen(), Texte{eaFehler});
    EXPECT_EQ(Vorne(), "TitelForm");
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), liste);
    PruefeVerzeichnis();

    // Still usable; and the next quit writes the table, over whatever the file holds now.
    ZeigeListe();
    EXPECT_EQ(Vorne(), "HSForm");
    SchliesseListe();
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", "x");
    Verlasse();
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), liste);
}

INSTANTIATE_TEST_SUITE_P(Schritte, Schreibfehler,
                         ::testing::Values(platform::Schreibschritt::Oeffnen,
                                           platform::Schreibschritt::Schreiben,
                                           platform::Schreibschritt::Flush,
                                           platform::Schreibschritt::Umbenennen),
                         [](const auto& i) { return SchrittName(i.param); });

}  // namespace
