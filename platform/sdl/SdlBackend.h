// The SDL2 backend of the real game.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/bild/Skalierung.h"
#include "platform/oberflaeche/Backend.h"

namespace platform {

// How the SDL backend shows the frame.
struct Anzeige {
    // A decorated window (true) or the full screen (false); none: as the player left the game
    // last (Einstellungen.h), the full screen at the first start.
    std::optional<bool> fenster;
    // The frame's size (platform/bild/Skalierung.h): SkalierungPassend fits it to the window,
    // SkalierungGanz takes the largest whole factor the window holds, 1 to 16 that factor.
    int skalierung = SkalierungPassend;
};

// The SDL2 backend: one window, full screen or not (Alt+Enter switches), which remembers how it
// was left. Raises Fehler when no display is reachable or the frame cannot be shown.
std::unique_ptr<Backend> ErzeugeSdlBackend(const std::string& titel, const Anzeige& anzeige = {});

}  // namespace platform
