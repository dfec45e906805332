// The game's one window, and SDL's video with it: made hidden with the game's name and icon,
// shown after the first frame; full screen or a decorated, resizable window, Alt+Enter or F11
// switching between them. The window opens as large as the desktop's work area holds with its
// frame, or as the player left it last time (Einstellungen.h). Used by the SDL backend.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdl/Einstellungen.h"
#include "platform/sdl/Fensterlage.h"
#include "platform/sdl/Praesentierer.h"
#include "platform/sdl/SdlBackend.h"

namespace platform {

class SdlFenster {
public:
    // Starts SDL's video and makes the window, hidden, in the mode the command line asks for or
    // else the one the player left the game in: full screen starts as a borderless window of
    // the desktop's size, which looks the same (asking for full screen makes SDL wait up to
    // 100 ms for a window manager to agree, and that wait comes after the first frame).
    // Raises Fehler when no display is reachable or the window cannot be made.
    SdlFenster(const std::string& titel, const Anzeige& anzeige);
    // Remembers how the window is left.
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
    // and full screen or the maximised window is asked for. True when the window's state changed,
    // so that the whole window must be presented again.
    bool NachBild();

    // Every window event: a window that is neither full screen nor maximised notes its place
    // and size, which it returns to.
    void Beobachte(const SDL_WindowEvent& ereignis);

    // Between full screen and the window as it was before (or, never seen, as large as the
    // work area holds); the game sees nothing of it. The whole window must be presented again.
    void WechsleModus();

private:
    // SDL's video, started before the window is made and ended after it is gone.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    // The client area on the desktop as SDL reports it now.
    Rechteck Lage() const;
    // The window's place and size to return to: what it had, else the size that fits.
    Rechteck Ziel() const;
    // A window that is neither full screen, maximised nor hidden: its place is its own.
    bool Frei() const;
    // How the window is left, written to the file; lageNehmen: its place and size as they are
    // now (not while a switch has just asked for new ones).
    void Merke(bool lageNehmen);

    Video video_;
    SDL_Window* fenster_ = nullptr;
    Vergroesserung wunsch_;
    int skalierung_;  // the player's wish as given: a window's size follows a whole factor
    std::string datei_;
    Schreibtisch tisch_;
    // The client area while a window, neither maximised nor full screen, and the one before
    // it, and when it was taken: a maximisation may report its new size before its new state,
    // and does so within this time.
    static constexpr std::uint64_t MaximierungsFolgeMs = 300;
    std::optional<Rechteck> normal_, vorher_;
    std::optional<std::uint64_t>
        genommenMs_;          // none taken since the start or the last maximisation
    bool maximiert_ = false;  // the window was maximised before it went full screen
    bool fensterModus_;
    bool vollbildAusstehend_ = false;    // borderless until the first frame stands
    bool maximierenAusstehend_ = false;  // maximised once the first frame stands
    bool zeigenAusstehend_ = false;      // mapped behind SDL's back; SDL learns at the first frame
};

}  // namespace platform
