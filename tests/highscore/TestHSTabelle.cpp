// Tests of the list as a value, without files: its text read and written, the rank rule, the
// merge of another game's entries and the taking in of a shared list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "highscore/HSTabelle.h"
#include "platform/system/Fehler.h"
#include "tests/Hilfen.h"
#include "tests/highscore/Ausgabe.h"

using highscore::HSEintrag;
using highscore::HSTabelle;

namespace {

// The given entries on ranks 1.., the emptied list's placeholders below them.
HSTabelle Tabelle(const std::vector<HSEintrag>& oben) {
    // Takes at most ten entries and keeps their order as given; nothing here sorts them by score.
    // Index 0 of the vector goes to rank 1.
    HSTabelle t = highscore::LeereTabelle();
    for (std::size_t i = 0; i < oben.size(); ++i)
        t[i + 1] = oben[i];
    return t;
}

// "name:points" of the ranks that hold more than a placeholder, top down.
std::vector<std::string> Rangfolge(const HSTabelle& t) {
    // Placeholders are recognised by the name "---" alone, so an entry with an empty name and 0
    // points would still be listed.
    std::vector<std::string> r;
    for (int i = 1; i <= 10; ++i) {
        if (t[i].name != "---")
            r.push_back(t[i].name + ":" + std::to_string(t[i].punkte));
    }
    return r;
}

}  // namespace

TEST(HSText, GeschriebenUndGelesenGleich) {
    // The fourth entry has -5 points and stands above placeholders with 0: writing and reading
    // keep the order of the table and do not sort it. The empty date of the second entry appears
    // in the text as a blank line.
    HSTabelle t = Tabelle({{"ANNA MARIA", 900, "01.02.03"},
                           {"\xC4\xD6\xDC", 800, ""},
                           {"", 700, "x"},
                           {" ", -5, "2026-12-15"}});
    const std::string text = highscore::SchreibeHSText(t);
    const std::string anfang = "ANNA MARIA\r\n900\r\n01.02.03\r\n\xC4\xD6\xDC\r\n800\r\n\r\n";
    EXPECT_EQ(text.substr(0, anfang.size()), anfang);
    HSTabelle gelesen;
    highscore::LiesHSText(text, gelesen);
    EXPECT_EQ(gelesen, t);
    // The emptied list must give exactly the text that the file tests compare with, byte for byte.
    EXPECT_EQ(highscore::SchreibeHSText(highscore::LeereTabelle()), testhilfe::LeereBestenliste());
}

