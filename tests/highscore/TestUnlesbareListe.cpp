// Tests of a HISCORE.LST that cannot be read: the error names the file it will be kept as, the
// next save moves it there byte for byte before writing the table, and every list so kept
// stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "highscore/HSListe.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"
#include "tests/Hilfen.h"

namespace fs = std::filesystem;
using highscore::HSListe;

namespace {

const std::string Zehn =
    "ANNA\r\n9000\r\n01.02.03\r\nBERND\r\n8100\r\n01.02.03\r\nCLARA\r\n7200\r\n02.02.03\r\n"
    "DIETER\r\n6300\r\n03.02.03\r\nEMMA\r\n5400\r\n04.02.03\r\nFRITZ\r\n4500\r\n05.02.03\r\n"
    "GRETA\r\n3600\r\n06.02.03\r\nHANS\r\n2700\r\n07.02.03\r\nINGE\r\n1800\r\n08.02.03\r\n"
    "JENS\r\n900\r\n09.02.03\r\n";

std::string UeberEinMiB() {
    std::string s = Zehn;
    while (s.size() < platform::MaxTextGroesse + 1)
        s += static_cast<char>(s.size() % 251);
    return s.substr(0, platform::MaxTextGroesse + 1);
}

std::string Utf16(const std::string& ascii) {
    std::string s = "\xFF\xFE";
    for (char c : ascii) {
        s += c;
        s += '\0';
    }
    return s;
}

class UnlesbareListe : public ::testing::Test {
protected:
    void SetUp() override { pfad = testhilfe::NeuesVerzeichnis(); }
    void TearDown() override { fs::remove_all(pfad); }

    std::vector<std::string> Aufbewahrte() {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(pfad)) {
            const std::string n = e.path().filename().string();
            if (n.rfind("HISCORE.LST.unlesbar-", 0) == 0)
                namen.push_back(n);
        }
        std::sort(namen.begin(), namen.end());
        return namen;
    }
    // The error of HSLaden; "" when it read the file.
    std::string Lade(HSListe& l) {
        try {
            highscore::HSLaden(l, pfad);
        } catch (const platform::Fehler& f) {
            return f.what();
        }
        return "";
    }

    std::string pfad;
};

TEST_F(UnlesbareListe, WirdVorDemSpeichernByteGenauAufbewahrt) {
    struct Fall {
        const char* was;
        std::string inhalt;
        std::string fehler;  // the beginning of the error, as before the file was kept
    };
    const Fall faelle[] = {
        {"1 MiB + 1: ten good entries and a junk tail", UeberEinMiB(), "Datei "},
        {"a score that is no number", "ANNA\r\nviel\r\n01.02.03\r\n", "'viel' ist kein"},
        {"UTF-16", Utf16(Zehn), "'"},
    };
    const std::regex satz(
        " Die Liste wird vor dem n\xC3\xA4"
        "chsten Speichern als (.*/(HISCORE\\.LST\\.unlesbar-[0-9]{8}-[0-9]{6})) aufbewahrt\\.$");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        fs::remove_all(pfad);
        fs::create_directories(pfad);
        testhilfe::SchreibeDatei(pfad + "HISCORE.LST", f.inhalt);
        HSListe l;
        const std::string fehler = Lade(l);
        EXPECT_EQ(fehler.rfind(f.fehler, 0), 0u) << fehler;
        std::smatch treffer;
        ASSERT_TRUE(std::regex_search(fehler, treffer, satz)) << fehler;
        EXPECT_EQ(treffer[1].str(), pfad + treffer[2].str());
        // Shown again by the high-score screen, the same name.
        EXPECT_EQ(Lade(l), fehler);
        EXPECT_TRUE(Aufbewahrte().empty()) << "nothing moves before the save";

        highscore::HSSpeichern(l, pfad);
        EXPECT_EQ(Aufbewahrte(), std::vector<std::string>{treffer[2].str()});
        EXPECT_EQ(testhilfe::LiesDatei(treffer[1].str()), f.inhalt);
        HSListe neu;
        EXPECT_EQ(Lade(neu), "");
        for (int r = 1; r <= 10; ++r)
            EXPECT_EQ(neu.Eintraege[r].name, l.Eintraege[r].name);
        // A readable list is written over as always, nothing more kept.
        highscore::HSSpeichern(neu, pfad);
        EXPECT_EQ(Aufbewahrte().size(), 1u);
    }
}

