// Sound cues for the SDL backend: one audio device, wave files converted to its format and
// kept, a new cue cutting the previous one short. Used only by SdlBackend.cpp.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

namespace platform {

class Klang {
public:
    // Opens the device; without audio the whole run stays silent, never an error.
    Klang();
    ~Klang();
    Klang(const Klang&) = delete;
    Klang& operator=(const Klang&) = delete;

    // Plays the wave file (name matched without regard to case) at once, without waiting; a
    // missing or unreadable file plays a short beep instead.
    void Spiele(const std::string& pfad);
    bool Stumm() const { return geraet_ == 0; }
    // True while the device runs; it keeps running (feeding silence) until RuheWennLeer.
    bool Laeuft() const { return laeuft_; }
    // Pauses the device once its queue has run dry, so that an idle game costs no CPU.
    void RuheWennLeer();
    // Bytes still waiting to be played (tests).
    Uint32 Wartend() const { return geraet_ == 0 ? 0 : SDL_GetQueuedAudioSize(geraet_); }
    // The device's format: 16-bit stereo at 44.1 kHz.
    static constexpr int Rate = 44100;
    static constexpr int Kanaele = 2;
    static constexpr Uint32 BytesJeSekunde = Rate * Kanaele * 2;

private:
    const std::vector<Uint8>* Lade(const std::string& pfad);

    SDL_AudioDeviceID geraet_ = 0;
    bool subsystem_ = false;
    bool laeuft_ = false;
    std::map<std::string, std::vector<Uint8>> zwischen_;  // converted cues by path
    std::vector<Uint8> piepton_;
};

}  // namespace platform
