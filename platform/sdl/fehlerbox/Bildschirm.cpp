// The box program's own view of the X display. libX11 is loaded at run time, as SDL loads it:
// where it or the display is missing, the box is left to SDL alone.
#include "platform/sdl/fehlerbox/Bildschirm.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <clocale>
#include <string>
#include <vector>

#include "platform/sdl/Fehlerbox.h"

namespace platform::fehlerbox {

namespace {

// The font set SDL's X11 box draws its text with, asked for the same way.
constexpr const char* BoxSchrift = "-*-*-medium-r-normal--*-120-*-*-*-*-*-*";

// Room the box leaves on the screen: for a window manager's frame and a panel.
constexpr int Rand = 48;

// Where no screen can be measured: a box of this many lines still fits a small screen.
constexpr std::size_t ZeilenOhneBildschirm = 20;

// How often the watcher looks for the box's window.
constexpr auto Takt = std::chrono::milliseconds(20);

pid_t boxProgramm = 0;
XErrorHandler vorherigeBehandlung = nullptr;

// The box's window comes and goes on another connection: asking about it races with that,
// and an X error on this connection would end the program with the box up. SDL's child,
// forked with this handler in place, keeps Xlib's own.
int UebergeheFehler(Display* anzeige, XErrorEvent* fehler) {
    if (getpid() != boxProgramm && vorherigeBehandlung)
        return vorherigeBehandlung(anzeige, fehler);
    return 0;
}

template <typename F>
bool Lade(void* bibliothek, const char* name, F& funktion) {
    funktion = reinterpret_cast<F>(dlsym(bibliothek, name));
    return funktion != nullptr;
}

}  // namespace

struct Bildschirm::Xlib {
    decltype(&XOpenDisplay) OpenDisplay = nullptr;
    decltype(&XCloseDisplay) CloseDisplay = nullptr;
    decltype(&XCreateFontSet) CreateFontSet = nullptr;
    decltype(&XFreeFontSet) FreeFontSet = nullptr;
    decltype(&XFreeStringList) FreeStringList = nullptr;
    decltype(&XExtentsOfFontSet) ExtentsOfFontSet = nullptr;
    decltype(&XFontsOfFontSet) FontsOfFontSet = nullptr;
    decltype(&Xutf8TextExtents) utf8TextExtents = nullptr;
    decltype(&XSetErrorHandler) SetErrorHandler = nullptr;
    decltype(&XInternAtom) InternAtom = nullptr;
    decltype(&XQueryTree) QueryTree = nullptr;
    decltype(&XFree) Free = nullptr;
    decltype(&XGetWindowProperty) GetWindowProperty = nullptr;
    decltype(&XGetWindowAttributes) GetWindowAttributes = nullptr;
    decltype(&XGetInputFocus) GetInputFocus = nullptr;
    decltype(&XSetInputFocus) SetInputFocus = nullptr;
    decltype(&XSendEvent) SendEvent = nullptr;
    decltype(&XSync) Sync = nullptr;

    Display* anzeige = nullptr;
    XFontSet schrift = nullptr;
    Window wurzel = None;
    int breite = 0, hoehe = 0;
    // The height SDL gives a line of the box's text.
    int zeilenhoehe = 0;
    bool ersatzzeichen = false;
    bool fenstermanager = false;
    Atom netWmPid = None, netActiveWindow = None;
    // The windows that were there before the box: none of them is it.
    std::vector<Window> vorher;

    // Written by the watcher, read once it has ended.
    Window box = None;
    bool gefokust = false;
    Window fokusVorher = None;
    int zurueckVorher = RevertToParent;

    bool LadeAlles(void* b) {
        return Lade(b, "XOpenDisplay", OpenDisplay) && Lade(b, "XCloseDisplay", CloseDisplay) &&
               Lade(b, "XCreateFontSet", CreateFontSet) && Lade(b, "XFreeFontSet", FreeFontSet) &&
               Lade(b, "XFreeStringList", FreeStringList) &&
               Lade(b, "XExtentsOfFontSet", ExtentsOfFontSet) &&
               Lade(b, "XFontsOfFontSet", FontsOfFontSet) &&
               Lade(b, "Xutf8TextExtents", utf8TextExtents) &&
               Lade(b, "XSetErrorHandler", SetErrorHandler) && Lade(b, "XInternAtom", InternAtom) &&
               Lade(b, "XQueryTree", QueryTree) && Lade(b, "XFree", Free) &&
               Lade(b, "XGetWindowProperty", GetWindowProperty) &&
               Lade(b, "XGetWindowAttributes", GetWindowAttributes) &&
               Lade(b, "XGetInputFocus", GetInputFocus) &&
               Lade(b, "XSetInputFocus", SetInputFocus) && Lade(b, "XSendEvent", SendEvent) &&
               Lade(b, "XSync", Sync);
    }

