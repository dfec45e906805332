// The headless backend: the program under test on a thread of its own, driven step by step by
// the test through a queue of input and a virtual clock; records frames, cues and error boxes.
#include "platform/headless/Headless.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/system/Fehler.h"
#include "platform/system/Uhr.h"

namespace platform {

namespace {
// The time of day a headless run starts at: 10:00:00.000.
constexpr std::int64_t Tagesbeginn = 10LL * 3600 * 1000;
// Set on the program's thread: the backend whose program runs there.
thread_local const Headless* programmVon = nullptr;
}  // namespace

// The time source locks mutex_ through JetztMs, so the time of day must not be asked for while
// that mutex is held. After 1500 ms of virtual time it gives 10:00:01.500.
Headless::Headless() : bild_(BildschirmBreite, BildschirmHoehe, Schwarz) {
    SetzeTageszeitQuelle([this] { return Tagesbeginn + JetztMs(); });
}

Headless::~Headless() {
    // Joining the thread first means that the program can no longer ask the time source while it
    // is replaced, and that ausnahme_ can be read without the lock.
    Beende();
    SetzeTageszeitQuelle({});
    if (ausnahme_) {
        // Nobody asked after the program's failure: it must not pass unseen.
        try {
            std::rethrow_exception(ausnahme_);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Headless: das Programm endete mit einer Ausnahme: %s\n",
                         e.what());
        } catch (...) {
            std::fprintf(stderr, "Headless: das Programm endete mit einer unbekannten Ausnahme\n");
        }
        std::abort();
    }
}

// Ends the program by making its waits answer with Beenden; a program that does not return on that
// event would block the join. A stored exception is not thrown here but stays in ausnahme_.
void Headless::Beende() {
    PruefeTestfaden();
    {
        std::lock_guard lock(mutex_);
        abschalten_ = true;
        ruhig_ = false;
    }
    cv_.notify_all();
    // The join must come after the lock is released, because the ending thread takes mutex_ to
    // record its result.
    if (faden_.joinable())
        faden_.join();
}

// --- Program side ---------------------------------------------------------------------------

std::int64_t Headless::JetztMs() {
    std::lock_guard lock(mutex_);
    return jetzt_;
}

// Each pass checks in a fixed order: shutdown, queued input, a task, a deadline within the target,
// and only then idleness. Input and tasks are thus handled before virtual time moves on.
bool Headless::WarteAufEreignis(Ereignis& ereignis, std::int64_t bisMs) {
    std::unique_lock lock(mutex_);
    for (;;) {
        // This state is not used up: each further call answers Beenden again, so nested loops end
        // as well.
        if (abschalten_) {
            ereignis = Ereignis{};
            ereignis.art = Ereignis::Art::Beenden;
            return true;
        }
        if (!warteschlange_.empty()) {
            ereignis = warteschlange_.front();
            warteschlange_.pop_front();
            return true;
        }
        if (!auftraege_.empty()) {
            // The task leaves the queue before the lock is dropped, and runs unlocked because it
            // may call back into methods that take mutex_.
            std::function<void()> auftrag = std::move(auftraege_.front());
            auftraege_.pop_front();
            lock.unlock();
            auftrag();
            // No event: the application goes on to its timers and presents the frame.
            return false;
        }
        // The clock stops at each deadline instead of jumping to the target. With the clock at 0,
        // a target of 250 and a 100 ms timer, the program wakes at 100 and 200, then idles at 250.
        // The max keeps a deadline already past from turning the clock back.
        if (bisMs >= 0 && bisMs <= ziel_) {
            jetzt_ = std::max(jetzt_, bisMs);
            return false;
        }
        jetzt_ = std::max(jetzt_, ziel_);
        // Driven from the test's own thread: nothing more comes, and waiting would hang.
        if (!laeuft_)
            return false;
        // Reporting idleness wakes the test in WarteBisRuhig. The test side clears ruhig_ after
        // adding work, which ends this wait, and the loop looks at everything anew.
        ruhig_ = true;
        cv_.notify_all();
        cv_.wait(lock, [this] { return !ruhig_ || abschalten_; });
    }
}

void Headless::Praesentiere(const Bild& bild) {
    std::lock_guard lock(mutex_);
    bild_ = bild;
}

