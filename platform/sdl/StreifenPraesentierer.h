// Showing the frame on X11 without a window-sized picture in this process: each changed part
// is enlarged into a strip of shared memory a few dozen rows high and put into the window by
// the server, strip after strip. Chosen by the SDL backend where the server shares memory.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/sdl/Praesentierer.h"

namespace platform {

// A presenter for an X11 window that ZeigeMitSchwarzemGrund (FlaechenPraesentierer.h) has
// given a black ground: the server paints the margins. Null where the window is not X11, its
// visual is not 24-bit true colour, or the server shares no memory with this process (a
// display over the network); the window's surface serves then.
std::unique_ptr<Praesentierer> ErzeugeStreifenPraesentierer(SDL_Window* fenster,
                                                            Vergroesserung wunsch);

}  // namespace platform
