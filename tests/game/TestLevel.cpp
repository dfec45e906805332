// Tests of LadeLevel (level files into the board) and SpielZuruecksetzen.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "game/SpielUnit.h"
#include "platform/system/Fehler.h"
#include "tests/Hilfen.h"
#include "tests/game/Brett.h"

namespace {

using game::SpielUnit;
using testbrett::AlsText;
using testbrett::Protokoll;

// Starts with a blank because the offending character, in single quotes, is put in front of it.
// The umlaut is spelled as UTF-8 bytes.
const std::string kGueltig = " ist kein g\xC3\xBCltiger Integerwert";
// The file's full path takes the place of %s.
const std::string kZuLang = "Die Datei %s hat mehr als 32 Datenzeilen.";
const std::string kZuVoll = "Die Datei %s hat mehr als 144 Steinpl\xC3\xA4tze.";

// Repeats one row with CRLF endings, the last one included.
std::string Zeilen(int anzahl, const std::string& zeile) {
    std::string text;
    for (int i = 0; i < anzahl; ++i)
        text += zeile + "\r\n";
    return text;
}

// Fills the board with junk first so that every case shows what the load cleared.
struct Ladung {
    SpielUnit s;
    Protokoll a{s};
    std::string verzeichnis = testhilfe::NeuesVerzeichnis();
    std::optional<std::string> fehler;

    explicit Ladung(int level = 1) {
        // Kind 7 in each cell would show up in the board text wherever a load failed to clear it.
        for (auto& ebene : s.Feld)
            ebene.fill(7);
        s.Level = level;
    }
    // Writes the file under the name that belongs to the current level number, then loads it.
    void Lade(const std::string& inhalt) {
        testhilfe::SchreibeDatei(verzeichnis + "level" + std::to_string(s.Level) + ".txt", inhalt);
        Lade();
    }
    // Loads whatever the directory holds, for tests that place the files themselves or leave the
    // wanted one out.
    void Lade() {
        try {
            game::LadeLevel(s, verzeichnis, a);
        } catch (const platform::Fehler& e) {
            // Keeps the message for comparison, so an empty value means success. An exception of
            // another type is not caught and fails the test.
            fehler = e.what();
        }
    }
};

struct Fall {
    const char* name;
    std::string inhalt;
    std::optional<std::string> fehler;  // the message, when the load fails
    std::optional<std::string> label;   // Label1, when it is set
    // An empty string demands an empty board, whereas no value skips the check.
    std::optional<std::string> brett;   // the board afterwards, when checked
};

TEST(LadeLevel, LevelDateien) {
    const std::string r0 = "11000000000000", r1 = "00110000000000";
    const std::string brett01 = "E1 Z0 11............\nE1 Z1 ..11..........\n";
    // 144 places in 32 data lines: 16 rows of five and 16 of four; one more makes 145.
    const std::string fuenf = "11111000000000", vier = "11110000000000";
    const std::string volle32 = Zeilen(16, fuenf) + Zeilen(16, vier);
    const std::string zuViele = Zeilen(17, fuenf) + Zeilen(15, vier);

    // Data lines fill layer after layer, eight rows each, so four layers hold 32 lines. Label1
    // shows the number of 1 digits: the rows 1111, 1121 and 0123 give 4 + 3 + 1 = 8. A bad
    // character fails at its cell and leaves the cells before it in place, while a file with too
    // many lines or places leaves the board empty. In the last case ten full rows make 140, and
    // the fifth cell of the next row is already the 145th place.
    const Fall faelle[] = {
        {"empty file", "", {}, "0", ""},
        {"comments only", "; Aufbau\r\n;\r\n; noch einer\r\n", {}, "0", ""},
        {"comment between rows does not advance the row",
         r0 + "\r\n; dazwischen\r\n" + r1 + "\r\n",
         {},
         "4",
         brett01},
        {"characters after the 14th are ignored",
         r0 + "xyz 99;\r\n" + r1 + "\r\n",
         {},
         "4",
         brett01},
        {"no line break after the last row", r0 + "\r\n" + r1, {}, "4", brett01},
        {"LF alone ends a line", r0 + "\n;c\n" + r1 + "\n", {}, "4", brett01},
        {"CR alone ends a line", r0 + "\r" + r1 + "\r", {}, "4", brett01},
        {"byte 26 ends the text", r0 + "\r\n" + r1 + "\r\n\x1a" + "garbage\r\n", {}, "4", brett01},
        {"only 1 is counted; other digits are stored",
         "11110000000000\r\n11210000000000\r\n01234567890000\r\n",
         {},
         "8",
         "E1 Z0 1111..........\nE1 Z1 1121..........\nE1 Z2 .123456789....\n"},
        {"16 data lines fill two layers and leave 3 and 4 empty",
         Zeilen(8, "10000000000001") + Zeilen(8, "01000000000010"),
         {},
         "32",
         []() {
             std::string b;
             for (int z = 0; z < 8; ++z)
                 b += "E1 Z" + std::to_string(z) + " 1............1\n";
             for (int z = 0; z < 8; ++z)
                 b += "E2 Z" + std::to_string(z) + " .1..........1.\n";
             return b;
         }()},
        {"32 data lines and 144 places", "; Kopf\r\n" + volle32 + "; Schluss\r\n", {}, "144", {}},
        {"blank line fails, rows before it stay",
         r0 + "\r\n\r\n" + r1 + "\r\n",
         "''" + kGueltig,
         {},
         "E1 Z0 11............\n"},
        {"empty last line fails", r0 + "\r\n\r\n", "''" + kGueltig, {}, "E1 Z0 11............\n"},
        {"blank before the semicolon makes a data line",
         " ; kein Kommentar\r\n" + r0 + "\r\n",
         "' '" + kGueltig,
         {},
         ""},
        {"non-digit keeps the cells before it",
         "22222222222222\r\n1111x111111111\r\n",
         "'x'" + kGueltig,
         {},
         "E1 Z0 22222222222222\nE1 Z1 1111..........\n"},
        {"sign is no digit", "11-11111111111\r\n", "'-'" + kGueltig, {}, "E1 Z0 11............\n"},
        {"short line fails at the first missing character",
         "111\r\n",
         "''" + kGueltig,
         {},
         "E1 Z0 111...........\n"},
        {"33 data lines", Zeilen(33, "10000000000000"), kZuLang, {}, ""},
        {"145 places", zuViele, kZuVoll, {}, ""},
        {"145 places before the row ends",
         Zeilen(10, "11111111111111") + "11111111111111\r\n",
         kZuVoll,
         {},
         ""},
    };

    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Ladung l;
        l.Lade(f.inhalt);
        const std::string datei = l.verzeichnis + "level1.txt";
        std::optional<std::string> erwartet = f.fehler;
        // The directory is created anew for each case, so the full path can only be filled in
        // here.
        if (erwartet && erwartet->find("%s") != std::string::npos)
            erwartet->replace(erwartet->find("%s"), 2, datei);
        EXPECT_EQ(l.fehler, erwartet);
        if (f.label) {
            EXPECT_EQ(l.a.log, std::vector<std::string>{"Label1 " + *f.label});
        } else {
            // The caption is set after a complete load, so an error leaves no call in the log.
            EXPECT_TRUE(l.a.log.empty()) << "Label1 keeps its caption on a failed load";
        }
        if (f.brett) {
            EXPECT_EQ(AlsText(l.s), *f.brett);
        }
    }
}

