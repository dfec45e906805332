// Files as the game sees them: names without regard to case, the line reader, the atomic
// writer with its failure at every step, and integer text conversion.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"
#include "platform/system/Zahlen.h"
#include "tests/Hilfen.h"

namespace {

using platform::Schreibschritt;
using testhilfe::Meldung;

// A directory's entries with their exact spelling; directory_iterator leaves out "." and "..".
// Comparing the result with a set of one name therefore checks two things at once: how the entry
// is spelled, and that no second file, such as a temporary one, lies beside it.
std::set<std::string> Eintraege(const std::string& dir) {
    std::set<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        namen.insert(e.path().filename().string());
    }
    return namen;
}

// Root passes the kernel's permission checks whatever the mode bits say, so the cases that lock a
// file or folder with chmod would not fail for it. Tests ask here before expecting a refusal.
bool IstRoot() {
    return geteuid() == 0;
}

TEST(ProgrammVerzeichnis, VerzeichnisDesLaufendenProgramms) {
    const std::string dir = platform::ProgrammVerzeichnis();
    ASSERT_FALSE(dir.empty());
    // Absolute and closed by a slash: callers append a bare file name, as the last check does.
    // That check also ties this test to a binary called test_platform lying in that directory.
    EXPECT_EQ(dir.front(), '/');
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(dir + "test_platform"));
}

TEST(LoeseAuf, ErsterTrefferInByteFolge) {
    const std::string dir = testhilfe::NeuesVerzeichnis();
    // Three of these names differ only in case, so the test needs a file system that keeps them
    // apart.
    for (const char* name : {"hiscore.lst", "HISCORE.LST", "HiScore.lst", "level1.txt"}) {
        testhilfe::SchreibeDatei(dir + name, name);
    }
    mkdir((dir + "Unter").c_str(), 0755);
    struct Fall {
        std::string gefragt, erwartet;
    };
    // Among several matches the lowest in byte order wins: 'H' (0x48) comes before 'h' (0x68), and
    // 'I' before 'i' puts HISCORE.LST ahead of HiScore.lst. An exact match has no precedence,
    // which is why asking for the existing hiscore.lst still gives HISCORE.LST.
    const std::vector<Fall> faelle = {
        {dir + "hiscore.lst", dir + "HISCORE.LST"},  // upper case sorts first in byte order
        {dir + "Hiscore.LST", dir + "HISCORE.LST"},
        {dir + "LEVEL1.TXT", dir + "level1.txt"},
        {dir + "level2.txt", dir + "level2.txt"},  // no match: as given
        {dir + "unter", dir + "Unter"},            // directories are entries too
        {dir + "fehlt/level1.txt", dir + "fehlt/level1.txt"},
        {dir, dir},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gefragt);
        EXPECT_EQ(platform::LoeseAuf(f.gefragt), f.erwartet);
    }
}

TEST(LoeseAuf, OhneVerzeichnisImArbeitsverzeichnis) {
    const std::string dir = testhilfe::NeuesVerzeichnis();
    testhilfe::SchreibeDatei(dir + "Sand.BMP", "x");
    const std::string vorher = std::filesystem::current_path().string();
    // The working directory belongs to the whole process, so it is put back before the result is
    // checked. The name comes back as bare as it was given, with no "./" in front.
    std::filesystem::current_path(dir);
    const std::string ergebnis = platform::LoeseAuf("sand.bmp");
    std::filesystem::current_path(vorher);
    EXPECT_EQ(ergebnis, "Sand.BMP");
}

TEST(SucheEintraege, MusterOhneRuecksichtAufGrossschreibung) {
    const std::string dir = testhilfe::NeuesVerzeichnis();
    for (const char* name :
         {"steine1.bmp", "STEINE2.BMP", "Steine10.Bmp", "steine.bmp", "steine1.bmp.bak",
          "xsteine1.bmp", "stein1.bmp", "hg1.bmp", "anim1.bmp", "anim12.bmp"}) {
        testhilfe::SchreibeDatei(dir + name, "x");
    }
    // A directory whose name fits the first pattern: the search lists it along with the files.
    mkdir((dir + "steine9.bmp").c_str(), 0755);
    struct Fall {
        std::string muster;
        std::set<std::string> erwartet;
    };
    // A pattern has to cover the whole name, so "steine*.bmp" takes neither steine1.bmp.bak nor
    // xsteine1.bmp. "*" may stand for nothing, which lets steine.bmp in, while "?" is exactly one
    // character, which keeps anim12.bmp out. In "*s*e*1*" the last star takes "0.Bmp" from
    // Steine10.Bmp.
    const std::vector<Fall> faelle = {
        {"steine*.bmp",
         {"steine1.bmp", "STEINE2.BMP", "Steine10.Bmp", "steine.bmp", "steine9.bmp"}},
        {"anim?.bmp", {"anim1.bmp"}},
        {"*1.bmp", {"steine1.bmp", "xsteine1.bmp", "stein1.bmp", "hg1.bmp", "anim1.bmp"}},
        {"*.bak", {"steine1.bmp.bak"}},
        {"HG1.BMP", {"hg1.bmp"}},
        {"*s*e*1*",
         {"steine1.bmp", "steine1.bmp.bak", "xsteine1.bmp", "Steine10.Bmp", "stein1.bmp"}},
        {"nichts*.bmp", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.muster);
        const std::vector<std::string> namen = platform::SucheEintraege(dir, f.muster);
        // Compared as sets, so the test demands no order. A set would swallow a repeated name,
        // hence the separate look at the size.
        EXPECT_EQ(std::set<std::string>(namen.begin(), namen.end()), f.erwartet);
        EXPECT_EQ(namen.size(), f.erwartet.size()) << "a name listed twice";
    }
    // A missing directory is an empty result, not an error.
    EXPECT_TRUE(platform::SucheEintraege(dir + "fehlt/", "*").empty());
}

