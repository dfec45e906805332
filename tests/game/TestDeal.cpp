// Tests of the deal (VerteileSteine), the match rule, and the shipped layouts.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/SpielUnit.h"
#include "platform/system/Uhr.h"
#include "platform/system/Zufall.h"
#include "tests/Hilfen.h"
#include "tests/game/Brett.h"

namespace {

using game::SpielUnit;

constexpr std::size_t kVoll = game::Steinzahl;  // the places of a full board

// Kinds of all cells in the deal's visiting order: layers bottom up, cells by index.
std::vector<std::int32_t> InReihenfolge(const SpielUnit& s) {
    std::vector<std::int32_t> werte;
    for (const auto& ebene : s.Feld)
        for (std::int32_t w : ebene)
            if (w != 0)
                werte.push_back(w);
    return werte;
}

std::array<int, 44> Zaehle(const SpielUnit& s) {
    std::array<int, 44> n{};
    for (const auto& ebene : s.Feld)
        for (std::int32_t w : ebene)
            if (w >= 0 && w <= 43)
                ++n[w];
    return n;
}

// Every kind as often as a full game holds it.
void PruefeVollenSatz(const SpielUnit& s) {
    const auto n = Zaehle(s);
    for (int k = 1; k <= 43; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        EXPECT_EQ(n[k], k <= 34 ? 4 : k == 35 ? 0 : 1);
    }
}

// A board whose places are the given cells, as (layer, index) pairs.
SpielUnit Plaetze(const std::vector<std::pair<int, int>>& zellen) {
    SpielUnit s;
    for (auto [ebene, index] : zellen)
        s.Feld[ebene - 1][index] = 1;
    return s;
}

// A full set's places spread over all four layers, in an order unlike that of a level file.
SpielUnit VollesBrett() {
    std::vector<std::pair<int, int>> z;
    for (int i = 0; i < game::Steinzahl; ++i)
        z.push_back({1 + i / (game::Steinzahl / game::Ebenen), (i * 37) % game::ZellenJeEbene});
    return Plaetze(z);
}

// Fixes the clock the deal seeds from; back to the real clock afterwards.
class FesteUhr : public ::testing::Test {
protected:
    void Stelle(std::int64_t ms) {
        platform::SetzeTageszeitQuelle([ms] { return ms; });
    }
    void TearDown() override { platform::SetzeTageszeitQuelle({}); }
};

TEST_F(FesteUhr, VolleBelegungGibtJedeArtRichtigOft) {
    for (std::int64_t ms : {0, 1, 43200000, 86399999}) {
        SCOPED_TRACE(ms);
        Stelle(ms);
        SpielUnit s = VollesBrett();
        game::VerteileSteine(s);
        EXPECT_EQ(InReihenfolge(s).size(), kVoll);
        PruefeVollenSatz(s);
    }
}

// The list is built in order and mixed by exactly 200 swaps of two draws each.
TEST_F(FesteUhr, ErsterUndLetzterPlatzNachListe) {
    for (std::int64_t ms : {5, 777, 12345678}) {
        SCOPED_TRACE(ms);
        Stelle(ms);
        std::array<std::int32_t, game::Steinzahl + 1> liste{};
        for (int p = 1; p <= 136; ++p)
            liste[p] = (p + 3) / 4;
        for (int p = 137; p <= game::Steinzahl; ++p)
            liste[p] = p - 101;
        platform::Randomize();
        for (int i = 0; i < 200; ++i) {
            const int a = 1 + platform::Random(game::Steinzahl);
            const int b = 1 + platform::Random(game::Steinzahl);
            std::swap(liste[a], liste[b]);
        }

        platform::SetzeZufallsKeim(99);  // the deal must seed afresh from the clock
        SpielUnit s = VollesBrett();
        game::VerteileSteine(s);
        const auto werte = InReihenfolge(s);
        ASSERT_EQ(werte.size(), kVoll);
        EXPECT_EQ(werte.front(), liste[1]);
        EXPECT_EQ(werte.back(), liste[game::Steinzahl]);
        EXPECT_EQ(werte, std::vector<std::int32_t>(liste.begin() + 1, liste.end()));
    }
}

// Two boards dealt at the same moment get the same kinds in visiting order, however their
// places lie; a board with fewer places gets the front of the list.
TEST_F(FesteUhr, PlaetzeErhaltenListeInBesuchsreihenfolge) {
    Stelle(4711);
    SpielUnit voll = VollesBrett();
    game::VerteileSteine(voll);
    const auto liste = InReihenfolge(voll);

    struct Fall {
        const char* name;
        std::vector<std::pair<int, int>> zellen;
    };
    const Fall faelle[] = {
        {"one place", {{3, 50}}},
        {"layer 1 comes before layer 4 whatever the index", {{4, 0}, {1, 111}}},
        {"index order within a layer", {{2, 90}, {2, 3}, {2, 45}}},
        {"ten places in the top layer",
         {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        SpielUnit s = Plaetze(f.zellen);
        game::VerteileSteine(s);
        const auto werte = InReihenfolge(s);
        EXPECT_EQ(werte, std::vector<std::int32_t>(liste.begin(), liste.begin() + werte.size()));
        EXPECT_EQ(werte.size(), f.zellen.size());
    }

    // The same for a full board laid out otherwise.
    SpielUnit anders;
    for (int i = 0; i < 112; ++i)
        anders.Feld[0][i] = 1;
    for (int i = 0; i < 32; ++i)
        anders.Feld[2][111 - i] = 1;
    game::VerteileSteine(anders);
    EXPECT_EQ(InReihenfolge(anders), liste);
}

TEST_F(FesteUhr, AndereZellenBleiben) {
    Stelle(1000);
    struct Fall {
        const char* name;
        SpielUnit brett;
    };
    const Fall faelle[] = {
        {"no places", {}},
        {"digits 2 to 9 only", testbrett::Brett({"E1 Z0 23456789......", "E4 Z7 .............9"})},
        {"digits beside places", testbrett::Brett({"E1 Z0 2121...1......", "E2 Z5 9..1..........",
                                                   "E4 Z7 1............8"})},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        SpielUnit s = f.brett;
        s.Rest = game::Steinzahl;
        s.Punkte = 500;
        s.Gewaehlt = 3;
        s.Zweiter = 4;
        game::VerteileSteine(s);
        for (int e = 0; e < game::Ebenen; ++e)
            for (int i = 0; i < game::ZellenJeEbene; ++i) {
                const std::int32_t vorher = f.brett.Feld[e][i];
                if (vorher == 1) {
                    EXPECT_NE(s.Feld[e][i], 0) << "a place gets a kind";
                } else {
                    EXPECT_EQ(s.Feld[e][i], vorher) << "layer " << e + 1 << " cell " << i;
                }
            }
        EXPECT_EQ(s.Rest, game::Steinzahl);
        EXPECT_EQ(s.Punkte, 500);
        EXPECT_EQ(s.Gewaehlt, 3);
        EXPECT_EQ(s.Zweiter, 4);
    }
}

// A board set up with more places than the list holds (LadeLevel refuses such files) keeps
// no bare places: the first game::Steinzahl get the full set, the rest are cleared.
TEST_F(FesteUhr, UeberzaehligePlaetzeWerdenGeleert) {
    Stelle(2);
    SpielUnit s;
    for (int i = 0; i < 112; ++i)
        s.Feld[0][i] = s.Feld[1][i] = 1;
    game::VerteileSteine(s);
    EXPECT_EQ(InReihenfolge(s).size(), kVoll);
    PruefeVollenSatz(s);
    for (int i = game::Steinzahl - game::ZellenJeEbene; i < game::ZellenJeEbene; ++i)
        EXPECT_EQ(s.Feld[1][i], 0) << "layer 2 cell " << i;
}

TEST(PasstZusammen, Paare) {
    struct Fall {
        std::int32_t a, b;
        bool passt;
    };
    const Fall faelle[] = {
        {5, 5, true},    {5, 6, false},   {34, 34, true},  {36, 38, true}, {38, 36, true},
        {36, 39, true},  {39, 39, true},  {41, 43, true},  {40, 43, true}, {39, 40, false},
        {40, 39, false}, {35, 36, false}, {34, 36, false}, {1, 40, false}, {43, 44, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.a) + "/" + std::to_string(f.b));
        EXPECT_EQ(game::PasstZusammen(f.a, f.b), f.passt);
    }
}

// The shipped layouts: a full set's places each, no tile without one under it, a full set dealt.
TEST(Aufbauten, AlleNeunSindVolleSpiele) {
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        SpielUnit s;
        s.Level = level;
        testbrett::Protokoll a(s);
        game::LadeLevel(s, testhilfe::Quelle() + "assets/levels/", a);
        EXPECT_EQ(a.log, std::vector<std::string>{"Label1 " + std::to_string(game::Steinzahl)});
        for (int e = 2; e <= game::Ebenen; ++e)
            for (int i = 0; i < game::ZellenJeEbene; ++i)
                if (s.Feld[e - 1][i] != 0) {
                    EXPECT_NE(s.Feld[e - 2][i], 0) << "layer " << e << " cell " << i << " floats";
                }
        game::VerteileSteine(s);
        PruefeVollenSatz(s);
    }
}

}  // namespace
