// Sound cues through SDL's audio device, run by a worker thread: it opens the device (and SDL's
// audio subsystem, whose hot-plug thread would wake the process too) for a cue and closes both
// once the cue has played out. Cues are converted once, in pieces and within a bound, and read
// again when their file changes.
#include "platform/sdl/Klang.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>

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

// What a wave file's header says: enough to bound its cue before any of its sound is read.
struct Kopf {
    Uint16 art = 0;  // the format tag; an extensible header's sub-format
    Uint16 kanaele = 0;
    Uint32 rate = 0;
    Uint16 bits = 0;
    Uint32 datenBytes = 0;  // as the data chunk announces them
};

Uint16 Le16(const Uint8* p) {
    return static_cast<Uint16>(p[0] | p[1] << 8);
}
Uint32 Le32(const Uint8* p) {
    return Uint32{Le16(p)} | Uint32{Le16(p + 2)} << 16;
}

// Walks the chunks up to the first data chunk, reading only their headers and the format.
std::optional<Kopf> LiesKopf(SDL_RWops* rw, Sint64 dateiBytes) {
    Uint8 b[40]{};
    if (SDL_RWread(rw, b, 1, 12) != 12 || std::memcmp(b, "RIFF", 4) != 0 ||
        std::memcmp(b + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<Kopf> kopf;
    for (Sint64 pos = 12; pos + 8 <= dateiBytes;) {
        if (SDL_RWseek(rw, pos, RW_SEEK_SET) != pos || SDL_RWread(rw, b, 1, 8) != 8)
            return std::nullopt;
        const Uint32 laenge = Le32(b + 4);
        if (std::memcmp(b, "data", 4) == 0) {
            if (kopf)
                kopf->datenBytes = laenge;
            return kopf;
        }
        if (std::memcmp(b, "fmt ", 4) == 0) {
            const std::size_t n = std::min<std::size_t>(laenge, sizeof b);
            if (n < 16 || SDL_RWread(rw, b, 1, n) != n)
                return std::nullopt;
            kopf = Kopf{Le16(b), Le16(b + 2), Le32(b + 4), Le16(b + 14), 0};
            if (kopf->art == 0xFFFE && n >= 26)
                kopf->art = Le16(b + 24);
        }
        pos += 8 + Sint64{laenge} + (laenge & 1);
    }
    return std::nullopt;
}

// The bytes SDL's reading makes of the data and the bytes of the cue in the device's format, or
// nothing for a kind SDL cannot read. Compressed kinds are counted at four bits a sample, the
// most they can make.
struct Umfang {
    std::uint64_t gelesen = 0;
    std::uint64_t gewandelt = 0;
};
std::optional<Umfang> BerechneUmfang(const Kopf& k) {
    if (k.kanaele == 0 || k.rate == 0)
        return std::nullopt;
    std::uint64_t proben = 0;  // samples of all channels together
    unsigned gelesenJeProbe = 2;
    switch (k.art) {
        case 1:  // PCM
            if (k.bits == 0 || k.bits % 8 != 0 || k.bits > 32)
                return std::nullopt;
            proben = k.datenBytes / (k.bits / 8u);
            gelesenJeProbe = k.bits == 8 ? 1 : k.bits == 16 ? 2 : 4;
            break;
        case 3:  // float
            proben = k.datenBytes / 4u;
            gelesenJeProbe = 4;
            break;
        case 6:  // A-law
        case 7:  // mu-law
            proben = k.datenBytes;
            break;
        case 2:     // MS ADPCM
        case 0x11:  // IMA ADPCM
            proben = std::uint64_t{k.datenBytes} * 2;
            break;
        default:
            return std::nullopt;
    }
    const std::uint64_t rahmen = proben / k.kanaele;
    const std::uint64_t geraetRahmen = (rahmen * Rate + k.rate - 1) / k.rate;
    return Umfang{proben * gelesenJeProbe, geraetRahmen * Kanaele * 2};
}

// Converts SDL's reading of a file piece by piece into the device's format, asking `halt`
// before each piece. A piece is 4096 frames, fewer where SDL's working buffer for it would
// pass 256 KiB: whatever the cue's format, the conversion holds no more than the cue and one
// piece. SDL converts each piece on its own, so where the rate changes, the resampler's
// filter starts afresh at each piece's edge.
Klang::Welle WandleUm(const SDL_AudioSpec& format, const Uint8* quelle, Uint32 laenge,
                      std::size_t erwartet, const std::function<bool()>& halt) {
    using E = Klang::Ergebnis;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, Kanaele,
                          Rate) < 0)
        return {};
    const std::size_t rahmen = SDL_AUDIO_BITSIZE(format.format) / 8u * format.channels;
    const std::size_t mult = static_cast<std::size_t>(std::max(cvt.len_mult, 1));
    if (rahmen == 0)
        return {};
    const std::size_t stueck =
        rahmen * std::clamp<std::size_t>(256 * 1024 / (rahmen * mult), 1, 4096);
    Klang::Welle w{E::gut, {}};
    w.daten.reserve(std::min(erwartet, Klang::GroessteSpur));
    std::vector<Uint8> arbeit(stueck * mult);
    for (std::size_t ab = 0; ab < laenge; ab += stueck) {
        if (halt())
            return {E::abgebrochen, {}};
        const std::size_t n = std::min<std::size_t>(stueck, laenge - ab);
        std::memcpy(arbeit.data(), quelle + ab, n);
        cvt.buf = arbeit.data();
        cvt.len = static_cast<int>(n);
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
            return {};
        const std::size_t aus = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : n;
        if (w.daten.size() + aus > Klang::GroessteSpur)
            return {E::zuGross, {}};
        w.daten.insert(w.daten.end(), arbeit.begin(), arbeit.begin() + static_cast<long>(aus));
    }
    if (w.daten.empty())
        return {};
    return w;
}

}  // namespace

