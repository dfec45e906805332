// Sound cues through SDL's audio device, run by a worker thread: it opens the device (and SDL's
// audio subsystem, whose hot-plug thread would wake the process too) for a cue and closes both
// once the cue has played out. Cues are converted once and read again when their file changes.
#include "platform/sdl/Klang.h"

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstring>

#include "platform/system/Dateien.h"
#include "platform/system/Faden.h"

namespace platform {

namespace {

constexpr int Rate = Klang::Rate;
constexpr int Kanaele = Klang::Kanaele;

std::int64_t JetztNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The stand-in for a missing wave file: 120 ms of a soft 880 Hz tone with short ramps, so
// that it starts and ends without a click.
std::vector<Uint8> ErzeugePiepton() {
    const int frames = Rate * 120 / 1000;
    const int rampe = Rate * 5 / 1000;
    std::vector<Sint16> proben(static_cast<std::size_t>(frames) * Kanaele);
    for (int i = 0; i < frames; ++i) {
        double huelle = 1.0;
        if (i < rampe)
            huelle = static_cast<double>(i) / rampe;
        if (frames - 1 - i < rampe)
            huelle = static_cast<double>(frames - 1 - i) / rampe;
        const double wert = 0.2 * 32767.0 * huelle * std::sin(2.0 * M_PI * 880.0 * i / Rate);
        for (int k = 0; k < Kanaele; ++k)
            proben[static_cast<std::size_t>(i) * Kanaele + k] = static_cast<Sint16>(wert);
    }
    std::vector<Uint8> bytes(proben.size() * sizeof(Sint16));
    std::memcpy(bytes.data(), proben.data(), bytes.size());
    return bytes;
}

// A wave file converted to the device's format; empty when it cannot be read.
std::vector<Uint8> LiesWelle(const std::string& pfad) {
    SDL_AudioSpec format{};
    Uint8* puffer = nullptr;
    Uint32 laenge = 0;
    if (!SDL_LoadWAV(pfad.c_str(), &format, &puffer, &laenge))
        return {};
    SDL_AudioCVT cvt;
    std::vector<Uint8> daten;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, Kanaele,
                          Rate) >= 0) {
        daten.resize(static_cast<std::size_t>(laenge) * std::max(cvt.len_mult, 1));
        std::memcpy(daten.data(), puffer, laenge);
        cvt.buf = daten.data();
        cvt.len = static_cast<int>(laenge);
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
            daten.clear();
        else
            daten.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    }
    SDL_FreeWAV(puffer);
    return daten;
}

}  // namespace

Klang::Klang() {
    // Only the main thread sees SDL's events, and device lists mean nothing to the game: each
    // opening of the subsystem would otherwise wake the event loop with them.
    SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
    SDL_EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
}

Klang::~Klang() {
    {
        std::lock_guard<std::mutex> l(m_);
        ende_ = true;
    }
    cv_.notify_all();
    if (arbeiter_.joinable())
        arbeiter_.join();
}

