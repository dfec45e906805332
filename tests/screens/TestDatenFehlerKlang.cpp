// Damaged wave files (missing, empty, cut, random samples): every cue of the game plays without
// an error box (the sound device's own test is tests/platform/TestKlangDateien.cpp).
#include <gtest/gtest.h>

#include <string>

#include "assets/Formulare.h"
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

}  // namespace
