// The browser backend: the frame in the page's canvas, input from the page, the cues through
// Web Audio, the error box as a dialog in the page, HISCORE.LST kept in the browser's storage.
// Only the browser build compiles it; its entry (web/main.cpp) creates it.
#pragma once

#include <memory>
#include <string>

#include "platform/oberflaeche/Backend.h"

namespace platform {

// verzeichnis: the directory of the page's data, ending with "/"; its HISCORE.LST is restored
// from the browser's storage here and saved there after every change.
std::unique_ptr<Backend> ErzeugeWebBackend(const std::string& verzeichnis);

// Tells the page that the program has ended, with the error that ended it ("" when the player
// closed the game).
void MeldeEnde(const std::string& fehler);

}  // namespace platform
