// Sound cues for the SDL backend: a worker thread opens the audio device for a cue and closes it
// once the cue has played out, so that an idle game has no audio thread left to wake it. Used
// only by SdlBackend.cpp (and its tests and benchmark).
#pragma once

#include <SDL.h>
#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class Klang {
public:
    // Touches no sound system yet: nothing of it may hold up the first frame.
    Klang();
    // Returns at once when the worker is idle or playing, and within one converted piece when
    // it is reading a cue.
    ~Klang();
    Klang(const Klang&) = delete;
    Klang& operator=(const Klang&) = delete;

    // Called once a frame stands on the screen (after every present: only the first call does
    // anything). From then on the sound system may start; a cue asked for before waits for it.
    void Freigeben();

    // Plays the wave file (name matched without regard to case) as it is on disk now, without
    // waiting; a missing or unreadable file, or one too large (GroessteSpur), plays a short beep;
    // a new cue cuts the previous one
    // short. Without an audio device the run stays silent, never an error.
    void Spiele(const std::string& pfad);

    // What the worker has done so far, for tests and the benchmark.
    struct Stand {
        bool geraetOffen = false;
        bool stumm = false;   // no device could be opened: silent for the rest of the run
        int oeffnungen = 0;   // times the device was opened
        int gestartet = 0;    // cues whose first bytes reached the device
        int ausgespielt = 0;  // cues handed to the device up to their last byte
        std::uint64_t gespielteBytes =
            0;  // bytes of cues handed to the device, silence not counted
        std::shared_ptr<const std::vector<Uint8>> letzter;  // the last cue started
        std::int64_t verzugNs = -1;  // its request to its first bytes handed to the device
        int abgewiesen = 0;          // cue files refused as too large (the beep played instead)
    };
    Stand Beobachte() const;

    // The device's format: 16-bit stereo at 44.1 kHz.
    static constexpr int Rate = 44100;
    static constexpr int Kanaele = 2;
    static constexpr Uint32 BytesJeSekunde = Rate * Kanaele * 2;
    // How long the device keeps feeding silence after a cue before it is closed: long enough
    // for what the sound server still buffers to be heard.
    static constexpr int NachlaufMs = 250;
    // The most a cue may take in the device's format, about six seconds: a file whose cue would
    // be larger is refused from its header, before any of its sound is read or converted.
    static constexpr std::size_t GroessteSpur = std::size_t{1} << 20;

    // A wave file read and converted to the device's format in pieces of up to 4096 frames,
    // `halt` asked before each so that quitting never waits for a whole cue. A file too large
    // for GroessteSpur by its header is refused before its sound is read.
    enum class Ergebnis { gut, kaputt, zuGross, abgebrochen };
    struct Welle {
        Ergebnis ergebnis = Ergebnis::kaputt;
        std::vector<Uint8> daten;  // empty unless gut
    };
    static Welle LiesWelle(const std::string& datei, const std::function<bool()>& halt);

private:
    using Daten = std::shared_ptr<const std::vector<Uint8>>;
    // A converted cue and what its file looked like when it was read.
    struct Geladen {
        dev_t geraet = 0;
        ino_t knoten = 0;
        off_t groesse = 0;
        std::int64_t geaendertNs = 0;
        Daten daten;
    };

    void Arbeite();
    Daten Lade(const std::string& pfad);
    bool Oeffne();
    void Schliesse();
    void Fuettere(Uint8* ziel, int laenge);

    // Guards everything below up to the worker's own part. The device's callback takes it
    // too, so no SDL audio call may be made while holding it.
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::atomic<bool> freigegeben_{false};
    bool ende_ = false;
    std::atomic<bool> halt_{false};  // ende_ for the worker's reading, without the lock
    std::optional<std::string> auftrag_;
    std::int64_t auftragNs_ = 0;
    Daten spur_;  // the cue the callback feeds
    std::size_t pos_ = 0;
    std::int64_t gefragtNs_ = 0;    // when spur_ was asked for
    std::int64_t leerSeitNs_ = -1;  // when spur_ ran out; -1 while it plays
    Stand stand_;
    std::thread arbeiter_;

    // The worker's own.
    SDL_AudioDeviceID geraet_ = 0;
    std::map<std::string, Geladen> zwischen_;  // converted cues by path
    Daten piepton_;
};

}  // namespace platform
