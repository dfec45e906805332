// A save into the file itself, where a rename cannot keep what the file is (here: a hard link,
// which the write must not break): whatever step fails, the old text stays whole and takes no
// more room; once the new text's copy is flushed, every reader reads the new text, however far
// the overwriting of the old got, and the next save leaves a plain file. The same for texts so
// large that old and copy together pass the reader's bound. Kills at random moments and a real
// full disk are in tests/daten_sicherheit/anort.sh.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"
#include "tests/Hilfen.h"

namespace fs = std::filesystem;

namespace {

using platform::Schreibschritt;
using testhilfe::Meldung;

std::string Text(const std::vector<std::string>& zeilen) {
    std::string s;
    for (const std::string& z : zeilen)
        s += z + "\r\n";
    return s;
}

// What the game's reader makes of the file, line ends as written.
std::string Gelesen(const std::string& datei) {
    platform::TextLeser leser(datei);
    std::vector<std::string> zeilen;
    while (!leser.Ende())
        zeilen.push_back(leser.LiesZeile());
    return Text(zeilen);
}

class AnOrt : public ::testing::Test {
protected:
    void SetUp() override {
        testhilfe::SchreibeDatei(datei, Text(alt));
        fs::create_hard_link(datei, dir + "zweiter.lst");
    }
    void TearDown() override { platform::SetzeSchreibFehler({}); }

    std::string dir = testhilfe::NeuesVerzeichnis();
    std::string datei = dir + "HISCORE.LST";
    std::vector<std::string> alt = {"ALT", "700", "01.01.26", "B", "600", "02.01.26"};
    std::vector<std::string> neu = {"NEUER NAME", "900", "03.01.26"};
};

TEST_F(AnOrt, GelingtUndBleibtVerbunden) {
    platform::SchreibeTextDatei(datei, neu);
    EXPECT_EQ(testhilfe::LiesDatei(dir + "zweiter.lst"), Text(neu));
    EXPECT_EQ(fs::hard_link_count(datei), 2u);
    EXPECT_EQ(fs::file_size(datei), Text(neu).size());
}

// A failure before the copy is whole (a full disk at the reservation) leaves the old bytes and
// the old length; the next save goes through.
TEST_F(AnOrt, FehlschlagVorDerKopieLaesstDieAlteDatei) {
    for (Schreibschritt schritt : {Schreibschritt::Oeffnen, Schreibschritt::Reservieren,
                                   Schreibschritt::Schreiben, Schreibschritt::Flush}) {
        SCOPED_TRACE(static_cast<int>(schritt));
        platform::SetzeSchreibFehler([&](Schreibschritt s) { return s == schritt; });
        EXPECT_EQ(Meldung([&] { platform::SchreibeTextDatei(datei, neu); }), "E/A-Fehler 5");
        EXPECT_EQ(testhilfe::LiesDatei(datei), Text(alt));
        struct stat st {};
        ASSERT_EQ(::stat(datei.c_str(), &st), 0);
        EXPECT_EQ(st.st_size, static_cast<off_t>(Text(alt).size()));
    }
    platform::SetzeSchreibFehler({});
    platform::SchreibeTextDatei(datei, neu);
    EXPECT_EQ(testhilfe::LiesDatei(datei), Text(neu));
}

// Stopped after the copy is flushed, the old text still at the start, then that start torn as
// a kill in the middle of overwriting it would leave it: the reader reads the new text, and the
// next save (of another text) ends with a plain file.
TEST_F(AnOrt, NachDerKopieLiestJederDasNeue) {
    struct Fall {
        const char* was;
        std::vector<std::string> alt, neu;
    };
    const std::string gross(700000, 'G');
    const Fall faelle[] = {
        {"short texts", alt, neu},
        {"a new text longer than the old", neu, alt},
        {"together past the reader's bound", {gross, "1"}, {gross + "H", "2"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        platform::SetzeSchreibFehler({});
        platform::SchreibeTextDatei(datei, f.alt);
        platform::SetzeSchreibFehler(
            [](Schreibschritt s) { return s == Schreibschritt::Ueberschreiben; });
        platform::SchreibeTextDatei(datei, f.neu);
        EXPECT_GT(fs::file_size(datei), Text(f.neu).size());
        EXPECT_EQ(Gelesen(datei), Text(f.neu));
        {
            std::fstream f2(datei, std::ios::in | std::ios::out | std::ios::binary);
            f2.write("ZERRISSEN\r\n", 11);
        }
        EXPECT_EQ(Gelesen(dir + "zweiter.lst"), Text(f.neu));
        platform::SetzeSchreibFehler({});
        platform::SchreibeTextDatei(datei, {"DANACH"});
        EXPECT_EQ(testhilfe::LiesDatei(datei), "DANACH\r\n");
    }
}

// A file that merely ends like a copy, with a sum that does not match, is read as it stands.
TEST_F(AnOrt, FalscheKopieZaehltNicht) {
    platform::SetzeSchreibFehler(
        [](Schreibschritt s) { return s == Schreibschritt::Ueberschreiben; });
    platform::SchreibeTextDatei(datei, neu);
    platform::SetzeSchreibFehler({});
    std::string inhalt = testhilfe::LiesDatei(datei);
    const std::size_t kopie = inhalt.rfind("NEUER NAME");
    ASSERT_NE(kopie, std::string::npos);
    inhalt[kopie] = 'M';
    testhilfe::SchreibeDatei(datei, inhalt);
    EXPECT_EQ(Gelesen(datei), Text(alt));
}

}  // namespace
