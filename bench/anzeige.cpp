// Speed of the board redraw on a full board with the mark drawn, next to a plain
// memcpy of as many bytes as the redraw's transfers touch; the redraw of a press that moves
// the mark; and one animation tick.
#include "display/Anzeige.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "game/SpielUnit.h"
#include "platform/bild/Bild.h"

namespace {

using Stumm = game::StummerAnschluss;

class KeinZiel : public display::AnimationsZiel {
public:
    void StoppeTimer() override {}
    void ZeichneFeld() override {}
    void Neuzeichnen() override {}
};

// Pictures of the sizes the game uses; their content does not change the work done.
struct Bilder {
    platform::Bild hg{640, 480, platform::Farbe{20, 70, 40}};
    platform::Bild steine{43 * 40, 50, platform::Farbe{255, 255, 214}};
    platform::Bild zahlen{270, 43, platform::Rot};
    platform::Bild zahlenMaske{270, 43, platform::Schwarz};
    platform::Bild schatten = display::ErzeugeSchatten();
    platform::Bild schattenMaske = display::ErzeugeSchattenMaske();
    platform::Bild blanko = display::ErzeugeBlanko();
    platform::Bild blankoMaske = display::ErzeugeBlankoMaske();
    display::Brettbilder Alle() const {
        return {hg, schatten, schattenMaske, blanko, blankoMaske, steine, zahlen, zahlenMaske};
    }
};

game::SpielUnit VollesBrett() {
    game::SpielUnit s;
    s.Level = 1;
    Stumm stumm;
    game::LadeLevel(s, std::string(MAHJONG_QUELLE) + "/assets/levels/", stumm);
    game::VerteileSteine(s);
    // Mark the first tile of the top layer that has one.
    for (int ebene = game::Ebenen; ebene >= 1 && s.Gewaehlt == 0; --ebene)
        for (int i = 0; i < game::ZellenJeEbene && s.Gewaehlt == 0; ++i)
            if (s.Feld[ebene - 1][i] > 0) {
                s.Gewaehlt = s.Feld[ebene - 1][i];
                s.GewEbene = ebene;
                s.GewZeile = i / game::Spalten;
                s.GewSpalte = i % game::Spalten;
            }
    s.Punkte = 12300;
    return s;
}

// The bytes the redraw's transfers touch: the background copy and, per tile, the shadow and
// the body (mask and sprite each) and the face.
constexpr std::size_t BytesJeRedraw =
    640 * 480 * 3 + game::Steinzahl * (2 * 45 * 56 + 2 * 54 * 64 + 40 * 50) * 3;

void BM_ZeichneFeld(benchmark::State& state) {
    const Bilder b;
    const display::Brettbilder bilder = b.Alle();
    const game::SpielUnit s = VollesBrett();
    int steine = 0;
    for (const auto& ebene : s.Feld)
        for (auto k : ebene)
            steine += k > 0;
    platform::Bild brett;
    for (auto _ : state) {
        display::ZeichneFeld(brett, s, bilder);
        benchmark::DoNotOptimize(brett.Zeile(0));
        benchmark::ClobberMemory();
    }
    state.counters["Steine"] = steine;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BytesJeRedraw));
}
BENCHMARK(BM_ZeichneFeld)->Unit(benchmark::kMicrosecond);

// A press as the game screen draws it: the mark moves between two tiles of the top layer and
// only their places are drawn again (the board kept with its BrettStand).
void BM_ZeichneFeldNachDruck(benchmark::State& state) {
    const Bilder b;
    const display::Brettbilder bilder = b.Alle();
    game::SpielUnit s = VollesBrett();
    const int erster = s.GewSpalte;
    int zweiter = -1;
    for (int i = 0; i < game::ZellenJeEbene && zweiter < 0; ++i)
        if (s.Feld[s.GewEbene - 1][i] > 0 && i != s.GewZeile * game::Spalten + erster)
            zweiter = i;
    const int art[2] = {s.Gewaehlt, s.Feld[s.GewEbene - 1][zweiter]};
    const int zeile[2] = {s.GewZeile, zweiter / game::Spalten};
    const int spalte[2] = {erster, zweiter % game::Spalten};
    platform::Bild brett;
    display::BrettStand stand;
    display::ZeichneFeld(brett, s, bilder, stand);
    int welcher = 0;
    for (auto _ : state) {
        welcher = 1 - welcher;
        s.Gewaehlt = art[welcher];
        s.GewZeile = zeile[welcher];
        s.GewSpalte = spalte[welcher];
        display::ZeichneFeld(brett, s, bilder, stand);
        benchmark::DoNotOptimize(std::as_const(brett).Zeile(0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ZeichneFeldNachDruck)->Unit(benchmark::kMicrosecond);

void BM_MemcpyGleicheMenge(benchmark::State& state) {
    std::vector<unsigned char> von(BytesJeRedraw, 7), nach(BytesJeRedraw);
    for (auto _ : state) {
        std::memcpy(nach.data(), von.data(), BytesJeRedraw);
        benchmark::DoNotOptimize(nach.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BytesJeRedraw));
}
BENCHMARK(BM_MemcpyGleicheMenge)->Unit(benchmark::kMicrosecond);

void BM_Timer1Timer(benchmark::State& state) {
    const Bilder b;
    game::SpielUnit s = VollesBrett();
    s.AnimX1 = 203, s.AnimY1 = 150, s.AnimX2 = 243, s.AnimY2 = 150;
    platform::Bild brett, animation(1000, 60, platform::Farbe{200, 180, 40});
    display::ZeichneFeld(brett, s, b.Alle());
    KeinZiel ziel;
    for (auto _ : state) {
        if (s.AnimBild >= display::AnimBilder)
            s.AnimBild = 0;
        display::Timer1Timer(brett, s, animation, ziel);
        benchmark::DoNotOptimize(brett.Zeile(0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Timer1Timer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