TEST(HSText, ZeilenendenKurzeTexteUndEnde) {
    struct Fall {
        const char* was;
        std::string text;
        std::vector<std::string> soll;  // name:points of ranks 1..; the rest stays "alt"
    };
    // Each entry has its number as its score, so a skipped or repeated one would show in the
    // result.
    const std::string elf = [] {
        std::string s;
        for (int r = 1; r <= 11; ++r)
            s += "N" + std::to_string(r) + "\n" + std::to_string(r) + "\nd\n";
        return s;
    }();
    // The literal after byte 26 is split in two because "B" is a hex digit and would otherwise be
    // read as part of the escape.
    const Fall faelle[] = {
        {"LF alone", "A\n5\nd\nB\n4\ne\n", {"A:5", "B:4"}},
        {"CR alone", "A\r5\rd\r", {"A:5"}},
        {"byte 26 ends the text",
         std::string("A\r\n5\r\nd\r\n\x1A"
                     "B\r\n4\r\ne\r\n"),
         {"A:5"}},
        {"empty text", "", {}},
        {"eleventh entry unread",
         elf,
         {"N1:1", "N2:2", "N3:3", "N4:4", "N5:5", "N6:6", "N7:7", "N8:8", "N9:9", "N10:10"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        HSTabelle t;
        t.fill({"alt", -1, "alt"});
        highscore::LiesHSText(f.text, t);
        for (int r = 1; r <= 10; ++r) {
            SCOPED_TRACE(r);
            // Ranks beyond the expected ones must still hold the marker in all three fields. For
            // the empty text that means all ten ranks.
            if (r <= static_cast<int>(f.soll.size()))
                EXPECT_EQ(t[r].name + ":" + std::to_string(t[r].punkte), f.soll[r - 1]);
            else
                EXPECT_EQ(t[r], (HSEintrag{"alt", -1, "alt"}));
        }
    }
}

// The score fails after the name has been stored, so rank 2 ends up as "B" with its old points,
// and rank 3 is never reached.
TEST(HSText, FalschePunkteLassenDasGeleseneStehen) {
    HSTabelle t;
    t.fill({"alt", -1, "alt"});
    try {
        highscore::LiesHSText("A\r\n5\r\nd\r\nB\r\n7x\r\ne\r\n", t);
        ADD_FAILURE() << "no error";
    } catch (const platform::Fehler& e) {
        // Compares the complete message: at this level it holds only the reason, without the
        // sentence on keeping the list that HSLaden adds.
        EXPECT_STREQ(e.what(), "'7x' ist kein g\xC3\xBCltiger Integerwert");
    }
    EXPECT_EQ(t[1], (HSEintrag{"A", 5, "d"}));
    EXPECT_EQ(t[2].name, "B");
    EXPECT_EQ(t[2].punkte, -1);
    EXPECT_EQ(t[3], (HSEintrag{"alt", -1, "alt"}));
}

// New entries go in one after another, each by the rank rule against the table as it stands by
// then.
TEST(Rangregel, VereineFuegtNachPunktenEin) {
    struct Fall {
        const char* was;
        std::vector<HSEintrag> liste;
        std::vector<HSEintrag> neue;
        std::vector<std::string> soll;
    };
    // Ten real entries leave no placeholder, so each entry that goes in must push one of these
    // out.
    const std::vector<HSEintrag> voll = {
        {"A", 100, ""}, {"B", 90, ""}, {"C", 80, ""}, {"D", 70, ""}, {"E", 60, ""},
        {"F", 50, ""},  {"G", 40, ""}, {"H", 30, ""}, {"I", 20, ""}, {"J", 10, ""}};
    const Fall faelle[] = {
        {"empty list", {}, {{"X", 5, ""}}, {"X:5"}},
        {"tie goes above", {{"A", 50, ""}}, {{"X", 50, ""}}, {"X:50", "A:50"}},
        {"in order of making",
         {{"A", 50, ""}},
         {{"X", 10, ""}, {"Y", 60, ""}},
         {"Y:60", "A:50", "X:10"}},
        {"below all ten drops out",
         voll,
         {{"X", 9, ""}},
         {"A:100", "B:90", "C:80", "D:70", "E:60", "F:50", "G:40", "H:30", "I:20", "J:10"}},
        {"the tenth drops out",
         voll,
         {{"X", 95, ""}},
         {"A:100", "X:95", "B:90", "C:80", "D:70", "E:60", "F:50", "G:40", "H:30", "I:20"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Rangfolge(highscore::Vereine(Tabelle(f.liste), f.neue)), f.soll);
    }
    // The lowest score is 10: an equal score still takes rank 10, while 9 gives 0, meaning no
    // rank.
    EXPECT_EQ(highscore::FindeRang(Tabelle(voll), 10), 10);
    EXPECT_EQ(highscore::FindeRang(Tabelle(voll), 9), 0);
}

// Equal entries are counted, not merely looked up: two of A before and three now make one new A.
// An entry that has gone from the table adds nothing. An empty name with 0 points differs from the
// placeholder and so counts as new.
TEST(Rangregel, NeueEintraegeZaehlenGleicheEinzeln) {
    const HSEintrag a{"A", 50, "d"}, b{"B", 40, "d"}, leer{"", 0, ""};
    struct Fall {
        const char* was;
        std::vector<HSEintrag> vorher, jetzt, soll;
    };
    const Fall faelle[] = {
        {"nothing new", {a, b}, {a, b}, {}},
        {"a third A is new", {a, a, b}, {a, a, a, b}, {a}},
        {"a dropped entry is no new one", {a, b}, {a}, {}},
        {"only the placeholders are left out", {}, {leer}, {leer}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(highscore::NeueEintraege(Tabelle(f.vorher), Tabelle(f.jetzt)), f.soll);
    }
}

// The list holds S once and the shared list twice, so taking it in adds just one S. The overlong
// name has 60 points and would rank right below P; its length alone keeps it out.
TEST(GeteilteListe, ZweimalAufgenommenFuegtNichtsHinzu) {
    const std::string lang(highscore::LaengsterText + 1, 'L');
    const HSTabelle geteilt = Tabelle({{"S", 70, "d"}, {"S", 70, "d"}, {lang, 60, "d"}});
    HSTabelle t = Tabelle({{"S", 70, "d"}, {"P", 65, "d"}});
    EXPECT_TRUE(highscore::HaeltEintragVon(t, geteilt));
    highscore::NimmAuf(t, geteilt);
    EXPECT_EQ(Rangfolge(t), (std::vector<std::string>{"S:70", "S:70", "P:65"}));
    const HSTabelle einmal = t;
    // Both S entries are present by now, so a repeat at a later start has nothing left to add.
    highscore::NimmAuf(t, geteilt);
    EXPECT_EQ(t, einmal);
    // The placeholders of an emptied shared list are no entries of it.
    EXPECT_FALSE(highscore::HaeltEintragVon(highscore::LeereTabelle(), highscore::LeereTabelle()));
}
