// The help screen's gallery and OK key, and the tile-set chooser's search and stepping, on the
// program's real screens without a running message loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "assets/Formulare.h"
#include "platform/bild/Bild.h"
#include "platform/headless/Headless.h"
#include "screens/HilfeForm.h"
#include "screens/Hilfen.h"
#include "screens/Programm.h"
#include "screens/SteinForm.h"
#include "tests/Hilfen.h"

namespace fs = std::filesystem;
using platform::Bild;
using platform::Farbe;

namespace {

// A strip whose face of kind k is one flat colour of its own.
Farbe FarbeVon(int art) {
    // Kinds 1 to 50 keep each channel within a byte: red runs from 5 to 250, green from 199 down
    // to 150. Two kinds never share a colour, so one pixel tells which face was drawn.
    return Farbe{std::uint8_t(art * 5), std::uint8_t(200 - art), 77};
}
// Kind k starts at column (k - 1) * 40: kind 1 covers 0 to 39 and kind 50 covers 1960 to 1999,
// which fills the 2000 columns.
Bild Kunststreifen() {
    Bild b(2000, 50);
    for (int k = 1; k <= 50; ++k)
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 40; ++x)
                if ((k - 1) * 40 + x < 2000)
                    b.SetzePixel((k - 1) * 40 + x, y, FarbeVon(k));
    return b;
}

// Fixture that builds the whole program on a headless backend but does not start its message loop.
// Tests call the forms' handlers directly, or through app.Fuehre where an error should end up as a
// message.
class Bildschirme : public ::testing::Test {
protected:
    // Each test gets its own copy of the data files, so nothing it changes there reaches another
    // test.
    void SetUp() override {
        pfad = testhilfe::KopiereDaten();
        programm = std::make_unique<screens::Programm>(backend, pfad);
    }
    // Must stand before programm: members are destroyed in reverse order, and the program is built
    // on this backend.
    platform::Headless backend;
    std::string pfad;
    std::unique_ptr<screens::Programm> programm;
};

}  // namespace

TEST_F(Bildschirme, DieGalerieZeigtJedeArtAnIhremPlatz) {
    programm->bilder.Steine = Kunststreifen();
    // A copy taken before FormShow draws the gallery, needed later to tell untouched sand from
    // drawn tiles.
    Bild sand = programm->HilfeForm->Image1.bild;
    ASSERT_EQ(sand.Breite(), 640);
    programm->HilfeForm->FormShow();
    const Bild& g = programm->HilfeForm->Image1.bild;

    struct Platz {
        int art, x, y;
    };
    std::vector<Platz> plaetze;
    // The first three rows hold nine kinds each, 1 to 9, 10 to 18 and 19 to 27. Column k starts at
    // x = 100 + 40 * k, so kinds 1, 10 and 19 all stand at x 140.
    for (int k = 1; k <= 9; ++k) {
        plaetze.push_back({k, 100 + 40 * k, 40});
        plaetze.push_back({k + 9, 100 + 40 * k, 100});
        plaetze.push_back({k + 18, 100 + 40 * k, 160});
    }
    // Row 4 starts again at x 140 with kind 28 and ends with kind 34 at x 380.
    for (int k = 28; k <= 34; ++k)
        plaetze.push_back({k, 100 + 40 * (k - 27), 220});
    // Kind 39 stands at x 260 and its face ends at 299, while kind 40 in the next loop starts at
    // 340. That leaves the gap checked below; kind 35 is left out of both loops.
    for (int k = 36; k <= 39; ++k)
        plaetze.push_back({k, 100 + 40 * (k - 35), assets::hilfe::EinzelReiheY});
    for (int k = 40; k <= 43; ++k)
        plaetze.push_back({k, 300 + 40 * (k - 39), assets::hilfe::EinzelReiheY});
    // Three points near the top left, the right edge and the bottom show that the face lies at its
    // place and is not covered by a tile drawn later.
    for (const Platz& p : plaetze) {
        SCOPED_TRACE(p.art);
        // Columns x and x + 1 lie under the masked edge of the left neighbour's body.
        EXPECT_EQ(g.Pixel(p.x + 2, p.y), FarbeVon(p.art));
        // The face reaches its right edge: it covers the right neighbour's left wall.
        EXPECT_EQ(g.Pixel(p.x + 39, p.y + 25), FarbeVon(p.art));
        EXPECT_EQ(g.Pixel(p.x + 20, p.y + 49), FarbeVon(p.art));
    }
    // Kind 35 appears nowhere.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_NE(g.Pixel(x, y), FarbeVon(35)) << x << "," << y;
    // Rows 1 and 2 stand apart by the sand at y 95..99; row 5 has its gap at x 300..334.
    // The bodies' masks still take the blue bit of value 8 around them.
    auto sandBleibt = [&](int x, int y) {
        // Red and green must match exactly, while blue is compared with bit 8 set on both sides:
        // 69 and 77 count as equal, 69 and 70 do not.
        Farbe a = g.Pixel(x, y), b = sand.Pixel(x, y);
        return a.r == b.r && a.g == b.g && (a.b | 8) == (b.b | 8);
    };
    for (int x = 140; x < 500; x += 7)
        for (int y = 95; y <= 99; ++y)
            EXPECT_TRUE(sandBleibt(x, y)) << x << "," << y;
    for (int x = 300; x <= 334; ++x)
        EXPECT_TRUE(sandBleibt(x, assets::hilfe::EinzelReiheY + 20)) << x;
    // The leftmost tile of a row shows its left wall.
    EXPECT_NE(g.Pixel(137, 60), sand.Pixel(137, 60));

    // Drawing again gives the same picture.
    Bild erstes = g;
    // g refers to the form's own picture and changes with this call, which is why the first result
    // was copied. Tiles drawn over the old gallery instead of fresh sand could show here as a
    // difference.
    programm->HilfeForm->FormShow();
    EXPECT_BILD_EQ(programm->HilfeForm->Image1.bild, erstes);
}

