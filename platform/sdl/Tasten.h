// SDL's keys as the Windows key codes the screens expect (letters 'A'..'Z', F1 0x70, ...).
// Used by the SDL backend.
#pragma once

#include <SDL.h>

namespace platform {

// The Windows virtual key code of a key that has an obvious one; 0 for the rest.
int VirtuellerCode(SDL_Keycode k);

// The key's Windows code: by the letter it produces, or, when the layout produces no Latin
// letter there (a Cyrillic layout, say), by its position on the keyboard.
int Tastencode(const SDL_Keysym& taste);

// Ctrl+Q (with Shift or without, not with Alt or AltGr), on any layout where Q is a letter and
// else by its place: it ends the game as closing the window does.
bool IstBeendenTaste(const SDL_Keysym& taste);

}  // namespace platform
