// The frame in the window's own surface (X11): enlarged sharp to its place, sent in changed
// rectangles; where the server paints the margins, never touching them.
#include "platform/sdl/FlaechenPraesentierer.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/bild/Skalierung.h"
#include "platform/system/Speicher.h"

namespace platform {

namespace {

class FlaechenPraesentierer : public Praesentierer {
public:
    FlaechenPraesentierer(SDL_Window* fenster, Vergroesserung wunsch, bool grundSchwarz)
        : Praesentierer(wunsch), fenster_(fenster), grundSchwarz_(grundSchwarz) {}

private:
    // The whole window: the frame and, around it, black.
    void SendeGanz() override {
        SDL_Surface* flaeche = SDL_GetWindowSurface(fenster_);
        if (!flaeche)
            Fehlgeschlagen();
        Vermesse(flaeche->w, flaeche->h);
        const Rechteck sichtbar = Ziel().Schnitt({0, 0, flaeche->w, flaeche->h});
        // The server paints the margins of a new window; after a change of size the frame may
        // have left places that are margin now, so then black is sent like the frame.
        const bool neueGroesse =
            flaechenBreite_ != 0 && (flaeche->w != flaechenBreite_ || flaeche->h != flaechenHoehe_);
        const bool schwarzSenden = !grundSchwarz_ || neueGroesse;
        if (schwarzSenden) {
            SDL_FillRect(flaeche, nullptr, SDL_MapRGB(flaeche->format, 0, 0, 0));
        } else if (!SDL_MUSTLOCK(flaeche) && !sichtbar.Leer()) {
            // A new surface is fresh memory: the frame's rows are made present in one go.
            LegeSeitenAn(static_cast<std::uint8_t*>(flaeche->pixels) +
                             static_cast<std::ptrdiff_t>(sichtbar.y) * flaeche->pitch,
                         static_cast<std::size_t>(sichtbar.hoehe) * flaeche->pitch);
        }
        Uebertrage(flaeche, sichtbar);
        SDL_Rect rahmen{sichtbar.x, sichtbar.y, sichtbar.breite, sichtbar.hoehe};
        const int fehler = schwarzSenden      ? SDL_UpdateWindowSurface(fenster_)
                           : !sichtbar.Leer() ? SDL_UpdateWindowSurfaceRects(fenster_, &rahmen, 1)
                                              : 0;
        if (fehler != 0)
            Fehlgeschlagen();
    }

    // Only the window's parts that the changed rectangles reach go to the screen.
    void SendeTeile(const std::vector<Rechteck>& rechtecke) override {
        SDL_Surface* flaeche = SDL_GetWindowSurface(fenster_);
        if (!flaeche)
            Fehlgeschlagen();
        if (flaeche->w != flaechenBreite_ || flaeche->h != flaechenHoehe_) {
            SendeGanz();  // the window changed size behind our back
            return;
        }
        const Rechteck ganz{0, 0, flaeche->w, flaeche->h};
        teile_.clear();
        for (const Rechteck& r : rechtecke) {
            const Rechteck a = Flaechenteil(Ziel(), r).Schnitt(ganz);
            if (a.Leer())
                continue;
            Uebertrage(flaeche, a);
            teile_.push_back(SDL_Rect{a.x, a.y, a.breite, a.hoehe});
        }
        if (!teile_.empty() && SDL_UpdateWindowSurfaceRects(fenster_, teile_.data(),
                                                            static_cast<int>(teile_.size())) != 0)
            Fehlgeschlagen();
    }

    // The window's part a (within the surface) drawn from the frame on screen.
    void Uebertrage(SDL_Surface* flaeche, const Rechteck& a) {
        flaechenBreite_ = flaeche->w;
        flaechenHoehe_ = flaeche->h;
        if (a.Leer())
            return;
        const SDL_PixelFormat* f = flaeche->format;
        if (SDL_MUSTLOCK(flaeche))
            SDL_LockSurface(flaeche);
        auto* pixel = static_cast<std::uint8_t*>(flaeche->pixels) +
                      static_cast<std::ptrdiff_t>(a.y) * flaeche->pitch +
                      static_cast<std::ptrdiff_t>(a.x) * f->BytesPerPixel;
        if (f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0) {
            SkaliereScharf(Stand(), Ziel(), a, pixel, flaeche->pitch,
                           Pixelformat{f->Rshift, f->Gshift, f->Bshift});
        } else {
            // Other depths: drawn at 32 bits, then converted by SDL.
            zwischen_.resize(static_cast<std::size_t>(a.breite) * a.hoehe * 4);
            SkaliereScharf(Stand(), Ziel(), a, zwischen_.data(), a.breite * 4, Pixelformat{});
            SDL_ConvertPixels(a.breite, a.hoehe, SDL_PIXELFORMAT_ARGB8888, zwischen_.data(),
                              a.breite * 4, f->format, pixel, flaeche->pitch);
        }
        if (SDL_MUSTLOCK(flaeche))
            SDL_UnlockSurface(flaeche);
    }

    SDL_Window* fenster_;
    bool grundSchwarz_;  // the server paints the margins (see ZeigeMitSchwarzemGrund)
    int flaechenBreite_ = 0, flaechenHoehe_ = 0;  // the surface the last transfer filled
    std::vector<SDL_Rect> teile_;
    std::vector<std::uint8_t> zwischen_;  // surfaces of other depths: the part at 32 bits
};

}  // namespace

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

std::unique_ptr<Praesentierer> ErzeugeFlaechenPraesentierer(SDL_Window* fenster,
                                                            Vergroesserung wunsch,
                                                            bool grundSchwarz) {
    return std::make_unique<FlaechenPraesentierer>(fenster, wunsch, grundSchwarz);
}

}  // namespace platform
