// The game's icon: a tile with the one of circles in front of a second tile. Writes the
// hicolor theme's PNGs and SVG for the desktop (installed by packaging/Paket.cmake) and
// symbol.bmp beside the program, the window's icon with its alpha.
#include "tools/kunst/Symbol.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/kunst/Kunst.h"

namespace {

struct Farbe {
    double r, g, b;
};
constexpr Farbe Elfenbein{255 / 255.0, 255 / 255.0, 214 / 255.0};
constexpr Farbe ElfenbeinHell{1.0, 1.0, 236 / 255.0};
constexpr Farbe Khaki{205 / 255.0, 186 / 255.0, 128 / 255.0};
constexpr Farbe Oliv{112 / 255.0, 112 / 255.0, 48 / 255.0};
constexpr Farbe Rand{58 / 255.0, 46 / 255.0, 20 / 255.0};
constexpr Farbe Blau{26 / 255.0, 72 / 255.0, 168 / 255.0};
constexpr Farbe Gruen{24 / 255.0, 128 / 255.0, 56 / 255.0};
constexpr Farbe Rot{204 / 255.0, 28 / 255.0, 28 / 255.0};

void Setze(cairo_t* c, Farbe f) {
    cairo_set_source_rgb(c, f.r, f.g, f.b);
}

void RundesRechteck(cairo_t* c, double x, double y, double b, double h, double r) {
    cairo_new_sub_path(c);
    cairo_arc(c, x + b - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(c, x + b - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(c, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(c, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(c);
}

// One tile: the face at x,y (unit square of the icon), its body showing to the left and below
// as an olive layer under a khaki one, as the board's tiles stand.
void ZeichneStein(cairo_t* c, double x, double y, double b, double h, double tiefe, double linie) {
    const double r = b * 0.14;
    RundesRechteck(c, x - tiefe, y + tiefe, b, h, r);
    Setze(c, Oliv);
    cairo_fill_preserve(c);
    Setze(c, Rand);
    cairo_set_line_width(c, linie);
    cairo_stroke(c);
    RundesRechteck(c, x - tiefe * 0.5, y + tiefe * 0.5, b, h, r);
    Setze(c, Khaki);
    cairo_fill(c);
    RundesRechteck(c, x, y, b, h, r);
    cairo_pattern_t* licht = cairo_pattern_create_linear(x + b, y, x, y + h);
    cairo_pattern_add_color_stop_rgb(licht, 0, ElfenbeinHell.r, ElfenbeinHell.g, ElfenbeinHell.b);
    cairo_pattern_add_color_stop_rgb(licht, 1, Elfenbein.r * 0.96, Elfenbein.g * 0.94,
                                     Elfenbein.b * 0.86);
    cairo_set_source(c, licht);
    cairo_fill_preserve(c);
    cairo_pattern_destroy(licht);
    Setze(c, Rand);
    cairo_set_line_width(c, linie);
    cairo_stroke(c);
}

// The one of circles: blue, green and red rings around a light centre. With few pixels the
// thin rings would blur together, so small icons get fewer and broader ones.
void ZeichneKreis(cairo_t* c, double mx, double my, double radius, bool einfach) {
    auto scheibe = [&](double anteil, Farbe f) {
        cairo_arc(c, mx, my, radius * anteil, 0, 2 * M_PI);
        Setze(c, f);
        cairo_fill(c);
    };
    if (einfach) {
        scheibe(1.0, Blau);
        scheibe(0.70, Rot);
        scheibe(0.30, ElfenbeinHell);
        return;
    }
    scheibe(1.0, Blau);
    scheibe(0.86, ElfenbeinHell);
    scheibe(0.78, Gruen);
    scheibe(0.62, ElfenbeinHell);
    scheibe(0.54, Rot);
    scheibe(0.24, ElfenbeinHell);
    scheibe(0.12, Rot);
    // Eight petals of the ring, as the classic face shows them.
    for (int i = 0; i < 8; ++i) {
        const double w = i * M_PI / 4;
        cairo_arc(c, mx + std::cos(w) * radius * 0.70, my + std::sin(w) * radius * 0.70,
                  radius * 0.055, 0, 2 * M_PI);
        Setze(c, ElfenbeinHell);
        cairo_fill(c);
    }
}

// Draws the icon into a square of groesse units.
void ZeichneSymbol(cairo_t* c, double groesse) {
    cairo_save(c);
    cairo_scale(c, groesse, groesse);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    const bool klein = groesse < 30;
    // Lines at least about a pixel wide, so the edge reads on light and dark panels alike.
    const double linie = std::max(0.012, 0.9 / groesse);
    if (klein) {
        ZeichneStein(c, 0.20, 0.03, 0.70, 0.82, 0.12, linie);
        ZeichneKreis(c, 0.55, 0.44, 0.27, true);
    } else {
        ZeichneStein(c, 0.36, 0.03, 0.56, 0.68, 0.08, linie);
        ZeichneStein(c, 0.16, 0.22, 0.56, 0.68, 0.08, linie);
        ZeichneKreis(c, 0.44, 0.56, 0.22, groesse < 60);
    }
    cairo_restore(c);
}

void Pruefe(cairo_status_t s, const std::string& was) {
    if (s != CAIRO_STATUS_SUCCESS)
        kunst::Abbruch("cannot write " + was + ": " + cairo_status_to_string(s));
}

void Schreibe32(std::ofstream& o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        o.put(char((v >> (8 * i)) & 0xff));
}

// A 32-bit BMP with a V4 header, whose masks tell SDL where the alpha is; cairo's
// premultiplied pixels are divided back.
void SpeichereBMPMitAlpha(cairo_surface_t* f, const std::string& pfad) {
    cairo_surface_flush(f);
    const int b = cairo_image_surface_get_width(f), h = cairo_image_surface_get_height(f);
    const int stride = cairo_image_surface_get_stride(f);
    const unsigned char* d = cairo_image_surface_get_data(f);
    std::ofstream o(pfad, std::ios::binary);
    if (!o)
        kunst::Abbruch("cannot write " + pfad);
    const std::uint32_t kopf = 14 + 108, daten = std::uint32_t(b) * h * 4;
    o.put('B');
    o.put('M');
    for (std::uint32_t v : {kopf + daten, 0u, kopf, 108u, std::uint32_t(b), std::uint32_t(h)})
        Schreibe32(o, v);
    o.put(1), o.put(0), o.put(32), o.put(0);  // planes, bits per pixel
    for (std::uint32_t v : {3u, daten, 2835u, 2835u, 0u, 0u, 0x00ff0000u, 0x0000ff00u, 0x000000ffu,
                            0xff000000u, 0x73524742u})  // BI_BITFIELDS, "sRGB"
        Schreibe32(o, v);
    for (int i = 0; i < 12; ++i)
        Schreibe32(o, 0);  // end points and gamma, unused with sRGB
    for (int y = h - 1; y >= 0; --y) {
        auto* zeile = reinterpret_cast<const std::uint32_t*>(d + std::size_t(y) * stride);
        for (int x = 0; x < b; ++x) {
            const std::uint32_t p = zeile[x];
            const unsigned a = p >> 24;
            auto kanal = [&](int schub) {
                const unsigned v = (p >> schub) & 0xff;
                return char(a == 0 ? 0 : std::min(255u, (v * 255 + a / 2) / a));
            };
            o.put(kanal(0)), o.put(kanal(8)), o.put(kanal(16)), o.put(char(a));
        }
    }
    if (!o)
        kunst::Abbruch("cannot write " + pfad);
}

cairo_surface_t* MaleRaster(int groesse) {
    cairo_surface_t* f = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, groesse, groesse);
    cairo_t* c = cairo_create(f);
    ZeichneSymbol(c, groesse);
    cairo_destroy(c);
    return f;
}

void ErzeugeSymbol(const kunst::Ziel& ziel) {
    namespace fs = std::filesystem;
    const fs::path thema = fs::path(ziel.bin) / "symbole" / "hicolor";
    for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string n = std::to_string(groesse);
        const fs::path verz = thema / (n + "x" + n) / "apps";
        fs::create_directories(verz);
        cairo_surface_t* f = MaleRaster(groesse);
        const std::string pfad = (verz / "mahjong.png").string();
        Pruefe(cairo_surface_write_to_png(f, pfad.c_str()), pfad);
        cairo_surface_destroy(f);
    }
    fs::create_directories(thema / "scalable" / "apps");
    const std::string svg = (thema / "scalable" / "apps" / "mahjong.svg").string();
    cairo_surface_t* s = cairo_svg_surface_create(svg.c_str(), 256, 256);
    cairo_svg_surface_set_document_unit(s, CAIRO_SVG_UNIT_PX);
    cairo_t* c = cairo_create(s);
    ZeichneSymbol(c, 256);
    cairo_destroy(c);
    cairo_surface_finish(s);
    Pruefe(cairo_surface_status(s), svg);
    cairo_surface_destroy(s);

    cairo_surface_t* fenster = MaleRaster(64);
    SpeichereBMPMitAlpha(fenster, ziel.bin + "symbol.bmp");
    cairo_surface_destroy(fenster);
}

}  // namespace

void kunst::ZeichneSpielsymbol(cairo_t* c, double groesse) {
    ZeichneSymbol(c, groesse);
}

static const bool registriert = kunst::Registriere("symbol", &ErzeugeSymbol);
