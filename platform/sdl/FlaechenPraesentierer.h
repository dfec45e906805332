// Showing the frame in the window's own surface, where the system gives one (X11): enlarged by
// whole pixels and sent in changed rectangles. Chosen by the SDL backend.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/sdl/Praesentierer.h"

namespace platform {

// On X11: gives the window a black background that the server paints by itself and maps it
// now, without waiting for the server; SDL_ShowWindow after the first frame then finds it
// mapped. False where that cannot be arranged (the window is then shown the usual way).
bool ZeigeMitSchwarzemGrund(SDL_Window* fenster);

// Presents through the window's surface. grundSchwarz: ZeigeMitSchwarzemGrund succeeded, so
// only the frame is sent and the margins are left to the server; otherwise each whole present
// sends them black. The surface is asked for only when presenting (on X11 SDL makes it then,
// and asking earlier would wait for the server's painting).
std::unique_ptr<Praesentierer> ErzeugeFlaechenPraesentierer(SDL_Window* fenster,
                                                            Vergroesserung wunsch,
                                                            bool grundSchwarz);

}  // namespace platform
