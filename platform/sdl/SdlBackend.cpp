// The SDL2 backend of the real game: a full-screen or windowed window showing the 640x480
// frame enlarged by a whole factor (centred on black in full screen), sent to the screen in
// changed rectangles; SDL input mapped to the game's events, closing, the error box, the cues.
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/bild/Bildwechsel.h"
#include "platform/sdl/Klang.h"
#include "platform/sdl/Tasten.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"
#include "platform/system/Speicher.h"

#ifdef MAHJONG_STARTZEIT
#include "platform/system/Startzeit.h"
#endif

namespace platform {

namespace {

// The process group of the error box on screen (0: none): a request to close kills it with
// the program, so no box outlives the game.
volatile sig_atomic_t fehlerboxGruppe = 0;

// Set in the error box's own process, whose copy of the game's display connection is dead.
volatile sig_atomic_t imFehlerboxProzess = 0;

// A close request by signal ends the program at once: no handler runs, nothing is written.
void BeendeSofort(int) {
    if (fehlerboxGruppe > 0)
        kill(-fehlerboxGruppe, SIGKILL);
    _exit(0);
}

void FangeSignale() {
    struct sigaction aktion {};
    aktion.sa_handler = BeendeSofort;
    sigemptyset(&aktion.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &aktion, nullptr);
}

// Xlib's own answer to a lost server is a cryptic line; this one says what happened. The
// library is the one SDL loaded, so the game does not link it.
int VerbindungVerloren(void*) {
    // The error box's process writes into a blinded connection on its way out: not news.
    if (imFehlerboxProzess)
        _exit(0);
    static const char text[] = "mahjong: Die Verbindung zur Anzeige ist abgebrochen.\n";
    if (write(STDERR_FILENO, text, sizeof text - 1) < 0) {
    }
    if (fehlerboxGruppe > 0)
        kill(-fehlerboxGruppe, SIGKILL);
    _exit(1);
}

void MeldeVerbindungsverlust() {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11)
        return;
    using Behandlung = int (*)(void*);
    using Setzer = Behandlung (*)(Behandlung);
    if (auto setze = reinterpret_cast<Setzer>(dlsym(x11, "XSetIOErrorHandler")))
        setze(VerbindungVerloren);
    dlclose(x11);
}

// True when the Wayland compositor has gone: SDL then reports a plain close request.
bool WaylandVerloren(SDL_Window* fenster) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!fenster || !SDL_GetWindowWMInfo(fenster, &info) || info.subsystem != SDL_SYSWM_WAYLAND)
        return false;
    void* wayland = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!wayland)
        return false;
    using Fehlerabfrage = int (*)(void*);
    auto abfrage = reinterpret_cast<Fehlerabfrage>(dlsym(wayland, "wl_display_get_error"));
    const bool verloren = abfrage && abfrage(info.info.wl.display) != 0;
    dlclose(wayland);
    return verloren;
}

