// SDL's input as the game's events: presses placed in the frame by the presenter's rectangle,
// Alt+Enter kept from the game with its Enter's release, key releases with their codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/Eingabe.h"

using namespace platform;

namespace {

// Shows nothing; its frame stands as in a 1920x1080 full screen at factor 2: (320, 60), 1280x960.
class Ruhig : public Praesentierer {
public:
    Ruhig() : Praesentierer(Vergroesserung{2}) { ZeigeGanz(); }

private:
    void SendeGanz() override { Vermesse(1920, 1080); }
    void SendeTeile(const std::vector<Rechteck>&) override {}
};

SDL_Event Maus(Uint32 art, Uint8 knopf, int x, int y) {
    SDL_Event ev{};
    ev.type = art;
    ev.button.type = art;
    ev.button.button = knopf;
    ev.button.x = x;
    ev.button.y = y;
    return ev;
}

SDL_Event Taste(Uint32 art, SDL_Keycode zeichen, SDL_Scancode ort, Uint16 mod = 0,
                Uint8 wiederholt = 0) {
    SDL_Event ev{};
    ev.type = art;
    ev.key.type = art;
    ev.key.keysym.sym = zeichen;
    ev.key.keysym.scancode = ort;
    ev.key.keysym.mod = mod;
    ev.key.repeat = wiederholt;
    return ev;
}

SDL_Event Art(Uint32 art, Uint8 fensterereignis = 0) {
    SDL_Event ev{};
    ev.type = art;
    ev.window.event = fensterereignis;
    return ev;
}

TEST(Eingabe, PressesLandOnTheFramePointUnderThem) {
    Ruhig praesentierer;
    Eingabe eingabe(nullptr, praesentierer);
    Ereignis e;
    // The pointer has been over the window, so SDL's place of a press is its own.
    SDL_Event bewegung{};
    bewegung.type = SDL_MOUSEMOTION;
    ASSERT_EQ(eingabe.Uebersetze(bewegung, e), Eingabe::Folge::Nichts);

    struct Fall {
        const char* name;
        SDL_Event ev;
        Eingabe::Folge folge;
        Ereignis::Art art;
        Maustaste taste;
        int x, y;
    };
    using F = Eingabe::Folge;
    using A = Ereignis::Art;
    const Fall faelle[] = {
        {"left, the frame's first pixel", Maus(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 320, 60),
         F::Ereignis, A::MausRunter, Maustaste::Links, 0, 0},
        {"right, the frame's last pixel", Maus(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1599, 1019),
         F::Ereignis, A::MausHoch, Maustaste::Rechts, 639, 479},
        {"middle, on the black border", Maus(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 319, 59),
         F::Ereignis, A::MausRunter, Maustaste::Mitte, -1, -1},
        {"a side button", Maus(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 700, 500), F::Nichts,
         A::MausRunter, Maustaste::Links, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(eingabe.Uebersetze(f.ev, e), f.folge);
        if (f.folge != F::Ereignis)
            continue;
        EXPECT_EQ(e.art, f.art);
        EXPECT_EQ(e.taste, f.taste);
        EXPECT_EQ(e.x, f.x);
        EXPECT_EQ(e.y, f.y);
    }
}

// One run of events in order: what each asks of the backend and the key code the game gets.
TEST(Eingabe, AltEnterSwitchesOnceAndItsEnterNeverReachesTheGame) {
    Ruhig praesentierer;
    Eingabe eingabe(nullptr, praesentierer);
    using F = Eingabe::Folge;
    struct Schritt {
        const char* name;
        SDL_Event ev;
        F folge;
        int tastenCode;  // for a key release the game gets
    };
    const Schritt schritte[] = {
        {"Alt+Enter", Taste(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT), F::Wechseln,
         0},
        {"Alt+Enter held", Taste(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, 1),
         F::Nichts, 0},
        {"its Enter released", Taste(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN), F::Nichts, 0},
        {"Enter alone", Taste(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN), F::Nichts, 0},
        {"Enter alone released", Taste(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN), F::Ereignis,
         0x0D},
        {"F1 released", Taste(SDL_KEYUP, SDLK_F1, SDL_SCANCODE_F1), F::Ereignis, 0x70},
        {"the window exposed", Art(SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED), F::GanzZeigen, 0},
        {"the window resized", Art(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED), F::GanzZeigen,
         0},
        {"the window focused", Art(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED), F::Nichts, 0},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        Ereignis e;
        ASSERT_EQ(eingabe.Uebersetze(s.ev, e), s.folge);
        if (s.folge == F::Ereignis) {
            EXPECT_EQ(e.art, Ereignis::Art::TasteHoch);
            EXPECT_EQ(e.tastenCode, s.tastenCode);
        }
    }
    Ereignis e;
    ASSERT_EQ(eingabe.Uebersetze(Art(SDL_QUIT), e), F::Ereignis);
    EXPECT_EQ(e.art, Ereignis::Art::Beenden);
}

// Ctrl+Q ends the game as closing the window does, whatever the layout calls Q; Q alone, or with
// Alt or AltGr (a character on some layouts), is the game's.
TEST(Eingabe, CtrlQEndsTheGameAsClosingTheWindowDoes) {
    Ruhig praesentierer;
    Eingabe eingabe(nullptr, praesentierer);
    struct Fall {
        const char* name;
        SDL_Event ev;
        bool beendet;
    };
    const Fall faelle[] = {
        {"Ctrl+Q", Taste(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL), true},
        {"right Ctrl+Shift+Q", Taste(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q, KMOD_RCTRL | KMOD_LSHIFT),
         true},
        {"Ctrl+Q held", Taste(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL, 1), true},
        {"Ctrl and the Q of AZERTY", Taste(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_A, KMOD_LCTRL), true},
        {"Ctrl and Cyrillic short i in the Q place",
         Taste(SDL_KEYDOWN, 0x439, SDL_SCANCODE_Q, KMOD_LCTRL), true},
        {"Ctrl and the A of AZERTY in the Q place",
         Taste(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_Q, KMOD_LCTRL), false},
        {"Q alone", Taste(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q), false},
        {"Ctrl+Alt+Q", Taste(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_LALT), false},
        {"Ctrl+AltGr+Q", Taste(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_MODE), false},
        {"Ctrl+W", Taste(SDL_KEYDOWN, SDLK_w, SDL_SCANCODE_W, KMOD_LCTRL), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Ereignis e;
        const Eingabe::Folge folge = eingabe.Uebersetze(f.ev, e);
        if (f.beendet) {
            ASSERT_EQ(folge, Eingabe::Folge::Ereignis);
            EXPECT_EQ(e.art, Ereignis::Art::Beenden);
        } else {
            EXPECT_EQ(folge, Eingabe::Folge::Nichts);
        }
    }
}

}  // namespace
