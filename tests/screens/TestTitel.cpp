// The whole program headless from start-up through the title screen's hot spots and key to
// quit: screens in front, cues, error boxes and the written high-score list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/bild/Bild.h"
#include "platform/system/Dateien.h"
#include "screens/AuswahlForm.h"
#include "screens/RahmenForm.h"
#include "screens/TitelForm.h"
#include "tests/Hilfen.h"
#include "tests/screens/Sitzung.h"

using Klaenge = std::vector<std::string>;

namespace {
platform::Bild Lade(const std::string& pfad) {
    platform::Bild b;
    platform::LadeBMP(b, pfad);
    return b;
}
}  // namespace

TEST_F(Sitzung, StartZeigtTitelVorSchwarzemRahmenUndSpieltStart) {
    Starte();
    EXPECT_EQ(Vorne(), "TitelForm");
    EXPECT_TRUE(programm->RahmenForm->Sichtbar());
    EXPECT_EQ(backend.Klaenge(), Klaenge{"Start"});
    EXPECT_TRUE(backend.Fehlermeldungen().empty());
    EXPECT_BILD_EQ(Bildschirm(), Lade(pfad + "titelbild.bmp"));
    EXPECT_EQ(programm->titel.Pfad, pfad);
    EXPECT_EQ(programm->titel.SteinsatzNr, 1);
}

TEST_F(Sitzung, DieHotspotsUndDieTasteTFuehrenZuIhrenBildschirmen) {
    Starte();
    Klicke(assets::titel::Shape3.ort.x + 10, assets::titel::Shape3.ort.y + 10);  // high scores
    EXPECT_EQ(Vorne(), "HSForm");
    KlickeAuf(assets::hs::Shape1);  // close field
    EXPECT_EQ(Vorne(), "TitelForm");

    backend.TasteHoch('T');
    EXPECT_EQ(Vorne(), "HSEingabeForm");
    // The key does nothing while another screen is in front.
    backend.TasteHoch('T');
    EXPECT_EQ(Vorne(), "HSEingabeForm");
    KlickeAuf(assets::hseingabe::Shape1);  // OK
    EXPECT_EQ(Vorne(), "TitelForm");
    EXPECT_FALSE(programm->HSEingabeForm->Sichtbar());

    KlickeAuf(assets::titel::Shape2, platform::Maustaste::Rechts);  // start, with the right button
    EXPECT_EQ(Vorne(), "AuswahlForm");
    EXPECT_EQ(backend.Klaenge(), (Klaenge{"Start", "Hiscore"}));
}

TEST_F(Sitzung, BeendenSchreibtDieListeUndEndetDasProgramm) {
    std::filesystem::remove(pfad + "HISCORE.LST");
    testhilfe::SchreibeDatei(pfad + "hiscore.lst", "Anna\r\n500\r\n01.02.03\r\n");
    Starte();
    KlickeAuf(assets::titel::Shape1, platform::Maustaste::Mitte);
    EXPECT_TRUE(backend.Beendet());
    std::string liste = testhilfe::LiesDatei(pfad + "hiscore.lst");
    EXPECT_EQ(liste.substr(0, 24), "Anna\r\n500\r\n01.02.03\r\n\r\n0");
    EXPECT_FALSE(std::filesystem::exists(pfad + "HISCORE.LST"));
}

TEST_F(Sitzung, FehlendesTitelbildMeldetUndLaesstHotspotsArbeiten) {
    std::filesystem::remove(pfad + "titelbild.bmp");
    Starte();
    EXPECT_EQ(backend.Fehlermeldungen(), Klaenge{"Datei " + pfad +
                                                 "titelbild.bmp kann nicht ge\xC3\xB6"
                                                 "ffnet werden"});
    EXPECT_EQ(backend.Klaenge(), Klaenge{"Start"});
    EXPECT_FALSE(programm->RahmenForm->Sichtbar());
    EXPECT_EQ(Vorne(), "TitelForm");
    EXPECT_EQ(Bildschirm().Pixel(320, 240), platform::Systemfarbe);
    backend.TasteHoch('T');
    EXPECT_EQ(Vorne(), "HSEingabeForm");
}

TEST_F(Sitzung, FehlendeBestenlisteBeimStartLaesstSteinsatzNrNull) {
    std::filesystem::remove(pfad + "HISCORE.LST");
    Starte();
    EXPECT_EQ(backend.Fehlermeldungen(), Klaenge{"Datei nicht gefunden"});
    EXPECT_EQ(programm->titel.SteinsatzNr, 0);
    EXPECT_EQ(programm->titel.Pfad, pfad);
    // Quitting writes the table as it stands, creating the file.
    KlickeAuf(assets::titel::Shape1);
    EXPECT_TRUE(backend.Beendet());
    EXPECT_TRUE(std::filesystem::exists(pfad + "HISCORE.LST"));
}

TEST_F(Sitzung, FehlendeSteineBeimStartLassenDenTitelVorn) {
    std::filesystem::remove(pfad + "steine1.bmp");
    Starte();
    KlickeAuf(assets::titel::Shape2);
    EXPECT_EQ(backend.Fehlermeldungen().size(), 1u);
    EXPECT_EQ(Vorne(), "TitelForm");
    EXPECT_FALSE(programm->AuswahlForm->Sichtbar());
}