// On X11 the window is shown with a black background that the server paints by itself: the
// game then sends only its frame, and never touches (nor makes the server copy) the rest of a
// desktop-sized surface. It is mapped here without waiting for the server, which paints it
// while the screens are being built; SDL_ShowWindow after the first frame then finds it
// mapped. False where that cannot be arranged (the window is then shown the usual way, and
// the margins are sent black with each full present).
bool ZeigeMitSchwarzemGrund(SDL_Window* fenster) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(fenster, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11)
        return false;
    using Hintergrund = int (*)(Display*, Window, unsigned long);
    using Abbilden = int (*)(Display*, Window);
    using Senden = int (*)(Display*);
    auto hintergrund = reinterpret_cast<Hintergrund>(dlsym(x11, "XSetWindowBackground"));
    auto abbilden = reinterpret_cast<Abbilden>(dlsym(x11, "XMapRaised"));
    auto senden = reinterpret_cast<Senden>(dlsym(x11, "XFlush"));
    const bool gezeigt = hintergrund && abbilden && senden;
    if (gezeigt) {
        Display* anzeige = info.info.x11.display;
        // Pixel value 0 is black in the true-colour visuals SDL gives its windows.
        hintergrund(anzeige, info.info.x11.window, 0);
        abbilden(anzeige, info.info.x11.window);
        senden(anzeige);
    }
    dlclose(x11);
    return gezeigt;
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
    SdlBackend(const std::string& titel, const Anzeige& anzeige) : fensterModus_(anzeige.fenster) {
        FangeSignale();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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
        SDL_DisplayMode modus{};
        int breite = BildschirmBreite, hoehe = BildschirmHoehe;
        if (SDL_GetDesktopDisplayMode(0, &modus) == 0) {
            breite = modus.w;
            hoehe = modus.h;
        }
        faktor_ = WaehleFaktor(breite, hoehe, anzeige.skalierung);
        // Full screen starts as a borderless window of the desktop's size, which looks the same:
        // asking for full screen makes SDL wait up to 100 ms for a window manager to agree, and
        // that wait comes after the first frame (see Praesentiere), never before it.
        if (fensterModus_) {
            fenster_ = SDL_CreateWindow(titel.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, BildschirmBreite * faktor_,
                                        BildschirmHoehe * faktor_, SDL_WINDOW_HIDDEN);
        } else {
            fenster_ = SDL_CreateWindow(titel.c_str(), 0, 0, breite, hoehe,
                                        SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
            vollbildAusstehend_ = true;
        }
        if (!fenster_) {
            const std::string grund = SDL_GetError();
            Aufraeumen();
            throw Fehler("Das Fenster kann nicht angelegt werden: " + grund);
        }
        SetzeSymbol(fenster_);
        grundSchwarz_ = ZeigeMitSchwarzemGrund(fenster_);
        zeigenAusstehend_ = grundSchwarz_;
        if (!grundSchwarz_)
            SDL_ShowWindow(fenster_);
        // The window's own surface where the system has one (X11, where it is made at the
        // first present, so that asking for it does not wait for the server's painting);
        // otherwise (Wayland) a renderer with a texture of the frame.
        if (!grundSchwarz_ && !SDL_GetWindowSurface(fenster_)) {
            const std::string ohneFlaeche = SDL_GetError();
            zeichner_ = SDL_CreateRenderer(fenster_, -1, 0);
            if (zeichner_) {
                textur_ =
                    SDL_CreateTexture(zeichner_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                      BildschirmBreite, BildschirmHoehe);
            }
            if (!textur_) {
                const std::string grund = SDL_GetError();
                Aufraeumen();
                throw Fehler("Das Bild kann nicht gezeigt werden: " + ohneFlaeche + "; " + grund);
            }
        }
        klang_ = std::make_unique<Klang>();
    }

    ~SdlBackend() override { Aufraeumen(); }

    std::int64_t JetztMs() override { return static_cast<std::int64_t>(SDL_GetTicks64()); }

    bool WarteAufEreignis(Ereignis& e, std::int64_t bisMs) override {
        // The sound rests by itself once a cue has played out, so only input and the caller's
        // deadline wake this loop.
        for (;;) {
            SDL_Event ev;
            int da;
            if (bisMs < 0) {
                da = SDL_WaitEvent(&ev);
                if (!da)
                    SDL_Delay(10);  // an error of the event queue: do not spin on it
            } else {
                const std::int64_t rest = bisMs - JetztMs();
                if (rest <= 0)
                    return false;
                da = SDL_WaitEventTimeout(&ev,
                                          static_cast<int>(std::min<std::int64_t>(rest, INT_MAX)));
            }
            if (da && Uebersetze(ev, e))
                return true;
        }
    }

    void Praesentiere(const Bild& bild) override {
        if (bild.Breite() != BildschirmBreite || bild.Hoehe() != BildschirmHoehe)
            return;
        // Only rows written since this picture was last shown can differ from it.
        Bild::Zeilen geschrieben = bild.NimmGeschriebeneZeilen();
        if (&bild != zuletzt_)
            geschrieben = {0, BildschirmHoehe - 1};
        zuletzt_ = &bild;
        if (!ganzNoetig_) {
            const std::vector<Rechteck> rechtecke =
                GeaenderteRechtecke(bild_, bild, geschrieben.von, geschrieben.bis);
            if (!rechtecke.empty()) {
                for (const Rechteck& r : rechtecke) {
                    for (int y = r.y; y < r.y + r.hoehe; ++y)
                        std::copy_n(bild.Zeile(y) + r.x * 3, r.breite * 3,
                                    bild_.Zeile(y) + r.x * 3);
                }
                ZeigeTeile(rechtecke);
            }
        } else {
            bild_ = bild;
            ZeigeGanz();
        }
#ifdef MAHJONG_STARTZEIT
        if (!erstesBild_) {
            erstesBild_ = true;
            std::fprintf(stderr, "erstes-bild %lld\n", MsSeitProzessstart());
        }
#endif
        if (zeigenAusstehend_) {
            zeigenAusstehend_ = false;
            SDL_ShowWindow(fenster_);  // mapped already: SDL only takes note
        }
        if (vollbildAusstehend_) {
            vollbildAusstehend_ = false;
            SDL_SetWindowFullscreen(fenster_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            ZeigeGanz();  // the window's surface may have changed with its state
        }
        // Sound starts only now that the frame stands, so it can never hold the frame up.
        klang_->Freigeben();
    }

    void ZeigeFehler(const std::string& textUtf8) override {
        // The box runs in a process of its own, so that this one keeps answering its window:
        // a close request then ends the game at once, box and all. That process never
        // speaks over the game's display connection: its descriptors are blinded first.
        std::fflush(nullptr);
        const pid_t box = fork();
        if (box == 0) {
            setpgid(0, 0);
            imFehlerboxProzess = 1;
            BlendeErbstueckeAus();
            const int r = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Mahjong",
                                                   textUtf8.c_str(), fenster_);
            _exit(r == 0 ? 0 : BoxFehlt);
        }
        if (box < 0) {
            std::fprintf(stderr, "Mahjong: %s\n", textUtf8.c_str());
            return;
        }
        setpgid(box, box);
        fehlerboxGruppe = box;
        int status = 0;
        for (;;) {
            const pid_t fertig = waitpid(box, &status, WNOHANG);
            if (fertig == box || (fertig < 0 && errno != EINTR))
                break;
            SDL_Event ev;
            if (!SDL_WaitEventTimeout(&ev, BoxPruefMs))
                continue;
            if (ev.type == SDL_QUIT) {
                if (WaylandVerloren(fenster_))
                    VerbindungVerloren(nullptr);
                BeendeSofort(0);
            }
            if (ev.type == SDL_WINDOWEVENT)
                Fensterereignis(ev.window.event);
        }
        fehlerboxGruppe = 0;
        if (WIFEXITED(status) && WEXITSTATUS(status) == BoxFehlt)
            std::fprintf(stderr, "Mahjong: %s\n", textUtf8.c_str());
    }

    void VerwirfEingaben() override {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    }

    void SpieleWav(const std::string& pfad) override {
        klang_->Spiele(pfad);
    }

private:
    static constexpr int BoxPruefMs = 100;
    static constexpr int BoxFehlt = 3;  // the box process's status when no box could be shown

    void Aufraeumen() {
        klang_.reset();
        if (textur_)
            SDL_DestroyTexture(textur_);
        if (zeichner_)
            SDL_DestroyRenderer(zeichner_);
        if (fenster_)
            SDL_DestroyWindow(fenster_);
        textur_ = nullptr;
        zeichner_ = nullptr;
        fenster_ = nullptr;
        SDL_Quit();
    }

    // In the error box's process: every inherited descriptor but the standard ones points to
    // nothing, so nothing there can write into the game's display or sound connections.
    static void BlendeErbstueckeAus() {
        const int nichts = open("/dev/null", O_RDWR | O_CLOEXEC);
        if (nichts < 0)
            return;
        if (DIR* verzeichnis = opendir("/proc/self/fd")) {
            const int eigenes = dirfd(verzeichnis);
            while (dirent* eintrag = readdir(verzeichnis)) {
                const int fd = std::atoi(eintrag->d_name);
                if (fd > 2 && fd != eigenes && fd != nichts)
                    dup3(nichts, fd, O_CLOEXEC);
            }
            closedir(verzeichnis);
        }
    }

    // Where the frame stands in the window now, from the window's size; a window smaller
    // than the frame shows its top-left part.
    void Vermesse(int breite, int hoehe) {
        versatzX_ = std::max(0, (breite - BildschirmBreite * faktor_) / 2);
        versatzY_ = std::max(0, (hoehe - BildschirmHoehe * faktor_) / 2);
    }

    [[noreturn]] static void PraesentierenFehlgeschlagen() {
        throw Fehler(std::string("Das Bild kann nicht gezeigt werden: ") + SDL_GetError());
    }

    // The whole window: the frame and, around it, black.
    void ZeigeGanz() {
        if (zeichner_) {
            if (SDL_UpdateTexture(textur_, nullptr, bild_.Zeile(0),
                                  static_cast<int>(bild_.Zeilenlaenge())) != 0)
                PraesentierenFehlgeschlagen();
            Rendere();
            ganzNoetig_ = false;
            return;
        }
        SDL_Surface* flaeche = SDL_GetWindowSurface(fenster_);
        if (!flaeche)
            PraesentierenFehlgeschlagen();
        Vermesse(flaeche->w, flaeche->h);
        if (!grundSchwarz_) {
            SDL_FillRect(flaeche, nullptr, SDL_MapRGB(flaeche->format, 0, 0, 0));
        } else if (!SDL_MUSTLOCK(flaeche)) {
            // A new surface is fresh memory: the frame's rows are made present in one go.
            const int oben = std::min(versatzY_, flaeche->h);
            const int unten = std::min(versatzY_ + BildschirmHoehe * faktor_, flaeche->h);
            LegeSeitenAn(static_cast<std::uint8_t*>(flaeche->pixels) +
                             static_cast<std::ptrdiff_t>(oben) * flaeche->pitch,
                         static_cast<std::size_t>(unten - oben) * flaeche->pitch);
        }
        Uebertrage(flaeche, {0, 0, BildschirmBreite, BildschirmHoehe});
        SDL_Rect rahmen{versatzX_, versatzY_, BildschirmBreite * faktor_,
                        BildschirmHoehe * faktor_};
        const SDL_Rect ganz{0, 0, flaeche->w, flaeche->h};
        const int fehler = !grundSchwarz_ ? SDL_UpdateWindowSurface(fenster_)
                           : SDL_IntersectRect(&rahmen, &ganz, &rahmen)
                               ? SDL_UpdateWindowSurfaceRects(fenster_, &rahmen, 1)
                               : 0;
        if (fehler != 0)
            PraesentierenFehlgeschlagen();
        ganzNoetig_ = false;
    }

    // Only the changed rectangles, enlarged, go to the screen.
    void ZeigeTeile(const std::vector<Rechteck>& rechtecke) {
        if (zeichner_) {
            for (const Rechteck& r : rechtecke) {
                const SDL_Rect teil{r.x, r.y, r.breite, r.hoehe};
                if (SDL_UpdateTexture(textur_, &teil, bild_.Zeile(r.y) + r.x * 3,
                                      static_cast<int>(bild_.Zeilenlaenge())) != 0)
                    PraesentierenFehlgeschlagen();
            }
            Rendere();
            return;
        }
        SDL_Surface* flaeche = SDL_GetWindowSurface(fenster_);
        if (!flaeche)
            PraesentierenFehlgeschlagen();
        if (flaeche->w != flaechenBreite_ || flaeche->h != flaechenHoehe_) {
            ZeigeGanz();  // the window changed size behind our back
            return;
        }
        teile_.clear();
        for (const Rechteck& r : rechtecke) {
            Uebertrage(flaeche, r);
            SDL_Rect z{versatzX_ + r.x * faktor_, versatzY_ + r.y * faktor_, r.breite * faktor_,
                       r.hoehe * faktor_};
            // Clipped to the surface for a window smaller than the frame.
            const SDL_Rect ganz{0, 0, flaeche->w, flaeche->h};
            if (SDL_IntersectRect(&z, &ganz, &z))
                teile_.push_back(z);
        }
        if (!teile_.empty() && SDL_UpdateWindowSurfaceRects(fenster_, teile_.data(),
                                                            static_cast<int>(teile_.size())) != 0)
            PraesentierenFehlgeschlagen();
    }

    // The frame's rectangle enlarged into the window's surface, clipped to it.
    void Uebertrage(SDL_Surface* flaeche, Rechteck r) {
        flaechenBreite_ = flaeche->w;
        flaechenHoehe_ = flaeche->h;
        // Only what fits the surface: whole frame pixels.
        const int maxB = std::min(BildschirmBreite, (flaeche->w - versatzX_) / faktor_);
        const int maxH = std::min(BildschirmHoehe, (flaeche->h - versatzY_) / faktor_);
        r.breite = std::min(r.breite, maxB - r.x);
        r.hoehe = std::min(r.hoehe, maxH - r.y);
        if (r.breite <= 0 || r.hoehe <= 0)
            return;
        const SDL_PixelFormat* f = flaeche->format;
        if (SDL_MUSTLOCK(flaeche))
            SDL_LockSurface(flaeche);
        auto* pixel = static_cast<std::uint8_t*>(flaeche->pixels);
        if (f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0) {
            KopiereVergroessert(bild_, r, faktor_, pixel, flaeche->pitch, versatzX_, versatzY_,
                                Pixelformat{f->Rshift, f->Gshift, f->Bshift});
        } else {
            // Other depths: pixel by pixel, through SDL's own mapping.
            for (int y = r.y; y < r.y + r.hoehe; ++y) {
                for (int x = r.x; x < r.x + r.breite; ++x) {
                    const std::uint8_t* q = bild_.Zeile(y) + x * 3;
                    SDL_Rect block{versatzX_ + x * faktor_, versatzY_ + y * faktor_, faktor_,
                                   faktor_};
                    SDL_FillRect(flaeche, &block, SDL_MapRGB(f, q[0], q[1], q[2]));
                }
            }
        }
        if (SDL_MUSTLOCK(flaeche))
            SDL_UnlockSurface(flaeche);
    }

    // Through the renderer: black, the frame's texture enlarged at whole pixels, present.
    void Rendere() {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(zeichner_, &w, &h) != 0)
            PraesentierenFehlgeschlagen();
        Vermesse(w, h);
        const SDL_Rect ziel{versatzX_, versatzY_, BildschirmBreite * faktor_,
                            BildschirmHoehe * faktor_};
        if (SDL_SetRenderDrawColor(zeichner_, 0, 0, 0, 255) != 0 ||
            SDL_RenderClear(zeichner_) != 0 ||
            SDL_RenderCopy(zeichner_, textur_, nullptr, &ziel) != 0)
            PraesentierenFehlgeschlagen();
        SDL_RenderPresent(zeichner_);
    }

    // Between full screen and a window of the frame's size; the game sees nothing of it.
    void WechsleModus() {
        vollbildAusstehend_ = false;
        fensterModus_ = !fensterModus_;
        if (fensterModus_) {
            SDL_SetWindowFullscreen(fenster_, 0);
            SDL_SetWindowBordered(fenster_, SDL_TRUE);
            SDL_SetWindowSize(fenster_, BildschirmBreite * faktor_, BildschirmHoehe * faktor_);
            SDL_SetWindowPosition(fenster_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        } else {
            SDL_SetWindowFullscreen(fenster_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        ZeigeGanz();
    }

    void Fensterereignis(Uint8 art) {
        if (art == SDL_WINDOWEVENT_EXPOSED || art == SDL_WINDOWEVENT_SIZE_CHANGED ||
            art == SDL_WINDOWEVENT_RESIZED)
            ZeigeGanz();
    }

    // SDL's event as the game's; false for events the game does not see.
    bool Uebersetze(const SDL_Event& ev, Ereignis& e) {
        e = Ereignis{};
        switch (ev.type) {
            case SDL_QUIT:
                if (WaylandVerloren(fenster_))
                    VerbindungVerloren(nullptr);
                e.art = Ereignis::Art::Beenden;
                return true;
            case SDL_WINDOWEVENT:
                Fensterereignis(ev.window.event);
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
                e.x = ev.button.x;
                e.y = ev.button.y;
                if (!mausGesehen_) {
                    // SDL gives a press the pointer's last known place; until the pointer has
                    // moved over the window that is not where it is: ask the system.
                    int wx = 0, wy = 0;
                    SDL_GetGlobalMouseState(&e.x, &e.y);
                    SDL_GetWindowPosition(fenster_, &wx, &wy);
                    e.x -= wx;
                    e.y -= wy;
                }
                e.x = ZuBildpunkt(e.x, versatzX_, faktor_);
                e.y = ZuBildpunkt(e.y, versatzY_, faktor_);
                return true;
            case SDL_MOUSEMOTION:
                mausGesehen_ = true;
                return false;
            case SDL_KEYDOWN:
                if (ev.key.keysym.sym == SDLK_RETURN && (ev.key.keysym.mod & KMOD_ALT)) {
                    if (!ev.key.repeat)
                        WechsleModus();
                    schluckeEingabe_ = true;
                }
                return false;
            case SDL_KEYUP:
                // The release of the switch's Enter belongs to the switch, not to the game.
                if (ev.key.keysym.sym == SDLK_RETURN && schluckeEingabe_) {
                    schluckeEingabe_ = false;
                    return false;
                }
                e.art = Ereignis::Art::TasteHoch;
                e.tastenCode = Tastencode(ev.key.keysym);
                return true;
            default:
                return false;
        }
    }

    SDL_Window* fenster_ = nullptr;
    SDL_Renderer* zeichner_ = nullptr;  // only where the window has no surface of its own
    SDL_Texture* textur_ = nullptr;
    std::unique_ptr<Klang> klang_;
    bool fensterModus_;
    int faktor_ = 1;
    int versatzX_ = 0, versatzY_ = 0;
    int flaechenBreite_ = 0, flaechenHoehe_ = 0;  // the surface the last full present filled
    bool vollbildAusstehend_ = false;             // borderless until the first frame stands
    bool ganzNoetig_ = true;                      // nothing presented yet
    bool grundSchwarz_ = false;      // the display paints the margins (see ZeigeMitSchwarzemGrund)
    bool zeigenAusstehend_ = false;  // mapped behind SDL's back; SDL learns at the first frame
    bool schluckeEingabe_ = false;
    bool mausGesehen_ = false;  // SDL has reported the pointer over the window
    Bild bild_{BildschirmBreite, BildschirmHoehe, Schwarz};  // the frame on screen
    const Bild* zuletzt_ = nullptr;                          // the picture it was taken from
    std::vector<SDL_Rect> teile_;
#ifdef MAHJONG_STARTZEIT
    bool erstesBild_ = false;
#endif
};

}  // namespace

std::unique_ptr<Backend> ErzeugeSdlBackend(const std::string& titel, const Anzeige& anzeige) {
    return std::make_unique<SdlBackend>(titel, anzeige);
}

}  // namespace platform
