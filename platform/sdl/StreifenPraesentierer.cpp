// The frame put into an X11 window strip by strip from memory shared with the server. The
// window's own surface would hold the whole window in this process (8 MiB at 1920x1080, every
// row the frame covers made resident); a buffer of two strips of a few dozen rows does the same
// work in well under 1 MiB, and the server paints the margins from the window's black ground.
//
// The buffer reaches the server by file descriptor where the server takes one (MIT-SHM 1.2):
// a System V segment is named by an id, and an id means something else in another IPC
// namespace (a container, a sandbox), where the server would attach a stranger's segment and
// show its contents. A server without descriptors gets a System V segment, and uses it only
// once a round trip has shown that the server reads from it what this process wrote; where it
// does not, the strips go through the connection itself. An X error on any of this marks the
// presenter as failed instead of ending the program: the backend goes on with the surface.
#include "platform/sdl/StreifenPraesentierer.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/bild/Skalierung.h"

namespace platform {

namespace {

// Rows a strip holds at the window's width: the buffer holds two. One is enlarged into while
// the server reads the other, so a whole-window present waits for the server about once per
// two strips.
constexpr int StreifenZeilen = 64;

// Xlib, its shared-memory extension and the XCB calls for descriptors, as SDL loaded them or
// the system offers them: the game links none of them.
struct Xlib {
    void* x11 = nullptr;
    void* xext = nullptr;
    void* x11xcb = nullptr;
    void* xcb = nullptr;
    void* xcbShm = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XCreateGC) erzeugeGC = nullptr;
    decltype(&XFreeGC) gibGCFrei = nullptr;
    decltype(&XGetWindowAttributes) attribute = nullptr;
    decltype(&XClearArea) leereBereich = nullptr;
    decltype(&XSetErrorHandler) fehlerbehandlung = nullptr;
    decltype(&XCreatePixmap) erzeugePixmap = nullptr;
    decltype(&XFreePixmap) gibPixmapFrei = nullptr;
    decltype(&XGetImage) holeBild = nullptr;
    decltype(&XCreateImage) erzeugeBild = nullptr;
    decltype(&XPutImage) sendeBild = nullptr;
    decltype(&XShmQueryExtension) shmDa = nullptr;
    decltype(&XShmQueryVersion) shmVersion = nullptr;
    decltype(&XShmCreateImage) shmBild = nullptr;
    decltype(&XShmAttach) shmAnhaengen = nullptr;
    decltype(&XShmDetach) shmAbhaengen = nullptr;
    decltype(&XShmPutImage) shmSenden = nullptr;
    // Descriptors: all of these or none.
    xcb_connection_t* (*xcbVon)(Display*) = nullptr;
    decltype(&xcb_generate_id) xcbNeueId = nullptr;
    decltype(&xcb_request_check) xcbPruefe = nullptr;
    decltype(&xcb_shm_attach_fd_checked) xcbAnhaengenFd = nullptr;

    template <typename Zeiger>
    static bool Hole(void* bibliothek, Zeiger& zeiger, const char* name) {
        zeiger = bibliothek ? reinterpret_cast<Zeiger>(dlsym(bibliothek, name)) : nullptr;
        return zeiger != nullptr;
    }

    bool Lade() {
        x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
        xext = dlopen("libXext.so.6", RTLD_NOW);
        if (!x11 || !xext)
            return false;
        const bool da =
            Hole(x11, sync, "XSync") && Hole(x11, erzeugeGC, "XCreateGC") &&
            Hole(x11, gibGCFrei, "XFreeGC") && Hole(x11, attribute, "XGetWindowAttributes") &&
            Hole(x11, leereBereich, "XClearArea") &&
            Hole(x11, fehlerbehandlung, "XSetErrorHandler") &&
            Hole(x11, erzeugePixmap, "XCreatePixmap") && Hole(x11, gibPixmapFrei, "XFreePixmap") &&
            Hole(x11, holeBild, "XGetImage") && Hole(x11, erzeugeBild, "XCreateImage") &&
            Hole(x11, sendeBild, "XPutImage") && Hole(xext, shmDa, "XShmQueryExtension") &&
            Hole(xext, shmVersion, "XShmQueryVersion") && Hole(xext, shmBild, "XShmCreateImage") &&
            Hole(xext, shmAnhaengen, "XShmAttach") && Hole(xext, shmAbhaengen, "XShmDetach") &&
            Hole(xext, shmSenden, "XShmPutImage");
        if (!da)
            return false;
        x11xcb = dlopen("libX11-xcb.so.1", RTLD_NOW);
        xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
        xcbShm = dlopen("libxcb-shm.so.0", RTLD_NOW);
        if (!(Hole(x11xcb, xcbVon, "XGetXCBConnection") &&
              Hole(xcb, xcbNeueId, "xcb_generate_id") &&
              Hole(xcb, xcbPruefe, "xcb_request_check") &&
              Hole(xcbShm, xcbAnhaengenFd, "xcb_shm_attach_fd_checked")))
            xcbVon = nullptr;
        return true;
    }

