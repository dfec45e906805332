// The SDL backend's sound device with damaged wave files (missing, empty, cut, random
// samples): it falls back to its beep, never throws, and reads nothing beyond a file's end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/sdl/Klang.h"
#include "tests/Hilfen.h"
#include "tests/Schaeden.h"

using namespace datenfehler;

namespace {

TEST(KlangGeraet, BeschaedigteWellenDateienSpielenOhneFehler) {
    // A device that accepts sound everywhere, so that the files are really read.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string pfad = testhilfe::KopiereDaten();
    platform::Klang klang;
    klang.Freigeben();
    int n = 0;
    for (Schaden s : {Schaden::Fehlt, Schaden::Leer, Schaden::Halb, Schaden::Muell}) {
        SCOPED_TRACE(Name(s));
        const std::string datei = pfad + "Kopie" + std::to_string(n++) + ".WAV";
        fs::copy_file(pfad + "Stein.WAV", datei);
        Beschaedige(datei, s);
        EXPECT_NO_THROW(klang.Spiele(datei));
        EXPECT_NO_THROW(klang.Spiele(datei));  // a second time from what was kept, if anything
    }
    // The worker reads the files; wait until it has started the last cue (a beep or what was
    // readable) so that the reading happens while the files are there.
    for (int i = 0; i < 200 && klang.Beobachte().gestartet < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(klang.Beobachte().stumm);
    EXPECT_GE(klang.Beobachte().gestartet, 1);
    fs::remove_all(pfad);
}

}  // namespace
