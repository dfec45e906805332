// The game's one window and SDL's video: hints, start, the window's making, its name and icon,
// its showing after the first frame and the switch between full screen and a window.
#include "platform/sdl/SdlFenster.h"

#include <algorithm>

#include "platform/bild/Bildwechsel.h"
#include "platform/sdl/Prozess.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"

namespace platform {

namespace {

// How the desktop knows the game: the window class of its desktop entry (mahjong.desktop; the
// user's own setting wins), the name sound mixers show, and the icon the build drew beside the
// program (none when the file is missing).
void BenenneAnwendung() {
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "mahjong", 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", "mahjong", 0);
    SDL_SetHint(SDL_HINT_APP_NAME, "Mahjong");
}

void SetzeSymbol(SDL_Window* fenster) {
    if (SDL_Surface* symbol = SDL_LoadBMP((ProgrammVerzeichnis() + "symbol.bmp").c_str())) {
        SDL_SetWindowIcon(fenster, symbol);
        SDL_FreeSurface(symbol);
    }
}

}  // namespace

SdlFenster::Video::Video() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A card game has no reason to hold off the screen saver, and the error box taking the
    // focus must not minimize the game window behind it.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    BenenneAnwendung();
    // A click that gives the window its focus is a move in the game like any other (SDL
    // drops clicks that come right after the window took the focus, the first ones).
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Only a real display: SDL's fallbacks would run the game invisibly.
    const char* treiber = SDL_getenv("SDL_VIDEODRIVER");
    if (!treiber || !*treiber)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw Fehler(std::string("Keine Anzeige erreichbar (weder X11 noch Wayland): ") +
                     SDL_GetError());
    }
    MeldeVerbindungsverlust();
}

SdlFenster::Video::~Video() {
    SDL_Quit();
}

SdlFenster::SdlFenster(const std::string& titel, const Anzeige& anzeige)
    : fensterModus_(anzeige.fenster) {
    SDL_DisplayMode modus{};
    int breite = BildschirmBreite, hoehe = BildschirmHoehe;
    if (SDL_GetDesktopDisplayMode(0, &modus) == 0) {
        breite = modus.w;
        hoehe = modus.h;
    }
    // A given factor is held to what the desktop can show; the window opens at the largest
    // whole factor the desktop holds (or the given one), so that it starts pixel-exact.
    fensterFaktor_ = WaehleFaktor(breite, hoehe, std::max(0, anzeige.skalierung));
    wunsch_.wunsch = anzeige.skalierung > 0 ? fensterFaktor_ : anzeige.skalierung;
    if (fensterModus_) {
        fenster_ =
            SDL_CreateWindow(titel.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             BildschirmBreite * fensterFaktor_, BildschirmHoehe * fensterFaktor_,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    } else {
        fenster_ = SDL_CreateWindow(titel.c_str(), 0, 0, breite, hoehe,
                                    SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
        vollbildAusstehend_ = true;
    }
    if (!fenster_)
        throw Fehler(std::string("Das Fenster kann nicht angelegt werden: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(fenster_, MindestBreite, MindestHoehe);
    SetzeSymbol(fenster_);
}

SdlFenster::~SdlFenster() {
    SDL_DestroyWindow(fenster_);
}

void SdlFenster::Zeige(bool schonAbgebildet) {
    zeigenAusstehend_ = schonAbgebildet;
    if (!schonAbgebildet)
        SDL_ShowWindow(fenster_);
}

bool SdlFenster::NachBild() {
    if (zeigenAusstehend_) {
        zeigenAusstehend_ = false;
        SDL_ShowWindow(fenster_);  // mapped already: SDL only takes note
    }
    if (!vollbildAusstehend_)
        return false;
    vollbildAusstehend_ = false;
    SDL_SetWindowFullscreen(fenster_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return true;  // the window's surface may have changed with its state
}

void SdlFenster::WechsleModus() {
    vollbildAusstehend_ = false;
    fensterModus_ = !fensterModus_;
    if (fensterModus_) {
        SDL_SetWindowFullscreen(fenster_, 0);
        SDL_SetWindowBordered(fenster_, SDL_TRUE);
        SDL_SetWindowResizable(fenster_, SDL_TRUE);
        SDL_SetWindowSize(fenster_, BildschirmBreite * fensterFaktor_,
                          BildschirmHoehe * fensterFaktor_);
        SDL_SetWindowPosition(fenster_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        SDL_SetWindowFullscreen(fenster_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

}  // namespace platform
