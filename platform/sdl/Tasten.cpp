// SDL's keys as the Windows key codes the screens expect.
#include "platform/sdl/Tasten.h"

namespace platform {

// Letters, digits, F1 to F12 and keypad 1 to 9 are mapped by offset, since SDL numbers each run
// without gaps: F5 is 0x70 + 4 = 0x74. Tastencode tries this table first and falls back to the
// key's position; IstBeendenTaste builds on that result.
int VirtuellerCode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9)
        return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return 0x70 + (k - SDLK_F1);
    // SDL places keypad 0 after keypad 9, so it stands outside this run and has its own case
    // below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return 0x61 + (k - SDLK_KP_1);
    switch (k) {
        case SDLK_KP_0:
            return 0x60;
        case SDLK_BACKSPACE:
            return 0x08;
        case SDLK_TAB:
            return 0x09;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return 0x0D;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return 0x10;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return 0x11;
        case SDLK_LALT:
        case SDLK_RALT:
            return 0x12;
        case SDLK_PAUSE:
            return 0x13;
        case SDLK_CAPSLOCK:
            return 0x14;
        case SDLK_ESCAPE:
            return 0x1B;
        case SDLK_SPACE:
            return 0x20;
        case SDLK_PAGEUP:
            return 0x21;
        case SDLK_PAGEDOWN:
            return 0x22;
        case SDLK_END:
            return 0x23;
        case SDLK_HOME:
            return 0x24;
        case SDLK_LEFT:
            return 0x25;
        case SDLK_UP:
            return 0x26;
        case SDLK_RIGHT:
            return 0x27;
        case SDLK_DOWN:
            return 0x28;
        case SDLK_INSERT:
            return 0x2D;
        case SDLK_DELETE:
            return 0x2E;
        default:
            return 0;
    }
}

int Tastencode(const SDL_Keysym& taste) {
    const int code = VirtuellerCode(taste.sym);
    // A key yielding an unmapped ASCII character stops here with 0: Dvorak's ';' sits at the Z
    // position and must not become 'Z'.
    if (code != 0 || (taste.sym & SDLK_SCANCODE_MASK) || taste.sym < 0x80)
        return code;
    // A Cyrillic й (0x439) at SDL_SCANCODE_Q gives 'A' + 16 = 'Q'.
    if (taste.scancode >= SDL_SCANCODE_A && taste.scancode <= SDL_SCANCODE_Z)
        return 'A' + (taste.scancode - SDL_SCANCODE_A);
    return 0;
}

bool IstBeendenTaste(const SDL_Keysym& taste) {
    // Either Ctrl key satisfies the mask.
    return (taste.mod & KMOD_CTRL) && !(taste.mod & (KMOD_ALT | KMOD_MODE)) &&
           Tastencode(taste) == 'Q';
}

}  // namespace platform