TEST_F(Bildschirme, DieOkTasteIstAnIhrenEckenDurchsichtig) {
    // Zeige only puts the form in front; Zusammensetzen then builds the frame that would be on the
    // screen, with no loop running.
    programm->app.Zeige(*programm->HilfeForm);
    Bild rahmen = programm->app.Zusammensetzen();
    const Bild& sand = programm->HilfeForm->Image1.bild;
    // The key's top-left corner is (268, 412). This is its lower left corner, the next line its
    // upper right; sand must show through at both, while the middle of the key must cover it.
    EXPECT_EQ(rahmen.Pixel(268, 412 + 66), sand.Pixel(268, 412 + 66));
    EXPECT_EQ(rahmen.Pixel(268 + 79, 412), sand.Pixel(268 + 79, 412));
    EXPECT_NE(rahmen.Pixel(268 + 40, 412 + 33), sand.Pixel(268 + 40, 412 + 33));
}

// The heading is sized to its text when the screen is shown, as it would be at start-up, and
// its letters are drawn over the sand within that size.
TEST_F(Bildschirme, DieUeberschriftHatDieGroesseIhresTextes) {
    // A reference, so the size read further down is the one set by Zeige and not the one from
    // before.
    platform::Textelement& label = programm->HilfeForm->Label1;
    programm->app.Zeige(*programm->HilfeForm);
    const platform::Schrift schrift = screens::HinweisSchrift();
    EXPECT_EQ(label.breite, platform::TextBreite(schrift, assets::hilfe::Label1Text));
    EXPECT_EQ(label.hoehe, platform::TextHoehe(schrift));
    const Bild rahmen = programm->app.Zusammensetzen();
    const Bild& sand = programm->HilfeForm->Image1.bild;
    // Counts the pixels that differ from the sand within the label's box; a comparison adds 0 or
    // 1. More than 100 are asked for, so a few stray pixels would not pass as letters.
    int geaendert = 0;
    for (int y = label.oben; y < label.oben + label.hoehe; ++y)
        for (int x = label.links; x < label.links + label.breite; ++x)
            geaendert += rahmen.Pixel(x, y) != sand.Pixel(x, y);
    EXPECT_GT(geaendert, 100);
    EXPECT_TRUE(backend.Fehlermeldungen().empty());
}