void Headless::ZeigeFehler(const std::string& textUtf8, const HinterDerBox& dahinter) {
    std::unique_lock lock(mutex_);
    fehler_.push_back(textUtf8);
    // Without a program thread the caller is the test itself, and nobody would be left to dismiss
    // the box.
    if (!boxenBleibenOffen_ || !laeuft_)
        return;
    boxOffen_ = true;
    // Unlocks around the callback, since it comes back through JetztMs and Praesentiere, and
    // mutex_ is not recursive.
    auto bisDahinter = [&] {
        lock.unlock();
        const std::int64_t frist = dahinter ? dahinter() : -1;
        lock.lock();
        return frist;
    };
    std::int64_t frist = bisDahinter();
    // A queued close request also ends the box. It stays in the queue, so the next
    // WarteAufEreignis delivers it.
    const auto schliessen = [this] {
        return std::any_of(warteschlange_.begin(), warteschlange_.end(),
                           [](const Ereignis& e) { return e.art == Ereignis::Art::Beenden; });
    };
    // As WarteAufEreignis, but input stays queued: the box takes the time instead.
    while (boxOffen_ && !abschalten_ && !schliessen()) {
        if (!auftraege_.empty()) {
            std::function<void()> auftrag = std::move(auftraege_.front());
            auftraege_.pop_front();
            lock.unlock();
            auftrag();
            lock.lock();
            // The task may have started or stopped timers, so the old deadline no longer counts.
            frist = bisDahinter();
            continue;
        }
        if (frist >= 0 && frist <= ziel_) {
            jetzt_ = std::max(jetzt_, frist);
            frist = bisDahinter();
            continue;
        }
        jetzt_ = std::max(jetzt_, ziel_);
        ruhig_ = true;
        cv_.notify_all();
        cv_.wait(lock, [this] { return !ruhig_ || abschalten_ || !boxOffen_; });
    }
    // Needed when the loop ended through a close request or shutdown, where nobody has cleared the
    // flag.
    boxOffen_ = false;
}

void Headless::VerwirfEingaben() {
    std::lock_guard lock(mutex_);
    // The window's close request is no input: it still ends the program.
    std::erase_if(warteschlange_,
                  [](const Ereignis& e) { return e.art != Ereignis::Art::Beenden; });
}

