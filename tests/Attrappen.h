// Decoys: the odd things that can stand where the program expects a data file (a named pipe,
// a link to /dev/zero or /dev/urandom, a directory, a text file one byte over the bound), and
// the data files with the step at which the program reads each. Laid by the file tests
// (tests/platform/TestDateiArten.cpp, tests/screens/TestSonderdateien.cpp) and the benchmark
// bench/sonderdateien.cpp; it needs no test framework, so the benchmark shares it.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/system/Dateien.h"

namespace attrappe {

enum class Art { Pipe, NullGeraet, Zufallsgeraet, Ordner, Riesig };

inline constexpr Art AlleArten[] = {Art::Pipe, Art::NullGeraet, Art::Zufallsgeraet, Art::Ordner,
                                    Art::Riesig};

// The kind's name as test and benchmark names carry it (letters only).
inline const char* Name(Art art) {
    switch (art) {
        case Art::Pipe:
            return "Pipe";
        case Art::NullGeraet:
            return "DevZero";
        case Art::Zufallsgeraet:
            return "DevUrandom";
        case Art::Ordner:
            return "Ordner";
        case Art::Riesig:
            return "Riesig";
    }
    return "?";
}

// Puts the odd thing at pfad, in place of whatever stood there; false when it could not be
// laid.
inline bool Lege(const std::string& pfad, Art art) {
    namespace fs = std::filesystem;
    std::error_code fehler;
    fs::remove_all(pfad, fehler);
    switch (art) {
        case Art::Pipe:
            return mkfifo(pfad.c_str(), 0644) == 0;
        case Art::NullGeraet:
            fs::create_symlink("/dev/zero", pfad, fehler);
            return !fehler;
        case Art::Zufallsgeraet:
            fs::create_symlink("/dev/urandom", pfad, fehler);
            return !fehler;
        case Art::Ordner:
            return fs::create_directory(pfad, fehler);
        case Art::Riesig: {
            std::ofstream datei(pfad, std::ios::binary);
            datei << std::string(platform::MaxTextGroesse + 1, '7');
            return datei.good();
        }
    }
    return false;
}

// Where the program reads a data file: at start-up, on starting a game of layout 1, on the
// start hot spot, on the high-score screen, on the name entry screen.
enum class Weg { Start, Spiel, Steine, Liste, Eingabe };

struct Datendatei {
    const char* name;
    Weg weg;
    bool text;  // read as lines of text, else as a picture
};

inline constexpr Datendatei Datendateien[] = {
    {"HISCORE.LST", Weg::Start, true},    {"level1.txt", Weg::Spiel, true},
    {"titelbild.bmp", Weg::Start, false}, {"sand.bmp", Weg::Start, false},
    {"steine1.bmp", Weg::Steine, false},  {"hg1.bmp", Weg::Spiel, false},
    {"hs.bmp", Weg::Liste, false},        {"hseingabe.bmp", Weg::Eingabe, false}};

}  // namespace attrappe
