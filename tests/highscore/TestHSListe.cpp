// Tests of the high-score unit: HISCORE.LST read and written byte for byte, the rank rule
// through HSPruefen with a recording stand-in for the screens, and faults in the writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "highscore/Datum.h"
#include "highscore/HSListe.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"
#include "tests/Hilfen.h"
#include "tests/highscore/Ausgabe.h"

namespace fs = std::filesystem;
using highscore::HSListe;

namespace {

// Records what HSPruefen asks of the screens; the name entry "types" eingabe.
class Ablauf : public highscore::HSAblauf {
public:
    // The list is held by reference and must be the same one the test hands to HSPruefen, since
    // the name typed at the entry screen travels back through its SpielerName.
    explicit Ablauf(HSListe& l, std::string eingabe = "NEU")
        : l_(l), eingabe_(std::move(eingabe)) {}
    void ZeigeTitel() override { aufrufe.push_back("Titel"); }
    // Sets the name before returning, just as a modal dialog would: the entry is made from
    // SpielerName after this call, so "NEU" turns up in the table under test.
    void ZeigeEingabeModal() override {
        aufrufe.push_back("Eingabe");
        l_.SpielerName = eingabe_;
    }
    void ZeigeHSForm() override { aufrufe.push_back("HSForm"); }
    // Keeps the message text behind the prefix, so that one list of calls shows both the order of
    // the screens and what was reported between them.
    void MeldeFehler(const std::string& utf8) override { aufrufe.push_back("Fehler: " + utf8); }
    std::vector<std::string> aufrufe;

private:
    HSListe& l_;
    std::string eingabe_;
};

// Gives each test its own new directory, so no list file carries over from one test to another.
// The file name is appended to pfad directly, without a separator in between.
class HSListeTest : public ::testing::Test {
protected:
    void SetUp() override { pfad = testhilfe::NeuesVerzeichnis(); }
    // The fault hook is set through a free function and outlives the test that set it. Without
    // this reset, the saves of later tests would fail too.
    void TearDown() override { platform::SetzeSchreibFehler(nullptr); }

    std::string Datei() { return testhilfe::LiesDatei(pfad + "HISCORE.LST"); }
    void SchreibeListe(const std::string& inhalt) {
        testhilfe::SchreibeDatei(pfad + "HISCORE.LST", inhalt);
    }
    // Lists everything in the directory, so a second list or a leftover helper file shows up as an
    // extra name. The iterator's order is unspecified; the tests therefore compare only against a
    // single expected name.
    std::vector<std::string> Eintraege() {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(pfad))
            namen.push_back(e.path().filename().string());
        return namen;
    }
    // Names "A".."J" with the given scores, dates "d1".."d10".
    static HSListe Liste(const std::vector<int>& punkte) {
        // Expects at least ten scores and stores them in the order given, without sorting. Ranks
        // count from 1 and the vector from 0, so rank 3 gets punkte[2], the name "C" and the date
        // "d3".
        HSListe l;
        for (int r = 1; r <= 10; ++r) {
            l.Eintraege[r].name = std::string(1, static_cast<char>('A' + r - 1));
            l.Eintraege[r].punkte = punkte[r - 1];
            l.Eintraege[r].datum = "d" + std::to_string(r);
        }
        return l;
    }
    // Joins the names in rank order with single spaces, which lets a test state a whole shift of
    // the table as one string, such as "A B NEU C D E F G H I".
    static std::string Namen(const HSListe& l) {
        std::string s;
        for (int r = 1; r <= 10; ++r)
            s += (r > 1 ? " " : "") + l.Eintraege[r].name;
        return s;
    }

    std::string pfad;
};

