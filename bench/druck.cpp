// Speed of one mouse press on the board through the whole program, up to the composed frame:
// input routing, FeldKlick, the board redraw, the frame composition and the frame handed out.
// Runs on the headless backend; bench/run reports the time per press.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "bench/Messhilfen.h"
#include "platform/headless/Headless.h"
#include "screens/Programm.h"

namespace {

// Presses a free tile (marked, "Nimm") and a blocked one (mark removed, "Nein") in turn, so
// every press changes the board picture and the board itself never changes.
void BM_DruckBisBild(benchmark::State& state) {
    const std::string pfad = messhilfe::KopiereDaten();
    platform::Headless backend;
    auto programm = std::make_unique<screens::Programm>(backend, pfad);
    backend.Starte([&] { programm->Lauf(); });
    backend.Klicke(500, 430);  // title: start
    backend.Klicke(112, 105);  // chooser: layout 1

    const game::SpielUnit& s = programm->spiel;
    const std::optional<messhilfe::Stein> frei = messhilfe::FindeFrei(s, true);
    const std::optional<messhilfe::Stein> blockiert = messhilfe::FindeFrei(s, false);
    if (!frei || !blockiert) {
        state.SkipWithError("no game on the board");
    } else {
        // Once before timing: the presses must do what they are meant to.
        backend.Klicke(frei->X(), frei->Y());
        const bool markiert = s.Gewaehlt == frei->art;
        backend.Klicke(blockiert->X(), blockiert->Y());
        if (!markiert || s.Gewaehlt != 0 || !backend.Fehlermeldungen().empty())
            state.SkipWithError("the presses do not mark and unmark");
    }

    std::int64_t n = 0;
    for (auto _ : state) {
        const messhilfe::Stein& ziel = (n++ % 2 == 0) ? *frei : *blockiert;
        backend.Klicke(ziel.X(), ziel.Y());
        platform::Bild bild = backend.Bildschirm();
        benchmark::DoNotOptimize(bild.Zeile(0));
        if (n % 4096 == 0)
            backend.LeereProtokolle();  // the cue log would grow without end
    }

    backend.Beende();
    programm.reset();
    messhilfe::LoescheVerzeichnis(pfad);
}
BENCHMARK(BM_DruckBisBild)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
