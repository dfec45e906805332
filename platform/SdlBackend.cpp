// The SDL2 backend of the real game: one borderless full-desktop window showing the 640x480
// frame centred on black, SDL input mapped to the game's events, the error box and the cues.
#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>

#include "platform/Backend.h"
#include "platform/Dateien.h"
#include "platform/Fehler.h"
#include "platform/Klang.h"

#ifdef MAHJONG_STARTZEIT
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#endif

namespace platform {

namespace {

#ifdef MAHJONG_STARTZEIT
// Milliseconds since the process was started, from its start time in /proc (clock ticks
// since boot) and the boot-time clock, so that loading the binary counts as well.
long long MsSeitProzessstart() {
    std::ifstream datei("/proc/self/stat");
    std::string zeile;
    std::getline(datei, zeile);
    // The command name in parentheses may hold spaces: the fields count from its end.
    std::istringstream rest(zeile.substr(zeile.rfind(')') + 2));
    std::string feld;
    unsigned long long start = 0;
    for (int i = 3; i <= 22 && rest >> feld; ++i) {
        if (i == 22)
            start = std::stoull(feld);
    }
    timespec jetzt{};
    clock_gettime(CLOCK_BOOTTIME, &jetzt);
    const long long takte = sysconf(_SC_CLK_TCK);
    return jetzt.tv_sec * 1000LL + jetzt.tv_nsec / 1000000 -
           static_cast<long long>(start) * 1000 / takte;
}
#endif

// Windows virtual key codes for the keys that have an obvious one; 0 for the rest.
int VirtuellerCode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9)
        return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return 0x70 + (k - SDLK_F1);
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

class SdlBackend : public Backend {
public:
    explicit SdlBackend(const std::string& titel) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // A card game has no reason to hold off the screen saver, and the error box taking the
        // focus must not minimize the game window behind it.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        BenenneAnwendung();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw Fehler(std::string("Die Grafik kann nicht gestartet werden: ") + SDL_GetError());
        }
        SDL_DisplayMode modus{};
        int breite = BildschirmBreite, hoehe = BildschirmHoehe;
        if (SDL_GetDesktopDisplayMode(0, &modus) == 0) {
            breite = modus.w;
            hoehe = modus.h;
        }
        // Full-screen is asked for only after the first frame stands (Praesentiere): on X11 the
        // switch waits for the window manager's answer, about 100 ms without one, and the
        // title screen should not wait for it.
        fenster_ = SDL_CreateWindow(titel.c_str(), 0, 0, breite, hoehe, SDL_WINDOW_BORDERLESS);
        bild_ = SDL_CreateRGBSurfaceWithFormat(0, BildschirmBreite, BildschirmHoehe, 24,
                                               SDL_PIXELFORMAT_RGB24);
        if (!fenster_ || !bild_) {
            const std::string grund = SDL_GetError();
            Aufraeumen();
            throw Fehler("Das Fenster kann nicht angelegt werden: " + grund);
        }
        SetzeSymbol(fenster_);
        SDL_FillRect(bild_, nullptr, 0);
        klang_ = std::make_unique<Klang>();
    }

    ~SdlBackend() override { Aufraeumen(); }

    std::int64_t JetztMs() override { return static_cast<std::int64_t>(SDL_GetTicks64()); }

    bool WarteAufEreignis(Ereignis& e, std::int64_t bisMs) override {
        for (;;) {
            // While a cue plays, wake now and then to pause the sound device once it has
            // played out; a running device feeds silence and keeps a core busy.
            std::int64_t grenze = bisMs;
            if (klang_->Laeuft()) {
                const std::int64_t pruefen = JetztMs() + KlangPruefMs;
                if (grenze < 0 || pruefen < grenze)
                    grenze = pruefen;
            }
            SDL_Event ev;
            int da;
            if (grenze < 0) {
                da = SDL_WaitEvent(&ev);
                if (!da)
                    SDL_Delay(10);  // an error of the event queue: do not spin on it
            } else {
                const std::int64_t rest = grenze - JetztMs();
                if (rest <= 0) {
                    if (grenze == bisMs)
                        return false;
                    klang_->RuheWennLeer();
                    continue;
                }
                da = SDL_WaitEventTimeout(&ev,
                                          static_cast<int>(std::min<std::int64_t>(rest, INT_MAX)));
            }
            if (da && Uebersetze(ev, e))
                return true;
            if (!da && grenze != bisMs)
                klang_->RuheWennLeer();
        }
    }

    void Praesentiere(const Bild& bild) override {
        if (bild.Breite() == BildschirmBreite && bild.Hoehe() == BildschirmHoehe) {
            SDL_LockSurface(bild_);
            auto* ziel = static_cast<Uint8*>(bild_->pixels);
            for (int y = 0; y < BildschirmHoehe; ++y) {
                std::copy_n(bild.Zeile(y), bild.Zeilenlaenge(),
                            ziel + static_cast<std::ptrdiff_t>(y) * bild_->pitch);
            }
            SDL_UnlockSurface(bild_);
        }
        Zeige();
#ifdef MAHJONG_STARTZEIT
        if (!erstesBild_) {
            erstesBild_ = true;
            std::fprintf(stderr, "erstes-bild %lld\n", MsSeitProzessstart());
        }
#endif
        if (!vollbild_) {
            vollbild_ = true;
            SDL_SetWindowFullscreen(fenster_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            Zeige();  // the window's surface may have changed with its size
        }
        // Sound starts only now that the frame stands, so it can never hold the frame up.
        klang_->Freigeben();
    }

    void ZeigeFehler(const std::string& textUtf8) override {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Mahjong", textUtf8.c_str(), fenster_) !=
            0) {
            std::fprintf(stderr, "Mahjong: %s\n", textUtf8.c_str());
        }
    }

    void VerwirfEingaben() override {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    }

    void SpieleWav(const std::string& pfad) override {
        klang_->Spiele(pfad);
    }