// The program is built while the working directory is an empty one, so a picture looked up by its
// bare name would not be found.
TEST_F(Bildschirme, SandKommtAusDemProgrammverzeichnisNichtAusDemArbeitsverzeichnis) {
    std::string anderes = testhilfe::NeuesVerzeichnis();
    fs::path vorher = fs::current_path();
    fs::current_path(anderes);
    platform::Headless b;
    screens::Programm p(b, pfad);
    // Put back before the checks, since the working directory belongs to the whole process and
    // later tests would inherit it.
    fs::current_path(vorher);
    EXPECT_TRUE(b.Fehlermeldungen().empty());
    EXPECT_EQ(p.HilfeForm->Image1.bild.Breite(), 640);
    EXPECT_EQ(p.SteinForm->Image1.bild.Breite(), 640);
}

namespace {
// One case of the search: the files and directories to create, and the number of sets it must
// find.
struct SteinFall {
    const char* name;
    std::vector<std::string> dateien;
    std::vector<std::string> verzeichnisse;
    int zahl;
};
}  // namespace

TEST_F(Bildschirme, SteinsatzSucheFindetJedenEintragOhneRuecksichtAufGrossschreibung) {
    std::vector<std::string> viele;
    // The names run from steine100.bmp to steine204.bmp, 105 in all and five more than the search
    // keeps.
    for (int i = 0; i < 105; ++i)
        viele.push_back("steine" + std::to_string(100 + i) + ".bmp");
    // Upper and lower case both count, other extensions and other names do not. A directory whose
    // name fits is counted as well, since the search goes by name alone.
    const SteinFall faelle[] = {
        {"drei", {"steine1.bmp", "steine2.bmp", "steine3.bmp", "sand.bmp"}, {}, 3},
        {"einer", {"steine1.bmp"}, {}, 1},
        {"gross", {"STEINE3.BMP", "Steine7.Bmp", "steine.txt"}, {}, 2},
        {"verzeichnis", {"steine1.bmp"}, {"steine9.bmp"}, 2},
        {"keiner", {"hg1.bmp"}, {}, 0},
        {"mehr als hundert", viele, {}, 100},
    };
    for (const SteinFall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string d = testhilfe::NeuesVerzeichnis();
        for (const auto& n : f.dateien)
            testhilfe::SchreibeDatei(d + n, "x");
        for (const auto& n : f.verzeichnisse)
            fs::create_directory(d + n);
        // The search looks in titel.Pfad, so it is pointed at the directory made for this case.
        programm->titel.Pfad = d;
        programm->SteinForm->SucheSteinsaetze();
        const screens::SteinUnit& u = programm->stein;
        EXPECT_EQ(u.SteinsatzZahl, f.zahl);
        // Collected in a set because the order of the finds is not fixed; a name listed twice
        // would make the set smaller than the count. The list itself counts from 1.
        std::set<std::string> gefunden;
        for (int i = 1; i <= u.SteinsatzZahl; ++i)
            gefunden.insert(u.Steinsaetze[i]);
        EXPECT_EQ(int(gefunden.size()), f.zahl);
        for (const auto& n : gefunden) {
            std::string klein = n;
            // The cast keeps the argument from being negative, for which tolower is not defined.
            for (char& c : klein)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_EQ(klein.rfind("steine", 0), 0u) << n;
            EXPECT_EQ(klein.substr(klein.size() - 4), ".bmp") << n;
        }
    }
}

