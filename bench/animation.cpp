// Wall time of the match animation in the real program on the real SDL backend: from the press
// that matches a pair to the closing redraw on screen. The program's own message loop, timer
// and presents do the work; only the presses come from a script instead of the mouse. Under
// bench/run it draws into a real X window on Xvfb; without a display on SDL's dummy driver.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>

#include "bench/Messhilfen.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/system/Fehler.h"
#include "screens/Programm.h"
#include "screens/SpielForm.h"
#include "screens/TitelForm.h"

namespace {

using Uhr = std::chrono::steady_clock;

// The real backend, with scripted presses put in front of its input and every present seen.
class Skriptbackend : public platform::Backend {
public:
    explicit Skriptbackend(std::unique_ptr<platform::Backend> echt) : echt_(std::move(echt)) {}

    std::function<void()> BeimEingeben;  // a scripted event has just been handed out
    std::function<void()> BeimBild;      // a frame is on the screen

    void Klicke(int x, int y) {
        platform::Ereignis e;
        e.x = x;
        e.y = y;
        e.art = platform::Ereignis::Art::MausRunter;
        eingaben_.push_back(e);
        e.art = platform::Ereignis::Art::MausHoch;
        eingaben_.push_back(e);
    }
    bool HatEingaben() const { return !eingaben_.empty(); }
    const std::string& Fehler() const { return fehler_; }

    std::int64_t JetztMs() override { return echt_->JetztMs(); }
    bool WarteAufEreignis(platform::Ereignis& e, std::int64_t bisMs) override {
        if (eingaben_.empty())
            return echt_->WarteAufEreignis(e, bisMs);
        e = eingaben_.front();
        eingaben_.pop_front();
        if (BeimEingeben)
            BeimEingeben();
        return true;
    }
    void Praesentiere(const platform::Bild& bild) override {
        echt_->Praesentiere(bild);
        if (BeimBild)
            BeimBild();
    }
    // An error box would wait for a player who is not there.
    void ZeigeFehler(const std::string& textUtf8, const platform::HinterDerBox&) override {
        std::fprintf(stderr, "bench_animation: %s\n", textUtf8.c_str());
        fehler_ = textUtf8;
    }
    void VerwirfEingaben() override { echt_->VerwirfEingaben(); }
    void SpieleWav(const std::string& pfad) override { echt_->SpieleWav(pfad); }

private:
    std::unique_ptr<platform::Backend> echt_;
    std::deque<platform::Ereignis> eingaben_;
    std::string fehler_;
};

// One iteration is one matched pair: its time is that from handing out the matching press to
// the first present after the timer has stopped, that is the closing redraw.
void BM_Trefferanimation(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    const std::string pfad = messhilfe::KopiereDaten();
    // Full screen, and the player's remembered window left alone: the window remembers itself
    // in the copy, which goes only after the backend has ended and written there.
    setenv("XDG_CONFIG_HOME", pfad.c_str(), 1);
    struct Weg {
        const std::string& pfad;
        ~Weg() { messhilfe::LoescheVerzeichnis(pfad); }
    } weg{pfad};
    Skriptbackend backend(platform::ErzeugeSdlBackend("Mahjong"));
    auto programm = std::make_unique<screens::Programm>(backend, pfad);
    platform::Anwendung& app = programm->app;
    screens::TSpielForm& spielForm = *programm->SpielForm;
    const game::SpielUnit& s = programm->spiel;

    // As the message loop begins: the title screen in front.
    app.Zeige(*programm->TitelForm);
    app.Neuzeichnen();
    auto pumpeEingaben = [&] {
        while (backend.HatEingaben() && !app.Beendet())
            app.PumpeEinmal();
    };
    backend.Klicke(500, 430);  // title: start
    backend.Klicke(112, 105);  // chooser: layout 1
    pumpeEingaben();

    bool misst = false, fertig = false;
    Uhr::time_point anfang, ende;
    double kuerzeste = 1e9, laengste = 0;
    for (auto _ : state) {
        if (!backend.Fehler().empty() || !spielForm.Sichtbar()) {
            state.SkipWithError("the game is not running");
            break;
        }
        messhilfe::Stein a{}, b{};
        if (s.Rest <= 2 || !messhilfe::FindePaar(s, a, b)) {
            // The last pair would end the game: deal a new one instead.
            app.Fuehre([&] { spielForm.NeuesSpiel(); });
            app.Neuzeichnen();
            if (!messhilfe::FindePaar(s, a, b)) {
                state.SkipWithError("no pair on a fresh board");
                break;
            }
        }
        backend.Klicke(a.X(), a.Y());
        pumpeEingaben();

        const int restVorher = s.Rest;
        misst = true;
        fertig = false;
        backend.BeimEingeben = [&] {
            if (misst) {
                anfang = Uhr::now();
                backend.BeimEingeben = nullptr;
            }
        };
        backend.BeimBild = [&] {
            if (misst && s.Rest < restVorher && !spielForm.Timer1.Aktiv()) {
                ende = Uhr::now();
                fertig = true;
                misst = false;
            }
        };
        backend.Klicke(b.X(), b.Y());
        pumpeEingaben();
        if (s.Rest == restVorher) {
            state.SkipWithError("the pair did not match");
            break;
        }
        while (!fertig && !app.Beendet() && backend.Fehler().empty())
            app.PumpeEinmal();
        backend.BeimBild = nullptr;
        if (!fertig) {
            state.SkipWithError("the animation did not end");
            break;
        }
        const double ms = std::chrono::duration<double, std::milli>(ende - anfang).count();
        kuerzeste = std::min(kuerzeste, ms);
        laengste = std::max(laengste, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["min_ms"] = kuerzeste;
    state.counters["max_ms"] = laengste;

    programm.reset();
}
BENCHMARK(BM_Trefferanimation)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
