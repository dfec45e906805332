// The floor the benchmark compares the game with (built by bench/run with the compiler alone,
// no library of ours; only the header-only clock of the game's own start-up line): the least
// an SDL2 program must do to show the title picture as the game does. One borderless
// desktop-sized window, titelbild.bmp blitted centred once, then asleep in SDL_WaitEvent until
// it is closed. Prints "erstes-bild <ms since exec>" like the game.
#include <SDL.h>

#include <cstdio>

#include "platform/system/Startzeit.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: boden <picture.bmp>\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_DisplayMode modus{};
    SDL_GetDesktopDisplayMode(0, &modus);
    SDL_Window* fenster = SDL_CreateWindow("Boden", 0, 0, modus.w, modus.h, SDL_WINDOW_BORDERLESS);
    SDL_Surface* bild = SDL_LoadBMP(argv[1]);
    SDL_Surface* flaeche = fenster ? SDL_GetWindowSurface(fenster) : nullptr;
    if (!bild || !flaeche)
        return 1;
    SDL_Rect ziel{(flaeche->w - bild->w) / 2, (flaeche->h - bild->h) / 2, bild->w, bild->h};
    SDL_BlitSurface(bild, nullptr, flaeche, &ziel);
    SDL_UpdateWindowSurface(fenster);
    std::fprintf(stderr, "erstes-bild %lld\n", platform::MsSeitProzessstart());
    SDL_Event ev;
    while (SDL_WaitEvent(&ev)) {
        if (ev.type == SDL_QUIT)
            break;
        if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_EXPOSED)
            SDL_UpdateWindowSurface(fenster);
    }
    SDL_FreeSurface(bild);
    SDL_DestroyWindow(fenster);
    SDL_Quit();
    return 0;
}