// Both files exist and put their tile at opposite ends of the row. A 1 in column 13 shows that the
// whole number 12 went into the file name and not just its first digit.
TEST(LadeLevel, DateiNachLevelNummer) {
    Ladung l(12);
    testhilfe::SchreibeDatei(l.verzeichnis + "level12.txt", "00000000000001\r\n");
    testhilfe::SchreibeDatei(l.verzeichnis + "level1.txt", "10000000000000\r\n");
    l.Lade();
    EXPECT_EQ(l.fehler, std::nullopt);
    EXPECT_EQ(AlsText(l.s), "E1 Z0 .............1\n");
    EXPECT_EQ(l.a.log, std::vector<std::string>{"Label1 1"});
}

// The junk from the constructor is gone although the load fails, so the board is cleared before
// the missing file raises its error. The file for level 3 shows that no other level steps in.
TEST(LadeLevel, FehlendeDateiLaesstBrettLeer) {
    Ladung l(4);
    testhilfe::SchreibeDatei(l.verzeichnis + "level3.txt", "10000000000000\r\n");
    l.Lade();
    EXPECT_EQ(l.fehler, "Datei nicht gefunden");
    EXPECT_EQ(AlsText(l.s), "");
    EXPECT_TRUE(l.a.log.empty());
}

// Loading replaces the board only. Picks and score of the previous game survive it, so a new game
// needs SpielZuruecksetzen as well, and Rest has to be set by the caller.
TEST(LadeLevel, LaesstSpielzustandStehen) {
    Ladung l;
    l.s.Punkte = 300;
    l.s.Rest = 144;
    l.s.Gewaehlt = 5;
    l.s.Zweiter = 6;
    l.Lade("10000000000000\r\n");
    EXPECT_EQ(l.s.Punkte, 300);
    EXPECT_EQ(l.s.Rest, 144);
    EXPECT_EQ(l.s.Gewaehlt, 5);
    EXPECT_EQ(l.s.Zweiter, 6);
}

// The reset sets the two picked kinds and the score to 0 and leaves the rest alone, positions
// included. Old columns and layers can stay because a kind of 0 already means that there is no
// pick.
TEST(SpielZuruecksetzen, LoeschtWahlUndPunkteSonstNichts) {
    SpielUnit s = testbrett::Brett({"E1 Z0 5.6...........", "E2 Z3 ......7......."});
    s.Punkte = 1200;
    s.Rest = 120;
    s.Gewaehlt = 5;
    s.GewSpalte = 0;
    s.GewEbene = 1;
    s.Zweiter = 6;
    s.ZweitSpalte = 2;
    s.ZweitEbene = 1;
    s.AnimX1 = 43;
    s.AnimBild = 7;
    // A copy taken before the call, against which the whole board can be compared.
    const SpielUnit vorher = s;

    game::SpielZuruecksetzen(s);

    EXPECT_EQ(s.Gewaehlt, 0);
    EXPECT_EQ(s.Zweiter, 0);
    EXPECT_EQ(s.Punkte, 0);
    EXPECT_EQ(s.Feld, vorher.Feld);
    EXPECT_EQ(s.Rest, 120);
    EXPECT_EQ(s.GewSpalte, 0);
    EXPECT_EQ(s.ZweitSpalte, 2);
    EXPECT_EQ(s.ZweitEbene, 1);
    EXPECT_EQ(s.AnimX1, 43);
    EXPECT_EQ(s.AnimBild, 7);

    // The pending pick is gone: pressing its tile marks it afresh.
    Protokoll a(s);
    // This is the tile that was the second pick. Had 5 and 6 still been standing, the press would
    // have been refused with "Nein" and cleared both.
    const auto p = testbrett::Mitte(1, 0, 2);
    game::FeldKlick(s, a, p.x, p.y);
    EXPECT_EQ(a.Klaenge(), std::vector<std::string>{"Nimm"});
    EXPECT_EQ(s.Gewaehlt, 6);
}

}  // namespace
