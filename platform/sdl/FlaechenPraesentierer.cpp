// The frame in the window's own surface (X11): enlarged by whole pixels, sent in changed
// rectangles; where the server paints the margins, never touching them.
#include "platform/sdl/FlaechenPraesentierer.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/bild/Bildwechsel.h"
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
        const Rechteck& ziel = Ziel();
        if (!grundSchwarz_) {
            SDL_FillRect(flaeche, nullptr, SDL_MapRGB(flaeche->format, 0, 0, 0));
        } else if (!SDL_MUSTLOCK(flaeche)) {
            // A new surface is fresh memory: the frame's rows are made present in one go.
            const int oben = std::min(ziel.y, flaeche->h);
            const int unten = std::min(ziel.Unten(), flaeche->h);
            LegeSeitenAn(static_cast<std::uint8_t*>(flaeche->pixels) +
                             static_cast<std::ptrdiff_t>(oben) * flaeche->pitch,
                         static_cast<std::size_t>(unten - oben) * flaeche->pitch);
        }
        Uebertrage(flaeche, {0, 0, BildschirmBreite, BildschirmHoehe});
        SDL_Rect rahmen{ziel.x, ziel.y, ziel.breite, ziel.hoehe};
        const SDL_Rect ganz{0, 0, flaeche->w, flaeche->h};
        const int fehler = !grundSchwarz_ ? SDL_UpdateWindowSurface(fenster_)
                           : SDL_IntersectRect(&rahmen, &ganz, &rahmen)
                               ? SDL_UpdateWindowSurfaceRects(fenster_, &rahmen, 1)
                               : 0;
        if (fehler != 0)
            Fehlgeschlagen();
    }

    // Only the changed rectangles, enlarged, go to the screen.
    void SendeTeile(const std::vector<Rechteck>& rechtecke) override {
        SDL_Surface* flaeche = SDL_GetWindowSurface(fenster_);
        if (!flaeche)
            Fehlgeschlagen();
        if (flaeche->w != flaechenBreite_ || flaeche->h != flaechenHoehe_) {
            SendeGanz();  // the window changed size behind our back
            return;
        }
        const Rechteck& ziel = Ziel();
        const int faktor = Faktor();
        teile_.clear();
        for (const Rechteck& r : rechtecke) {
            Uebertrage(flaeche, r);
            SDL_Rect z{ziel.x + r.x * faktor, ziel.y + r.y * faktor, r.breite * faktor,
                       r.hoehe * faktor};
            // Clipped to the surface for a window smaller than the frame.
            const SDL_Rect ganz{0, 0, flaeche->w, flaeche->h};
            if (SDL_IntersectRect(&z, &ganz, &z))
                teile_.push_back(z);
        }
        if (!teile_.empty() && SDL_UpdateWindowSurfaceRects(fenster_, teile_.data(),
                                                            static_cast<int>(teile_.size())) != 0)
            Fehlgeschlagen();
    }

    // Window pixels to a frame pixel: the frame's place is a whole multiple of its size here.
    int Faktor() const { return Ziel().breite / BildschirmBreite; }

    // The frame's rectangle enlarged into the window's surface, clipped to it.
    void Uebertrage(SDL_Surface* flaeche, Rechteck r) {
        flaechenBreite_ = flaeche->w;
        flaechenHoehe_ = flaeche->h;
        const Rechteck& ziel = Ziel();
        const int faktor = Faktor();
        // Only what fits the surface: whole frame pixels.
        const int maxB = std::min(BildschirmBreite, (flaeche->w - ziel.x) / faktor);
        const int maxH = std::min(BildschirmHoehe, (flaeche->h - ziel.y) / faktor);
        r.breite = std::min(r.breite, maxB - r.x);
        r.hoehe = std::min(r.hoehe, maxH - r.y);
        if (r.breite <= 0 || r.hoehe <= 0)
            return;
        const Bild& bild = Stand();
        const SDL_PixelFormat* f = flaeche->format;
        if (SDL_MUSTLOCK(flaeche))
            SDL_LockSurface(flaeche);
        auto* pixel = static_cast<std::uint8_t*>(flaeche->pixels);
        if (f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0) {
            KopiereVergroessert(bild, r, faktor, pixel, flaeche->pitch, ziel.x, ziel.y,
                                Pixelformat{f->Rshift, f->Gshift, f->Bshift});
        } else {
            // Other depths: pixel by pixel, through SDL's own mapping.
            for (int y = r.y; y < r.Unten(); ++y) {
                for (int x = r.x; x < r.Rechts(); ++x) {
                    const std::uint8_t* q = bild.Zeile(y) + x * 3;
                    SDL_Rect block{ziel.x + x * faktor, ziel.y + y * faktor, faktor, faktor};
                    SDL_FillRect(flaeche, &block, SDL_MapRGB(f, q[0], q[1], q[2]));
                }
            }
        }
        if (SDL_MUSTLOCK(flaeche))
            SDL_UnlockSurface(flaeche);
    }

    SDL_Window* fenster_;
    bool grundSchwarz_;  // the server paints the margins (see ZeigeMitSchwarzemGrund)
    int flaechenBreite_ = 0, flaechenHoehe_ = 0;  // the surface the last transfer filled
    std::vector<SDL_Rect> teile_;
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
