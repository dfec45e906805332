// Between the game and the program that shows its error box (mahjong-fehlerbox, installed
// beside the game): how the game calls it and what its exit status says.
#pragma once

#include <cstddef>
#include <string>

namespace platform::fehlerbox {

// The program's file name in the game's directory. Called as
//   mahjong-fehlerbox <the game's process id> <the text, UTF-8>
inline constexpr const char* Programm = "mahjong-fehlerbox";

// The box was shown and the player dismissed it.
inline constexpr int Weggeklickt = 0;
// No box could be shown (no display, say): the game writes the text to stderr instead, as it
// does for every other status, a signal or a program that could not be started.
inline constexpr int KeineBox = 3;
// Called wrongly.
inline constexpr int Aufruffehler = 2;

// The most of the text that goes on the command line; a longer text is cut there in the box
// and written whole to stderr. Far below the kernel's limit for one argument (128 KiB).
inline constexpr unsigned long HoechstensBytes = 64 * 1024;

// Characters a line of the box holds: about 560 pixels in SDL's box font.
inline constexpr std::size_t Zeilenbreite = 72;

// SDL's box makes each line of its text one line on screen, however long: a message naming two
// paths ran off both sides of the screen. Breaks the text at spaces so that a line holds at
// most zeichen characters (UTF-8, an umlaut counts once) where a space allows; a word longer
// than that keeps a line of its own, and line breaks already in the text stay.
inline std::string BrichUm(const std::string& text, std::size_t zeichen) {
    const auto laenge = [](const std::string& s) {
        std::size_t n = 0;
        for (unsigned char c : s)
            n += (c & 0xC0) != 0x80;
        return n;
    };
    std::string aus, zeile, wort;
    const auto setzeWort = [&]() {
        if (!zeile.empty() && laenge(zeile) + 1 + laenge(wort) > zeichen) {
            aus += zeile + '\n';
            zeile.clear();
        }
        zeile += zeile.empty() ? wort : ' ' + wort;
        wort.clear();
    };
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '\n';
        if (c == ' ') {
            setzeWort();
        } else if (c == '\n') {
            setzeWort();
            aus += zeile;
            if (i < text.size())
                aus += '\n';
            zeile.clear();
        } else {
            wort += c;
        }
    }
    return aus;
}

}  // namespace platform::fehlerbox
