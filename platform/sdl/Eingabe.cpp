// SDL's input as the game's events, placed in the frame by the presenter's rectangle.
#include "platform/sdl/Eingabe.h"

#include "platform/bild/Bildwechsel.h"
#include "platform/sdl/Prozess.h"
#include "platform/sdl/Tasten.h"

namespace platform {

bool VerlangtGanzesBild(const SDL_WindowEvent& ereignis) {
    return ereignis.event == SDL_WINDOWEVENT_EXPOSED ||
           ereignis.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
           ereignis.event == SDL_WINDOWEVENT_RESIZED;
}

Eingabe::Eingabe(SDL_Window* fenster, const Praesentierer& praesentierer)
    : fenster_(fenster), praesentierer_(&praesentierer) {}

Eingabe::Folge Eingabe::Uebersetze(const SDL_Event& ev, Ereignis& e) {
    e = Ereignis{};
    switch (ev.type) {
        case SDL_QUIT:
            BeendeBeiVerlorenerAnzeige(fenster_);
            e.art = Ereignis::Art::Beenden;
            return Folge::Ereignis;
        case SDL_WINDOWEVENT:
            return VerlangtGanzesBild(ev.window) ? Folge::GanzZeigen : Folge::Nichts;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return Knopf(ev.button, e) ? Folge::Ereignis : Folge::Nichts;
        case SDL_MOUSEMOTION:
            mausGesehen_ = true;
            return Folge::Nichts;
        case SDL_KEYDOWN:
            // Ctrl+Q ends the game at once, as closing the window does.
            if (IstBeendenTaste(ev.key.keysym)) {
                e.art = Ereignis::Art::Beenden;
                return Folge::Ereignis;
            }
            // Alt+Enter, and F11 as on most desktops, switch between full screen and window.
            if ((ev.key.keysym.sym == SDLK_RETURN && (ev.key.keysym.mod & KMOD_ALT)) ||
                ev.key.keysym.sym == SDLK_F11) {
                geschluckt_ = ev.key.keysym.sym;
                return ev.key.repeat ? Folge::Nichts : Folge::Wechseln;
            }
            return Folge::Nichts;
        case SDL_KEYUP:
            // The release of the switch's key belongs to the switch, not to the game.
            if (ev.key.keysym.sym == geschluckt_) {
                geschluckt_ = SDLK_UNKNOWN;
                return Folge::Nichts;
            }
            e.art = Ereignis::Art::TasteHoch;
            e.tastenCode = Tastencode(ev.key.keysym);
            return Folge::Ereignis;
        default:
            return Folge::Nichts;
    }
}

bool Eingabe::Knopf(const SDL_MouseButtonEvent& knopf, Ereignis& e) {
    switch (knopf.button) {
        case SDL_BUTTON_LEFT:
            e.taste = Maustaste::Links;
            break;
        case SDL_BUTTON_RIGHT:
            e.taste = Maustaste::Rechts;
            break;
        case SDL_BUTTON_MIDDLE:
            e.taste = Maustaste::Mitte;
            break;
        default:
            return false;
    }
    e.art = knopf.type == SDL_MOUSEBUTTONDOWN ? Ereignis::Art::MausRunter : Ereignis::Art::MausHoch;
    int x = knopf.x, y = knopf.y;
    if (!mausGesehen_) {
        // SDL gives a press the pointer's last known place; until the pointer has moved over
        // the window that is not where it is: ask the system.
        int wx = 0, wy = 0;
        SDL_GetGlobalMouseState(&x, &y);
        SDL_GetWindowPosition(fenster_, &wx, &wy);
        x -= wx;
        y -= wy;
    }
    const Bildpunkt punkt = ZuBildpunkt(praesentierer_->Ziel(), x, y);
    e.x = punkt.x;
    e.y = punkt.y;
    return true;
}

}  // namespace platform
