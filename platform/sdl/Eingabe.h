// SDL's input as the game's events: presses and releases of the mouse at frame points, key
// releases as the screens' key codes, the close request and Ctrl+Q as the same. Ctrl+Q, Alt+Enter
// and F11 belong to the window, not to the game. Used by the SDL backend.
#pragma once

#include <SDL.h>

#include "platform/oberflaeche/Backend.h"
#include "platform/sdl/Praesentierer.h"

namespace platform {

// True for the window events after which the whole window is presented again.
bool VerlangtGanzesBild(const SDL_WindowEvent& ereignis);

class Eingabe {
public:
    // What an SDL event asks of the backend.
    enum class Folge {
        Nichts,      // nothing: the event is not for the game
        Ereignis,    // the game's event has been filled in
        GanzZeigen,  // present the whole window again (exposed, resized)
        Wechseln,    // switch between full screen and a window (Alt+Enter, F11)
    };

    // Presses are placed by the presenter's frame rectangle as it is when they are translated.
    Eingabe(SDL_Window* fenster, const Praesentierer& praesentierer);

    Folge Uebersetze(const SDL_Event& ev, Ereignis& e);

    // Presses are placed by this presenter from now on (the backend changed its way of showing).
    void OrientiereAn(const Praesentierer& praesentierer) { praesentierer_ = &praesentierer; }

private:
    // A mouse button's press or release; false for buttons the game does not know.
    bool Knopf(const SDL_MouseButtonEvent& knopf, Ereignis& e);

    SDL_Window* fenster_;
    const Praesentierer* praesentierer_;
    SDL_Keycode geschluckt_ =
        SDLK_UNKNOWN;           // the switch's key is down: its release is the switch's
    bool mausGesehen_ = false;  // SDL has reported the pointer over the window
};

}  // namespace platform
