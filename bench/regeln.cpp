// Speed of the rules: one press on a full board and one deal, each per call.
#include <benchmark/benchmark.h>

#include "game/SpielUnit.h"
#include "platform/system/Uhr.h"
#include "platform/system/Zufall.h"
#include "tests/game/Brett.h"

namespace {

// A full board in layers 1 and 2: layer 1 full, the tiles left over at the front of layer 2.
game::SpielUnit VollesBrett() {
    game::SpielUnit s;
    for (int i = 0; i < game::ZellenJeEbene; ++i)
        s.Feld[0][i] = 1;
    for (int i = 0; i < game::Steinzahl - game::ZellenJeEbene; ++i)
        s.Feld[1][i] = 1;
    s.Rest = game::Steinzahl;
    return s;
}

// Presses the same free tile over and over: it marks, then the next press is on the marked
// tile itself, so the board never changes. Hit test, free rule, redraw call and label text.
void BM_FeldKlick(benchmark::State& state) {
    platform::SetzeTageszeitQuelle([] { return 1234; });
    game::SpielUnit s = VollesBrett();
    game::VerteileSteine(s);
    testbrett::Stumm a;
    const auto p = testbrett::Mitte(2, 0, 0);
    for (auto _ : state) {
        game::FeldKlick(s, a, p.x, p.y);
        benchmark::DoNotOptimize(s.Gewaehlt);
    }
    platform::SetzeTageszeitQuelle({});
}
BENCHMARK(BM_FeldKlick);

// Presses alternately a blocked tile and a free one: unmark ("Nein") and mark ("Nimm").
void BM_FeldKlickWechsel(benchmark::State& state) {
    game::SpielUnit s = VollesBrett();
    for (auto& ebene : s.Feld)
        for (auto& z : ebene)
            if (z)
                z = 5;
    testbrett::Stumm a;
    const auto frei = testbrett::Mitte(1, 7, 0), blockiert = testbrett::Mitte(1, 7, 6);
    bool umschalten = false;
    for (auto _ : state) {
        const auto& p = umschalten ? blockiert : frei;
        game::FeldKlick(s, a, p.x, p.y);
        umschalten = !umschalten;
        benchmark::DoNotOptimize(s.Gewaehlt);
    }
}
BENCHMARK(BM_FeldKlickWechsel);

void BM_VerteileSteine(benchmark::State& state) {
    const game::SpielUnit leer = VollesBrett();
    for (auto _ : state) {
        game::SpielUnit s = leer;
        game::VerteileSteine(s);
        benchmark::DoNotOptimize(s.Feld);
    }
}
BENCHMARK(BM_VerteileSteine);

}  // namespace

BENCHMARK_MAIN();
