// Sound cues through one SDL audio device in a fixed format; cues are converted once and kept.
#include "platform/Klang.h"

#include <cmath>
#include <cstring>

#include "platform/Dateien.h"

namespace platform {

namespace {

constexpr int Rate = Klang::Rate;
constexpr int Kanaele = Klang::Kanaele;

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

}  // namespace

Klang::Klang() : piepton_(ErzeugePiepton()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    subsystem_ = true;
    SDL_AudioSpec wunsch{};
    wunsch.freq = Rate;
    wunsch.format = AUDIO_S16SYS;
    wunsch.channels = Kanaele;
    wunsch.samples = 1024;
    // No allowed changes: SDL converts to the real device behind the scenes.
    geraet_ = SDL_OpenAudioDevice(nullptr, 0, &wunsch, nullptr, 0);
    if (geraet_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}

Klang::~Klang() {
    if (geraet_ != 0)
        SDL_CloseAudioDevice(geraet_);
    if (subsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const std::vector<Uint8>* Klang::Lade(const std::string& pfad) {
    if (auto it = zwischen_.find(pfad); it != zwischen_.end())
        return &it->second;

    SDL_AudioSpec format{};
    Uint8* puffer = nullptr;
    Uint32 laenge = 0;
    if (!SDL_LoadWAV(LoeseAuf(pfad).c_str(), &format, &puffer, &laenge))
        return nullptr;
    SDL_AudioCVT cvt;
    std::vector<Uint8> daten;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, Kanaele,
                          Rate) >= 0) {
        daten.resize(static_cast<std::size_t>(laenge) * std::max(cvt.len_mult, 1));
        std::memcpy(daten.data(), puffer, laenge);
        cvt.buf = daten.data();
        cvt.len = static_cast<int>(laenge);
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
            SDL_FreeWAV(puffer);
            return nullptr;
        }
        daten.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    }
    SDL_FreeWAV(puffer);
    if (daten.empty())
        return nullptr;
    // Only what loaded is kept: a file that is missing now may be put there later.
    return &zwischen_.emplace(pfad, std::move(daten)).first->second;
}

void Klang::Spiele(const std::string& pfad) {
    if (geraet_ == 0)
        return;
    const std::vector<Uint8>* daten = Lade(pfad);
    if (!daten)
        daten = &piepton_;
    SDL_ClearQueuedAudio(geraet_);
    SDL_QueueAudio(geraet_, daten->data(), static_cast<Uint32>(daten->size()));
    SDL_PauseAudioDevice(geraet_, 0);
    laeuft_ = true;
}

void Klang::RuheWennLeer() {
    if (geraet_ == 0 || !laeuft_ || SDL_GetQueuedAudioSize(geraet_) > 0)
        return;
    SDL_PauseAudioDevice(geraet_, 1);
    laeuft_ = false;
}

}  // namespace platform
