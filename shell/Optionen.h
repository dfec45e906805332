// The command line: GNU-style options of the game, parsed into one plain record. Used by main().
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/bild/Skalierung.h"

namespace shell {

struct Optionen {
    enum class Aktion { Spielen, Hilfe, Version, Fehler };
    Aktion aktion = Aktion::Spielen;
    // A decorated window (true) or the full screen (false); none: as the game was left last.
    std::optional<bool> fenster;
    // The frame's size: a whole factor 1 to 16, platform::SkalierungGanz (the largest whole
    // factor that fits) or platform::SkalierungPassend (the largest that fits, fractions too).
    int skalierung = platform::SkalierungPassend;
    std::string fehler;  // German message for Aktion::Fehler
};

// Reads the arguments after the program's name.
Optionen LiesOptionen(const std::vector<std::string>& argumente);

// The German texts printed for --help and --version.
std::string HilfeText();
std::string VersionText();

}  // namespace shell
