// Generator of the three key pictures that the help screen and the tile-set chooser carry:
// ok.bmp, pfeil_links.bmp and pfeil_rechts.bmp, ivory keys shaped like tiles on white.
#include <cmath>
#include <cstdint>
#include <string>

#include "tools/kunst/Kunst.h"
#include "tools/kunst/TastenMalen.h"

namespace kunst {
namespace {

using namespace schmuck;

constexpr int Breite = 80, Hoehe = 67;
// The key inside the picture; the white margin around it is what the screens leave out.
constexpr double TX = 2, TY = 2, TB = 76, TH = 63, Wand = 7;

enum class Symbol { OK, Links, Rechts };

// A double chevron pointing in `richtung` (-1 left, +1 right), centred on (cx, cy).
void MaleDoppelpfeil(cairo_t* cr, double cx, double cy, int richtung) {
    cairo_set_line_width(cr, 5.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (double versatz : {-8.0, 8.0}) {
        double spitze = cx + versatz + richtung * 7;
        cairo_move_to(cr, spitze - richtung * 12, cy - 13);
        cairo_line_to(cr, spitze, cy);
        cairo_line_to(cr, spitze - richtung * 12, cy + 13);
    }
    cairo_stroke(cr);
}

void ErzeugeTaste(const std::string& pfad, Symbol symbol) {
    Leinwand bild(Breite, Hoehe);
    cairo_t* cr = bild.cr();
    MaleTaste(cr, TX, TY, TB, TH, Wand);
    double cx = TX + Wand + (TB - Wand) / 2, cy = TY + (TH - Wand) / 2;
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (symbol == Symbol::OK) {
        WaehleSchrift(cr, "Arial", true, 27);
        ZentriereText(cr, "OK", cx, cy);
        cairo_show_text(cr, "OK");
        cairo_new_path(cr);
    } else {
        MaleDoppelpfeil(cr, cx, cy, symbol == Symbol::Links ? -1 : 1);
    }

    // Hard outline against the white: a pixel is the key's when it is at least half covered,
    // and takes the key's own colour; every other pixel is pure white. Inside the key no pixel
    // may be pure white, or the screens would punch a hole into it.
    Raster r(Breite, Hoehe, {255, 255, 255});
    cairo_surface_t* f = bild.flaeche();
    cairo_surface_flush(f);
    const unsigned char* d = cairo_image_surface_get_data(f);
    int stride = cairo_image_surface_get_stride(f);
    for (int y = 0; y < Hoehe; ++y) {
        auto* zeile = reinterpret_cast<const std::uint32_t*>(d + std::size_t(y) * stride);
        for (int x = 0; x < Breite; ++x) {
            std::uint32_t p = zeile[x], a = p >> 24;
            if (a < 128)
                continue;
            auto kanal = [&](int s) {
                return std::uint8_t(std::min(255u, ((p >> s) & 0xff) * 255 / a));
            };
            Rgb c{kanal(16), kanal(8), kanal(0)};
            if (c.r == 255 && c.g == 255 && c.b == 255)
                Abbruch(pfad + ": pure white inside the key");
            r.at(x, y) = c;
        }
    }
    const Rgb& ecke = r.at(0, Hoehe - 1);
    if (ecke.r != 255 || ecke.g != 255 || ecke.b != 255)
        Abbruch(pfad + ": the lower-left pixel must be white");
    SpeichereBMP(r, pfad);
}

void ErzeugeTasten(const Ziel& ziel) {
    ErzeugeTaste(ziel.getragen + "ok.bmp", Symbol::OK);
    ErzeugeTaste(ziel.getragen + "pfeil_links.bmp", Symbol::Links);
    ErzeugeTaste(ziel.getragen + "pfeil_rechts.bmp", Symbol::Rechts);
}

static const bool registriert = Registriere("tasten", &ErzeugeTasten);

}  // namespace
}  // namespace kunst