    ~Xlib() {
        for (void* b : {xcbShm, xcb, x11xcb, xext, x11}) {
            if (b)
                dlclose(b);
        }
    }
};

// The server's errors for this presenter's requests, caught while a Falle stands: an error for
// a request made since the innermost Falle's making marks that one (an outer one for its own
// earlier requests) instead of going to the handler before them (SDL's, which ends the
// program); errors for requests made before any Falle, SDL's own, still go there.
struct Fallenstand {
    static constexpr int Tiefe = 4;  // Bereit, Mache, the System V proof: three at most
    std::array<unsigned long, Tiefe> ersteAnfrage{};
    std::array<bool, Tiefe> getroffen{};
    int tiefe = 0;
    XErrorHandler vorher = nullptr;
} fallen;

int FangeFehler(Display* anzeige, XErrorEvent* fehler) {
    for (int i = fallen.tiefe - 1; i >= 0; --i) {
        if (static_cast<long>(fehler->serial - fallen.ersteAnfrage[i]) >= 0) {
            fallen.getroffen[i] = true;
            return 0;
        }
    }
    return fallen.vorher ? fallen.vorher(anzeige, fehler) : 0;
}

class Falle {
public:
    Falle(const Xlib& x, Display* anzeige) : x_(x), anzeige_(anzeige), ebene_(fallen.tiefe) {
        if (ebene_ == 0)
            fallen.vorher = x_.fehlerbehandlung(FangeFehler);
        fallen.ersteAnfrage[ebene_] = NextRequest(anzeige);
        fallen.getroffen[ebene_] = false;
        ++fallen.tiefe;
    }
    ~Falle() {
        x_.sync(anzeige_, False);
        --fallen.tiefe;
        if (ebene_ == 0)
            x_.fehlerbehandlung(fallen.vorher);
    }
    Falle(const Falle&) = delete;
    Falle& operator=(const Falle&) = delete;

    // Waits until the server has handled every request so far: true when none made since
    // this Falle failed.
    bool Heil() {
        x_.sync(anzeige_, False);
        return !fallen.getroffen[ebene_];
    }

private:
    const Xlib& x_;
    Display* anzeige_;
    int ebene_;
};

// How the buffer reaches the server.
enum class Weg {
    Deskriptor,  // a memfd passed over the socket: the server maps this very memory
    SystemV,     // a System V segment the server has been seen to read this process's bytes from
    Verbindung,  // no shared memory: the strips travel through the connection
};

class StreifenPraesentierer : public Praesentierer {
public:
    StreifenPraesentierer(SDL_Window* fenster, Vergroesserung wunsch, Display* anzeige,
                          Window fensterId)
        : Praesentierer(wunsch), fenster_(fenster), anzeige_(anzeige), fensterId_(fensterId) {}

    ~StreifenPraesentierer() override {
        if (x_.fehlerbehandlung) {
            Falle f(x_, anzeige_);
            GibFrei();
        }
    }

    bool Ausgefallen() const override { return ausgefallen_; }

    bool Bereit() {
        if (!x_.Lade() || !x_.shmDa(anzeige_))
            return false;  // no shared memory at all: the surface sends plainly too
        XWindowAttributes a{};
        if (x_.attribute(anzeige_, fensterId_, &a) == 0 || !a.visual)
            return false;
        // The enlarged frame is written as 0x00RRGGBB: the visual must read it so, with no
        // alpha that a compositor would take for transparency.
        if (a.depth != 24 || a.visual->red_mask != 0xFF0000 || a.visual->green_mask != 0x00FF00 ||
            a.visual->blue_mask != 0x0000FF)
            return false;
        visual_ = a.visual;
        Falle f(x_, anzeige_);
        XGCValues werte{};
        werte.graphics_exposures = False;
        gc_ = x_.erzeugeGC(anzeige_, fensterId_, GCGraphicsExposures, &werte);
        weg_ = NimmtDeskriptoren() ? Weg::Deskriptor : Weg::SystemV;
        int breite = 0, hoehe = 0;
        SDL_GetWindowSize(fenster_, &breite, &hoehe);
        const bool bereit = gc_ != nullptr && Mache(Bedarf(std::max(breite, BildschirmBreite)));
        return f.Heil() && bereit;
    }

private:
    // Two strips of the given width.
    static std::size_t Bedarf(int breite) {
        return std::size_t{2} * StreifenZeilen * static_cast<std::size_t>(breite) * 4;
    }