TEST_F(Sitzung, ZweiStartsLadenDieSteineNeuUndZeigenDieselbeAuswahl) {
    Starte();
    StarteSpiel(2);
    EXPECT_EQ(Vorne(), "SpielForm");
    // A different strip in the game screen is replaced by the next start.
    programm->bilder.Steine = platform::Bild(10, 10);
    KlickeAuf(assets::spiel::Shape1);  // end with 0 points: the title at once
    EXPECT_EQ(Vorne(), "TitelForm");
    EXPECT_TRUE(programm->AuswahlForm->Sichtbar());
    KlickeAuf(assets::titel::Shape2);
    EXPECT_EQ(Vorne(), "AuswahlForm");
    EXPECT_EQ(programm->bilder.Steine.Breite(), 2000);
    // The title screen came back without a second "Start" cue.
    Klaenge klaenge = backend.Klaenge();
    EXPECT_EQ(klaenge.front(), "Start");
    EXPECT_EQ(std::count(klaenge.begin(), klaenge.end(), "Start"), 1);
}

// The chooser's carried pictures stay in the program file until the chooser is first shown;
// then they are on screen.
TEST_F(Sitzung, GetrageneBilderErstBeimErstenZeigen) {
    Starte();
    screens::TAuswahlForm& auswahl = *programm->AuswahlForm;
    EXPECT_TRUE(auswahl.Image10.bild.Leer());
    EXPECT_TRUE(auswahl.Bilder[1]->bild.Leer());
    KlickeAuf(assets::titel::Shape2);
    ASSERT_EQ(Vorne(), "AuswahlForm");
    ASSERT_FALSE(auswahl.Bilder[1]->bild.Leer());
    const assets::Platz& platz = assets::auswahl::Bilder[0];
    EXPECT_EQ(Bildschirm().Pixel(platz.ort.x + 100, platz.ort.y + 60),
              auswahl.Bilder[1]->bild.Pixel(100, 60));
}

// The browser's start-up, the title first: its first frame is presented before the other
// screens are made; then they are all there before any input, and the program goes on as one
// made whole.
namespace {
class BildMelder : public platform::Headless {
public:
    std::function<void()> beimBild;
    void Praesentiere(const platform::Bild& bild) override {
        if (beimBild)
            beimBild();
        Headless::Praesentiere(bild);
    }
};
}  // namespace

TEST(TitelZuerst, DasErsteBildStehtVorDenUebrigenBildschirmen) {
    const std::string pfad = testhilfe::KopiereDaten();
    // Declared before the backend, so that the backend ends the program's thread first.
    std::unique_ptr<screens::Programm> programm;
    BildMelder backend;
    std::vector<bool> uebrigeDa;  // at each frame presented
    backend.beimBild = [&] {
        uebrigeDa.push_back(programm->SpielForm && programm->HilfeForm && programm->SteinForm);
    };
    programm =
        std::make_unique<screens::Programm>(backend, pfad, screens::Programm::Aufbau::TitelZuerst);
    EXPECT_FALSE(programm->SpielForm || programm->AuswahlForm || programm->HSForm ||
                 programm->HSEingabeForm || programm->HilfeForm || programm->SteinForm);
    backend.Starte([&] { programm->Lauf(); });
    ASSERT_FALSE(uebrigeDa.empty());
    EXPECT_FALSE(uebrigeDa.front());
    EXPECT_TRUE(programm->SpielForm && programm->RahmenForm && programm->AuswahlForm &&
                programm->HSForm && programm->HSEingabeForm && programm->HilfeForm &&
                programm->SteinForm);
    EXPECT_EQ(programm->stein.SteinsatzZahl, 2);
    EXPECT_BILD_EQ(backend.Bildschirm(), Lade(pfad + "titelbild.bmp"));
    EXPECT_EQ(backend.Klaenge(), Klaenge{"Start"});
    EXPECT_TRUE(backend.Fehlermeldungen().empty());
    backend.Beende();
    std::filesystem::remove_all(pfad);
}

TEST_F(Sitzung, TitelZuerstMeldetDieFehlerDerUebrigenUndSpieltWeiter) {
    std::filesystem::remove(pfad + "sand.bmp");
    Starte(screens::Programm::Aufbau::TitelZuerst);
    const std::string fehlt = "Datei " + pfad +
                              "sand.bmp kann nicht ge\xC3\xB6"
                              "ffnet werden";
    EXPECT_EQ(backend.Fehlermeldungen(), (Klaenge{fehlt, fehlt}));
    EXPECT_EQ(Vorne(), "TitelForm");
    EXPECT_BILD_EQ(Bildschirm(), Lade(pfad + "titelbild.bmp"));
    StarteSpiel(1);
    EXPECT_EQ(Vorne(), "SpielForm");
    KlickeAuf(assets::spiel::Shape2);  // help: the gallery on a blank picture
    EXPECT_EQ(Vorne(), "HilfeForm");
    EXPECT_EQ(Bildschirm().Pixel(5, 470), platform::Weiss);
}
