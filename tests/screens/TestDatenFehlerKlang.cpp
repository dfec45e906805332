// Damaged wave files (missing, empty, cut, random samples): every cue of the game plays without
// an error box, and the sound device itself falls back to its beep.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>

#include "assets/Formulare.h"
#include "platform/sdl/Klang.h"
#include "tests/Hilfen.h"
#include "tests/screens/DatenFehler.h"

using namespace datenfehler;

namespace {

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

}  // namespace