void Klang::Freigeben() {
    if (freigegeben_.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> l(m_);
    if (freigegeben_.exchange(true))
        return;
    arbeiter_ = FadenOhneSignale([this] { Arbeite(); });
}

void Klang::Spiele(const std::string& pfad) {
    {
        std::lock_guard<std::mutex> l(m_);
        if (stand_.stumm)
            return;
        auftrag_ = pfad;
        auftragNs_ = JetztNs();
    }
    cv_.notify_all();
}

Klang::Stand Klang::Beobachte() const {
    std::lock_guard<std::mutex> l(m_);
    return stand_;
}

Klang::Daten Klang::Lade(const std::string& pfad) {
    const std::string datei = LoeseAuf(pfad);
    struct stat st {};
    if (::stat(datei.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        zwischen_.erase(pfad);
        return nullptr;
    }
    const std::int64_t geaendert =
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (auto it = zwischen_.find(pfad); it != zwischen_.end()) {
        const Geladen& g = it->second;
        if (g.geraet == st.st_dev && g.knoten == st.st_ino && g.groesse == st.st_size &&
            g.geaendertNs == geaendert)
            return g.daten;
        zwischen_.erase(it);
    }
    std::vector<Uint8> daten = LiesWelle(datei);
    if (daten.empty())
        return nullptr;
    // Only what loaded is kept: a file that is broken now may be mended later.
    Geladen g{st.st_dev, st.st_ino, st.st_size, geaendert,
              std::make_shared<const std::vector<Uint8>>(std::move(daten))};
    return zwischen_.emplace(pfad, std::move(g)).first->second.daten;
}

bool Klang::Oeffne() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wunsch{};
    wunsch.freq = Rate;
    wunsch.format = AUDIO_S16SYS;
    wunsch.channels = Kanaele;
    wunsch.samples = 1024;
    wunsch.callback = [](void* selbst, Uint8* ziel, int laenge) {
        static_cast<Klang*>(selbst)->Fuettere(ziel, laenge);
    };
    wunsch.userdata = this;
    // No allowed changes: SDL converts to the real device behind the scenes.
    geraet_ = SDL_OpenAudioDevice(nullptr, 0, &wunsch, nullptr, 0);
    if (geraet_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    std::lock_guard<std::mutex> l(m_);
    stand_.geraetOffen = true;
    ++stand_.oeffnungen;
    return true;
}

void Klang::Schliesse() {
    if (geraet_ == 0)
        return;
    SDL_CloseAudioDevice(geraet_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    geraet_ = 0;
    std::lock_guard<std::mutex> l(m_);
    stand_.geraetOffen = false;
    spur_.reset();
}

// On SDL's audio thread, with the device locked.
void Klang::Fuettere(Uint8* ziel, int laenge) {
    const auto n = static_cast<std::size_t>(laenge);
    std::size_t genommen = 0;
    bool ausgelaufen = false;
    {
        std::lock_guard<std::mutex> l(m_);
        if (spur_ && pos_ < spur_->size()) {
            if (pos_ == 0) {
                stand_.verzugNs = JetztNs() - gefragtNs_;
                ++stand_.gestartet;
            }
            genommen = std::min(n, spur_->size() - pos_);
            std::memcpy(ziel, spur_->data() + pos_, genommen);
            pos_ += genommen;
            stand_.gespielteBytes += genommen;
            if (pos_ == spur_->size()) {
                ++stand_.ausgespielt;
                leerSeitNs_ = JetztNs();
                ausgelaufen = true;
            }
        }
    }
    std::memset(ziel + genommen, 0, n - genommen);
    if (ausgelaufen)
        cv_.notify_all();
}

void Klang::Arbeite() {
    piepton_ = std::make_shared<const std::vector<Uint8>>(ErzeugePiepton());
    std::unique_lock<std::mutex> l(m_);
    for (;;) {
        cv_.wait(l, [this] { return ende_ || auftrag_; });
        if (ende_)
            break;
        const std::string pfad = std::move(*auftrag_);
        auftrag_.reset();
        const std::int64_t gefragt = auftragNs_;
        l.unlock();

        Daten daten = Lade(pfad);
        if (!daten)
            daten = piepton_;
        const bool offen = geraet_ != 0 || Oeffne();
        l.lock();
        if (!offen) {
            stand_.stumm = true;
            auftrag_.reset();
            continue;
        }
        spur_ = daten;
        pos_ = 0;
        gefragtNs_ = gefragt;
        leerSeitNs_ = -1;
        stand_.letzter = daten;
        l.unlock();
        SDL_PauseAudioDevice(geraet_, 0);
        l.lock();

        // Asleep until the cue has played out (the callback says so), a new cue or the end.
        for (;;) {
            if (ende_ || auftrag_)
                break;
            if (leerSeitNs_ < 0) {
                cv_.wait(l);
                continue;
            }
            const std::int64_t frist = leerSeitNs_ + std::int64_t{NachlaufMs} * 1000000;
            const std::int64_t jetzt = JetztNs();
            if (jetzt >= frist)
                break;
            cv_.wait_for(l, std::chrono::nanoseconds(frist - jetzt));
        }
        if (ende_ || auftrag_)
            continue;  // the device stays open for the next cue
        l.unlock();
        Schliesse();
        l.lock();
    }
    l.unlock();
    Schliesse();
    // SDL keeps its error text per thread; on a thread it did not create, it is freed here.
    SDL_TLSCleanup();
}

}  // namespace platform
