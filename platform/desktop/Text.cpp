// Text output on pictures: fonts found through fontconfig, drawn anti-aliased by SDL_ttf and
// blended onto the RGB raster. Used by the high-score screen, the name entry label and the
// help texts. The libraries are loaded at their first use, not at the program's start: the
// title shows no text. Fontconfig (with FreeType and Expat) is loaded by the font lookup the
// program starts early on a thread of its own, so that a missing font is known at start-up;
// SDL_ttf (with HarfBuzz and GLib, the larger part) only when a text is first measured or drawn,
// so that a player who never opens a screen with text never has it in memory.
#include <SDL.h>
#include <SDL_ttf.h>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/bild/Bild.h"
#include "platform/system/Faden.h"
#include "platform/system/Fehler.h"

namespace platform {

namespace {

// FreeType faces are not safe to share between threads, and the program may draw on a
// thread other than the tests' main thread; one lock covers the library and the caches.
std::mutex& Sperre() {
    static std::mutex m;
    return m;
}

// Never destroyed: the fonts stay open until the process ends, and a cache that outlives
// every static destructor keeps them reachable for the leak checker.
std::map<std::pair<std::string, bool>, std::pair<std::string, bool>>& DateiCache() {
    static auto* cache = new std::map<std::pair<std::string, bool>, std::pair<std::string, bool>>;
    return *cache;
}
std::map<std::pair<std::string, int>, TTF_Font*>& SchriftCache() {
    static auto* cache = new std::map<std::pair<std::string, int>, TTF_Font*>;
    return *cache;
}

template <typename Zeiger>
bool Hole(void* bibliothek, Zeiger& zeiger, const char* name) {
    zeiger = reinterpret_cast<Zeiger>(dlsym(bibliothek, name));
    return zeiger != nullptr;
}

// The calls of fontconfig this file makes, and the library's file.
struct Schriftsuche {
    decltype(&FcInitLoadConfigAndFonts) fcLade = nullptr;
    decltype(&FcConfigDestroy) fcKonfigWeg = nullptr;
    decltype(&FcPatternCreate) fcMuster = nullptr;
    decltype(&FcPatternAddString) fcText = nullptr;
    decltype(&FcPatternAddInteger) fcZahl = nullptr;
    decltype(&FcConfigSubstitute) fcErsetze = nullptr;
    decltype(&FcDefaultSubstitute) fcVorgaben = nullptr;
    decltype(&FcFontMatch) fcSuche = nullptr;
    decltype(&FcPatternGetString) fcHoleText = nullptr;
    decltype(&FcPatternGetInteger) fcHoleZahl = nullptr;
    decltype(&FcPatternDestroy) fcMusterWeg = nullptr;

    static constexpr const char* Datei = "libfontconfig.so.1";
    bool Nimm(void* fc) {
        return Hole(fc, fcLade, "FcInitLoadConfigAndFonts") &&
               Hole(fc, fcKonfigWeg, "FcConfigDestroy") && Hole(fc, fcMuster, "FcPatternCreate") &&
               Hole(fc, fcText, "FcPatternAddString") && Hole(fc, fcZahl, "FcPatternAddInteger") &&
               Hole(fc, fcErsetze, "FcConfigSubstitute") &&
               Hole(fc, fcVorgaben, "FcDefaultSubstitute") && Hole(fc, fcSuche, "FcFontMatch") &&
               Hole(fc, fcHoleText, "FcPatternGetString") &&
               Hole(fc, fcHoleZahl, "FcPatternGetInteger") &&
               Hole(fc, fcMusterWeg, "FcPatternDestroy");
    }
};

// The calls of SDL_ttf this file makes, and the library's file.
struct Schriftsatz {
    decltype(&TTF_Init) ttfInit = nullptr;
    decltype(&TTF_OpenFont) ttfOeffne = nullptr;
    decltype(&TTF_SetFontStyle) ttfStil = nullptr;
    decltype(&TTF_FontHeight) ttfHoehe = nullptr;
    decltype(&TTF_SizeUTF8) ttfGroesse = nullptr;
    decltype(&TTF_RenderUTF8_Blended) ttfZeichne = nullptr;

