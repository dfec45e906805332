// Build-time generator of the game's pictures and sounds: runs every registered generator.
// Usage: kunst <bin dir> <carried dir> <levels dir>
#include "tools/kunst/Kunst.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>

namespace kunst {

namespace {
// The map lives inside the function so it is built on first use. Generators register from
// initialisers of file-scope constants, whose order across files is unspecified, and a plain
// global map might not exist yet at that point.
std::map<std::string, ErzeugerFn>& Register() {
    static std::map<std::string, ErzeugerFn> r;
    return r;
}

// Low byte first, written by shifting, so the output is little-endian on any host, as BMP and WAV
// need.
void Schreibe16(std::ofstream& o, std::uint16_t v) {
    o.put(char(v & 0xff));
    o.put(char(v >> 8));
}
void Schreibe32(std::ofstream& o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        o.put(char((v >> (8 * i)) & 0xff));
}
}  // namespace

// Returns true only so that a file-scope constant can be initialised with the call, which makes it
// run before main. A second registration under the same name replaces the first.
bool Registriere(const char* name, ErzeugerFn fn) {
    Register()[name] = fn;
    return true;
}

// Ends the process with status 1, so the calling build step fails; callers rely on it not
// returning.
void Abbruch(const std::string& text) {
    std::fprintf(stderr, "kunst: %s\n", text.c_str());
    std::exit(1);
}

Raster AusCairo(cairo_surface_t* f) {
    // Cairo may hold back drawing; the flush must come before the pixels are read directly.
    cairo_surface_flush(f);
    int b = cairo_image_surface_get_width(f), h = cairo_image_surface_get_height(f);
    int stride = cairo_image_surface_get_stride(f);
    const unsigned char* d = cairo_image_surface_get_data(f);
    Raster r(b, h);
    for (int y = 0; y < h; ++y) {
        // Rows are found by stride, not width, as cairo may pad them. Each pixel is a 32-bit word
        // in host byte order with red in bits 16 to 23, so the surface must be RGB24 or ARGB32.
        auto* zeile = reinterpret_cast<const std::uint32_t*>(d + std::size_t(y) * stride);
        for (int x = 0; x < b; ++x) {
            std::uint32_t p = zeile[x];  // premultiplied: over black is the stored value
            r.at(x, y) = {std::uint8_t((p >> 16) & 0xff), std::uint8_t((p >> 8) & 0xff),
                          std::uint8_t(p & 0xff)};
        }
    }
    return r;
}

void SpeichereBMP(const Raster& r, const std::string& pfad) {
    std::ofstream o(pfad, std::ios::binary);
    if (!o)
        Abbruch("cannot write " + pfad);
    // BMP rows are padded to a multiple of four bytes: a width of 3 needs 9 bytes and takes 12,
    // while 640 needs 1920 and takes no padding.
    int zeile = (r.breite * 3 + 3) & ~3;
    std::uint32_t daten = std::uint32_t(zeile) * r.hoehe;
    o.put('B');
    o.put('M');
    // The pixels start at byte 54, after a 14-byte file header and a 40-byte info header.
    Schreibe32(o, 54 + daten);
    Schreibe32(o, 0);
    Schreibe32(o, 54);
    Schreibe32(o, 40);
    Schreibe32(o, std::uint32_t(r.breite));
    // A positive height declares the rows bottom-up, which is why the loop below starts at the
    // last one.
    Schreibe32(o, std::uint32_t(r.hoehe));
    Schreibe16(o, 1);
    Schreibe16(o, 24);
    Schreibe32(o, 0);
    Schreibe32(o, daten);
    Schreibe32(o, 2835);
    Schreibe32(o, 2835);
    Schreibe32(o, 0);
    Schreibe32(o, 0);
    // Zeroed once; the loop only overwrites the first breite * 3 bytes, so the padding stays zero
    // in every row.
    std::vector<char> puffer(zeile, 0);
    for (int y = r.hoehe - 1; y >= 0; --y) {
        for (int x = 0; x < r.breite; ++x) {
            const Rgb& p = r.at(x, y);
            puffer[x * 3] = char(p.b);
            puffer[x * 3 + 1] = char(p.g);
            puffer[x * 3 + 2] = char(p.r);
        }
        o.write(puffer.data(), zeile);
    }
    if (!o)
        Abbruch("cannot write " + pfad);
}

void SpeichereBMP(cairo_surface_t* f, const std::string& pfad) {
    SpeichereBMP(AusCairo(f), pfad);
}

namespace {
// Returns the family and file fontconfig picks for a pattern.
std::pair<std::string, std::string> Finde(const std::string& muster) {
    FcConfig* cfg = FcInitLoadConfigAndFonts();
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(muster.c_str()));
    // Both substitutions must run before the match, as they fill in the configured aliases and the
    // defaults it compares.
    FcConfigSubstitute(cfg, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult erg;
    FcPattern* m = FcFontMatch(cfg, p, &erg);
    std::string familie, datei;
    if (m) {
        FcChar8* s = nullptr;
        // The string belongs to the pattern m, so it is copied before m is destroyed.
        if (FcPatternGetString(m, FC_FAMILY, 0, &s) == FcResultMatch)
            familie = (const char*)s;
        if (FcPatternGetString(m, FC_FILE, 0, &s) == FcResultMatch)
            datei = (const char*)s;
        FcPatternDestroy(m);
    }
    FcPatternDestroy(p);
    FcConfigDestroy(cfg);
    return {familie, datei};
}
bool GleicheFamilie(std::string a, std::string b) {
    auto klein = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    return klein(a) == klein(b);
}
}  // namespace

std::string Schrift(const std::string& familie) {
    // "Dancing Script:bold" is cut to "Dancing Script" for the comparison, while the full pattern
    // goes to the match. Fontconfig offers its nearest font when the wanted one is absent, so only
    // comparing names reveals a substitute.
    std::string nurFamilie = familie.substr(0, familie.find(':'));
    auto [gefunden, datei] = Finde(familie);
    // "Arial" is served by Liberation Sans, which has its metrics.
    bool ok = GleicheFamilie(gefunden, nurFamilie) ||
              (GleicheFamilie(nurFamilie, "Arial") && GleicheFamilie(gefunden, "Liberation Sans"));
    if (!ok)
        Abbruch("font '" + familie + "' is not installed (fontconfig offers '" + gefunden +
                "'); run tools/setup.sh");
    return gefunden;
}

std::string SchriftDatei(const std::string& muster) {
    // Called just for its check: it aborts if the font is missing, so no substitute's file is
    // returned.
    Schrift(muster);
    return Finde(muster).second;
}

void SpeichereWAV(const std::vector<double>& s, int rate, const std::string& pfad) {
    std::ofstream o(pfad, std::ios::binary);
    if (!o)
        Abbruch("cannot write " + pfad);
    std::uint32_t daten = std::uint32_t(s.size() * 2);
    o.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36. A cue of 6174 samples has 12348 data bytes and gives
    // 12384.
    Schreibe32(o, 36 + daten);
    o.write("WAVEfmt ", 8);
    Schreibe32(o, 16);
    Schreibe16(o, 1);
    Schreibe16(o, 1);
    Schreibe32(o, std::uint32_t(rate));
    Schreibe32(o, std::uint32_t(rate * 2));
    Schreibe16(o, 2);
    Schreibe16(o, 16);
    o.write("data", 4);
    Schreibe32(o, daten);
    for (double v : s) {
        // Without the clamp, 1.2 would scale to 39320, beyond the 16-bit range, and wrap to a
        // negative sample.
        double c = std::clamp(v, -1.0, 1.0);
        Schreibe16(o, std::uint16_t(std::int16_t(std::lround(c * 32767))));
    }
    if (!o)
        Abbruch("cannot write " + pfad);
}

Farbe Mische(Farbe a, Farbe b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A factor above 1 brightens and one below darkens. Channels are clamped separately, so a strong
// factor can shift the hue.
Farbe Hell(Farbe f, double k) {
    auto c = [k](double v) { return std::clamp(v * k, 0.0, 1.0); };
    return {c(f.r), c(f.g), c(f.b)};
}

void SetzeFarbe(cairo_t* cr, Farbe f, double alpha) {
    cairo_set_source_rgba(cr, f.r, f.g, f.b, alpha);
}

void RundesRechteck(cairo_t* cr, double x, double y, double b, double h, double r) {
    // A radius over half the shorter side would make the corner arcs overlap.
    r = std::min({r, b / 2, h / 2});
    // Keeps cairo from drawing a line from the current point to the first arc. The path is left
    // for the caller to fill or stroke.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + b - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + b - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

}  // namespace kunst

// kunst <bin dir> <carried dir> <levels dir> [name]: every generator, or only the one named
// (an artist's quick look at one picture or the cues).
int main(int argc, char** argv) {
    if (argc != 4 && argc != 5)
        kunst::Abbruch("usage: kunst <bin dir> <carried dir> <levels dir> [name]");
    // The slash is added here because generators append bare file names to these paths.
    kunst::Ziel ziel{std::string(argv[1]) + "/", std::string(argv[2]) + "/",
                     std::string(argv[3]) + "/"};
    const std::string nur = argc == 5 ? argv[4] : "";
    std::string namen;
    bool gefunden = false;
    for (auto& [name, fn] : kunst::Register()) {
        // Collected before the filter, so the error below can list every generator.
        namen += " " + name;
        if (!nur.empty() && name != nur)
            continue;
        gefunden = true;
        std::printf("kunst: %s\n", name.c_str());
        fn(ziel);
    }
    if (!gefunden)
        kunst::Abbruch("no generator named '" + nur + "'; there are:" + namen);
    return 0;
}