private:
    bool vollbild_ = false;
    static constexpr std::int64_t KlangPruefMs = 250;
    void Aufraeumen() {
        klang_.reset();
        if (bild_)
            SDL_FreeSurface(bild_);
        if (fenster_)
            SDL_DestroyWindow(fenster_);
        bild_ = nullptr;
        fenster_ = nullptr;
        SDL_Quit();
    }

    // The frame centred on black; on a window smaller than the frame, at its top-left corner.
    // Without a window manager the window may keep a size of its own, so it is asked each time.
    void Zeige() {
        SDL_Surface* flaeche = SDL_GetWindowSurface(fenster_);
        if (!flaeche)
            return;
        const int w = flaeche->w, h = flaeche->h;
        versatzX_ = std::max(0, (w - BildschirmBreite) / 2);
        versatzY_ = std::max(0, (h - BildschirmHoehe) / 2);
        const Uint32 schwarz = SDL_MapRGB(flaeche->format, 0, 0, 0);
        // Only the margins are blackened: the frame covers the rest.
        const SDL_Rect raender[] = {
            {0, 0, w, versatzY_},
            {0, versatzY_ + BildschirmHoehe, w, h - versatzY_ - BildschirmHoehe},
            {0, versatzY_, versatzX_, BildschirmHoehe},
            {versatzX_ + BildschirmBreite, versatzY_, w - versatzX_ - BildschirmBreite,
             BildschirmHoehe},
        };
        for (const SDL_Rect& r : raender) {
            if (r.w > 0 && r.h > 0)
                SDL_FillRect(flaeche, &r, schwarz);
        }
        SDL_Rect ziel{versatzX_, versatzY_, BildschirmBreite, BildschirmHoehe};
        SDL_BlitSurface(bild_, nullptr, flaeche, &ziel);
        SDL_UpdateWindowSurface(fenster_);
    }

    // SDL's event as the game's; false for events the game does not see.
    bool Uebersetze(const SDL_Event& ev, Ereignis& e) {
        e = Ereignis{};
        switch (ev.type) {
            case SDL_QUIT:
                e.art = Ereignis::Art::Beenden;
                return true;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    ev.window.event == SDL_WINDOWEVENT_RESIZED) {
                    Zeige();
                }
                return false;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                switch (ev.button.button) {
                    case SDL_BUTTON_LEFT:
                        e.taste = Maustaste::Links;
                        break;
                    case SDL_BUTTON_RIGHT:
                        e.taste = Maustaste::Rechts;
                        break;
                    case SDL_BUTTON_MIDDLE:
                        e.taste = Maustaste::Mitte;
                        break;
                    default:
                        return false;
                }
                e.art = ev.type == SDL_MOUSEBUTTONDOWN ? Ereignis::Art::MausRunter
                                                       : Ereignis::Art::MausHoch;
                e.x = ev.button.x - versatzX_;
                e.y = ev.button.y - versatzY_;
                return true;
            case SDL_KEYUP:
                e.art = Ereignis::Art::TasteHoch;
                e.tastenCode = VirtuellerCode(ev.key.keysym.sym);
                return true;
            default:
                return false;
        }
    }

    SDL_Window* fenster_ = nullptr;
    SDL_Surface* bild_ = nullptr;  // the last frame, for presenting it again on exposure
    std::unique_ptr<Klang> klang_;
    int versatzX_ = 0, versatzY_ = 0;
#ifdef MAHJONG_STARTZEIT
    bool erstesBild_ = false;
#endif
};

}  // namespace

std::unique_ptr<Backend> ErzeugeSdlBackend(const std::string& titel) {
    return std::make_unique<SdlBackend>(titel);
}

}  // namespace platform