    static constexpr const char* Datei = "libSDL2_ttf-2.0.so.0";
    bool Nimm(void* ttf) {
        return Hole(ttf, ttfInit, "TTF_Init") && Hole(ttf, ttfOeffne, "TTF_OpenFont") &&
               Hole(ttf, ttfStil, "TTF_SetFontStyle") && Hole(ttf, ttfHoehe, "TTF_FontHeight") &&
               Hole(ttf, ttfGroesse, "TTF_SizeUTF8") &&
               Hole(ttf, ttfZeichne, "TTF_RenderUTF8_Blended");
    }
};

// A library's calls, loaded at the first call (under Sperre()); raises Fehler where the
// library is not installed.
template <typename Bibliothek>
const Bibliothek& Lade() {
    static Bibliothek bib;
    static std::string fehler;
    static const bool geladen = [] {
        // Never closed: fonts are looked up and stay open until the process ends.
        void* datei = dlopen(Bibliothek::Datei, RTLD_NOW | RTLD_LOCAL);
        if (datei && bib.Nimm(datei))
            return true;
        const char* grund = dlerror();
        fehler = grund ? grund : "";
        return false;
    }();
    if (!geladen) {
        throw Fehler(std::string("Schriften nicht verf\xC3\xBC"
                                 "gbar: ") +
                     fehler);
    }
    return bib;
}

const Schriftsuche& Fc() {
    return Lade<Schriftsuche>();
}

const Schriftsatz& Ttf() {
    return Lade<Schriftsatz>();
}

void StarteTtf() {
    static bool gestartet = false;
    if (!gestartet) {
        if (Ttf().ttfInit() != 0) {
            throw Fehler(std::string("Schriften nicht verf\xC3\xBC"
                                     "gbar: ") +
                         TTF_GetError());
        }
        gestartet = true;
    }
}

// The font file for a family and weight, and whether that file lacks the bold weight asked
// for (then the bold is drawn by SDL_ttf). A private configuration keeps us clear of
// whatever else in the process uses fontconfig.
std::pair<std::string, bool> SucheDatei(const std::string& name, bool fett) {
    auto& cache = DateiCache();
    const auto schluessel = std::make_pair(name, fett);
    if (auto it = cache.find(schluessel); it != cache.end()) {
        return it->second;
    }
    FcConfig* konfig = Fc().fcLade();
    if (!konfig) {
        throw Fehler("Schriftart " + Cp1252ZuUtf8(name) + " nicht gefunden");
    }
    FcPattern* muster = Fc().fcMuster();
    Fc().fcText(muster, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    Fc().fcZahl(muster, FC_WEIGHT, fett ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    Fc().fcZahl(muster, FC_SLANT, FC_SLANT_ROMAN);
    Fc().fcErsetze(konfig, muster, FcMatchPattern);
    Fc().fcVorgaben(muster);
    FcResult ergebnis;
    FcPattern* treffer = Fc().fcSuche(konfig, muster, &ergebnis);
    std::pair<std::string, bool> gefunden;
    if (treffer) {
        FcChar8* datei = nullptr;
        if (Fc().fcHoleText(treffer, FC_FILE, 0, &datei) == FcResultMatch) {
            gefunden.first = reinterpret_cast<const char*>(datei);
        }
        int gewicht = FC_WEIGHT_REGULAR;
        Fc().fcHoleZahl(treffer, FC_WEIGHT, 0, &gewicht);
        gefunden.second = fett && gewicht < FC_WEIGHT_DEMIBOLD;
        Fc().fcMusterWeg(treffer);
    }
    Fc().fcMusterWeg(muster);
    Fc().fcKonfigWeg(konfig);
    if (gefunden.first.empty()) {
        throw Fehler("Schriftart " + Cp1252ZuUtf8(name) + " nicht gefunden");
    }
    cache.emplace(schluessel, gefunden);
    return gefunden;
}

// A character height of N pixels is an em of N pixels, which SDL_ttf gives for N points at
// its 72 dots per inch.
TTF_Font* Oeffne(const Schrift& schrift) {
    StarteTtf();
    const auto [datei, kuenstlichFett] = SucheDatei(schrift.name, schrift.fett);
    const int groesse = std::max(schrift.hoehe, 1);
    auto& cache = SchriftCache();
    const auto schluessel = std::make_pair(datei, groesse);
    TTF_Font* font;
    if (auto it = cache.find(schluessel); it != cache.end()) {
        font = it->second;
    } else {
        font = Ttf().ttfOeffne(datei.c_str(), groesse);
        if (!font) {
            throw Fehler("Schriftart " + Cp1252ZuUtf8(schrift.name) +
                         " nicht lesbar: " + TTF_GetError());
        }
        cache.emplace(schluessel, font);
    }
    // The style belongs to the shared face; set it for every use.
    Ttf().ttfStil(font, kuenstlichFett ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    return font;
}

std::string NachUtf8(const std::string& text) {
    char* u = SDL_iconv_string("UTF-8", "WINDOWS-1252", text.c_str(), text.size() + 1);
    if (!u) {
        return Cp1252ZuUtf8(text);
    }
    std::string ergebnis(u);
    SDL_free(u);
    return ergebnis;
}

int Breite(TTF_Font* font, const std::string& utf8) {
    int w = 0, h = 0;
    if (Ttf().ttfGroesse(font, utf8.c_str(), &w, &h) != 0) {
        return 0;
    }
    return w;
}

struct FlaecheFrei {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

void OeffneSchriftVoraus(const Schrift& schrift) {
    // Joined when the program ends; by then the lookup has long finished.
    struct Vorlauf {
        std::thread faden;
        ~Vorlauf() {
            if (faden.joinable())
                faden.join();
        }
    };
    static Vorlauf vorlauf;
    if (vorlauf.faden.joinable())
        return;
    vorlauf.faden = FadenOhneSignale([schrift] {
        std::lock_guard<std::mutex> lock(Sperre());
        try {
            SucheDatei(schrift.name, schrift.fett);
        } catch (const Fehler&) {
        }
    });
}

void PruefeSchrift(const Schrift& schrift) {
    std::lock_guard<std::mutex> lock(Sperre());
    SucheDatei(schrift.name, schrift.fett);
}

int TextBreite(const Schrift& schrift, const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(Sperre());
    return Breite(Oeffne(schrift), NachUtf8(text));
}

int TextHoehe(const Schrift& schrift) {
    std::lock_guard<std::mutex> lock(Sperre());
    return Ttf().ttfHoehe(Oeffne(schrift));
}

void TextAus(Bild& ziel, int x, int y, const std::string& text) {
    // A glyph advances at least a pixel, so no more characters than pixels up to the right
    // edge can show: a name of a million characters costs what a line of them costs.
    const long long sichtbar = static_cast<long long>(ziel.Breite()) - x;
    if (text.empty() || sichtbar <= 0) {
        return;
    }
    std::lock_guard<std::mutex> lock(Sperre());
    TTF_Font* font = Oeffne(ziel.schrift);
    // Cut after the conversion: whether a byte converts can depend on the rest of the text, and
    // the cut part must draw exactly as it does within the whole.
    std::string utf8 = NachUtf8(text);
    long long zeichen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && ++zeichen > sichtbar) {
            utf8.resize(i);
            break;
        }
    }
    const int w = Breite(font, utf8);
    const int h = Ttf().ttfHoehe(font);
    if (!ziel.pinsel.klar) {
        Fuelle(ziel, x, y, x + w, y + h, ziel.pinsel.farbe);
    }
    const Farbe f = ziel.schrift.farbe;
    const SDL_Color farbe{f.r, f.g, f.b, 255};
    std::unique_ptr<SDL_Surface, FlaecheFrei> roh(Ttf().ttfZeichne(font, utf8.c_str(), farbe));
    if (!roh) {
        return;  // nothing to draw, e.g. only characters the font lacks
    }
    std::unique_ptr<SDL_Surface, FlaecheFrei> argb(
        SDL_ConvertSurfaceFormat(roh.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        return;
    }
    // The cell that TextBreite and TextHoehe announce bounds the ink, so that a caller that
    // cleared that cell has cleared all the text will ever touch.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min({x + std::min(argb->w, w), ziel.Breite()});
    const int y1 = std::min({y + std::min(argb->h, h), ziel.Hoehe()});
    for (int ty = y0; ty < y1; ++ty) {
        const Uint32* q = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          (ty - y) * argb->pitch) +
                          (x0 - x);
        std::uint8_t* p = ziel.Zeile(ty) + static_cast<std::size_t>(x0) * 3;
        for (int tx = x0; tx < x1; ++tx, ++q, p += 3) {
            const unsigned a = *q >> 24;
            if (a == 0) {
                continue;
            }
            const unsigned rgb[3] = {(*q >> 16) & 0xFF, (*q >> 8) & 0xFF, *q & 0xFF};
            for (int k = 0; k < 3; ++k) {
                p[k] = static_cast<std::uint8_t>((rgb[k] * a + p[k] * (255 - a) + 127) / 255);
            }
        }
    }
}

}  // namespace platform
