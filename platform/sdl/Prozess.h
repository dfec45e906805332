// The game process's life beside its window: how it ends on a close request by signal or on a
// lost display, and the error box, which a program of its own shows. Used by the SDL backend.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// SIGTERM, SIGINT and SIGHUP end the program at once, without running a handler or writing
// anything; SDL is told to leave signals alone. Before SDL_Init.
void FangeSignale();

// A lost X server ends the program with a clear line and status 1. After SDL_Init: the handler
// goes into the Xlib SDL loaded, so the game does not link it.
void MeldeVerbindungsverlust();

// For SDL's close request: when it came because the Wayland compositor has gone, the program
// ends as for a lost X server; otherwise this returns.
void BeendeBeiVerlorenerAnzeige(SDL_Window* fenster);

// The modal error box; returns once the player has dismissed it. Where no box can be shown,
// the text goes to stderr instead. Meanwhile this process keeps answering its window: window
// events go to beiFensterereignis, a close request or Ctrl+Q ends the program, other input is
// dropped; and whenever the deadline dahinter last returned (SDL_GetTicks64 scale) has come,
// dahinter runs again. Call it on the main thread: the box ends when the thread that started it
// ends.
void ZeigeFehlerbox(SDL_Window* fenster, const std::string& textUtf8,
                    const std::function<void(const SDL_WindowEvent&)>& beiFensterereignis,
                    const std::function<std::int64_t()>& dahinter);

}  // namespace platform
