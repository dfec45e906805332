// What the game remembers of its window from one start to the next, per player: whether it was
// left in full screen or in a window, and the window's place, size and maximised state. Kept as
// a few "name=value" lines in $XDG_CONFIG_HOME/mahjong/fenster.conf (without it
// ~/.config/mahjong/), read at the start and written atomically when the mode changes and when
// the game ends. A file that is missing, broken or cannot be read or written is never the
// player's problem: the defaults serve, and stderr says why. Desktop only (the browser has no
// window of its own). Used by the window (SdlFenster.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/bild/Rechteck.h"

namespace platform {

struct FensterEinstellung {
    bool vollbild = true;    // left in full screen (the default) rather than in a window
    bool maximiert = false;  // the window was maximised
    // The window's client area on the desktop when it was last a window and not maximised:
    // what it returns to; none before the player has seen a window.
    std::optional<Rechteck> fenster;
    friend bool operator==(const FensterEinstellung&, const FensterEinstellung&) = default;
};

// The remembered window from the file's text; none when the text is broken, with the reason in
// warum (German, naming the line). Lines of unknown names are skipped, so that a later version's
// file does not lose the rest; blank lines and lines beginning with '#' are comments.
std::optional<FensterEinstellung> LiesFensterEinstellung(std::string_view text, std::string& warum);

// The file's text for a remembered window; LiesFensterEinstellung reads it back unchanged.
std::string FensterEinstellungText(const FensterEinstellung& einstellung);

// The file's path after the XDG rules: $XDG_CONFIG_HOME when it is an absolute path, else
// $HOME/.config; "" when neither names a place.
std::string EinstellungsDatei(const char* xdgConfigHome, const char* home);

// The remembered window from the file; the defaults where it is missing (silently: the first
// start) or cannot be read or is broken (stderr says why).
FensterEinstellung LadeFensterEinstellung(const std::string& datei);

// Writes the file atomically (a temporary file beside it, renamed over it), making its folder
// where needed; where that fails, stderr says why and the old file stays.
void SpeichereFensterEinstellung(const std::string& datei, const FensterEinstellung& einstellung);

}  // namespace platform
