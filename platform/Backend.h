// What the application needs from the machine: time, input, presenting a frame, the error
// box and sound. Two implementations: SDL2 (the real game) and headless (tests).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Bild.h"

namespace platform {

inline constexpr int BildschirmBreite = 640;
inline constexpr int BildschirmHoehe = 480;

enum class Maustaste { Links, Rechts, Mitte };

struct Ereignis {
    enum class Art { MausRunter, MausHoch, TasteHoch, Beenden };
    Art art = Art::MausRunter;
    int x = 0, y = 0;  // in the 640x480 screen area's coordinates; may lie outside it
    Maustaste taste = Maustaste::Links;
    int tastenCode = 0;  // Windows virtual key code: letters are 'A'..'Z'
};

class Backend {
public:
    virtual ~Backend() = default;
    // Monotonic milliseconds.
    virtual std::int64_t JetztMs() = 0;
    // Waits for the next input until the time bisMs (JetztMs scale; negative: no limit).
    // True with an event, false when bisMs has come.
    virtual bool WarteAufEreignis(Ereignis& ereignis, std::int64_t bisMs) = 0;
    // Shows the composed 640x480 frame, centred on black.
    virtual void Praesentiere(const Bild& bild) = 0;
    // Modal error box; returns when the player has dismissed it.
    virtual void ZeigeFehler(const std::string& textUtf8) = 0;
    // Drops input queued so far (input that arrived while an error box was open).
    virtual void VerwirfEingaben() = 0;
    // Plays a wave file asynchronously, cutting short the one playing; a missing file plays
    // a short default sound; no audio device: silence.
    virtual void SpieleWav(const std::string& pfad) = 0;
};

// How the SDL backend shows the frame.
struct Anzeige {
    bool fenster = false;  // a decorated window of the frame's size instead of the full screen
    int skalierung = 0;    // whole factor of the frame; 0: the largest that fits the desktop
};

// The SDL2 backend: one window, full screen or not (Alt+Enter switches). Raises Fehler when
// no display is reachable or the frame cannot be shown.
std::unique_ptr<Backend> ErzeugeSdlBackend(const std::string& titel, const Anzeige& anzeige = {});

}  // namespace platform
