// The random generator: reproducible from a seed, uniform without modulo bias, and seeded
// from a time of day that a test may supply.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/system/Uhr.h"
#include "platform/system/Zufall.h"

namespace {

std::vector<int> Folge(int n, int laenge) {
    std::vector<int> f;
    for (int i = 0; i < laenge; ++i) {
        f.push_back(platform::Random(n));
    }
    return f;
}

class Zufall : public ::testing::Test {
protected:
    void TearDown() override { platform::SetzeTageszeitQuelle({}); }
};

TEST_F(Zufall, GleicherKeimGleicheFolge) {
    platform::SetzeZufallsKeim(4711);
    const std::vector<int> a = Folge(144, 50);
    platform::SetzeZufallsKeim(4711);
    EXPECT_EQ(Folge(144, 50), a);
    platform::SetzeZufallsKeim(4712);
    EXPECT_NE(Folge(144, 50), a);
}

TEST_F(Zufall, WerteImBereich) {
    platform::SetzeZufallsKeim(1);
    for (int n : {1, 2, 3, 7, 144, 1 << 30, INT_MAX}) {
        SCOPED_TRACE(n);
        for (int v : Folge(n, 2000)) {
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
        }
    }
}

TEST_F(Zufall, GleichverteiltOhneModuloVerzerrung) {
    platform::SetzeZufallsKeim(99);
    // Small range: each of three values near a third of the draws.
    int anzahl[3] = {};
    for (int v : Folge(3, 30000)) {
        ++anzahl[v];
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(anzahl[k], 10000, 500) << "value " << k;
    }
    // n = 1.5 * 2^30: a plain modulo of 32 random bits would give the lower third of the
    // range twice the chance, so half the draws below 2^30 instead of two thirds.
    const int n = (1 << 30) + (1 << 29);
    int unten = 0;
    const int zuege = 20000;
    for (int v : Folge(n, zuege)) {
        unten += v < (1 << 30);
    }
    EXPECT_NEAR(static_cast<double>(unten) / zuege, 2.0 / 3.0, 0.02);
}

TEST_F(Zufall, RandomizeAusDerTageszeit) {
    platform::SetzeTageszeitQuelle([] { return std::int64_t{45296789}; });
    EXPECT_EQ(platform::TageszeitMs(), 45296789);
    platform::Randomize();
    const std::vector<int> a = Folge(1000, 20);
    platform::SetzeZufallsKeim(45296789);
    EXPECT_EQ(Folge(1000, 20), a);

    platform::SetzeTageszeitQuelle({});
    const std::int64_t echt = platform::TageszeitMs();
    EXPECT_GE(echt, 0);
    EXPECT_LT(echt, 24 * 60 * 60 * 1000);
}

}  // namespace
