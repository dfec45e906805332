// The browser backend: the frame in the page's canvas, input from the page, the cues through
// Web Audio, the error box as a dialog in the page, HISCORE.LST kept in the browser's storage.
// Only the browser build compiles it; its entry (web/main.cpp) creates it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/oberflaeche/Backend.h"

namespace platform {

// verzeichnis: the directory of the page's data, ending with "/"; its HISCORE.LST is restored
// from the browser's storage here and saved there after every change.
std::unique_ptr<Backend> ErzeugeWebBackend(const std::string& verzeichnis);

// What the backend learns from the layers above it, handed in by the page's entry (web/) once
// the screens exist.
struct WebAnschluss {
    // The German name of the screen in front, for the canvas's label (screen readers).
    std::function<std::string()> bildschirm;
    // The list to store when another page stored a list (gespeichert) since this one last saw
    // the stored list as bekannt: the stored list with this page's new entries (those in eigen
    // and not in bekannt) added by the rank rule. Both lists as HISCORE.LST's bytes.
    std::function<std::string(const std::string& gespeichert, const std::string& bekannt,
                              const std::string& eigen)>
        vereine;
    // Called with each input event before the program gets it (input waits meanwhile).
    std::function<void(const Ereignis&)> vorEreignis;
    // Called once when the page has put all its data in place, before the first input.
    std::function<void()> datenDa;
};
void VerbindeWeb(WebAnschluss anschluss);

// Fetches the data the page keeps back until a screen needs it (the help's sand) and puts it in
// its place in the file system; false when some of it did not come. Waits for the network.
bool HoleSpaeteDaten();

// Tells the page that the program has ended, with the error that ended it ("" when the player
// closed the game).
void MeldeEnde(const std::string& fehler);

}  // namespace platform