// Runs the rank rule through HSPruefen and checks four results of it: the table, the screens
// called, the date of the entry and the file.
TEST_F(HSListeTest, RangregelSetztEinOderZeigtDenTitel) {
    const std::vector<int> absteigend = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
    const std::vector<int> negativ = {-10, -20, -30, -40, -50, -60, -70, -80, -90, -100};
    const std::vector<int> nullen(10, 0);
    struct Fall {
        const char* was;
        std::vector<int> vorher;
        int punkte;
        int platz;  // 0: does not rank
        std::vector<int> nachher;
        const char* namen;
    };
    const Fall faelle[] = {
        {"empty list takes rank 1",
         nullen,
         0,
         1,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "NEU A B C D E F G H I"},
        {"equal to rank 3 enters above it",
         absteigend,
         800,
         3,
         {1000, 900, 800, 800, 700, 600, 500, 400, 300, 200},
         "A B NEU C D E F G H I"},
        {"lower than all ten", absteigend, 99, 0, absteigend, "A B C D E F G H I J"},
        {"rank 10 only replaces the tenth",
         absteigend,
         150,
         10,
         {1000, 900, 800, 700, 600, 500, 400, 300, 200, 150},
         "A B C D E F G H I NEU"},
        {"negative scores compare signed",
         negativ,
         -45,
         5,
         {-10, -20, -30, -40, -45, -50, -60, -70, -80, -90},
         "A B C D NEU E F G H I"},
        {"negative score below an empty list", nullen, -1, 0, nullen, "A B C D E F G H I J"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The cases share one directory. A list left by the case before would spoil the check that
        // a score without a rank writes no file. Removing a file that does not exist is no error
        // here.
        fs::remove(pfad + "HISCORE.LST");
        HSListe l = Liste(f.vorher);
        Ablauf ablauf(l);
        highscore::HSPruefen(l, pfad, f.punkte, ablauf);

        std::vector<int> punkte;
        for (int r = 1; r <= 10; ++r)
            punkte.push_back(l.Eintraege[r].punkte);
        EXPECT_EQ(punkte, f.nachher);
        EXPECT_EQ(Namen(l), f.namen);
        if (f.platz == 0) {
            // Without a rank the player goes straight back to the title: no name entry, no
            // high-score screen and no save.
            EXPECT_EQ(ablauf.aufrufe, std::vector<std::string>{"Titel"});
            EXPECT_FALSE(fs::exists(pfad + "HISCORE.LST"));
            continue;
        }
        EXPECT_EQ(ablauf.aufrufe, (std::vector<std::string>{"Eingabe", "HSForm"}));
        EXPECT_EQ(l.HSPlatz, f.platz);
        EXPECT_EQ(l.Eintraege[f.platz].datum, highscore::HeutigesDatum());
        if (f.platz < 10) {
            // The entry that stood on the rank must have moved down whole, its date included:
            // after an entry at rank 3, rank 4 carries "d3". Rank 10 is left out because nothing
            // follows it.
            EXPECT_EQ(l.Eintraege[f.platz + 1].datum, "d" + std::to_string(f.platz));
        }
        // The file already holds the entry when the high-score screen reloads it.
        HSListe gelesen;
        // Reads into a fresh list, so nothing from the table in memory can hide a field that was
        // not written.
        highscore::HSLaden(gelesen, pfad);
        EXPECT_EQ(gelesen.Eintraege, l.Eintraege);
    }
}

// Names are bytes, not text to convert or trim: the three umlauts are one byte each and would not
// be valid UTF-8, and an empty name must stay different from a single blank. The smallest int is
// written as -2147483647 - 1 because 2147483648 does not fit an int literal.
TEST_F(HSListeTest, NamenUeberlebenSpeichernUndLadenByteGenau) {
    HSListe l = Liste({50, 40, 30, 20, 10, 0, 0, 0, -5, -2147483647 - 1});
    l.Eintraege[1].name = "ANNA MARIA";
    l.Eintraege[2].name = "\xC4\xD6\xDC";  // Ä Ö Ü
    l.Eintraege[3].name = "";
    l.Eintraege[4].name = " ";
    l.Eintraege[5].datum = "";
    highscore::HSSpeichern(l, pfad);

    // The expected file is put together by hand, three CRLF lines for each rank, instead of by the
    // writer under test.
    std::ostringstream soll;
    for (int r = 1; r <= 10; ++r) {
        soll << l.Eintraege[r].name << "\r\n"
             << l.Eintraege[r].punkte << "\r\n"
             << l.Eintraege[r].datum << "\r\n";
    }
    EXPECT_EQ(Datei(), soll.str());
    // These two checks look at the expectation itself: the umlaut bytes and the smallest score
    // must really occur in it, or the comparison above would prove less than it seems to.
    EXPECT_NE(soll.str().find("\xC4\xD6\xDC\r\n40\r\n"), std::string::npos);
    EXPECT_NE(soll.str().find("\r\n-2147483648\r\n"), std::string::npos);

    HSListe gelesen;
    highscore::HSLaden(gelesen, pfad);
    EXPECT_EQ(gelesen.Eintraege, l.Eintraege);
}

// Loading overwrites only the ranks the file holds. What the others show afterwards depends on the
// table before the load, so both a new list and a filled one are tried.
TEST_F(HSListeTest, KurzeDateiLaesstDieUebrigenPlaetzeStehen) {
    SchreibeListe(
        "EINS\r\n300\r\n01.01.01\r\nZWEI\r\n200\r\n02.02.02\r\nDREI\r\n100\r\n03.03.03\r\n");
    {
        SCOPED_TRACE("right after start-up");
        HSListe l;
        highscore::HSLaden(l, pfad);
        EXPECT_EQ(l.Eintraege[3].name, "DREI");
        EXPECT_EQ(l.Eintraege[4].name, "");
        EXPECT_EQ(l.Eintraege[10].punkte, 0);
        highscore::HSSpeichern(l, pfad);
        std::string soll =
            "EINS\r\n300\r\n01.01.01\r\nZWEI\r\n200\r\n02.02.02\r\nDREI\r\n100\r\n03.03.03\r\n";
        // A rank never filled is saved as an empty name, the score 0 and an empty date, not as the
        // "---" placeholder of an emptied list.
        for (int r = 4; r <= 10; ++r)
            soll += "\r\n0\r\n\r\n";
        EXPECT_EQ(Datei(), soll);
    }
    {
        SCOPED_TRACE("over an earlier table");
        SchreibeListe("EINS\r\n300\r\n01.01.01\r\n");
        HSListe l = Liste({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
        highscore::HSLaden(l, pfad);
        // One entry in the file replaces rank 1 only; B to J keep their places, scores and dates.
        EXPECT_EQ(Namen(l), "EINS B C D E F G H I J");
        EXPECT_EQ(l.Eintraege[1].punkte, 300);
        EXPECT_EQ(l.Eintraege[2].punkte, 8);
        EXPECT_EQ(l.Eintraege[2].datum, "d2");
    }
}

// The first entry is complete in each case and the second is cut short or damaged. A missing date
// counts as empty, while a missing score is an error.
TEST_F(HSListeTest, FehlendeZeilenAmEnde) {
    struct Fall {
        const char* was;
        std::string inhalt;
        const char* fehler;  // nullptr: reads without error
        int punkte2;
        const char* datum2;
    };
    // The text with the NUL needs its length of 19 bytes given, since a plain literal would end at
    // the NUL: three lines of 3 bytes, "B" with 3, the score line with 4 and the date line with 3.
    // After byte 26, "qq" must not become the name of a third entry.
    const Fall faelle[] = {
        {"no date line, no line end", "A\r\n5\r\nd\r\nB\r\n7", nullptr, 7, ""},
        {"no date line after a line end", "A\r\n5\r\nd\r\nB\r\n7\r\n", nullptr, 7, ""},
        {"LF alone ends a line", "A\n5\nd\nB\n7\ne\n", nullptr, 7, "e"},
        {"byte 26 ends the text", "A\r\n5\r\nd\r\nB\r\n7\r\ne\r\n\x1Aqq\r\n", nullptr, 7, "e"},
        {"no score line", "A\r\n5\r\nd\r\nB", "'' ist kein g\xC3\xBCltiger Integerwert", -1, "alt"},
        {"no score line after a line end", "A\r\n5\r\nd\r\nB\r\n",
         "'' ist kein g\xC3\xBCltiger Integerwert", -1, "alt"},
        {"bad score line", "A\r\n5\r\nd\r\nB\r\n7x\r\ne\r\nC\r\n1\r\nf\r\n",
         "'7x' ist kein g\xC3\xBCltiger Integerwert", -1, "alt"},
        // A list saved as UTF-16: the NUL is shown, and the reason after it is not cut off.
        {"NUL in the score line", std::string("A\r\n5\r\nd\r\nB\r\n7\0\r\ne\r\n", 19),
         "'7\xEF\xBF\xBD' ist kein g\xC3\xBCltiger Integerwert", -1, "alt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SchreibeListe(f.inhalt);
        HSListe l;
        // Marks every field with a value that none of the files contains, so the checks below can
        // tell an untouched field from one that was read.
        l.Eintraege.fill({"alt", -1, "alt"});
        if (f.fehler) {
            try {
                highscore::HSLaden(l, pfad);
                ADD_FAILURE() << "no error";
            } catch (const platform::Fehler& e) {
                // The reader's text, then the sentence on where the list will be kept.
                const std::string text = e.what();
                // If the second sentence is absent, find returns npos and substr yields the whole
                // text, so the comparison still covers all of it.
                EXPECT_EQ(text.substr(0, text.find(" Die Liste wird")), f.fehler);
            }
        } else {
            highscore::HSLaden(l, pfad);
        }
        EXPECT_EQ(l.Eintraege[1].name, "A");
        EXPECT_EQ(l.Eintraege[1].punkte, 5);
        // The name of the entry being read stays, even when its score fails.
        EXPECT_EQ(l.Eintraege[2].name, "B");
        EXPECT_EQ(l.Eintraege[2].punkte, f.punkte2);
        EXPECT_EQ(l.Eintraege[2].datum, f.datum2);
        // Rank 3 stays untouched in every case: either the text ends before it, or the error stops
        // the reading, even where a sound entry "C" follows the bad score.
        EXPECT_EQ(l.Eintraege[3].name, "alt");
        EXPECT_EQ(l.Eintraege[3].punkte, -1);
    }
}

TEST_F(HSListeTest, MehrAlsZehnEintraegeWerdenNichtGelesen) {
    std::string inhalt;
    for (int r = 1; r <= 10; ++r)
        inhalt += "N" + std::to_string(r) + "\r\n" + std::to_string(r) + "\r\nd\r\n";
    // The eleventh entry has a score that is no number. Reading it would throw, so a quiet load
    // shows that reading stops after the tenth.
    inhalt += "ELF\r\nkeine Zahl\r\nd\r\nZWOELF\r\n12\r\nd\r\n";
    SchreibeListe(inhalt);
    HSListe l;
    EXPECT_NO_THROW(highscore::HSLaden(l, pfad));
    EXPECT_EQ(l.Eintraege[10].name, "N10");
    EXPECT_EQ(l.Eintraege[10].punkte, 10);
}

TEST_F(HSListeTest, DateinameOhneRuecksichtAufGrossschreibung) {
    testhilfe::SchreibeDatei(pfad + "HiScore.Lst", "KLEIN\r\n1\r\nd\r\n");
    HSListe l;
    highscore::HSLaden(l, pfad);
    EXPECT_EQ(l.Eintraege[1].name, "KLEIN");
    highscore::HSSpeichern(l, pfad);
    // The save goes to the file that was found, in its own spelling; a second HISCORE.LST beside
    // it would appear here.
    EXPECT_EQ(Eintraege(), std::vector<std::string>{"HiScore.Lst"});
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HiScore.Lst").substr(0, 10), "KLEIN\r\n1\r\n");
}

// The load fails before it touches the table, so a game that goes on after the message still has
// its old entries.
TEST_F(HSListeTest, FehlendeDateiMeldetUndLaesstDieTabelle) {
    HSListe l = Liste({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    EXPECT_THROW(highscore::HSLaden(l, pfad), platform::Fehler);
    EXPECT_EQ(Namen(l), "A B C D E F G H I J");
    EXPECT_EQ(l.Eintraege[1].punkte, 9);
}

TEST_F(HSListeTest, LeerenSchreibtDieLeereListeUndLaesstDenSpeicher) {
    HSListe l = Liste({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    highscore::HSSpeichern(l, pfad);
    const std::string alt = Datei();
    // Empties the file only. The table in memory keeps A to J, which is what the save below relies
    // on.
    highscore::HSLeeren(l, pfad);
    EXPECT_EQ(Datei(), testhilfe::LeereBestenliste());
    EXPECT_EQ(Namen(l), "A B C D E F G H I J");
    // Quitting before the next load writes the old list back.
    highscore::HSSpeichern(l, pfad);
    EXPECT_EQ(Datei(), alt);
}

// Makes the writer fail at one step after another, from opening to renaming. After each failure
// the old file must be unchanged.
TEST_F(HSListeTest, SchreibfehlerLaesstDieAlteDateiHeil) {
    using platform::Schreibschritt;
    const Schreibschritt schritte[] = {Schreibschritt::Oeffnen, Schreibschritt::Schreiben,
                                       Schreibschritt::Flush, Schreibschritt::Umbenennen};
    SchreibeListe(testhilfe::LeereBestenliste());
    HSListe l = Liste({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    for (Schreibschritt s : schritte) {
        SCOPED_TRACE(static_cast<int>(s));
        // The hook is asked at each step and returns true for the one that is to fail. Setting it
        // again replaces the hook of the round before.
        platform::SetzeSchreibFehler([s](Schreibschritt jetzt) { return jetzt == s; });
        EXPECT_THROW(highscore::HSSpeichern(l, pfad), platform::Fehler);
        EXPECT_THROW(highscore::HSLeeren(l, pfad), platform::Fehler);
        EXPECT_EQ(Datei(), testhilfe::LeereBestenliste());
        // A single name in the directory means that the failed write has left no temporary file
        // behind.
        EXPECT_EQ(Eintraege(), std::vector<std::string>{"HISCORE.LST"});
    }
}

// A failed save at the end of a game is reported between the name entry and the high-score screen,
// and the game goes on. The entry lives on in memory, marked as unsaved, until a later save
// succeeds.
TEST_F(HSListeTest, MisslungenesSpeichernAmSpielendeWirdGemeldetUndGehtWeiter) {
    SchreibeListe(testhilfe::LeereBestenliste());
    HSListe l;
    highscore::HSLaden(l, pfad);
    platform::SetzeSchreibFehler(
        [](platform::Schreibschritt s) { return s == platform::Schreibschritt::Umbenennen; });
    Ablauf ablauf(l, "PECH");
    highscore::HSPruefen(l, pfad, 500, ablauf);

    // Stops the test here if the count is wrong, since the next lines index the calls.
    ASSERT_EQ(ablauf.aufrufe.size(), 3u);
    EXPECT_EQ(ablauf.aufrufe[0], "Eingabe");
    EXPECT_EQ(ablauf.aufrufe[1].rfind("Fehler: E/A-Fehler", 0), 0u) << ablauf.aufrufe[1];
    EXPECT_EQ(ablauf.aufrufe[2], "HSForm");
    EXPECT_EQ(l.Eintraege[1].name, "PECH");
    EXPECT_EQ(l.Eintraege[1].punkte, 500);
    // The placeholder that held rank 1 has moved down to make room for the new entry.
    EXPECT_EQ(l.Eintraege[2].name, "---");
    EXPECT_TRUE(l.Ungesichert);
    EXPECT_EQ(Datei(), testhilfe::LeereBestenliste());

    // The next save writes the entry; the next entry that is saved clears the mark.
    platform::SetzeSchreibFehler(nullptr);
    highscore::HSSpeichern(l, pfad);
    EXPECT_EQ(Datei().substr(0, 11), "PECH\r\n500\r\n");
    Ablauf weiter(l, "GLUECK");
    // 600 beats the 500 saved before, so the new entry stands at the start of the file: "GLUECK"
    // with its line end is 8 bytes, "600" with its own is 5, together the 13 compared below.
    highscore::HSPruefen(l, pfad, 600, weiter);
    EXPECT_EQ(weiter.aufrufe, (std::vector<std::string>{"Eingabe", "HSForm"}));
    EXPECT_FALSE(l.Ungesichert);
    EXPECT_EQ(Datei().substr(0, 13), "GLUECK\r\n600\r\n");
}

}  // namespace
