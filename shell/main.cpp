// The program's entry: the command line, the SDL backend, the application object, the loop.
#include <malloc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/SdlBackend.h"
#include "platform/system/Fehler.h"
#include "screens/Programm.h"
#include "shell/Optionen.h"

int main(int argc, char** argv) {
    // One heap for all threads: the few helper threads allocate little, and what the start-up
    // thread frees (the font lookup's working memory) is then used again instead of staying
    // resident in an arena of its own.
    mallopt(M_ARENA_MAX, 1);
    const shell::Optionen optionen =
        shell::LiesOptionen(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    switch (optionen.aktion) {
        case shell::Optionen::Aktion::Hilfe:
            std::fputs(shell::HilfeText().c_str(), stdout);
            return 0;
        case shell::Optionen::Aktion::Version:
            std::fputs(shell::VersionText().c_str(), stdout);
            return 0;
        case shell::Optionen::Aktion::Fehler:
            std::fprintf(stderr, "%s\n", optionen.fehler.c_str());
            return 2;
        case shell::Optionen::Aktion::Spielen:
            break;
    }
    try {
        screens::Programm::BereiteVor();
        auto backend = platform::ErzeugeSdlBackend(
            "Mahjong", platform::Anzeige{optionen.fenster, optionen.skalierung});
        screens::Programm programm(*backend);
        programm.Lauf();
    } catch (const platform::Fehler& f) {
        std::fprintf(stderr, "mahjong: %s\n", f.what());
        return 1;
    }
    return 0;
}
