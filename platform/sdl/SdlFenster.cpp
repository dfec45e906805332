// The game's one window and SDL's video: hints, start, the window's making, its name and icon,
// its place on the desktop, its showing after the first frame, the switch between full screen
// and a window, and what it remembers of itself.
#include "platform/sdl/SdlFenster.h"

#include <algorithm>
#include <cstdlib>

#include "platform/bild/Bildwechsel.h"
#include "platform/sdl/Prozess.h"
#include "platform/sdl/Schreibtisch.h"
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
    : skalierung_(anzeige.skalierung),
      datei_(EinstellungsDatei(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))) {
    const FensterEinstellung gemerkt = LadeFensterEinstellung(datei_);
    fensterModus_ = anzeige.fenster.value_or(!gemerkt.vollbild);
    maximiert_ = gemerkt.maximiert;
    SDL_DisplayMode modus{};
    int breite = BildschirmBreite, hoehe = BildschirmHoehe;
    if (SDL_GetDesktopDisplayMode(0, &modus) == 0) {
        breite = modus.w;
        hoehe = modus.h;
    }
    // A given factor is held to what the desktop can show.
    const int faktor = WaehleFaktor(breite, hoehe, std::max(0, anzeige.skalierung));
    wunsch_.wunsch = anzeige.skalierung > 0 ? faktor : anzeige.skalierung;
    if (fensterModus_) {
        // Maximised only once shown: a window manager that maps a window maximised knows no
        // size to give it back when it is un-maximised.
        fenster_ = SDL_CreateWindow(titel.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    BildschirmBreite, BildschirmHoehe,
                                    SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        maximierenAusstehend_ = maximiert_;
    } else {
        fenster_ = SDL_CreateWindow(titel.c_str(), 0, 0, breite, hoehe,
                                    SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
        vollbildAusstehend_ = true;
    }
    if (!fenster_)
        throw Fehler(std::string("Das Fenster kann nicht angelegt werden: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(fenster_, MindestFensterBreite, MindestFensterHoehe);
    SetzeSymbol(fenster_);
    // A full screen has no frame to ask for; its way back asks when it goes.
    tisch_ = FrageSchreibtisch(fenster_, gemerkt.fenster, fensterModus_);
    if (gemerkt.fenster) {
        Rechteck lage = *gemerkt.fenster;
        if (anzeige.skalierung > 0) {
            // A factor the command line gives sizes the window; the place stays the player's.
            const Rechteck passend = OeffnendeLage(tisch_, anzeige.skalierung);
            lage.breite = passend.breite;
            lage.hoehe = passend.hoehe;
        }
        normal_ = HoleZurueck(lage, tisch_);
    }
    if (fensterModus_) {
        const Rechteck ziel = Ziel();
        SDL_SetWindowSize(fenster_, ziel.breite, ziel.hoehe);
        // Not shown yet: the window manager puts the frame's corner where the window stands.
        SDL_SetWindowPosition(fenster_, ziel.x - tisch_.rahmen.links, ziel.y - tisch_.rahmen.oben);
    }
}

SdlFenster::~SdlFenster() {
    Merke(true);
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
    if (maximierenAusstehend_) {
        maximierenAusstehend_ = false;
        SDL_MaximizeWindow(fenster_);
        return true;
    }
    if (!vollbildAusstehend_)
        return false;
    vollbildAusstehend_ = false;
    SDL_SetWindowFullscreen(fenster_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return true;  // the window's surface may have changed with its state
}

Rechteck SdlFenster::Lage() const {
    Rechteck r;
    SDL_GetWindowPosition(fenster_, &r.x, &r.y);
    SDL_GetWindowSize(fenster_, &r.breite, &r.hoehe);
    return r;
}

Rechteck SdlFenster::Ziel() const {
    return normal_ ? *normal_ : OeffnendeLage(tisch_, skalierung_);
}

bool SdlFenster::Frei() const {
    constexpr Uint32 nichtFrei =
        SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
    return fensterModus_ && !zeigenAusstehend_ && (SDL_GetWindowFlags(fenster_) & nichtFrei) == 0;
}

void SdlFenster::Beobachte(const SDL_WindowEvent& ereignis) {
    switch (ereignis.event) {
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (Frei()) {
                const Rechteck jetzt = Lage();
                if (normal_ != jetzt) {
                    vorher_ = normal_;
                    normal_ = jetzt;
                    genommenMs_ = SDL_GetTicks64();
                }
            }
            return;
        case SDL_WINDOWEVENT_MAXIMIZED:
            // A window manager may send the maximised size before the state: a size taken just
            // now is the maximised one, not the window's own.
            // A window maximised right after it appeared has taken nothing yet: what it was
            // started with stays.
            if (genommenMs_ && SDL_GetTicks64() - *genommenMs_ < MaximierungsFolgeMs)
                normal_ = vorher_;
            genommenMs_.reset();
            return;
        default:
            return;
    }
}

void SdlFenster::Merke(bool lageNehmen) {
    if (lageNehmen && fensterModus_ && !maximierenAusstehend_) {
        maximiert_ = (SDL_GetWindowFlags(fenster_) & SDL_WINDOW_MAXIMIZED) != 0;
        if (Frei())
            normal_ = Lage();
    }
    FensterEinstellung einstellung;
    einstellung.vollbild = !fensterModus_;
    einstellung.maximiert = maximiert_;
    einstellung.fenster = normal_;
    SpeichereFensterEinstellung(datei_, einstellung);
}

void SdlFenster::WechsleModus() {
    vollbildAusstehend_ = false;
    maximierenAusstehend_ = false;
    if (fensterModus_) {
        Merke(true);  // what the window returns to
        fensterModus_ = false;
        SDL_SetWindowFullscreen(fenster_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        fensterModus_ = true;
        SDL_SetWindowFullscreen(fenster_, 0);
        SDL_SetWindowBordered(fenster_, SDL_TRUE);
        SDL_SetWindowResizable(fenster_, SDL_TRUE);
        // SDL places a shown window by its client area once it knows the frame.
        tisch_.rahmen = WarteAufRahmen(fenster_);
        const Rechteck ziel = Ziel();
        normal_ = ziel;
        SDL_SetWindowSize(fenster_, ziel.breite, ziel.hoehe);
        SDL_SetWindowPosition(fenster_, ziel.x, ziel.y);
        if (maximiert_)
            SDL_MaximizeWindow(fenster_);
    }
    Merke(false);
}

}  // namespace platform