// Reads up to the end, then once more: past the end the reader gives an empty string and stays at
// its end. Since a blank line is an empty string too, only Ende() tells the two apart, and a loop
// has to ask it before each read.
std::vector<std::string> LiesAlle(const std::string& pfad) {
    platform::TextLeser leser(pfad);
    std::vector<std::string> zeilen;
    while (!leser.Ende()) {
        zeilen.push_back(leser.LiesZeile());
    }
    EXPECT_EQ(leser.LiesZeile(), "");
    EXPECT_TRUE(leser.Ende());
    return zeilen;
}

TEST(TextLeser, Zeilenenden) {
    struct Fall {
        const char* name;
        std::string inhalt;
        std::vector<std::string> zeilen;
    };
    // CR LF is one break, but only in that order: "\n\r" ends "eins" at the LF and an empty line
    // at the CR. In "\r\r\n" the first CR stands alone and the pair after it closes the empty
    // line. The literals around byte 26 are split because a following 'e' would be read as another
    // hex digit of the escape. The last case gives its lengths, 11 and 9, because a string built
    // from a plain literal would stop at the NUL.
    const std::vector<Fall> faelle = {
        {"CR", "eins\rzwei\r", {"eins", "zwei"}},
        {"CR LF", "eins\r\nzwei\r\n", {"eins", "zwei"}},
        {"LF", "eins\nzwei\n", {"eins", "zwei"}},
        {"last line without its end", "eins\r\nzwei", {"eins", "zwei"}},
        {"two breaks at the end make an empty last line", "eins\r\n\r\n", {"eins", ""}},
        {"LF then CR are two breaks", "eins\n\rzwei", {"eins", "", "zwei"}},
        {"CR CR LF", "eins\r\r\nzwei", {"eins", "", "zwei"}},
        {"byte 26 ends the text",
         std::string("eins\r\nzw\x1A"
                     "ei\r\ndrei\r\n"),
         {"eins", "zw"}},
        {"byte 26 right after a line end", std::string("eins\r\n\x1A\r\n"), {"eins"}},
        {"byte 26 first",
         std::string("\x1A"
                     "eins\r\n"),
         {}},
        {"empty file", "", {}},
        {"only a line end", "\r\n", {""}},
        {"blanks and other bytes stay",
         std::string(" a;\tb \xC4\x00z\r\n", 11),
         {std::string(" a;\tb \xC4\x00z", 9)}},
    };
    const std::string dir = testhilfe::NeuesVerzeichnis();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeDatei(dir + "datei.txt", f.inhalt);
        EXPECT_EQ(LiesAlle(dir + "datei.txt"), f.zeilen);
    }
}

TEST(TextLeser, FehlerBeimOeffnen) {
    const std::string dir = testhilfe::NeuesVerzeichnis();
    mkdir((dir + "ordner").c_str(), 0755);
    // A missing file and a missing folder on the way read the same to the player. A directory
    // under the wanted name does exist, so it counts as refused access and not as not found.
    EXPECT_EQ(Meldung([&] { platform::TextLeser l(dir + "fehlt.txt"); }), "Datei nicht gefunden");
    EXPECT_EQ(Meldung([&] { platform::TextLeser l(dir + "fehlt/x.txt"); }), "Datei nicht gefunden");
    EXPECT_EQ(Meldung([&] { platform::TextLeser l(dir + "ordner"); }), "Zugriff verweigert");
    if (!IstRoot()) {
        testhilfe::SchreibeDatei(dir + "gesperrt.txt", "x\r\n");
        chmod((dir + "gesperrt.txt").c_str(), 0);
        EXPECT_EQ(Meldung([&] { platform::TextLeser l(dir + "gesperrt.txt"); }),
                  "Zugriff verweigert");
    }
}