TEST_F(UnlesbareListe, FehlendeOderLesbareListeWirdNichtAufbewahrt) {
    HSListe l;
    EXPECT_EQ(Lade(l), "Datei nicht gefunden");
    highscore::HSSpeichern(l, pfad);
    EXPECT_EQ(Lade(l), "");
    highscore::HSSpeichern(l, pfad);
    EXPECT_TRUE(Aufbewahrte().empty());
}

// Every kept list stays: one of them may hold the only copy of the player's entries. Lists
// kept before, other files beside the list, and two lists broken within one second.
TEST_F(UnlesbareListe, KeineAufbewahrteListeGehtVerloren) {
    const std::vector<std::string> alt = {
        "HISCORE.LST.unlesbar-20200101-000000", "HISCORE.LST.unlesbar-20210101-000000",
        "HISCORE.LST.unlesbar-20220101-000000", "HISCORE.LST.unlesbar-20230101-000000"};
    for (const std::string& n : alt)
        testhilfe::SchreibeDatei(pfad + n, n);
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST.bak", "fremd");
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", "ANNA\r\nviel\r\n");
    HSListe l;
    EXPECT_NE(Lade(l), "");
    highscore::HSSpeichern(l, pfad);
    const std::vector<std::string> bleiben = Aufbewahrte();
    ASSERT_EQ(bleiben.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(bleiben.begin(), bleiben.begin() + 4), alt);
    for (const std::string& n : alt)
        EXPECT_EQ(testhilfe::LiesDatei(pfad + n), n);
    EXPECT_EQ(testhilfe::LiesDatei(pfad + bleiben[4]), "ANNA\r\nviel\r\n");
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST.bak"), "fremd");
    // Two lists broken within one second keep both.
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", "X\r\nY\r\n");
    l.Aufbewahrung = bleiben[4];
    highscore::HSSpeichern(l, pfad);
    const std::vector<std::string> danach = Aufbewahrte();
    ASSERT_EQ(danach.size(), 6u);
    EXPECT_EQ(danach[4], bleiben[4]);
    EXPECT_EQ(danach[5], bleiben[4] + "-2");
    EXPECT_EQ(testhilfe::LiesDatei(pfad + danach[5]), "X\r\nY\r\n");
}

// The player's list is broken again and again after their entry: at every start it is kept
// aside and a fresh one written. However often, the entry is still in the first list kept.
TEST_F(UnlesbareListe, DerEintragDesSpielersUeberlebtJedesAufbewahren) {
    HSListe l;
    EXPECT_EQ(Lade(l), "Datei nicht gefunden");
    l.SpielerName = "ICH";
    l.HSPlatz = 1;
    highscore::HSEintragen(l, pfad, 4711);
    const std::string mitEintrag = testhilfe::LiesDatei(pfad + "HISCORE.LST");
    for (int start = 1; start <= 6; ++start) {
        SCOPED_TRACE(start);
        if (start > 1)
            testhilfe::SchreibeDatei(pfad + "HISCORE.LST", "kaputt\r\nkeine Zahl\r\n");
        else
            testhilfe::SchreibeDatei(pfad + "HISCORE.LST",
                                     mitEintrag + std::string(platform::MaxTextGroesse, 'x'));
        HSListe neu;
        neu.Aufbewahrung = "HISCORE.LST.unlesbar-2026010" + std::to_string(start) + "-000000";
        EXPECT_NE(Lade(neu), "");
        highscore::HSSpeichern(neu, pfad);
        const std::vector<std::string> kept = Aufbewahrte();
        ASSERT_EQ(kept.size(), static_cast<std::size_t>(start));
        EXPECT_EQ(testhilfe::LiesDatei(pfad + kept[0]).rfind(mitEintrag, 0), 0u);
    }
}

}  // namespace
