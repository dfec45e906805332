// The headless backend for tests: scripted input, a virtual clock that fires timers, the cues
// played and the error boxes shown, and the last composed frame. The program under test runs
// on a thread of its own; every call below returns once that program is idle again (waiting
// for input with no timer due before the virtual clock's target), or has ended.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/oberflaeche/Backend.h"

namespace platform {

class Headless : public Backend {
public:
    Headless();
    ~Headless() override;  // ends a program still running and joins its thread

    // Backend, called by the program's thread.
    std::int64_t JetztMs() override;
    bool WarteAufEreignis(Ereignis& ereignis, std::int64_t bisMs) override;
    void Praesentiere(const Bild& bild) override;
    // Records the text; the box is dismissed at once unless the test keeps boxes open.
    void ZeigeFehler(const std::string& textUtf8, const HinterDerBox& dahinter) override;
    void VerwirfEingaben() override;
    void SpieleWav(const std::string& pfad) override;
    // Called by the program's thread inside a handler: the handler takes ms of virtual time,
    // as a slow handler or an error box left open would.
    void Verbringe(std::int64_t ms);

    // Test side. Without Starte a test may drive the application on its own thread: the calls
    // below then only queue input or set the clock's target, and each PumpeEinmal takes one
    // step without ever blocking (so loops such as Lauf or ZeigeModal need Starte).
    void Starte(std::function<void()> programm);  // e.g. [&]{ app.Lauf(); }
    void Druecke(int x, int y, Maustaste taste = Maustaste::Links);
    void Loslasse(int x, int y, Maustaste taste = Maustaste::Links);
    void Klicke(int x, int y, Maustaste taste = Maustaste::Links);  // press, then release
    void TasteHoch(int code);
    // From now on an error box stays open until the test dismisses it: meanwhile the clock
    // fires the timers behind it, input waits and is dropped when the box goes, and tasks
    // (FuehreAus) run as they would behind a real box.
    void LasseFehlerboxenOffen(bool offen = true);
    bool FehlerboxOffen();
    void SchliesseFehlerbox();  // the player's OK on the box open now
    void SchliesseFenster();    // the player closes the window: the program ends, no handler runs
    // Runs the task on the program's thread between two events, as a handler would run (wrap
    // it in Anwendung::Fuehre to have a Fehler reported); then the frame is presented.
    void FuehreAus(std::function<void()> auftrag);
    void Vergehe(std::int64_t ms);  // advances the virtual clock, firing due timers
    bool Beendet();
    Bild Bildschirm();                           // last presented frame (640x480)
    std::vector<std::string> Klaenge();          // cue names played: file name without ".WAV"
    std::vector<std::string> Fehlermeldungen();  // texts of the error boxes shown
    void LeereProtokolle();                      // forget cues and error boxes so far
    // Ends a program still running and joins its thread, as the destructor does; for fixtures
    // whose screens must outlive the program's thread. Starte may then run a new program.
    void Beende();

private:
    void Schiebe(const Ereignis& e);
    void WarteBisRuhig(std::unique_lock<std::mutex>& lock);
    void PruefeTestfaden() const;

    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<Ereignis> warteschlange_;
    std::deque<std::function<void()>> auftraege_;
    std::int64_t jetzt_ = 0, ziel_ = 0;
    bool ruhig_ = false, laeuft_ = false, beendet_ = false;
    bool abschalten_ = false;  // the destructor ends the program
    bool boxenBleibenOffen_ = false, boxOffen_ = false;
    std::exception_ptr ausnahme_;  // what escaped the program's thread, for the test side
    Bild bild_;
    std::vector<std::string> klaenge_, fehler_;
    std::thread faden_;
};

}  // namespace platform
