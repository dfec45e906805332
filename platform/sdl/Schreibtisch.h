// What the desktop tells of the place the game's window may take: the screen, the work area the
// panels leave free and the frame the window manager will draw around the window, asked of X11
// for the window before it is shown. Used by the window (SdlFenster.h).
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/sdl/Fensterlage.h"

namespace platform {

// The desktop of the screen that holds the middle of ort (the first screen where none does, or
// without ort). The work area is the one the window manager reports (_NET_WORKAREA), else 90 %
// of the screen; the frame the one it will give this window (_NET_REQUEST_FRAME_EXTENTS,
// waited for a moment, where rahmenFragen), else none. The window is still hidden.
Schreibtisch FrageSchreibtisch(SDL_Window* fenster, const std::optional<Rechteck>& ort,
                               bool rahmenFragen);

// The frame the window manager draws around the shown window now, where it has reported one
// within a moment (after the window got its frame back, say); none without.
Rahmen WarteAufRahmen(SDL_Window* fenster);

}  // namespace platform
