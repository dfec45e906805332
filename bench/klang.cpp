// How much later a cue starts when the sound device rested before it: from the request to the
// first bytes handed to the device, once with the device closed (the first cue after a pause:
// subsystem and device are opened first) and once with it open (a cue cutting another short).
// SDL's dummy audio driver unless SDL_AUDIODRIVER names another; bench/run reports both.
#include "platform/sdl/Klang.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "bench/Messhilfen.h"

namespace {

using platform::Klang;

bool WarteBis(const Klang& k, const std::function<bool(const Klang::Stand&)>& ziel) {
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < frist) {
        if (ziel(k.Beobachte()))
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// Plays one cue; seconds from the request to its first bytes at the device, or -1 when it did
// not start.
double Starte(Klang& k, const std::string& pfad) {
    const int vorher = k.Beobachte().gestartet;
    k.Spiele(pfad);
    if (!WarteBis(k, [vorher](const Klang::Stand& s) { return s.gestartet > vorher; }))
        return -1;
    return static_cast<double>(k.Beobachte().verzugNs) * 1e-9;
}

// Times, per iteration, the cue that einsatz plays on a fresh worker over a copy of the data.
void MissEinsatz(benchmark::State& state,
                 const std::function<double(Klang&, const std::string& pfad)>& einsatz) {
    setenv("SDL_AUDIODRIVER",
           std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy", 1);
    const std::string pfad = messhilfe::KopiereDaten();
    Klang k;
    k.Freigeben();
    for (auto _ : state) {
        const double t = einsatz(k, pfad);
        if (t < 0) {
            state.SkipWithError("the cue did not start");
            break;
        }
        state.SetIterationTime(t);
    }
    messhilfe::LoescheVerzeichnis(pfad);
}

void BM_KlangNachPause(benchmark::State& state) {
    MissEinsatz(state, [](Klang& k, const std::string& pfad) {
        return WarteBis(k, [](const Klang::Stand& s) { return !s.geraetOffen; })
                   ? Starte(k, pfad + "Klick.WAV")
                   : -1;
    });
}
BENCHMARK(BM_KlangNachPause)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_KlangGeraetOffen(benchmark::State& state) {
    MissEinsatz(state, [](Klang& k, const std::string& pfad) {
        // The long jingle keeps the device open; the click cuts it short.
        return Starte(k, pfad + "Start.WAV") >= 0 ? Starte(k, pfad + "Klick.WAV") : -1;
    });
}
BENCHMARK(BM_KlangGeraetOffen)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
