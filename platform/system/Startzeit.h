// The moment a process was started, for the "erstes-bild" line that the game (built with
// MAHJONG_STARTZEIT) and the benchmark's floor program print in the same way. Header only, so
// that the floor, built from SDL2 alone, measures exactly as the game does. Linux only.
#pragma once

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace platform {

// Milliseconds since the process was started, from its start time in /proc (clock ticks
// since boot) and the boot-time clock, so that loading the binary counts as well.
inline long long MsSeitProzessstart() {
    std::ifstream datei("/proc/self/stat");
    std::string zeile;
    std::getline(datei, zeile);
    // The command name in parentheses may hold spaces: the fields count from its end.
    std::istringstream rest(zeile.substr(zeile.rfind(')') + 2));
    std::string feld;
    unsigned long long start = 0;
    for (int i = 3; i <= 22 && rest >> feld; ++i) {
        if (i == 22)
            start = std::stoull(feld);
    }
    timespec jetzt{};
    clock_gettime(CLOCK_BOOTTIME, &jetzt);
    const long long takte = sysconf(_SC_CLK_TCK);
    return jetzt.tv_sec * 1000LL + jetzt.tv_nsec / 1000000 -
           static_cast<long long>(start) * 1000 / takte;
}

}  // namespace platform
