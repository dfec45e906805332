// Odd things in a data file's place (a named pipe, a link to /dev/zero, a directory, a text
// file over the bound) through the whole program: a German error box at the step that reads the
// file, then the program goes on and quits. And a name of a million characters in the list.
// How soon either comes is measured in bench/sonderdateien.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "highscore/HSListe.h"
#include "tests/Attrappen.h"
#include "tests/screens/Sitzung.h"

namespace fs = std::filesystem;

namespace {

using attrappe::Art;
using attrappe::Weg;

struct Fall {
    const char* datei;
    Weg weg;
    Art art;
};

void PrintTo(const Fall& f, std::ostream* o) {
    *o << f.datei << " " << attrappe::Name(f.art);
}

// Every data file with every kind but /dev/urandom (its reads are /dev/zero's), and the kind
// too large only for the texts.
std::vector<Fall> AlleFaelle() {
    std::vector<Fall> faelle;
    for (const attrappe::Datendatei& d : attrappe::Datendateien)
        for (Art a : {Art::Pipe, Art::NullGeraet, Art::Ordner, Art::Riesig})
            if (d.text || a != Art::Riesig)
                faelle.push_back({d.name, d.weg, a});
    return faelle;
}

class Sonderdatei : public Sitzung, public ::testing::WithParamInterface<Fall> {
protected:
    std::string Erwartet(const Fall& f) {
        const std::string datei = pfad + f.datei;
        if (f.art == Art::Riesig)
            return "Datei " + datei +
                   " ist gr\xC3\xB6\xC3\x9F"
                   "er als 1 MiB";
        if (std::string(f.datei).find(".txt") != std::string::npos ||
            std::string(f.datei) == "HISCORE.LST")
            return "Zugriff verweigert";
        return "Datei " + datei +
               " kann nicht ge\xC3\xB6"
               "ffnet werden";
    }
};

}  // namespace

TEST_P(Sonderdatei, FehlerSofortDannGehtEsWeiterBisZumBeenden) {
    const Fall& f = GetParam();
    ASSERT_TRUE(attrappe::Lege(pfad + f.datei, f.art));
    Starte();
    if (f.art == Art::Ordner && std::string(f.datei) == "HISCORE.LST") {
        // No list can be kept in a directory's place: the player's own list stands in, and
        // nothing needs saying.
        EXPECT_TRUE(backend.Fehlermeldungen().empty());
        EXPECT_NE(programm->titel.ListenPfad, pfad);
        Klicke(8 + 100, 400 + 30);  // quit
        EXPECT_TRUE(backend.Beendet());
        EXPECT_TRUE(fs::is_directory(pfad + f.datei));
        return;
    }
    if (f.weg != Weg::Start) {
        EXPECT_TRUE(backend.Fehlermeldungen().empty());
        switch (f.weg) {
            case Weg::Spiel:
                StarteSpiel(1);
                break;
            case Weg::Steine:
                Klicke(500, 430);
                break;
            case Weg::Liste:
                Klicke(87 + 200, 272 + 30);
                break;
            case Weg::Eingabe:
                backend.TasteHoch('T');
                break;
            case Weg::Start:
                break;
        }
    }
    ASSERT_FALSE(backend.Fehlermeldungen().empty());
    std::string erste = backend.Fehlermeldungen()[0];
    // A list file too large to read is also named with the place it will be kept at.
    if (f.art == Art::Riesig && std::string(f.datei) == "HISCORE.LST") {
        const std::size_t satz = erste.find(
            " Die Liste wird vor dem n\xC3\xA4"
            "chsten Speichern als " +
            pfad + "HISCORE.LST.unlesbar-");
        EXPECT_NE(satz, std::string::npos) << erste;
        erste = erste.substr(0, satz);
    }
    EXPECT_EQ(erste, Erwartet(f));

    // Back to the title screen the way the player would.
    switch (f.weg) {
        case Weg::Spiel:
            Klicke(520 + 50, 6 + 20);  // end hot spot with no points
            break;
        case Weg::Liste:
            Klicke(536 + 80, 400 + 60);
            break;
        case Weg::Eingabe:
            Klicke(536 + 30, 400 + 30);
            break;
        default:
            break;
    }
    EXPECT_EQ(Vorne(), "TitelForm");
    backend.LeereProtokolle();
    Klicke(8 + 100, 400 + 30);  // quit
    EXPECT_TRUE(backend.Fehlermeldungen().empty());
    EXPECT_TRUE(backend.Beendet());
}

INSTANTIATE_TEST_SUITE_P(Arten, Sonderdatei, ::testing::ValuesIn(AlleFaelle()), [](const auto& i) {
    std::string n = i.param.datei;
    for (char& c : n)
        if (c == '.')
            c = '_';
    return n + "_" + attrappe::Name(i.param.art);
});

// The list's name is drawn as far as the picture reaches, and the next save keeps it cut to
// the longest name the game writes (highscore::LaengsterText), so that no list it writes grows
// past what it reads; what such a name adds to a showing is measured in
// bench/sonderdateien.cpp.
TEST_F(Sitzung, NameVonEinerMillionZeichenZeigtDieListeSofort) {
    std::string rest;
    for (int r = 2; r <= 10; ++r)
        rest += "---\r\n0\r\n00.00.00\r\n";
    const std::string lang = std::string(1000000, 'W') + "\r\n900\r\n01.02.03\r\n" + rest;
    Starte();
    // Every showing reads the list again.
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", lang);
    Klicke(87 + 200, 272 + 30);
    EXPECT_EQ(Vorne(), "HSForm");
    EXPECT_TRUE(backend.Fehlermeldungen().empty());
    // The name's white ink reaches the right edge of the screen.
    const platform::Bild bild = Bildschirm();
    bool tinte = false;
    for (int y = 27; y < 27 + 21 && !tinte; ++y)
        tinte = bild.Pixel(639, y) == platform::Weiss;
    EXPECT_TRUE(tinte);
    Klicke(536 + 80, 400 + 60);
    Klicke(8 + 100, 400 + 30);
    EXPECT_TRUE(backend.Beendet());
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"),
              std::string(highscore::LaengsterText, 'W') + "\r\n900\r\n01.02.03\r\n" + rest);
}
