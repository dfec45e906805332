// The desktop around the game's window, asked of X11 through the Xlib SDL loaded (the game does
// not link it, so that it also starts where only Wayland is).
#include "platform/sdl/Schreibtisch.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdint>

namespace platform {

namespace {

// How long the window manager may take to say what frame it will draw: it answers within a
// few milliseconds when it is there at all.
constexpr std::uint64_t RahmenWarteMs = 200;

// The few Xlib calls needed, found in the Xlib SDL loaded; empty where SDL runs on Wayland.
class Xlib {
public:
    explicit Xlib(SDL_Window* fenster) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(fenster, &info) || info.subsystem != SDL_SYSWM_X11)
            return;
        bibliothek_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
        if (!bibliothek_)
            return;
        atom_ = reinterpret_cast<decltype(atom_)>(dlsym(bibliothek_, "XInternAtom"));
        eigenschaft_ =
            reinterpret_cast<decltype(eigenschaft_)>(dlsym(bibliothek_, "XGetWindowProperty"));
        frei_ = reinterpret_cast<decltype(frei_)>(dlsym(bibliothek_, "XFree"));
        senden_ = reinterpret_cast<decltype(senden_)>(dlsym(bibliothek_, "XSendEvent"));
        abgleichen_ = reinterpret_cast<decltype(abgleichen_)>(dlsym(bibliothek_, "XSync"));
        if (atom_ && eigenschaft_ && frei_ && senden_ && abgleichen_) {
            anzeige_ = info.info.x11.display;
            fenster_ = info.info.x11.window;
            wurzel_ = DefaultRootWindow(anzeige_);
        }
    }
    ~Xlib() {
        if (bibliothek_)
            dlclose(bibliothek_);
    }
    Xlib(const Xlib&) = delete;
    Xlib& operator=(const Xlib&) = delete;

    bool Da() const { return anzeige_ != nullptr; }
    Window Wurzel() const { return wurzel_; }
    Window Fenster() const { return fenster_; }

    // A property of 32-bit values: how many it has (0 where it is missing), the first few in
    // werte.
    std::size_t Lies(Window w, const char* name, Atom art, long* werte, std::size_t anzahl) {
        const Atom eigenschaft = atom_(anzeige_, name, True);
        if (eigenschaft == None)
            return 0;
        Atom gefunden = None;
        int format = 0;
        unsigned long n = 0, rest = 0;
        unsigned char* daten = nullptr;
        if (eigenschaft_(anzeige_, w, eigenschaft, 0, 1024, False, art, &gefunden, &format, &n,
                         &rest, &daten) != Success)
            return 0;
        if (format != 32 || gefunden != art)
            n = 0;
        for (std::size_t i = 0; i < n && i < anzahl; ++i)
            werte[i] = reinterpret_cast<long*>(daten)[i];
        if (daten)
            frei_(daten);
        return n;
    }

    // True when the window manager names the atom among what it supports.
    bool Unterstuetzt(const char* name) {
        const Atom gesucht = atom_(anzeige_, name, True);
        long werte[512];
        const std::size_t n = Lies(wurzel_, "_NET_SUPPORTED", XA_ATOM, werte, 512);
        for (std::size_t i = 0; gesucht != None && i < n && i < 512; ++i) {
            if (static_cast<Atom>(werte[i]) == gesucht)
                return true;
        }
        return false;
    }

    // Asks the window manager to set _NET_FRAME_EXTENTS on the window before it is mapped.
    void FrageRahmen() {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = fenster_;
        e.xclient.message_type = atom_(anzeige_, "_NET_REQUEST_FRAME_EXTENTS", False);
        e.xclient.format = 32;
        senden_(anzeige_, wurzel_, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        abgleichen_(anzeige_, False);
    }

    void Gleiche() { abgleichen_(anzeige_, False); }

private:
    void* bibliothek_ = nullptr;
    Display* anzeige_ = nullptr;
    Window fenster_ = 0, wurzel_ = 0;
    Atom (*atom_)(Display*, const char*, Bool) = nullptr;
    int (*eigenschaft_)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                        unsigned long*, unsigned char**) = nullptr;
    int (*frei_)(void*) = nullptr;
    Status (*senden_)(Display*, Window, Bool, long, XEvent*) = nullptr;
    int (*abgleichen_)(Display*, Bool) = nullptr;
};

bool LiesRahmen(Xlib& x, Rahmen& rahmen) {
    long werte[4] = {};
    if (x.Lies(x.Fenster(), "_NET_FRAME_EXTENTS", XA_CARDINAL, werte, 4) < 4)
        return false;
    rahmen = {static_cast<int>(werte[0]), static_cast<int>(werte[1]), static_cast<int>(werte[2]),
              static_cast<int>(werte[3])};
    return true;
}

int Bildschirm(const std::optional<Rechteck>& ort) {
    if (!ort)
        return 0;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) == 0 &&
            Rechteck{r.x, r.y, r.w, r.h}.Enthaelt(ort->MitteX(), ort->MitteY()))
            return i;
    }
    return 0;
}

}  // namespace

Schreibtisch FrageSchreibtisch(SDL_Window* fenster, const std::optional<Rechteck>& ort,
                               bool rahmenFragen) {
    Schreibtisch tisch;
    const int nummer = Bildschirm(ort);
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(nummer, &r) == 0)
        tisch.bildschirm = {r.x, r.y, r.w, r.h};
    tisch.arbeitsflaeche = Arbeitsflaeche(tisch.bildschirm);
    Xlib x(fenster);
    if (!x.Da())
        return tisch;
    long werte[4];
    if (x.Lies(x.Wurzel(), "_NET_WORKAREA", XA_CARDINAL, werte, 4) >= 4 &&
        SDL_GetDisplayUsableBounds(nummer, &r) == 0)
        tisch.arbeitsflaeche = {r.x, r.y, r.w, r.h};
    if (!rahmenFragen || !x.Unterstuetzt("_NET_REQUEST_FRAME_EXTENTS"))
        return tisch;
    x.FrageRahmen();
    const std::uint64_t bis = SDL_GetTicks64() + RahmenWarteMs;
    while (!LiesRahmen(x, tisch.rahmen) && SDL_GetTicks64() < bis) {
        SDL_Delay(2);
        x.Gleiche();
    }
    return tisch;
}

Rahmen WarteAufRahmen(SDL_Window* fenster) {
    Rahmen rahmen;
    const std::uint64_t bis = SDL_GetTicks64() + RahmenWarteMs;
    for (;;) {
        // SDL takes the frame from the window manager's property as events arrive.
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(fenster, &rahmen.oben, &rahmen.links, &rahmen.unten,
                                     &rahmen.rechts) == 0 &&
            rahmen != Rahmen{})
            return rahmen;
        if (SDL_GetTicks64() >= bis)
            return {};
        SDL_Delay(5);
    }
}

}  // namespace platform
