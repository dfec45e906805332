// A damaged high-score list (empty, cut, a score that is no number) and failing writes of it,
// each through the whole program: the error box's text, the table read up to the fault, what the
// file holds afterwards, and that the program goes on to a clean quit. A missing list is
// covered with the high-score screen's own tests.
#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

#include "assets/Formulare.h"
#include "platform/system/Dateien.h"
#include "tests/Hilfen.h"
#include "tests/screens/DatenFehler.h"

using namespace datenfehler;

namespace {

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

class Listendatei : public DatenFehler, public ::testing::WithParamInterface<Listenfall> {
protected:
    // The error boxes without the sentence that names where the unreadable list will be kept;
    // that place goes to `aufbewahrt`, the same in every box.
    Texte OhneAufbewahrung(Texte texte) {
        const std::string satz =
            " Die Liste wird vor dem n\xC3\xA4"
            "chsten Speichern als ";
        for (std::string& t : texte) {
            const std::size_t pos = t.find(satz);
            if (pos == std::string::npos)
                continue;
            const std::string ort = t.substr(pos + satz.size());
            EXPECT_TRUE(aufbewahrt.empty() || ort == aufbewahrt) << t;
            aufbewahrt = ort;
            t.resize(pos);
        }
        return texte;
    }
    std::string aufbewahrt;  // "<path> aufbewahrt."
};

TEST_P(Listendatei, DerStartLiestBisZumFehlerUndDasBeendenSchreibtDieTabelle) {
    const Listenfall& f = GetParam();
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", f.inhalt);
    Starte();
    EXPECT_EQ(OhneAufbewahrung(backend.Fehlermeldungen()), f.fehler);
    // Every list that could not be read is named with the place it will be kept at.
    EXPECT_EQ(aufbewahrt.empty(), f.fehler.empty()) << aufbewahrt;
    EXPECT_EQ(programm->titel.SteinsatzNr, f.fehler.empty() ? 1 : 0);
    for (int r = 1; r <= 10; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(programm->hs.Eintraege[r].name, f.namen[r - 1]);
        EXPECT_EQ(programm->hs.Eintraege[r].punkte, r <= f.gelesen ? 9900 - 900 * r : 0);
    }
    // The high-score screen reads the file again.
    backend.LeereProtokolle();
    ZeigeListe();
    EXPECT_EQ(Vorne(), "HSForm");
    EXPECT_EQ(OhneAufbewahrung(backend.Fehlermeldungen()), f.fehler);
    SchliesseListe();
    Verlasse();
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), f.gespeichert);
    // Quitting kept the unreadable list there, as it was, before writing the table.
    const std::string ende = " aufbewahrt.";
    if (!aufbewahrt.empty() && aufbewahrt.size() > ende.size()) {
        EXPECT_EQ(aufbewahrt.substr(0, pfad.size()), pfad);
        EXPECT_EQ(testhilfe::LiesDatei(aufbewahrt.substr(0, aufbewahrt.size() - ende.size())),
                  f.inhalt);
    }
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
        case platform::Schreibschritt::Reservieren:
            return "Reservieren";
        case platform::Schreibschritt::Ueberschreiben:
            return "Ueberschreiben";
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
    EXPECT_EQ(programm->hs.Eintraege[2].name, "TEST");

    SchliesseListe();
    Verlasse();
    const std::string danach = testhilfe::LiesDatei(pfad + "HISCORE.LST");
    EXPECT_EQ(danach.rfind("ANNA\r\n900\r\n01.01.01\r\nTEST\r\n100\r\n", 0), 0u) << danach;
}

// "Beenden" always ends the game: a save that fails there is reported, and the old file stays.
TEST_P(Schreibfehler, BeimBeendenBleibtDieAlteDateiUndDasProgrammEndet) {
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", liste);
    Starte();
    backend.LeereProtokolle();
    SetzeFehler();
    KlickeAuf(assets::titel::Shape1);  // quit
    platform::SetzeSchreibFehler(nullptr);

    EXPECT_TRUE(backend.Beendet());
    EXPECT_EQ(backend.Fehlermeldungen(), Texte{eaFehler});
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), liste);
    PruefeVerzeichnis();
}

INSTANTIATE_TEST_SUITE_P(Schritte, Schreibfehler,
                         ::testing::Values(platform::Schreibschritt::Oeffnen,
                                           platform::Schreibschritt::Schreiben,
                                           platform::Schreibschritt::Flush,
                                           platform::Schreibschritt::Umbenennen),
                         [](const auto& i) { return SchrittName(i.param); });

}  // namespace
