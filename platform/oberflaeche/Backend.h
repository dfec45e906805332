// What the application needs from the machine: time, input, presenting a frame, the error
// box and sound. Each backend folder beside this one implements it: sdl/ (the real game),
// headless/ (tests) and web/ (the browser).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/bild/Bild.h"

namespace platform {

enum class Maustaste { Links, Rechts, Mitte };

struct Ereignis {
    enum class Art { MausRunter, MausHoch, TasteHoch, Beenden };
    Art art = Art::MausRunter;
    int x = 0, y = 0;  // in the 640x480 screen area's coordinates; may lie outside it
    Maustaste taste = Maustaste::Links;
    int tastenCode = 0;  // Windows virtual key code: letters are 'A'..'Z'
};

// What goes on behind an open error box, as behind a modal message box: the timers that are
// due tick and a frame they changed is presented. Returns the next timer deadline (JetztMs
// scale; negative: none). Empty: nothing goes on.
using HinterDerBox = std::function<std::int64_t()>;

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
    // Modal error box; returns when the player has dismissed it. Meanwhile the game takes no
    // input, and dahinter runs whenever its last answer's deadline has come.
    virtual void ZeigeFehler(const std::string& textUtf8, const HinterDerBox& dahinter) = 0;
    // Drops input queued so far (input that arrived while an error box was open).
    virtual void VerwirfEingaben() = 0;
    // Plays a wave file asynchronously, cutting short the one playing; a missing file plays
    // a short default sound; no audio device: silence.
    virtual void SpieleWav(const std::string& pfad) = 0;
    // Called between the steps of a long stretch of work that takes no input (the start-up):
    // a backend that shares its thread with others (the browser's page, whose input and
    // painting wait while the program runs) may let them run here. The others do nothing.
    virtual void GibFrei() {}
};

}  // namespace platform
