// Between the game and the program that shows its error box (mahjong-fehlerbox, installed
// beside the game): how the game calls it and what its exit status says.
#pragma once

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

}  // namespace platform::fehlerbox