Klang::Welle Klang::LiesWelle(const std::string& datei, const std::function<bool()>& halt) {
    // Beside the sound, a file holds only a few headers: one too large for any allowed cue is
    // refused before it is opened as a wave file.
    constexpr Sint64 GroessteDatei = GroessteSpur + 65536;
    SDL_RWops* rw = SDL_RWFromFile(datei.c_str(), "rb");
    if (!rw)
        return {};
    const Sint64 dateiBytes = SDL_RWsize(rw);
    if (dateiBytes > GroessteDatei) {
        SDL_RWclose(rw);
        return {Ergebnis::zuGross, {}};
    }
    const std::optional<Kopf> kopf = LiesKopf(rw, dateiBytes);
    const std::optional<Umfang> umfang = kopf ? BerechneUmfang(*kopf) : std::nullopt;
    if (!umfang || SDL_RWseek(rw, 0, RW_SEEK_SET) != 0) {
        SDL_RWclose(rw);
        return {};
    }
    if (kopf->datenBytes > GroessteSpur || umfang->gelesen > GroessteSpur ||
        umfang->gewandelt > GroessteSpur) {
        SDL_RWclose(rw);
        return {Ergebnis::zuGross, {}};
    }
    if (halt()) {
        SDL_RWclose(rw);
        return {Ergebnis::abgebrochen, {}};
    }
    SDL_AudioSpec format{};
    Uint8* puffer = nullptr;
    Uint32 laenge = 0;
    // SDL reads the same open file the header was read from, so a file replaced meanwhile
    // cannot slip past the bound.
    if (!SDL_LoadWAV_RW(rw, 1, &format, &puffer, &laenge))
        return {};
    Welle w = WandleUm(format, puffer, laenge, umfang->gewandelt, halt);
    SDL_FreeWAV(puffer);
    return w;
}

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
        halt_.store(true, std::memory_order_relaxed);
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
    Welle w = LiesWelle(datei, [this] { return halt_.load(std::memory_order_relaxed); });
    if (w.ergebnis == Ergebnis::zuGross) {
        std::lock_guard<std::mutex> l(m_);
        ++stand_.abgewiesen;
    }
    if (w.ergebnis != Ergebnis::gut)
        return nullptr;
    // Only what loaded is kept: a file that is broken now may be mended later.
    Geladen g{st.st_dev, st.st_ino, st.st_size, geaendert,
              std::make_shared<const std::vector<Uint8>>(std::move(w.daten))};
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
        if (halt_.load(std::memory_order_relaxed)) {
            l.lock();
            break;
        }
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