    // The server maps descriptors (MIT-SHM 1.2), and it sits at the other end of a local
    // socket, the only kind that carries them.
    bool NimmtDeskriptoren() {
        int gross = 0, klein = 0;
        Bool pixmaps = False;
        if (!x_.xcbVon || !x_.shmVersion(anzeige_, &gross, &klein, &pixmaps) ||
            (gross == 1 && klein < 2) || gross < 1)
            return false;
        sockaddr_storage adresse{};
        socklen_t laenge = sizeof adresse;
        return getsockname(ConnectionNumber(anzeige_), reinterpret_cast<sockaddr*>(&adresse),
                           &laenge) == 0 &&
               adresse.ss_family == AF_UNIX;
    }

    // The buffer of `groesse` bytes, by the best way the server allows; the old one goes. Runs
    // in a Falle. False when not even the connection can carry strips.
    bool Mache(std::size_t groesse) {
        GibPufferFrei();
        if (weg_ == Weg::Deskriptor && !MacheMitDeskriptor(groesse))
            weg_ = Weg::SystemV;
        if (weg_ == Weg::SystemV && !MacheSystemV(groesse))
            weg_ = Weg::Verbindung;
        if (weg_ == Weg::Verbindung && !MacheOhneTeilen(groesse))
            return false;
        groesse_ = groesse;
        return true;
    }