    std::vector<Window> Kinder(Window w) const {
        Window wurzel_ = None, eltern = None;
        Window* kinder = nullptr;
        unsigned int n = 0;
        std::vector<Window> aus;
        if (QueryTree(anzeige, w, &wurzel_, &eltern, &kinder, &n) && kinder) {
            aus.assign(kinder, kinder + n);
            Free(kinder);
        }
        return aus;
    }

    // The top-level windows and those one level below, where a window manager puts its
    // clients into frames.
    std::vector<Window> Fenster() const {
        std::vector<Window> aus;
        for (Window w : Kinder(wurzel)) {
            aus.push_back(w);
            for (Window k : Kinder(w))
                aus.push_back(k);
        }
        return aus;
    }

    // The property's bytes; empty where the window has none (or has gone).
    std::string Eigenschaft(Window w, Atom eigenschaft, bool& da) const {
        Atom typ = None;
        int format = 0;
        unsigned long n = 0, rest = 0;
        unsigned char* daten = nullptr;
        const int r = GetWindowProperty(anzeige, w, eigenschaft, 0, 64, False, AnyPropertyType,
                                        &typ, &format, &n, &rest, &daten);
        da = r == Success && typ != None;
        std::string aus;
        if (da && format == 8 && daten)
            aus.assign(reinterpret_cast<const char*>(daten), n);
        if (daten)
            Free(daten);
        return aus;
    }

    bool HatEigenschaft(Window w, Atom eigenschaft) const {
        bool da = false;
        Eigenschaft(w, eigenschaft, da);
        return da;
    }

    // SDL's box: a new window named as the game, and without the process id every SDL window
    // of a game carries.
    bool IstBox(Window w) const {
        if (std::find(vorher.begin(), vorher.end(), w) != vorher.end())
            return false;
        // In a UTF-8 locale SDL gives the name as UTF8_STRING, which XFetchName does not read.
        bool da = false;
        return Eigenschaft(w, XA_WM_NAME, da) == "Mahjong" && !HatEigenschaft(w, netWmPid);
    }
};

Bildschirm::Bildschirm() {
    boxProgramm = getpid();
    void* bibliothek = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!bibliothek)
        return;
    auto x = std::make_unique<Xlib>();
    if (!x->LadeAlles(bibliothek))
        return;
    // The locale decides the fonts of the set, as it does in SDL's child.
    std::setlocale(LC_ALL, "");
    x->anzeige = x->OpenDisplay(nullptr);
    if (!x->anzeige)
        return;
    char** fehlend = nullptr;
    int nFehlend = 0;
    char* vorgabe = nullptr;
    x->schrift = x->CreateFontSet(x->anzeige, BoxSchrift, &fehlend, &nFehlend, &vorgabe);
    if (fehlend)
        x->FreeStringList(fehlend);
    if (!x->schrift) {
        x->CloseDisplay(x->anzeige);
        return;
    }
    const int schirm = DefaultScreen(x->anzeige);
    x->wurzel = RootWindow(x->anzeige, schirm);
    x->breite = DisplayWidth(x->anzeige, schirm);
    x->hoehe = DisplayHeight(x->anzeige, schirm);
    x->zeilenhoehe = x->ExtentsOfFontSet(x->schrift)->max_logical_extent.height + 2;

    // U+FFFD has a glyph where a font of the set is in Unicode's encoding and holds it.
    XFontStruct** schriften = nullptr;
    char** namen = nullptr;
    const int n = x->FontsOfFontSet(x->schrift, &schriften, &namen);
    for (int i = 0; i < n && !x->ersatzzeichen; ++i) {
        std::string name = namen[i];
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const XFontStruct* s = schriften[i];
        if (!s || name.size() < 10 || name.compare(name.size() - 10, 10, "iso10646-1") != 0)
            continue;
        const unsigned zeile = 0xFF, spalte = 0xFD;
        if (zeile < s->min_byte1 || zeile > s->max_byte1 || spalte < s->min_char_or_byte2 ||
            spalte > s->max_char_or_byte2)
            continue;
        if (!s->per_char) {
            x->ersatzzeichen = true;
            continue;
        }
        const unsigned spalten = s->max_char_or_byte2 - s->min_char_or_byte2 + 1;
        const XCharStruct& z =
            s->per_char[(zeile - s->min_byte1) * spalten + (spalte - s->min_char_or_byte2)];
        x->ersatzzeichen = z.width != 0 || z.ascent != 0 || z.descent != 0;
    }

