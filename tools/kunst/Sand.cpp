// Generator of sand.bmp, the ground of the help screen and the tile-set chooser: warm sand
// with ripples and grain, dark enough that their bold white labels read easily on it.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/kunst/Kunst.h"
#include "tools/kunst/TastenMalen.h"

namespace kunst {
namespace {

using namespace schmuck;

double Luminanz(double r, double g, double b) {
    auto lin = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

void ErzeugeSand(const Ziel& ziel) {
    const int B = 640, H = 480;
    Leinwand bild(B, H);
    cairo_surface_t* f = bild.flaeche();
    cairo_surface_flush(f);
    unsigned char* daten = cairo_image_surface_get_data(f);
    int stride = cairo_image_surface_get_stride(f);

    const Farbe grund = Aus255(146, 110, 66);
    for (int y = 0; y < H; ++y) {
        auto* zeile = reinterpret_cast<std::uint32_t*>(daten + std::size_t(y) * stride);
        for (int x = 0; x < B; ++x) {
            // Broad drifts of lighter and darker sand.
            double drift = WeichesRauschen(1, x, y, 170) * 0.6 + WeichesRauschen(2, x, y, 60) * 0.4;
            // Wind ripples: long soft waves, bent by the drifts, lit on one flank.
            double welle =
                std::sin((y + 0.18 * x + 26 * WeichesRauschen(3, x, y, 90)) * 2 * kPi / 19);
            double rippe = welle > 0 ? welle * 0.05 : welle * 0.03;
            // Grain: every pixel a little different, a few bright quartz and dark mineral grains.
            double korn = (Rauschen(4, x, y) - 0.5) * 0.16;
            double r = Rauschen(5, x, y);
            if (r > 0.985)
                korn += 0.18;
            if (r < 0.008)
                korn -= 0.2;
            double k = 1 + (drift - 0.5) * 0.22 + rippe + korn;
            Farbe c = Hell(grund, k);
            // Dark grains lean brown, bright ones lean pale.
            if (r < 0.008)
                c = Mische(c, Aus255(70, 46, 26), 0.4);
            auto b8 = [](double v) {
                return std::uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255));
            };
            zeile[x] = 0xff000000u | b8(c.r) << 16 | b8(c.g) << 8 | b8(c.b);
        }
    }
    cairo_surface_mark_dirty(f);

    // A gentle vignette keeps the eye on the gallery in the middle.
    cairo_t* cr = bild.cr();
    cairo_pattern_t* p = cairo_pattern_create_radial(B / 2.0, H / 2.0, 120, B / 2.0, H / 2.0, 420);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.12, 0.06, 0.02, 0.35);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);

    // White bold labels must stay readable: the sand's mean brightness behind the label rows
    // must keep a contrast of at least 4.5 against white.
    Raster r = AusCairo(f);
    for (int zeileOben : {8, 288}) {
        double summe = 0;
        int n = 0;
        for (int y = zeileOben; y < zeileOben + 19; ++y)
            for (int x = 16; x < 625; ++x) {
                const Rgb& px = r.at(x, y);
                summe += Luminanz(px.r / 255.0, px.g / 255.0, px.b / 255.0);
                ++n;
            }
        double kontrast = 1.05 / (summe / n + 0.05);
        if (kontrast < 4.5)
            Abbruch("sand.bmp is too light for white labels");
    }
    SpeichereBMP(r, ziel.bin + "sand.bmp");
}

static const bool registriert = Registriere("sand", &ErzeugeSand);

}  // namespace
}  // namespace kunst
