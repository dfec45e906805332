// What the frame's enlargement costs on the screen sizes players have: the whole frame (a new
// screen) and one tile's changed place (a press), sharp at the fitting factor against exact
// whole-factor blocks. The press figures of the real window are in bench/messen.py.
#include "platform/bild/Skalierung.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using platform::Rechteck;

platform::Bild Muster() {
    platform::Bild b(platform::BildschirmBreite, platform::BildschirmHoehe);
    for (int y = 0; y < b.Hoehe(); ++y) {
        std::uint8_t* z = b.Zeile(y);
        for (std::size_t i = 0; i < b.Zeilenlaenge(); ++i)
            z[i] = static_cast<std::uint8_t>(i * 7 + y * 3 + (i / 120) * 40);
    }
    return b;
}

// state.range(0), range(1): the screen; range(2): the wish (passend -1, ganz 0); range(3): 1 for
// a tile's place (45 x 55 frame pixels, as the mark's change), 0 for the whole frame.
void BM_Skaliere(benchmark::State& state) {
    const platform::Bild bild = Muster();
    const int b = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const Rechteck ziel = platform::Rahmenziel(b, h, static_cast<int>(state.range(2)));
    const Rechteck teil = state.range(3) ? platform::Flaechenteil(ziel, {300, 200, 45, 55}) : ziel;
    std::vector<std::uint8_t> flaeche(static_cast<std::size_t>(b) * h * 4);
    std::uint8_t* anfang = flaeche.data() + (static_cast<std::size_t>(teil.y) * b + teil.x) * 4;
    for (auto _ : state) {
        platform::SkaliereScharf(bild, ziel, teil, anfang, b * 4, {});
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * teil.breite *
                            teil.hoehe);
    state.SetLabel(std::to_string(ziel.breite) + "x" + std::to_string(ziel.hoehe));
}

}  // namespace

BENCHMARK(BM_Skaliere)
    ->ArgNames({"b", "h", "wunsch", "stein"})
    ->Args({1366, 768, -1, 0})
    ->Args({1366, 768, 0, 0})
    ->Args({1920, 1080, -1, 0})
    ->Args({1920, 1080, 0, 0})
    ->Args({3840, 2160, -1, 0})
    ->Args({3840, 2160, 0, 0})
    ->Args({1366, 768, -1, 1})
    ->Args({1920, 1080, -1, 1})
    ->Args({1920, 1080, 0, 1})
    ->Args({3840, 2160, -1, 1})
    ->Args({3840, 2160, 0, 1})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