    // Everything that takes Xlib's global lock happens here, before a thread runs: SDL forks
    // its child while the watcher may be inside Xlib.
    vorherigeBehandlung = x->SetErrorHandler(UebergeheFehler);
    x->netWmPid = x->InternAtom(x->anzeige, "_NET_WM_PID", False);
    x->netActiveWindow = x->InternAtom(x->anzeige, "_NET_ACTIVE_WINDOW", False);
    x->fenstermanager =
        x->HatEigenschaft(x->wurzel, x->InternAtom(x->anzeige, "_NET_SUPPORTING_WM_CHECK", False));
    x->vorher = x->Fenster();
    x_ = std::move(x);
}

Bildschirm::~Bildschirm() {
    fertig_ = true;
    if (waechter_.joinable())
        waechter_.join();
    if (x_) {
        x_->FreeFontSet(x_->anzeige, x_->schrift);
        x_->CloseDisplay(x_->anzeige);
    }
}

bool Bildschirm::Passt(std::string_view zeile) const {
    if (!x_)
        return true;
    // Xlib measures in 16 bits; no line this long fits a screen anyway.
    if (zeile.size() > 4096)
        return false;
    XRectangle tinte{}, logisch{};
    x_->utf8TextExtents(x_->schrift, zeile.data(), static_cast<int>(zeile.size()), &tinte,
                        &logisch);
    // SDL's box is the widest line wide and as much again as a line is high.
    return logisch.width + 2 * x_->zeilenhoehe <= x_->breite - Rand;
}

std::size_t Bildschirm::Zeilen() const {
    if (!x_)
        return ZeilenOhneBildschirm;
    // SDL's box is as high as its lines and about six more: the margins, and the OK button
    // at twice a line's height with a line's room around it.
    const int zeilen = (x_->hoehe - Rand + 8) / std::max(x_->zeilenhoehe, 1) - 6;
    return std::clamp<std::size_t>(static_cast<std::size_t>(std::max(zeilen, 1)), 1,
                                   HoechstensZeilen);
}

bool Bildschirm::ZeigtErsatzzeichen() const {
    return x_ && x_->ersatzzeichen;
}

void Bildschirm::HoleFokusFuerDieBox() {
    if (x_ && !waechter_.joinable())
        waechter_ = std::thread([this] { Beobachte(); });
}

void Bildschirm::Beobachte() {
    Xlib& x = *x_;
    while (!fertig_) {
        if (x.box == None) {
            for (Window w : x.Fenster())
                if (x.IstBox(w)) {
                    x.box = w;
                    break;
                }
        }
        XWindowAttributes attribute{};
        if (x.box != None && x.GetWindowAttributes(x.anzeige, x.box, &attribute) &&
            attribute.map_state == IsViewable) {
            if (x.fenstermanager) {
                // A window manager gives the focus itself; it is asked to, as a pager would.
                XEvent e{};
                e.xclient.type = ClientMessage;
                e.xclient.window = x.box;
                e.xclient.message_type = x.netActiveWindow;
                e.xclient.format = 32;
                e.xclient.data.l[0] = 1;
                e.xclient.data.l[1] = CurrentTime;
                x.SendEvent(x.anzeige, x.wurzel, False,
                            SubstructureRedirectMask | SubstructureNotifyMask, &e);
                x.Sync(x.anzeige, False);
                return;
            }
            if (x.fokusVorher == None)
                x.GetInputFocus(x.anzeige, &x.fokusVorher, &x.zurueckVorher);
            x.SetInputFocus(x.anzeige, x.box, RevertToParent, CurrentTime);
            x.Sync(x.anzeige, False);
            Window jetzt = None;
            int zurueck = 0;
            x.GetInputFocus(x.anzeige, &jetzt, &zurueck);
            if (jetzt == x.box) {
                x.gefokust = true;
                return;
            }
        }
        std::this_thread::sleep_for(Takt);
    }
}

void Bildschirm::GibFokusZurueck() {
    fertig_ = true;
    if (waechter_.joinable())
        waechter_.join();
    if (!x_ || !x_->gefokust || x_->fokusVorher == None || x_->fokusVorher == x_->box)
        return;
    // With the box's window gone the focus fell to the root window, where a key goes to
    // whichever window the pointer is over; anything else someone chose meanwhile stays.
    Window jetzt = None;
    int zurueck = 0;
    x_->GetInputFocus(x_->anzeige, &jetzt, &zurueck);
    if (jetzt != x_->wurzel && jetzt != None && jetzt != PointerRoot && jetzt != x_->box)
        return;
    x_->SetInputFocus(x_->anzeige, x_->fokusVorher, x_->zurueckVorher, CurrentTime);
    x_->Sync(x_->anzeige, False);
}

}  // namespace platform::fehlerbox
