// Tests of FeldKlick: hit test, free rule, the pick states, matching, scoring and the order
// of the outgoing calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/SpielUnit.h"
#include "platform/system/Fehler.h"
#include "platform/system/Uhr.h"
#include "platform/system/Zufall.h"
#include "tests/Hilfen.h"
#include "tests/game/Brett.h"

namespace {

using game::SpielUnit;
using testbrett::AlsText;
using testbrett::Brett;
using testbrett::Mitte;
using testbrett::Protokoll;
using Liste = std::vector<std::string>;

// Builds the log entry expected at the end of a press: the pressed pixel, then kind and layer of
// the tile hit. A miss gives kind 0 and layer 0, so a press at 700,70 reads "Label1 700,70 0 0".
std::string Label(std::int32_t x, std::int32_t y, int art, int ebene) {
    return "Label1 " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(art) +
           " " + std::to_string(ebene);
}

// Each higher layer's cells start 5 pixels further right and 3 pixels further up, so one pixel can
// mean different columns in different layers. At 160,180 layer 2 gives (160-45)/40 = column 2,
// which is empty, and the hit falls through to column 3 of layer 1, (160-40)/40. At 165 layer 2
// gives column 3 as well and wins.
TEST(FeldKlick, TrefferTest) {
    // Letters continue the digits as kinds: a is 10, d is 13. The 7 at the start of row 1 and the
    // e in layer 2 are traps: a lookup that let column 14 or row 8 run on into the next row or
    // layer would find them. Row 2, column 3 holds a tile in three layers to show which one wins.
    const SpielUnit brett = Brett({
        "E1 Z0 5............6",
        "E2 Z0 ..e...........",
        "E1 Z1 7.............",
        "E3 Z1 ......c.......",
        "E1 Z2 ...8..........",
        "E2 Z2 ...9..........",
        "E3 Z2 ...a..........",
        "E1 Z5 .....b........",
        "E2 Z5 .....c........",
        "E1 Z7 .............d",
    });
    struct Fall {
        const char* name;
        std::int32_t x, y;
        int art, ebene;
    };
    // Cells are 40 by 50 pixels and layer 1 starts at 40,65. The division truncates toward zero,
    // which stretches column 0 and row 0 outwards: x = 1 gives -39/40 = 0 and still hits, x = 0
    // gives -1 and misses. On the far side the range ends exactly, at 40 + 14*40 = 600 and 65 +
    // 8*50 = 465.
    const Fall faelle[] = {
        {"corner of the grid", 40, 65, 5, 1},
        {"39 pixels left of the grid still column 0", 1, 65, 5, 1},
        {"40 pixels left of the grid finds nothing", 0, 65, 0, 0},
        {"49 pixels above the grid still row 0", 40, 16, 5, 1},
        {"50 pixels above the grid finds nothing", 40, 15, 0, 0},
        {"far off to the upper left", -5, -7, 0, 0},
        {"last pixel of column 13", 599, 70, 6, 1},
        {"right of column 13, not the next row's column 0", 600, 70, 0, 0},
        {"far right of the grid", 700, 70, 0, 0},
        {"last pixel of row 7", 580, 464, 13, 1},
        {"below row 7", 580, 465, 0, 0},
        {"below row 7, not the next layer's row 0", 140, 470, 0, 0},
        {"the highest layer wins", Mitte(3, 2, 3).x, Mitte(3, 2, 3).y, 10, 3},
        {"left edge of a tile falls into an empty cell above", 160, 180, 8, 1},
        {"5 pixels further lands in layer 2", 165, 180, 9, 2},
        {"5 pixels further again lands in layer 3", 170, 180, 10, 3},
        {"bottom edge of a tile falls into an empty cell above", 260, 362, 11, 1},
        {"3 pixels higher lands in layer 2", 260, 359, 12, 2},
        {"the label's example", 312, 147, 12, 3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Works on a copy, because a press on a free tile marks it and would change how the next
        // case is judged.
        SpielUnit s = brett;
        Protokoll a(s);
        game::FeldKlick(s, a, f.x, f.y);
        // Has to stop the test here, since back() on an empty log is undefined.
        ASSERT_FALSE(a.log.empty());
        EXPECT_EQ(a.log.back(), Label(f.x, f.y, f.art, f.ebene));
        // Only a miss has its whole log compared. What a hit logs before the label depends on
        // whether the tile is free, which FreiRegel covers.
        if (f.art == 0) {
            EXPECT_EQ(a.log, (Liste{"ZeichneFeld", Label(f.x, f.y, 0, 0)}));
            EXPECT_EQ(s.Feld, brett.Feld);
        }
    }
}

// A tile is blocked only if both its left and right neighbours in the same row and layer are
// filled. Columns 0 and 13 have an open side by position, and tiles on top, above or below do not
// matter. With no pick standing, a free tile becomes the mark with "Nimm" and a blocked one is
// refused with "Nein".
TEST(FeldKlick, FreiRegel) {
    struct Fall {
        const char* name;
        SpielUnit brett;
        testbrett::Punkt druck;
        int art, ebene;  // of the hit
        bool frei;
    };
    // Two cases press away from the middle to get past a covering layer. At 260,262 layer 2
    // already gives row 4, (262-62)/50, which is empty, while layer 1 still gives row 3. At
    // 242,240 layer 2 gives column 4, (242-45)/40, and layer 1 column 5.
    const Fall faelle[] = {
        {"column 0 with a right neighbour", Brett({"E1 Z0 55............"}), Mitte(1, 0, 0), 5, 1,
         true},
        {"column 13 with a left neighbour, not blocked by the next row",
         Brett({"E2 Z3 ............55", "E2 Z4 5............."}), Mitte(2, 3, 13), 5, 2, true},
        {"both neighbours", Brett({"E1 Z3 ....555......."}), Mitte(1, 3, 5), 5, 1, false},
        {"any kind counts as a neighbour", Brett({"E1 Z3 ....H2A......."}), Mitte(1, 3, 5), 2, 1,
         false},
        {"left neighbour only", Brett({"E1 Z3 ....55........"}), Mitte(1, 3, 5), 5, 1, true},
        {"right neighbour only", Brett({"E1 Z3 ....55........"}), Mitte(1, 3, 4), 5, 1, true},
        {"tiles above and below in its layer do not block",
         Brett({"E1 Z2 .....5........", "E1 Z3 .....5........", "E1 Z4 .....5........"}),
         Mitte(1, 3, 5), 5, 1, true},
        {"a free tile under a blocked one, pressed on its bottom edge",
         Brett({"E1 Z3 .....5........", "E2 Z3 ....555......."}),
         {260, 262},
         5,
         1,
         true},
        {"a covered tile with an open side",
         Brett({"E1 Z3 ....55........", "E2 Z3 .....5........"}),
         {240 + 2, 240},
         5,
         1,
         true},
        {"the blocked top tile counts, not the free one below",
         Brett({"E1 Z3 .....5........", "E2 Z3 ....555......."}), Mitte(2, 3, 5), 5, 2, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        SpielUnit s = f.brett;
        Protokoll a(s);
        game::FeldKlick(s, a, f.druck.x, f.druck.y);
        // Both outcomes redraw and set the label, and the label names the tile hit even when the
        // press was refused.
        EXPECT_EQ(a.log, (Liste{f.frei ? "Klang Nimm" : "Klang Nein", "ZeichneFeld",
                                Label(f.druck.x, f.druck.y, f.art, f.ebene)}));
        EXPECT_EQ(s.Gewaehlt, f.frei ? f.art : 0);
        // The layer of a pick means something only while its kind is not 0, so a refused press
        // leaves nothing to compare here.
        if (f.frei) {
            EXPECT_EQ(s.GewEbene, f.ebene);
        }
        // A single press without an earlier mark removes nothing, whether the tile is free or not.
        EXPECT_EQ(s.Feld, f.brett.Feld);
    }
}

// One row of free tiles: A (5) at column 0, B (6) at 2, C (5) at 4, D (7) at 6, and a
// blocked X (8) at 10.
struct Zielzelle {
    // Column in row 0 of layer 1; -1 stands for a press outside the grid.
    int spalte;
    const char* name;
};
const Zielzelle A{0, "A"}, B{2, "B"}, C{4, "C"}, D{6, "D"}, X{10, "X"}, Nichts{-1, "nothing"};
// The gaps give 5, 6, 5 and 7 an open side. Column 10 is the middle of 888 and so the one blocked
// tile the tests press. A and C are the only matching pair among the named tiles.
const char* const kReihe = "E1 Z0 5.6.5.7..888..";

// A pick as (kind, column); kind 0 = none.
struct Wahl {
    std::int32_t art = 0;
    int spalte = 0;
};
bool operator==(const Wahl& a, const Wahl& b) {
    // The column is compared only for a real pick, because clearing a pick sets its kind to 0 and
    // may leave the old column behind.
    return a.art == b.art && (a.art == 0 || a.spalte == b.spalte);
}
// Lets a failed EXPECT_EQ print a pick in words instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Wahl& w) {
    return o << "kind " << w.art << " column " << w.spalte;
}

// Puts the two picks into a chosen state without replaying the presses that lead there. Gewaehlt
// alone is "Marked", both picks are "Pending", Zweiter alone is "Stale" and neither is "Idle".
class Zustaende : public ::testing::Test {
protected:
    // Must stay declared ahead of the log, which is constructed from it and reports its current
    // values at each call.
    SpielUnit s = Brett({kReihe});
    Protokoll a{s};

    // Row 0 and layer 1 are fixed because all tiles of kReihe lie there. Rest, points and board
    // are left as they are, so a test sets those itself.
    void Setze(Wahl gew, Wahl zweit) {
        s.Gewaehlt = gew.art;
        s.GewSpalte = gew.spalte;
        s.GewZeile = 0;
        s.GewEbene = 1;
        s.Zweiter = zweit.art;
        s.ZweitSpalte = zweit.spalte;
        s.ZweitZeile = 0;
        s.ZweitEbene = 1;
    }
    void Druecke(const Zielzelle& z) {
        // The pixel 630,470 lies right of column 13 and below row 7, so it hits no tile.
        const auto p = z.spalte < 0 ? testbrett::Punkt{630, 470} : Mitte(1, 0, z.spalte);
        game::FeldKlick(s, a, p.x, p.y);
    }
    Wahl Gewaehlt() const { return {s.Gewaehlt, s.GewSpalte}; }
    Wahl Zweiter() const { return {s.Zweiter, s.ZweitSpalte}; }
};

const Wahl kA{5, 0}, kB{6, 2}, kC{5, 4}, kD{7, 6}, kKeine{};

TEST_F(Zustaende, JedeZelleDerUebergangstabelle) {
    struct Fall {
        const char* zustand;
        Wahl gew, zweit;  // before
        Zielzelle druck;
        Wahl gewDanach, zweitDanach;
        const char* klang;  // "" = none
    };
    // A press beside the tiles or on the marked tile itself changes no pick and makes no sound. A
    // blocked tile clears Gewaehlt but leaves Zweiter, which turns "Pending" into "Stale". From
    // "Pending" any free tile other than the mark clears both picks with "Nein", even C, which
    // would match A. A leftover Zweiter does not keep a free tile from becoming the mark.
    const Fall faelle[] = {
        {"Idle", kKeine, kKeine, Nichts, kKeine, kKeine, ""},
        {"Marked", kA, kKeine, Nichts, kA, kKeine, ""},
        {"Pending", kA, kB, Nichts, kA, kB, ""},
        {"Stale", kKeine, kB, Nichts, kKeine, kB, ""},
        {"Idle", kKeine, kKeine, X, kKeine, kKeine, "Nein"},
        {"Marked", kA, kKeine, X, kKeine, kKeine, "Nein"},
        {"Pending", kA, kB, X, kKeine, kB, "Nein"},
        {"Stale", kKeine, kB, X, kKeine, kB, "Nein"},
        {"Idle", kKeine, kKeine, D, kD, kKeine, "Nimm"},
        {"Stale", kKeine, kB, D, kD, kB, "Nimm"},
        {"Stale", kKeine, kB, B, kB, kB, "Nimm"},
        {"Marked", kA, kKeine, A, kA, kKeine, ""},
        {"Pending", kA, kB, A, kA, kB, ""},
        {"Pending", kA, kB, D, kKeine, kKeine, "Nein"},
        {"Pending", kA, kB, B, kKeine, kKeine, "Nein"},
        {"Pending", kA, kB, C, kKeine, kKeine, "Nein"},
        {"Marked", kA, kKeine, D, kA, kD, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.zustand) + ", press on " + f.druck.name);
        // Assigning into the same object keeps the log attached to the board that is pressed.
        s = Brett({kReihe});
        // A full count makes a wrongly removed pair show up as 142.
        s.Rest = game::Steinzahl;
        a.log.clear();
        Setze(f.gew, f.zweit);

        Druecke(f.druck);

        EXPECT_EQ(Gewaehlt(), f.gewDanach);
        EXPECT_EQ(Zweiter(), f.zweitDanach);
        // An empty string means silence, so the first character decides between one expected sound
        // and none.
        EXPECT_EQ(a.Klaenge(), *f.klang ? Liste{f.klang} : Liste{});
        EXPECT_EQ(AlsText(s), "E1 Z0 5.6.5.7..888..\n");
        EXPECT_EQ(s.Rest, game::Steinzahl);
        EXPECT_EQ(s.Punkte, 0);
        // Guards the index below, which would wrap around on a log with fewer than two entries.
        ASSERT_GE(a.log.size(), 2u);
        // The redraw comes right before the label in each state, even when nothing changed.
        EXPECT_EQ(a.log[a.log.size() - 2], "ZeichneFeld");
    }
}

// The match branch, reached from a mark alone: A is already picked and C has the same kind 5. Both
// tiles go, both picks are cleared, Rest drops by 2 from 144 and the score rises by 100.
TEST_F(Zustaende, PassendesPaarAusMarkiert) {
    s.Rest = game::Steinzahl;
    s.Punkte = 300;
    // A value other than 0 proves that the frame counter is reset, and the log entry shows it is
    // already 0 when the animation is loaded.
    s.AnimBild = 20;
    Setze(kA, kKeine);
    Druecke(C);

    EXPECT_EQ(Gewaehlt(), kKeine);
    EXPECT_EQ(Zweiter(), kKeine);
    EXPECT_EQ(AlsText(s), "E1 Z0 ..6...7..888..\n");
    EXPECT_EQ(s.Rest, 142);
    EXPECT_EQ(s.Punkte, 400);
    EXPECT_EQ(s.AnimBild, 0);
    const auto p = Mitte(1, 0, 4);
    // The label still names kind 5 in layer 1 although that tile is gone by then, so the hit has
    // to be remembered before the removal.
    EXPECT_EQ(a.log, (Liste{"Klang Stein", "LadeAnimation AnimBild=0", "StarteTimer", "ZeichneFeld",
                            Label(p.x, p.y, 5, 1)}));
}

// Sequences of presses: the cue and the picks after each.
TEST_F(Zustaende, Abfolgen) {
    struct Schritt {
        Zielzelle druck;
        const char* klang;
        Wahl gew, zweit;
    };
    struct Fall {
        const char* name;
        std::vector<Schritt> schritte;
    };
    // In the last sequence B stays behind as Zweiter after the blocked press. C then becomes the
    // mark, and the matching A is still refused because a second pick is standing. That refusal
    // clears both, so the next press on A starts afresh.
    const Fall faelle[] = {
        {"double click on a new mark", {{A, "Nimm", kA, kKeine}, {A, "", kA, kKeine}}},
        {"a non-matching second pick, then the pending tile again",
         {{A, "Nimm", kA, kKeine},
          {B, "", kA, kB},
          {B, "Nein", kKeine, kKeine},
          {B, "Nimm", kB, kKeine}}},
        {"a blocked press leaves the pending pick, and it refuses a later match",
         {{A, "Nimm", kA, kKeine},
          {B, "", kA, kB},
          {X, "Nein", kKeine, kB},
          {C, "Nimm", kC, kB},
          {A, "Nein", kKeine, kKeine},
          {A, "Nimm", kA, kKeine}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        s = Brett({kReihe});
        // Clears the picks once per sequence; from here on each press works on what the one before
        // it left.
        Setze(kKeine, kKeine);
        for (std::size_t i = 0; i < f.schritte.size(); ++i) {
            const Schritt& st = f.schritte[i];
            SCOPED_TRACE("press " + std::to_string(i + 1) + " on " + st.druck.name);
            // Emptied before each press so that the sounds compared belong to that press alone.
            a.log.clear();
            Druecke(st.druck);
            EXPECT_EQ(a.Klaenge(), *st.klang ? Liste{st.klang} : Liste{});
            EXPECT_EQ(Gewaehlt(), st.gew);
            EXPECT_EQ(Zweiter(), st.zweit);
        }
        EXPECT_EQ(AlsText(s), "E1 Z0 5.6.5.7..888..\n");
    }
}

// A pair whose first pick lies in layer 2, row 3, column 5 and the second in layer 1, row 7,
// column 13; the animation boxes ignore the layers.
struct Paar {
    SpielUnit s = Brett({"E2 Z3 .....B........", "E1 Z7 .............D"});
    Protokoll a{s};
    testbrett::Punkt zweiter = Mitte(1, 7, 13);

    // Sets the first pick directly, so one press on the second tile completes the pair. The
    // letters carry on after z = 35, which makes B kind 37 and D kind 39: two different kinds that
    // still match.
    Paar(std::int32_t rest, std::int32_t punkte) {
        s.Rest = rest;
        s.Punkte = punkte;
        s.AnimBild = 13;
        s.Gewaehlt = 37;
        s.GewSpalte = 5;
        s.GewZeile = 3;
        s.GewEbene = 2;
    }
    void Druecke() { game::FeldKlick(s, a, zweiter.x, zweiter.y); }
    // Shared by the normal and the failing case, since the board, counters and animation boxes
    // have to end up the same in both.
    void PruefeEntfernt(std::int32_t rest, std::int32_t punkte) const {
        EXPECT_EQ(AlsText(s), "");
        EXPECT_EQ(s.Rest, rest);
        EXPECT_EQ(s.Punkte, punkte);
        EXPECT_EQ(s.Gewaehlt, 0);
        EXPECT_EQ(s.Zweiter, 0);
        // The boxes follow from column and row alone: 43 + 5*40 = 243 and 50 + 3*50 = 200 for the
        // first tile, 43 + 13*40 = 563 and 50 + 7*50 = 400 for the second.
        EXPECT_EQ(s.AnimX1, 243);
        EXPECT_EQ(s.AnimY1, 200);
        EXPECT_EQ(s.AnimX2, 563);
        EXPECT_EQ(s.AnimY2, 400);
        EXPECT_EQ(s.AnimBild, 0);
    }
};

TEST(FeldKlick, PaarUndSpielende) {
    struct Fall {
        const char* name;
        std::int32_t rest, punkte;
        std::int32_t restDanach, punkteDanach;
        bool ende;
    };
    // A pair is worth 100 points, and bringing Rest to 0 adds 10000: 7100 + 100 + 10000 = 17200.
    // The end depends on Rest and not on the board, so the third case clears its only two tiles
    // and still goes on with Rest 2.
    const Fall faelle[] = {
        {"the last pair ends the game", 2, 7100, 0, 17200, true},
        {"pairs left", 10, 7100, 8, 7200, false},
        {"a short layout never reaches 0", 4, 0, 2, 100, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Paar p(f.rest, f.punkte);
        p.Druecke();
        p.PruefeEntfernt(f.restDanach, f.punkteDanach);
        Liste erwartet;
        // The highscore check and the closing of the form come before the pair's own sound and
        // animation, and the check already sees the final score.
        if (f.ende) {
            erwartet = {"HSPruefen Punkte=17200 Rest=0", "SchliesseSpielForm"};
        }
        for (const char* e :
             {"Klang Stein", "LadeAnimation AnimBild=0", "StarteTimer", "ZeichneFeld"})
            erwartet.push_back(e);
        erwartet.push_back(Label(p.zweiter.x, p.zweiter.y, 39, 1));
        EXPECT_EQ(p.a.log, erwartet);
        EXPECT_GE(p.a.animation, 1);
        EXPECT_LE(p.a.animation, 3);
    }
}

// The load throws only after tiles, picks, score and boxes have been updated. The error reaches
// the caller, but the pair stays counted, including the game end with its bonus when Rest was 2.
TEST(FeldKlick, FehlendeAnimationLaesstPaarGewertet) {
    for (std::int32_t rest : {2, 10}) {
        SCOPED_TRACE("Rest " + std::to_string(rest));
        Paar p(rest, 0);
        p.a.animationFehlt = true;
        EXPECT_THROW(p.Druecke(), platform::Fehler);
        p.PruefeEntfernt(rest - 2, rest == 2 ? 10100 : 100);
        Liste erwartet;
        if (rest == 2)
            erwartet = {"HSPruefen Punkte=10100 Rest=0", "SchliesseSpielForm"};
        erwartet.push_back("Klang Stein");
        erwartet.push_back("LadeAnimation AnimBild=0");
        EXPECT_EQ(p.a.log, erwartet) << "no timer, no redraw, no label";
    }
}

// Each pair seeds the generator from the clock before it draws the animation.
TEST(FeldKlick, AnimationAusFrischemKeim) {
    std::set<int> gesehen;
    for (std::int64_t ms = 0; ms < 40; ++ms) {
        SCOPED_TRACE(ms);
        // Replaces the clock with a fixed time per round, so that the press and the prediction
        // seed from the same value.
        platform::SetzeTageszeitQuelle([ms] { return ms * 1001; });
        platform::Randomize();
        const int erwartet = 1 + platform::Random(3);
        // Moves the generator to another seed after the prediction. Without a fresh seeding inside
        // the press, the draw would follow this one instead of the clock.
        platform::SetzeZufallsKeim(static_cast<std::uint32_t>(ms) + 500);
        Paar p(game::Steinzahl, 0);
        p.Druecke();
        EXPECT_EQ(p.a.animation, erwartet);
        gesehen.insert(p.a.animation);
    }
    // Takes the test's own clock out again before later tests run.
    platform::SetzeTageszeitQuelle({});
    // Forty different times have to produce each of the three animations, which rules out a fixed
    // choice.
    EXPECT_EQ(gesehen, (std::set<int>{1, 2, 3}));
}

// Clears the fixture layout of a full set of always free places, dealt in list order so that
// every layer holds whole pairs: the top tiles are taken pair by pair, pressing their middles.
TEST(FeldKlick, AbgeraeumtesBrett) {
    const std::string verzeichnis = testhilfe::NeuesVerzeichnis();
    testhilfe::SchreibeDatei(
        verzeichnis + "level1.txt",
        testhilfe::LiesDatei(testhilfe::Quelle() + "tests/daten/level_frei.txt"));
    SpielUnit s;
    s.Level = 1;
    Protokoll a(s);
    game::LadeLevel(s, verzeichnis, a);
    std::filesystem::remove_all(verzeichnis);
    // Shows that the fixture really supplies 144 places; the dealing below relies on that number.
    ASSERT_EQ(a.log, Liste{"Label1 " + std::to_string(game::Steinzahl)});
    int p = 0;
    for (auto& ebene : s.Feld)
        for (auto& zelle : ebene)
            if (zelle == 1) {
                ++p;
                // Places 1 to 136 get kinds 1 to 34, four of each: place 4 gives 7/4 = 1, place 5
                // gives 8/4 = 2. The last eight get kinds 36 to 43 once each, from 137 - 101 = 36.
                zelle = p <= 136 ? (p + 3) / 4 : p - 101;
            }
    // Set by hand, because neither loading a level nor SpielZuruecksetzen touches Rest.
    s.Rest = game::Steinzahl;
    // A leftover score that the reset has to clear, or the final 17200 would not come out.
    s.Punkte = 4711;
    game::SpielZuruecksetzen(s);
    a.log.clear();

    constexpr int paare = game::Steinzahl / 2;
    struct Oben {
        int ebene, zeile, spalte;
    };
    for (int paar = 0; paar < paare; ++paar) {
        std::vector<Oben> oben;
        for (int z = 0; z < game::Zeilen; ++z)
            for (int sp = 0; sp < game::Spalten; ++sp)
                for (int e = game::Ebenen; e >= 1; --e)
                    if (s.Zelle(e, z, sp) != 0) {
                        oben.push_back({e, z, sp});
                        // Stops at the highest filled layer, as a press on the middle of that cell
                        // would.
                        break;
                    }
        bool gefunden = false;
        for (std::size_t i = 0; i < oben.size() && !gefunden; ++i)
            for (std::size_t j = i + 1; j < oben.size() && !gefunden; ++j) {
                const Oben &x = oben[i], &y = oben[j];
                if (!game::PasstZusammen(s.Zelle(x.ebene, x.zeile, x.spalte),
                                         s.Zelle(y.ebene, y.zeile, y.spalte)))
                    continue;
                for (const Oben& o : {x, y}) {
                    const auto m = Mitte(o.ebene, o.zeile, o.spalte);
                    game::FeldKlick(s, a, m.x, m.y);
                }
                // Ends both loops, since the list of top tiles is out of date once the pair is
                // gone.
                gefunden = true;
            }
        ASSERT_TRUE(gefunden) << "no pair after " << paar << " pairs";
    }

    EXPECT_EQ(AlsText(s), "");
    EXPECT_EQ(s.Punkte, 17200);
    EXPECT_EQ(s.Rest, 0);
    int nimm = 0, stein = 0, nein = 0;
    for (const auto& k : a.Klaenge()) {
        nimm += k == "Nimm";
        stein += k == "Stein";
        nein += k == "Nein";
    }
    // The first tile of a pair sounds "Nimm" and the second only "Stein", so 72 of each and no
    // "Nein" mean that no press was wasted or refused.
    EXPECT_EQ(nimm, paare);
    EXPECT_EQ(stein, paare);
    EXPECT_EQ(nein, 0);
    // Takes the six entries before the final label, the trace of the last pair.
    const Liste ende(a.log.end() - 7, a.log.end() - 1);
    EXPECT_EQ(ende, (Liste{"HSPruefen Punkte=17200 Rest=0", "SchliesseSpielForm", "Klang Stein",
                           "LadeAnimation AnimBild=0", "StarteTimer", "ZeichneFeld"}));
}

}  // namespace