// The reader reads the whole file when opened: a file replaced afterwards changes nothing.
TEST(TextLeser, LiestBeimOeffnenGanz) {
    const std::string dir = testhilfe::NeuesVerzeichnis();
    testhilfe::SchreibeDatei(dir + "HISCORE.LST", "alt\r\n");
    platform::TextLeser leser(dir + "hiscore.lst");
    testhilfe::SchreibeDatei(dir + "HISCORE.LST", "neu\r\n");
    EXPECT_EQ(leser.LiesZeile(), "alt");
    EXPECT_TRUE(leser.Ende());
}

// Each test writes into a directory of its own. The failure hook is not part of the fixture but
// set through a platform function, so it would outlast the test that set it.
class Schreiben : public ::testing::Test {
protected:
    // Clears the hook even when a test stops early at a failed assertion; a hook left behind would
    // fail later writes and hold references to locals that are gone.
    void TearDown() override { platform::SetzeSchreibFehler({}); }
    std::string dir = testhilfe::NeuesVerzeichnis();
};

TEST_F(Schreiben, ZeilenMitCrLf) {
    // Every line gets its CR LF, the last one included, and an empty line is just that pair. Bytes
    // above 0x7F go out as they are, without conversion.
    platform::SchreibeTextDatei(dir + "HISCORE.LST", {"---", "0", "", "J\xDCrgen M\xFCller"});
    EXPECT_EQ(testhilfe::LiesDatei(dir + "HISCORE.LST"), "---\r\n0\r\n\r\nJ\xDCrgen M\xFCller\r\n");
    // No lines at all make an empty file; the old content goes, the entry stays.
    platform::SchreibeTextDatei(dir + "HISCORE.LST", {});
    EXPECT_EQ(testhilfe::LiesDatei(dir + "HISCORE.LST"), "");
    EXPECT_EQ(Eintraege(dir), std::set<std::string>{"HISCORE.LST"});
}

// Writer and reader spell the name differently and still meet in the one existing entry.
TEST_F(Schreiben, SchreiberTrifftDieDateiDesLesers) {
    testhilfe::SchreibeDatei(dir + "hiscore.lst", "alt\r\n");
    platform::SchreibeTextDatei(dir + "HISCORE.LST", {"neu"});
    EXPECT_EQ(Eintraege(dir), std::set<std::string>{"hiscore.lst"});
    EXPECT_EQ(LiesAlle(dir + "hiscore.lst"), std::vector<std::string>{"neu"});
}

