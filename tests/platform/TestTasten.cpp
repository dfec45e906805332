// SDL's keys as the screens' key codes: letters by what they type, and under a layout without
// Latin letters by their place on the keyboard; other keys by their own code.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/Tasten.h"

using namespace platform;

namespace {

TEST(Tasten, LettersByWhatTheyTypeOrWithoutLatinLettersByTheirPlace) {
    struct Fall {
        const char* name;
        SDL_Keycode zeichen;
        SDL_Scancode ort;
        int code;
    };
    const Fall faelle[] = {
        {"t on a Latin layout", SDLK_t, SDL_SCANCODE_T, 84},
        {"t where a German y is typed (QWERTZ)", SDLK_z, SDL_SCANCODE_Y, 'Z'},
        {"Cyrillic e in the T place", 0x435, SDL_SCANCODE_T, 84},
        {"Cyrillic ka in the R place", 0x43A, SDL_SCANCODE_R, 'R'},
        {"Greek tau in the T place", 0x3C4, SDL_SCANCODE_T, 84},
        {"a non-Latin key outside the letters", 0x451, SDL_SCANCODE_GRAVE, 0},
        {"a German umlaut keeps no code", 0xF6, SDL_SCANCODE_SEMICOLON, 0},
        {"F1", SDLK_F1, SDL_SCANCODE_F1, 0x70},
        {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 0x0D},
        {"a digit", SDLK_7, SDL_SCANCODE_7, '7'},
        {"a key with no code", SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SDL_Keysym taste{};
        taste.sym = f.zeichen;
        taste.scancode = f.ort;
        EXPECT_EQ(Tastencode(taste), f.code);
    }
}

}  // namespace