TEST_F(Bildschirme, PfeileWandernImKreisUndLadenDenSatz) {
    // Three loadable sets: copies of the two built ones.
    std::string d = testhilfe::NeuesVerzeichnis();
    fs::copy_file(pfad + "steine1.bmp", d + "steine1.bmp");
    fs::copy_file(pfad + "steine2.bmp", d + "steine2.bmp");
    // The third set repeats the first, so the picture cannot tell 1 from 3; the check of the
    // number does.
    fs::copy_file(pfad + "steine1.bmp", d + "steine3.bmp");
    programm->titel.Pfad = d;
    auto& form = *programm->SteinForm;
    form.SucheSteinsaetze();
    ASSERT_EQ(programm->stein.SteinsatzZahl, 3);
    // A reference to the program's own number: setting nr below puts the chooser at the start of a
    // step.
    auto& nr = programm->titel.SteinsatzNr;

    struct Schritt {
        int von;
        bool vor;
        int nach;
    };
    // The first two steps wrap around, forward from 3 to 1 and back from 1 to 3; the other two
    // move to a neighbour. Image3 steps forward and Image2 back.
    for (Schritt s :
         {Schritt{3, true, 1}, Schritt{1, false, 3}, Schritt{2, true, 3}, Schritt{2, false, 1}}) {
        SCOPED_TRACE(std::to_string(s.von) + (s.vor ? " vor" : " zurueck"));
        nr = s.von;
        programm->app.Fuehre([&] { s.vor ? form.Image3Click() : form.Image2Click(); });
        EXPECT_EQ(nr, s.nach);
        Bild erwartet;
        // The file name comes from the program's own list, so the check holds in whatever order
        // the search found the sets.
        platform::LadeBMP(erwartet, d + programm->stein.Steinsaetze[s.nach]);
        EXPECT_BILD_EQ(programm->bilder.Steine, erwartet);
    }
    EXPECT_TRUE(backend.Fehlermeldungen().empty());
}

TEST_F(Bildschirme, EinSatzDerNichtLaedtBehaeltDenVorigenStreifen) {
    std::string d = testhilfe::NeuesVerzeichnis();
    // A directory named like a tile set is found by the search but cannot be read as a picture,
    // which gives a set that fails to load.
    fs::create_directory(d + "steine1.bmp");
    programm->titel.Pfad = d;
    auto& form = *programm->SteinForm;
    form.SucheSteinsaetze();
    ASSERT_EQ(programm->stein.SteinsatzZahl, 1);
    Bild vorher = Kunststreifen();
    programm->bilder.Steine = vorher;
    programm->titel.SteinsatzNr = 1;
    Bild galerie = form.Image1.bild;
    // With a single set the step forward leads from 1 back to 1, so the handler tries to load the
    // set that cannot be opened.
    programm->app.Fuehre([&] { form.Image3Click(); });
    ASSERT_EQ(backend.Fehlermeldungen().size(), 1u);
    // The message is UTF-8, with two bytes for the umlaut. The literal is split after \xB6 because
    // the f that follows would otherwise be read as part of the escape.
    EXPECT_EQ(backend.Fehlermeldungen()[0], "Datei " + d +
                                                "steine1.bmp kann nicht ge\xC3\xB6"
                                                "ffnet werden");
    EXPECT_BILD_EQ(programm->bilder.Steine, vorher);
    // The gallery on the form stays as it was too, so strip and display still belong together
    // after the failure.
    EXPECT_BILD_EQ(form.Image1.bild, galerie);
}

// With no set in the directory the chooser has nothing to load, and must show and keep the strip
// that is already in memory.
TEST_F(Bildschirme, OhneSatzZeigtDieWahlDenGeladenenStreifenOhneFehler) {
    std::string d = testhilfe::NeuesVerzeichnis();
    programm->titel.Pfad = d;
    auto& form = *programm->SteinForm;
    form.SucheSteinsaetze();
    Bild streifen = Kunststreifen();
    programm->bilder.Steine = streifen;
    // Neither 0 nor 1 names a set when none was found. Showing the form and both arrows must get
    // by with either number without an attempt to load.
    for (int nr : {0, 1}) {
        programm->titel.SteinsatzNr = nr;
        programm->app.Fuehre([&] { form.FormShow(); });
        programm->app.Fuehre([&] { form.Image2Click(); });
        programm->app.Fuehre([&] { form.Image3Click(); });
    }
    EXPECT_TRUE(backend.Fehlermeldungen().empty());
    EXPECT_BILD_EQ(programm->bilder.Steine, streifen);
    // Kind 1 in the first row and kind 36 in the row of single tiles carry the artificial colours,
    // so the gallery was drawn from the strip in memory.
    EXPECT_EQ(form.Image1.bild.Pixel(140, 40), FarbeVon(1));
    EXPECT_EQ(form.Image1.bild.Pixel(140, assets::stein::EinzelReiheY), FarbeVon(36));
}
