// The command line: GNU-style options of the game, parsed into one plain record. Used by main().
#pragma once

#include <string>
#include <vector>

namespace shell {

struct Optionen {
    enum class Aktion { Spielen, Hilfe, Version, Fehler };
    Aktion aktion = Aktion::Spielen;
    bool fenster = false;  // a decorated window instead of the full screen
    int skalierung = 0;    // whole factor of the 640x480 frame; 0: the largest that fits
    std::string fehler;    // German message for Aktion::Fehler
};

// Reads the arguments after the program's name.
Optionen LiesOptionen(const std::vector<std::string>& argumente);

// The German texts printed for --help and --version.
std::string HilfeText();
std::string VersionText();

}  // namespace shell