void Headless::SpieleWav(const std::string& pfad) {
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole path is kept.
    // "a/Ton.wav" is recorded as "Ton".
    std::string name = pfad.substr(pfad.find_last_of('/') + 1);
    if (name.size() >= 4) {
        std::string endung = name.substr(name.size() - 4);
        std::transform(endung.begin(), endung.end(), endung.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (endung == ".WAV")
            name.resize(name.size() - 4);
    }
    std::lock_guard lock(mutex_);
    klaenge_.push_back(name);
}

// Keeps jetzt_ from passing ziel_: at 100 with target 250, spending 300 sets both to 400. Negative
// times count as 0.
void Headless::Verbringe(std::int64_t ms) {
    std::lock_guard lock(mutex_);
    jetzt_ += std::max<std::int64_t>(ms, 0);
    // The clock has run past the test's target: that target is now behind us.
    ziel_ = std::max(ziel_, jetzt_);
}

// --- Test side ------------------------------------------------------------------------------

void Headless::PruefeTestfaden() const {
    // On the program's own thread, a test-side call would wait for itself to become idle, or join
    // itself.
    PLATFORM_PRUEFE(programmVon != this,
                    "a handler of the program under test called the test side of Headless");
}

void Headless::Starte(std::function<void()> programm) {
    std::unique_lock lock(mutex_);
    // A program that ended by itself still leaves a joinable thread, so Beende is required before
    // the next start in that case too.
    PLATFORM_PRUEFE(!faden_.joinable(), "Headless::Starte while a program runs");
    // A fresh program after Beende: the clock goes on, input and the end are forgotten.
    warteschlange_.clear();
    auftraege_.clear();
    abschalten_ = false;
    beendet_ = false;
    laeuft_ = true;
    ruhig_ = false;
    faden_ = std::thread([this, programm = std::move(programm)] {
        programmVon = this;
        // An exception leaving a thread function would terminate the process, so it is carried
        // over to the test side.
        std::exception_ptr fehler;
        try {
            programm();
        } catch (...) {
            fehler = std::current_exception();
        }
        // SDL keeps an error text per thread; a thread it did not create must free it itself.
        SDL_TLSCleanup();
        std::lock_guard l(mutex_);
        ausnahme_ = fehler;
        beendet_ = true;
        laeuft_ = false;
        cv_.notify_all();
    });
    WarteBisRuhig(lock);
}

// Expects mutex_ held; the wait releases it meanwhile. Behind an open box input stays queued, so
// there a filled queue still counts as idle.
void Headless::WarteBisRuhig(std::unique_lock<std::mutex>& lock) {
    if (laeuft_) {
        cv_.wait(lock, [this] {
            return beendet_ ||
                   (ruhig_ && (warteschlange_.empty() || boxOffen_) && auftraege_.empty());
        });
    }
    if (ausnahme_) {
        // Cleared before the throw, so a failure is reported once and the destructor does not
        // abort over it.
        std::exception_ptr e = ausnahme_;
        ausnahme_ = nullptr;
        std::rethrow_exception(e);
    }
}

void Headless::Schiebe(const Ereignis& e) {
    PruefeTestfaden();
    std::unique_lock lock(mutex_);
    if (beendet_)
        return;
    warteschlange_.push_back(e);
    // Must happen under the same lock as the push, or WarteBisRuhig could take the earlier
    // idleness for the new one.
    ruhig_ = false;
    cv_.notify_all();
    WarteBisRuhig(lock);
}

namespace {
Ereignis Maus(Ereignis::Art art, int x, int y, Maustaste taste) {
    Ereignis e;
    e.art = art;
    e.x = x;
    e.y = y;
    e.taste = taste;
    return e;
}
}  // namespace

void Headless::Druecke(int x, int y, Maustaste taste) {
    Schiebe(Maus(Ereignis::Art::MausRunter, x, y, taste));
}

void Headless::Loslasse(int x, int y, Maustaste taste) {
    Schiebe(Maus(Ereignis::Art::MausHoch, x, y, taste));
}

void Headless::Klicke(int x, int y, Maustaste taste) {
    // The program has fully handled the press before the release is queued, so the release meets
    // whatever screen the press brought up.
    Druecke(x, y, taste);
    Loslasse(x, y, taste);
}

void Headless::TasteHoch(int code) {
    Ereignis e;
    e.art = Ereignis::Art::TasteHoch;
    e.tastenCode = code;
    Schiebe(e);
}

void Headless::LasseFehlerboxenOffen(bool offen) {
    std::lock_guard lock(mutex_);
    // Read only when a box opens, so switching it off does not dismiss one already open.
    boxenBleibenOffen_ = offen;
}

bool Headless::FehlerboxOffen() {
    std::lock_guard lock(mutex_);
    return boxOffen_;
}

// On return another box may be open already, if further errors were waiting behind this one.
void Headless::SchliesseFehlerbox() {
    PruefeTestfaden();
    std::unique_lock lock(mutex_);
    if (!boxOffen_)
        return;
    boxOffen_ = false;
    ruhig_ = false;
    cv_.notify_all();
    WarteBisRuhig(lock);
}

void Headless::SchliesseFenster() {
    Ereignis e;
    e.art = Ereignis::Art::Beenden;
    Schiebe(e);
}

void Headless::FuehreAus(std::function<void()> auftrag) {
    PruefeTestfaden();
    std::unique_lock lock(mutex_);
    if (beendet_)
        return;
    // Before any Starte the task runs directly on the caller's thread, unlocked, and its
    // exceptions go straight to the caller.
    if (!laeuft_) {
        lock.unlock();
        auftrag();
        return;
    }
    auftraege_.push_back(std::move(auftrag));
    ruhig_ = false;
    cv_.notify_all();
    WarteBisRuhig(lock);
}

void Headless::Vergehe(std::int64_t ms) {
    PruefeTestfaden();
    std::unique_lock lock(mutex_);
    // Counted from the current time, not from the old target: without a program thread, two calls
    // of 100 with no step between them still mean 100.
    ziel_ = jetzt_ + std::max<std::int64_t>(ms, 0);
    if (beendet_) {
        jetzt_ = ziel_;
        return;
    }
    ruhig_ = false;
    cv_.notify_all();
    WarteBisRuhig(lock);
}

bool Headless::Beendet() {
    std::lock_guard lock(mutex_);
    return beendet_;
}

Bild Headless::Bildschirm() {
    // The lock keeps the program's thread from replacing the frame while it is being returned.
    std::lock_guard lock(mutex_);
    return bild_;
}

std::vector<std::string> Headless::Klaenge() {
    std::lock_guard lock(mutex_);
    return klaenge_;
}

std::vector<std::string> Headless::Fehlermeldungen() {
    std::lock_guard lock(mutex_);
    return fehler_;
}

void Headless::LeereProtokolle() {
    std::lock_guard lock(mutex_);
    klaenge_.clear();
    fehler_.clear();
}

}  // namespace platform
