// The frame put into an X11 window strip by strip from shared memory. The window's own surface
// would hold the whole window in this process (8 MiB at 1920x1080, every row the frame covers
// made resident); two strips of a few dozen rows do the same work in well under 1 MiB, and the
// server paints the margins from the window's black ground.
#include "platform/sdl/StreifenPraesentierer.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/bild/Skalierung.h"

namespace platform {

namespace {

// Rows a strip holds. Two strips take turns: one is enlarged into while the server reads the
// other, so a whole-window present waits for the server about once per two strips.
constexpr int StreifenZeilen = 64;

// Xlib and its shared-memory extension as SDL loaded them: the game links neither.
struct Xlib {
    void* x11 = nullptr;
    void* xext = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XCreateGC) erzeugeGC = nullptr;
    decltype(&XFreeGC) gibGCFrei = nullptr;
    decltype(&XGetWindowAttributes) attribute = nullptr;
    decltype(&XClearArea) leereBereich = nullptr;
    decltype(&XSetErrorHandler) fehlerbehandlung = nullptr;
    decltype(&XShmQueryExtension) shmDa = nullptr;
    decltype(&XShmCreateImage) shmBild = nullptr;
    decltype(&XShmAttach) shmAnhaengen = nullptr;
    decltype(&XShmDetach) shmAbhaengen = nullptr;
    decltype(&XShmPutImage) shmSenden = nullptr;

    bool Lade() {
        x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
        xext = dlopen("libXext.so.6", RTLD_NOW);
        if (!x11 || !xext)
            return false;
        auto hole = [](void* bibliothek, auto& zeiger, const char* name) {
            zeiger = reinterpret_cast<std::remove_reference_t<decltype(zeiger)>>(
                dlsym(bibliothek, name));
            return zeiger != nullptr;
        };
        return hole(x11, sync, "XSync") && hole(x11, erzeugeGC, "XCreateGC") &&
               hole(x11, gibGCFrei, "XFreeGC") && hole(x11, attribute, "XGetWindowAttributes") &&
               hole(x11, leereBereich, "XClearArea") &&
               hole(x11, fehlerbehandlung, "XSetErrorHandler") &&
               hole(xext, shmDa, "XShmQueryExtension") && hole(xext, shmBild, "XShmCreateImage") &&
               hole(xext, shmAnhaengen, "XShmAttach") && hole(xext, shmAbhaengen, "XShmDetach") &&
               hole(xext, shmSenden, "XShmPutImage");
    }

    ~Xlib() {
        if (xext)
            dlclose(xext);
        if (x11)
            dlclose(x11);
    }
};

// Set by the error handler while a segment is being attached: a server on another machine
// cannot reach this one's shared memory and answers with an error instead.
bool anhaengenMisslungen = false;

int MerkeFehler(Display*, XErrorEvent*) {
    anhaengenMisslungen = true;
    return 0;
}

// One strip: an image whose pixels lie in a shared segment the server has attached.
struct Streifen {
    XShmSegmentInfo segment{};
    XImage* bild = nullptr;
    bool gesendet = false;  // put into the window since the last XSync
};

class StreifenPraesentierer : public Praesentierer {
public:
    StreifenPraesentierer(SDL_Window* fenster, Vergroesserung wunsch, Display* anzeige,
                          Window fensterId)
        : Praesentierer(wunsch), fenster_(fenster), anzeige_(anzeige), fensterId_(fensterId) {}

    ~StreifenPraesentierer() override { GibFrei(); }

