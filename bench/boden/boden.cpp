// The floor the benchmark compares the game with (built by bench/run with the compiler alone,
// no library of ours): the least an SDL2 program must do to show the title picture as the game
// does. One borderless desktop-sized window, titelbild.bmp blitted centred once, then asleep in
// SDL_WaitEvent until it is closed. Prints "erstes-bild <ms since exec>" like the game.
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

long long MsSeitProzessstart() {
    std::ifstream datei("/proc/self/stat");
    std::string zeile;
    std::getline(datei, zeile);
    std::istringstream rest(zeile.substr(zeile.rfind(')') + 2));
    std::string feld;
    unsigned long long start = 0;
    for (int i = 3; i <= 22 && rest >> feld; ++i) {
        if (i == 22)
            start = std::stoull(feld);
    }
    timespec jetzt{};
    clock_gettime(CLOCK_BOOTTIME, &jetzt);
    return jetzt.tv_sec * 1000LL + jetzt.tv_nsec / 1000000 -
           static_cast<long long>(start) * 1000 / sysconf(_SC_CLK_TCK);
}

}  // namespace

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
    std::fprintf(stderr, "erstes-bild %lld\n", MsSeitProzessstart());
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
