// Showing the frame through a renderer, where the window has no surface of its own (Wayland):
// a streaming texture of the frame, enlarged by the renderer. Chosen by the SDL backend.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/Praesentierer.h"

namespace platform {

// Makes the renderer and its texture; raises Fehler with ohneFlaeche (why the window has no
// surface) and SDL's reason where that fails.
std::unique_ptr<Praesentierer> ErzeugeTexturPraesentierer(SDL_Window* fenster,
                                                          Vergroesserung wunsch,
                                                          const std::string& ohneFlaeche);

}  // namespace platform