TEST_F(Schreiben, NeueDateiUnterDemGeschriebenenNamen) {
    platform::SchreibeTextDatei(dir + "HISCORE.LST", {"a"});
    EXPECT_EQ(Eintraege(dir), std::set<std::string>{"HISCORE.LST"});
    struct stat st;
    ASSERT_EQ(stat((dir + "HISCORE.LST").c_str(), &st), 0);
    // The mask drops the file type from st_mode and keeps the permission bits with setuid, setgid
    // and sticky, so the mode must be exactly 0644.
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(Schreiben, ModusBleibt) {
    testhilfe::SchreibeDatei(dir + "HISCORE.LST", "alt\r\n");
    // 0600 differs from the 0644 of a new file. Renaming a new file over the old one brings the
    // new file's mode along, so the writer has to carry the old mode over.
    chmod((dir + "HISCORE.LST").c_str(), 0600);
    platform::SchreibeTextDatei(dir + "HISCORE.LST", {"neu"});
    struct stat st;
    ASSERT_EQ(stat((dir + "HISCORE.LST").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(testhilfe::LiesDatei(dir + "HISCORE.LST"), "neu\r\n");
}

TEST_F(Schreiben, AlteDateiBleibtBeiJedemFehlschlag) {
    // One round for each step of a write. Umbenennen is the latest point of failure: the new text
    // has been written by then, and still the old file must stand and the temporary one must go.
    for (Schreibschritt schritt : {Schreibschritt::Oeffnen, Schreibschritt::Schreiben,
                                   Schreibschritt::Flush, Schreibschritt::Umbenennen}) {
        SCOPED_TRACE(static_cast<int>(schritt));
        testhilfe::SchreibeDatei(dir + "HISCORE.LST", "alt\r\n");
        std::vector<Schreibschritt> gesehen;
        // The hook hears of each step before its outcome is settled, and returning true makes that
        // step fail. It refers to locals of this round, so the next round replaces it and the loop
        // is followed by a reset.
        platform::SetzeSchreibFehler([&](Schreibschritt s) {
            gesehen.push_back(s);
            return s == schritt;
        });
        EXPECT_EQ(Meldung([&] { platform::SchreibeTextDatei(dir + "hiscore.lst", {"neu"}); }),
                  "E/A-Fehler 5");
        EXPECT_EQ(gesehen.back(), schritt) << "the write went on after the failed step";
        EXPECT_EQ(testhilfe::LiesDatei(dir + "HISCORE.LST"), "alt\r\n");
        EXPECT_EQ(Eintraege(dir), std::set<std::string>{"HISCORE.LST"}) << "temporary file left";
    }
    platform::SetzeSchreibFehler({});
    // The same call without the hook goes through, so the failed attempts left nothing in its way.
    platform::SchreibeTextDatei(dir + "hiscore.lst", {"neu"});
    EXPECT_EQ(testhilfe::LiesDatei(dir + "HISCORE.LST"), "neu\r\n");
}

TEST_F(Schreiben, SchreibgeschuetzteDateiUndFehlendesVerzeichnis) {
    if (!IstRoot()) {
        testhilfe::SchreibeDatei(dir + "HISCORE.LST", "alt\r\n");
        // The folder stays writable, and a rename needs only that. The writer must therefore
        // respect the file's own mode, or a read-only file would be replaced.
        chmod((dir + "HISCORE.LST").c_str(), 0444);
        EXPECT_EQ(Meldung([&] { platform::SchreibeTextDatei(dir + "HISCORE.LST", {"neu"}); }),
                  "Zugriff verweigert");
        EXPECT_EQ(testhilfe::LiesDatei(dir + "HISCORE.LST"), "alt\r\n");

        const std::string zu = testhilfe::NeuesVerzeichnis();
        // Here it is the folder that refuses: no new entry can be made in it. The mode is opened
        // again afterwards so that the folder can be cleared away.
        chmod(zu.c_str(), 0555);
        EXPECT_EQ(Meldung([&] { platform::SchreibeTextDatei(zu + "HISCORE.LST", {"neu"}); }),
                  "Zugriff verweigert");
        chmod(zu.c_str(), 0755);
    }
    // A missing folder is reported as a numbered I/O error, unlike the refusals around it.
    EXPECT_EQ(Meldung([&] { platform::SchreibeTextDatei(dir + "fehlt/HISCORE.LST", {"neu"}); }),
              "E/A-Fehler 2");
    mkdir((dir + "ordner").c_str(), 0755);
    EXPECT_EQ(Meldung([&] { platform::SchreibeTextDatei(dir + "ordner", {"neu"}); }),
              "Zugriff verweigert");
    EXPECT_TRUE(std::filesystem::is_directory(dir + "ordner"));
}

TEST(StrToInt, NurVorzeichenUndZiffern) {
    struct Fall {
        std::string text;
        bool gueltig;
        std::int32_t wert;
        std::string zitat;  // UTF-8 between the quotes of the message
    };
    // Both ends of the 32-bit range pass and their neighbours fail; the twenty nines would not fit
    // 64 bits either. Blanks are not trimmed and hex is not read. The byte 0xC4 is quoted as
    // UTF-8: its top two bits give 0xC3, its lower six give 0x84.
    const std::vector<Fall> faelle = {
        {"0", true, 0, ""},
        {"-5", true, -5, ""},
        {"+7", true, 7, ""},
        {"007", true, 7, ""},
        {"2147483647", true, 2147483647, ""},
        {"-2147483648", true, INT32_MIN, ""},
        {"2147483648", false, 0, "2147483648"},
        {"-2147483649", false, 0, "-2147483649"},
        {"99999999999999999999", false, 0, "99999999999999999999"},
        {" 1", false, 0, " 1"},
        {"1 ", false, 0, "1 "},
        {"", false, 0, ""},
        {"-", false, 0, "-"},
        {"+-1", false, 0, "+-1"},
        {"1a", false, 0, "1a"},
        {"0x10", false, 0, "0x10"},
        {"\xC4", false, 0, "\xC3\x84"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("'" + f.text + "'");
        if (f.gueltig) {
            EXPECT_EQ(platform::StrToInt(f.text), f.wert);
        } else {
            EXPECT_EQ(Meldung([&] { platform::StrToInt(f.text); }),
                      "'" + f.zitat + "' ist kein g\xC3\xBCltiger Integerwert");
        }
    }
}

TEST(IntToStr, DezimalMitMinus) {
    // INT32_MIN has no positive counterpart in 32 bits, so a conversion that first negates the
    // number would overflow there. Each text is also read back to the same number.
    const std::vector<std::pair<std::int32_t, std::string>> faelle = {
        {0, "0"}, {100, "100"}, {-5, "-5"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
    for (const auto& [wert, text] : faelle) {
        EXPECT_EQ(platform::IntToStr(wert), text);
        EXPECT_EQ(platform::StrToInt(text), wert);
    }
}

}  // namespace
