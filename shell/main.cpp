// The program's entry: the SDL backend, the application object, the message loop.
#include <cstdio>

#include "platform/Fehler.h"
#include "screens/Programm.h"

int main() {
    try {
        auto backend = platform::ErzeugeSdlBackend("Mahjong");
        screens::Programm programm(*backend);
        programm.Lauf();
    } catch (const platform::Fehler& f) {
        std::fprintf(stderr, "mahjong: %s\n", f.what());
        return 1;
    }
    return 0;
}