    bool Bereit() {
        if (!x_.Lade() || !x_.shmDa(anzeige_))
            return false;
        XWindowAttributes a{};
        if (x_.attribute(anzeige_, fensterId_, &a) == 0 || !a.visual)
            return false;
        // The enlarged frame is written as 0x00RRGGBB: the visual must read it so, with no
        // alpha that a compositor would take for transparency.
        if (a.depth != 24 || a.visual->red_mask != 0xFF0000 || a.visual->green_mask != 0x00FF00 ||
            a.visual->blue_mask != 0x0000FF)
            return false;
        visual_ = a.visual;
        XGCValues werte{};
        werte.graphics_exposures = False;
        gc_ = x_.erzeugeGC(anzeige_, fensterId_, GCGraphicsExposures, &werte);
        // As wide as the window: a part to send is never wider until the window grows.
        int breite = 0, hoehe = 0;
        SDL_GetWindowSize(fenster_, &breite, &hoehe);
        return gc_ != nullptr && Mache(std::max(breite, BildschirmBreite));
    }

private:
    // Strips as wide as the widest part to send; made again, wider, when the window grows.
    bool Mache(int breite) {
        GibStreifenFrei();
        for (Streifen& s : streifen_) {
            s.bild = x_.shmBild(anzeige_, visual_, 24, ZPixmap, nullptr, &s.segment,
                                static_cast<unsigned>(breite), StreifenZeilen);
            const bool eigeneReihenfolge =
                s.bild && s.bild->byte_order ==
                              (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
            if (!eigeneReihenfolge || s.bild->bits_per_pixel != 32)
                return false;
            s.segment.shmid = shmget(
                IPC_PRIVATE, static_cast<std::size_t>(s.bild->bytes_per_line) * s.bild->height,
                IPC_CREAT | 0600);
            if (s.segment.shmid < 0)
                return false;
            s.segment.shmaddr = s.bild->data =
                static_cast<char*>(shmat(s.segment.shmid, nullptr, 0));
            if (s.segment.shmaddr == reinterpret_cast<char*>(-1)) {
                s.segment.shmaddr = s.bild->data = nullptr;
                shmctl(s.segment.shmid, IPC_RMID, nullptr);
                return false;
            }
            s.segment.readOnly = True;
            anhaengenMisslungen = false;
            auto vorher = x_.fehlerbehandlung(MerkeFehler);
            x_.shmAnhaengen(anzeige_, &s.segment);
            x_.sync(anzeige_, False);
            x_.fehlerbehandlung(vorher);
            // Gone from the system once both sides have let go of it, a killed game included.
            shmctl(s.segment.shmid, IPC_RMID, nullptr);
            if (anhaengenMisslungen) {
                shmdt(s.segment.shmaddr);
                s.segment.shmaddr = s.bild->data = nullptr;
                return false;
            }
        }
        streifenBreite_ = breite;
        return true;
    }

    void GibStreifenFrei() {
        bool angehaengt = false;
        for (Streifen& s : streifen_)
            angehaengt = angehaengt || s.segment.shmaddr;
        if (angehaengt)
            x_.sync(anzeige_, False);  // nothing the server still reads goes away under it
        for (Streifen& s : streifen_) {
            if (s.segment.shmaddr) {
                x_.shmAbhaengen(anzeige_, &s.segment);
                shmdt(s.segment.shmaddr);
            }
            if (s.bild) {
                s.bild->data = nullptr;  // the segment's, not Xlib's to free
                s.bild->f.destroy_image(s.bild);
            }
            s = Streifen{};
        }
        streifenBreite_ = 0;
    }

    void GibFrei() {
        GibStreifenFrei();
        if (gc_)
            x_.gibGCFrei(anzeige_, gc_);
        gc_ = nullptr;
    }

    // The whole window: the frame at its place; after a change of size the places that are
    // margin now are painted black by the server.
    void SendeGanz() override {
        int breite = 0, hoehe = 0;
        SDL_GetWindowSize(fenster_, &breite, &hoehe);
        Vermesse(breite, hoehe);
        const Rechteck fenster{0, 0, breite, hoehe};
        const Rechteck sichtbar = Ziel().Schnitt(fenster);
        if (fensterBreite_ != 0 && (breite != fensterBreite_ || hoehe != fensterHoehe_)) {
            const Rechteck raender[] = {
                {0, 0, breite, sichtbar.y},
                {0, sichtbar.Unten(), breite, hoehe - sichtbar.Unten()},
                {0, sichtbar.y, sichtbar.x, sichtbar.hoehe},
                {sichtbar.Rechts(), sichtbar.y, breite - sichtbar.Rechts(), sichtbar.hoehe}};
            for (const Rechteck& r : raender) {
                if (!r.Leer())
                    x_.leereBereich(anzeige_, fensterId_, r.x, r.y, static_cast<unsigned>(r.breite),
                                    static_cast<unsigned>(r.hoehe), False);
            }
        }
        fensterBreite_ = breite;
        fensterHoehe_ = hoehe;
        Sende(sichtbar);
        Schliesse();
    }

    void SendeTeile(const std::vector<Rechteck>& rechtecke) override {
        int breite = 0, hoehe = 0;
        SDL_GetWindowSize(fenster_, &breite, &hoehe);
        if (breite != fensterBreite_ || hoehe != fensterHoehe_) {
            SendeGanz();  // the window changed size behind our back
            return;
        }
        const Rechteck fenster{0, 0, breite, hoehe};
        for (const Rechteck& r : rechtecke)
            Sende(Flaechenteil(Ziel(), r).Schnitt(fenster));
        Schliesse();
    }

    // The window's part a, enlarged strip by strip and put into the window.
    void Sende(const Rechteck& a) {
        if (a.Leer())
            return;
        if (a.breite > streifenBreite_ && !Mache(std::max(a.breite, BildschirmBreite)))
            Fehlgeschlagen();
        for (int y = a.y; y < a.Unten(); y += StreifenZeilen) {
            Streifen& s = streifen_[naechster_];
            naechster_ ^= 1;
            if (s.gesendet) {
                // The server may still be reading it: wait until it has, which covers the
                // other strip too.
                x_.sync(anzeige_, False);
                for (Streifen& t : streifen_)
                    t.gesendet = false;
            }
            const int zeilen = std::min(StreifenZeilen, a.Unten() - y);
            SkaliereScharf(Stand(), Ziel(), {a.x, y, a.breite, zeilen},
                           reinterpret_cast<std::uint8_t*>(s.bild->data), s.bild->bytes_per_line,
                           Pixelformat{16, 8, 0});
            x_.shmSenden(anzeige_, fensterId_, gc_, s.bild, 0, 0, a.x, y,
                         static_cast<unsigned>(a.breite), static_cast<unsigned>(zeilen), False);
            s.gesendet = true;
        }
    }

    // A present ends with the server having drawn it, as SDL's own window update does: the
    // strips are free again, and what the player sees is the frame just presented.
    void Schliesse() {
        x_.sync(anzeige_, False);
        for (Streifen& s : streifen_)
            s.gesendet = false;
    }

    [[noreturn]] static void Fehlgeschlagen() {
        SDL_SetError("kein gemeinsamer Speicher mit der Anzeige");
        Praesentierer::Fehlgeschlagen();
    }

    Xlib x_;
    SDL_Window* fenster_;
    Display* anzeige_;
    Window fensterId_;
    Visual* visual_ = nullptr;  // the window's, 24 bits deep
    GC gc_ = nullptr;
    std::array<Streifen, 2> streifen_{};
    int naechster_ = 0;
    int streifenBreite_ = 0;
    int fensterBreite_ = 0, fensterHoehe_ = 0;  // the window the last whole present filled
};

}  // namespace

std::unique_ptr<Praesentierer> ErzeugeStreifenPraesentierer(SDL_Window* fenster,
                                                            Vergroesserung wunsch) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(fenster, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    auto p = std::make_unique<StreifenPraesentierer>(fenster, wunsch, info.info.x11.display,
                                                     info.info.x11.window);
    if (!p->Bereit())
        return nullptr;
    return p;
}

}  // namespace platform