    bool MacheMitDeskriptor(std::size_t groesse) {
        const int fd = memfd_create("mahjong-streifen", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        if (fd < 0)
            return false;
        void* speicher = MAP_FAILED;
        if (ftruncate(fd, static_cast<off_t>(groesse)) == 0)
            speicher = mmap(nullptr, groesse, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (speicher == MAP_FAILED) {
            close(fd);
            return false;
        }
        // The server maps the same memory: it must never shrink under it.
        fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL);
        xcb_connection_t* verbindung = x_.xcbVon(anzeige_);
        segment_.shmseg = x_.xcbNeueId(verbindung);
        segment_.shmid = -1;
        segment_.shmaddr = static_cast<char*>(speicher);
        segment_.readOnly = True;
        // XCB sends the descriptor and closes it; the server keeps its own.
        xcb_generic_error_t* fehler =
            x_.xcbPruefe(verbindung, x_.xcbAnhaengenFd(verbindung, segment_.shmseg, fd, 1));
        if (fehler) {
            std::free(fehler);
            munmap(speicher, groesse);
            segment_ = XShmSegmentInfo{};
            return false;
        }
        gemappt_ = true;
        if (MacheBild())
            return true;
        x_.shmAbhaengen(anzeige_, &segment_);
        x_.sync(anzeige_, False);
        munmap(speicher, groesse);
        segment_ = XShmSegmentInfo{};
        gemappt_ = false;
        return false;
    }

    bool MacheSystemV(std::size_t groesse) {
        segment_.shmid = shmget(IPC_PRIVATE, groesse, IPC_CREAT | 0600);
        if (segment_.shmid < 0)
            return false;
        void* speicher = shmat(segment_.shmid, nullptr, 0);
        if (speicher == reinterpret_cast<void*>(-1)) {
            shmctl(segment_.shmid, IPC_RMID, nullptr);
            segment_ = XShmSegmentInfo{};
            return false;
        }
        segment_.shmaddr = static_cast<char*>(speicher);
        segment_.readOnly = True;
        Falle f(x_, anzeige_);
        x_.shmAnhaengen(anzeige_, &segment_);
        const bool angehaengt = f.Heil();
        // Gone from the system once both sides have let go of it, a killed game included.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
        if (!angehaengt || !MacheBild() || !LiestDasGeschriebene()) {
            if (angehaengt)
                x_.shmAbhaengen(anzeige_, &segment_);
            x_.sync(anzeige_, False);
            GibBildFrei();
            shmdt(segment_.shmaddr);
            segment_ = XShmSegmentInfo{};
            return false;
        }
        return true;
    }

    // The round trip that shows the server reads this segment and no other of the same id: a
    // few random pixels put from it into a pixmap and read back through the connection.
    bool LiestDasGeschriebene() {
        constexpr int Proben = 4;
        std::random_device zufall;
        auto* pixel = reinterpret_cast<std::uint32_t*>(segment_.shmaddr);
        for (int i = 0; i < Proben; ++i)
            pixel[i] = zufall() & 0xFFFFFFu;
        Falle f(x_, anzeige_);
        const Pixmap probe = x_.erzeugePixmap(anzeige_, fensterId_, Proben, 1, 24);
        Forme(Proben, 1, 0);
        x_.shmSenden(anzeige_, probe, gc_, bild_, 0, 0, 0, 0, Proben, 1, False);
        XImage* zurueck = x_.holeBild(anzeige_, probe, 0, 0, Proben, 1, AllPlanes, ZPixmap);
        x_.gibPixmapFrei(anzeige_, probe);
        bool gleich =
            zurueck && zurueck->bits_per_pixel == 32 && zurueck->byte_order == bild_->byte_order;
        for (int i = 0; gleich && i < Proben; ++i) {
            std::uint32_t wert = 0;
            std::copy_n(zurueck->data + i * 4, 4, reinterpret_cast<char*>(&wert));
            gleich = (wert & 0xFFFFFFu) == pixel[i];
        }
        if (zurueck)
            zurueck->f.destroy_image(zurueck);
        return f.Heil() && gleich;
    }

    bool MacheOhneTeilen(std::size_t groesse) {
        eigen_.assign(groesse, 0);
        bild_ = x_.erzeugeBild(anzeige_, visual_, 24, ZPixmap, 0, eigen_.data(), 1, 1, 32, 4);
        if (PasstBild())
            return true;
        GibBildFrei();
        return false;
    }

    // The image the puts describe their rectangles with, over the buffer.
    bool MacheBild() {
        bild_ = x_.shmBild(anzeige_, visual_, 24, ZPixmap, nullptr, &segment_, 1, 1);
        if (PasstBild())
            return true;
        GibBildFrei();
        return false;
    }

    void GibBildFrei() {
        if (bild_) {
            bild_->data = nullptr;  // the buffer's, not Xlib's to free
            bild_->f.destroy_image(bild_);
            bild_ = nullptr;
        }
    }

    bool PasstBild() const {
        return bild_ && bild_->bits_per_pixel == 32 &&
               bild_->byte_order ==
                   (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
    }

    char* Speicher() { return weg_ == Weg::Verbindung ? eigen_.data() : segment_.shmaddr; }

    // The image as a rectangle of breite x hoehe pixels, rows back to back, `versatz` bytes
    // into the buffer.
    void Forme(int breite, int hoehe, std::size_t versatz) {
        bild_->width = breite;
        bild_->height = hoehe;
        bild_->bytes_per_line = breite * 4;
        bild_->data = Speicher() + versatz;
    }

    void GibPufferFrei() {
        GibBildFrei();
        if (segment_.shmaddr) {
            x_.sync(anzeige_, False);  // nothing the server still reads goes away under it
            x_.shmAbhaengen(anzeige_, &segment_);
            x_.sync(anzeige_, False);
            if (gemappt_)
                munmap(segment_.shmaddr, groesse_);
            else
                shmdt(segment_.shmaddr);
        }
        segment_ = XShmSegmentInfo{};
        gemappt_ = false;
        eigen_ = {};
        groesse_ = 0;
        haelfteGesendet_ = {false, false};
    }

    void GibFrei() {
        GibPufferFrei();
        if (gc_)
            x_.gibGCFrei(anzeige_, gc_);
        gc_ = nullptr;
    }

    // An X error or a buffer that cannot be made: nothing more is sent this way.
    void FalleAus() {
        if (!ausgefallen_)
            std::fputs(
                "mahjong: Die Anzeige lehnt das Bild aus gemeinsamem Speicher ab; "
                "es geht ueber die Fensterflaeche weiter.\n",
                stderr);
        ausgefallen_ = true;
    }

    // The whole window: the frame at its place; after a change of size the places that are
    // margin now are painted black by the server.
    void SendeGanz() override {
        if (ausgefallen_)
            return;
        Falle f(x_, anzeige_);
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
        if (Sende(sichtbar, f))
            Schliesse(f);
    }

    void SendeTeile(const std::vector<Rechteck>& rechtecke) override {
        if (ausgefallen_)
            return;
        int breite = 0, hoehe = 0;
        SDL_GetWindowSize(fenster_, &breite, &hoehe);
        if (breite != fensterBreite_ || hoehe != fensterHoehe_) {
            SendeGanz();  // the window changed size behind our back
            return;
        }
        Falle f(x_, anzeige_);
        const Rechteck fenster{0, 0, breite, hoehe};
        teile_.clear();
        std::size_t bytes = 0;
        for (const Rechteck& r : rechtecke) {
            const Rechteck a = Flaechenteil(Ziel(), r).Schnitt(fenster);
            if (a.Leer())
                continue;
            teile_.push_back(a);
            bytes += static_cast<std::size_t>(a.breite) * a.hoehe * 4;
        }
        if (bytes <= groesse_) {
            // One batch: every part enlarged into a place of its own in the buffer, then all
            // put at once and waited for once, so that the server draws them together (a
            // match animation's two boxes in the same instant).
            std::size_t versatz = 0;
            for (const Rechteck& a : teile_) {
                SkaliereScharf(Stand(), Ziel(), a,
                               reinterpret_cast<std::uint8_t*>(Speicher() + versatz), a.breite * 4,
                               Pixelformat{16, 8, 0});
                Lege(a.x, a.y, a.breite, a.hoehe, versatz);
                versatz += static_cast<std::size_t>(a.breite) * a.hoehe * 4;
            }
        } else {
            for (const Rechteck& a : teile_) {
                if (!Sende(a, f))
                    return;
            }
        }
        Schliesse(f);
    }

    // The window's part a, enlarged strip by strip and put into the window. False once the
    // presenter has failed.
    bool Sende(const Rechteck& a, Falle& f) {
        if (a.Leer())
            return true;
        const std::size_t zeile = static_cast<std::size_t>(a.breite) * 4;
        if (2 * StreifenZeilen * zeile > groesse_ && !Mache(Bedarf(a.breite))) {
            FalleAus();
            return false;
        }
        const int zeilenJeStreifen = static_cast<int>(groesse_ / 2 / zeile);
        for (int y = a.y; y < a.Unten(); y += zeilenJeStreifen) {
            const int haelfte = naechste_;
            naechste_ ^= 1;
            if (haelfteGesendet_[haelfte]) {
                // The server may still be reading it: wait until it has, which covers the
                // other half too.
                if (!f.Heil()) {
                    FalleAus();
                    return false;
                }
                haelfteGesendet_ = {false, false};
            }
            const int zeilen = std::min(zeilenJeStreifen, a.Unten() - y);
            const std::size_t versatz = static_cast<std::size_t>(haelfte) * (groesse_ / 2);
            SkaliereScharf(Stand(), Ziel(), {a.x, y, a.breite, zeilen},
                           reinterpret_cast<std::uint8_t*>(Speicher() + versatz),
                           static_cast<int>(zeile), Pixelformat{16, 8, 0});
            Lege(a.x, y, a.breite, zeilen, versatz);
            haelfteGesendet_[haelfte] = true;
        }
        return true;
    }

    // breite x hoehe pixels, `versatz` bytes into the buffer, put into the window at x, y.
    void Lege(int x, int y, int breite, int hoehe, std::size_t versatz) {
        Forme(breite, hoehe, versatz);
        if (weg_ == Weg::Verbindung)
            x_.sendeBild(anzeige_, fensterId_, gc_, bild_, 0, 0, x, y,
                         static_cast<unsigned>(breite), static_cast<unsigned>(hoehe));
        else
            x_.shmSenden(anzeige_, fensterId_, gc_, bild_, 0, 0, x, y,
                         static_cast<unsigned>(breite), static_cast<unsigned>(hoehe), False);
    }

    // A present ends with the server having drawn it, as SDL's own window update does: the
    // buffer is free again, and what the player sees is the frame just presented.
    void Schliesse(Falle& f) {
        if (!f.Heil())
            FalleAus();
        haelfteGesendet_ = {false, false};
    }

    Xlib x_;
    SDL_Window* fenster_;
    Display* anzeige_;
    Window fensterId_;
    Visual* visual_ = nullptr;  // the window's, 24 bits deep
    GC gc_ = nullptr;
    Weg weg_ = Weg::SystemV;
    XShmSegmentInfo segment_{};              // the shared buffer (Deskriptor, SystemV)
    bool gemappt_ = false;                   // segment_.shmaddr is a mapping of a memfd
    std::vector<char> eigen_;                // the buffer where nothing is shared (Verbindung)
    std::size_t groesse_ = 0;                // the buffer's bytes
    XImage* bild_ = nullptr;                 // over the buffer, shaped anew for each put
    std::array<bool, 2> haelfteGesendet_{};  // put from since the server last caught up
    int naechste_ = 0;
    std::vector<Rechteck> teile_;  // a present's parts in window pixels
    bool ausgefallen_ = false;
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
