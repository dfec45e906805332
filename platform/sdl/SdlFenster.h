// The game's one window, and SDL's video with it: made hidden with the game's name and icon,
// shown after the first frame; full screen or a decorated, resizable window that opens at a
// whole multiple of the frame's size, Alt+Enter or F11 switching between them. Used by the SDL
// backend.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/sdl/Praesentierer.h"
#include "platform/sdl/SdlBackend.h"

namespace platform {

class SdlFenster {
public:
    // Starts SDL's video and makes the window, hidden: full screen starts as a borderless
    // window of the desktop's size, which looks the same (asking for full screen makes SDL wait
    // up to 100 ms for a window manager to agree, and that wait comes after the first frame).
    // Raises Fehler when no display is reachable or the window cannot be made.
    SdlFenster(const std::string& titel, const Anzeige& anzeige);
    ~SdlFenster();
    SdlFenster(const SdlFenster&) = delete;
    SdlFenster& operator=(const SdlFenster&) = delete;

    SDL_Window* Sdl() const { return fenster_; }

    // The frame's enlargement: the player's wish; a given factor within what the desktop holds.
    Vergroesserung Wunsch() const { return wunsch_; }

    // Shows the window now; or, where it was mapped already behind SDL's back, tells SDL so
    // at the first frame.
    void Zeige(bool schonAbgebildet);

    // After each present; only the first does anything: SDL learns that the window is shown,
    // and full screen is asked for. True when the window's state changed, so that the whole
    // window must be presented again.
    bool NachBild();

    // Between full screen and a window of a whole multiple of the frame's size; the game sees
    // nothing of it. The whole window must be presented again.
    void WechsleModus();

private:
    // SDL's video, started before the window is made and ended after it is gone.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    // A window may be made as small as this; the frame shrinks into it.
    static constexpr int MindestBreite = BildschirmBreite / 2, MindestHoehe = BildschirmHoehe / 2;

    Video video_;
    SDL_Window* fenster_ = nullptr;
    Vergroesserung wunsch_;
    int fensterFaktor_ = 1;  // a window's whole factor when it is made or switched to
    bool fensterModus_;
    bool vollbildAusstehend_ = false;  // borderless until the first frame stands
    bool zeigenAusstehend_ = false;    // mapped behind SDL's back; SDL learns at the first frame
};

}  // namespace platform
