// Match animations anim1.bmp to anim3.bmp: 20 frames of 50 x 60 side by side, on black.
// The game copies one frame a tick over each removed tile: a sparkle burst, the tile going up
// in smoke, a ring of stars; each starts bright and fades out.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/kunst/Kunst.h"

namespace {

constexpr int kBilder = 20, kB = 50, kH = 60;
constexpr double kMx = kB / 2.0, kMy = kH / 2.0;
using kunst::kPi;
using kunst::Zufall;

// Fast at first, then slowing: how far a particle has flown at time t in 0..1.
double Auslaufend(double t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

// A soft round light, added onto what is there.
void Licht(cairo_t* cr, double x, double y, double r, double rot, double gruen, double blau,
           double staerke) {
    if (staerke <= 0 || r <= 0)
        return;
    cairo_pattern_t* v = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(v, 0, 1, 1, 1, staerke);
    cairo_pattern_add_color_stop_rgba(v, 0.25, rot, gruen, blau, staerke * 0.85);
    cairo_pattern_add_color_stop_rgba(v, 1, rot, gruen, blau, 0);
    cairo_set_source(cr, v);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
}

// A four-pointed glint with thin rays.
void Glanz(cairo_t* cr, double x, double y, double l, double winkel, double staerke) {
    if (staerke <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, winkel);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_rotate(cr, kPi / 2);
        cairo_move_to(cr, 0, -l);
        cairo_line_to(cr, l * 0.16, -l * 0.16);
        cairo_line_to(cr, 0, 0);
        cairo_line_to(cr, -l * 0.16, -l * 0.16);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 0.97, 0.8, staerke);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Stern(cairo_t* cr, double x, double y, double r, double winkel) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        double w = winkel - kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.42 : r;
        if (i == 0)
            cairo_move_to(cr, x + rr * std::cos(w), y + rr * std::sin(w));
        else
            cairo_line_to(cr, x + rr * std::cos(w), y + rr * std::sin(w));
    }
    cairo_close_path(cr);
}

// --- Sparkle burst -------------------------------------------------------------------------

struct Funke {
    double winkel, weite, groesse, farbe, funkeln;
};

void Funkenregen(cairo_t* cr, double t) {
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);  // sparks add up like light does
    static const std::vector<Funke> funken = [] {
        Zufall z{101};
        std::vector<Funke> v;
        for (int i = 0; i < 30; ++i)
            v.push_back({z.Zwischen(0, 2 * kPi), z.Zwischen(12, 29), z.Zwischen(1.4, 3.0),
                         z.Gleich(), z.Zwischen(0, 2 * kPi)});
        return v;
    }();
    const double hell = std::pow(1 - t, 1.4);
    // The flash at the heart of the burst dies quickly.
    Licht(cr, kMx, kMy, 13 + 14 * t, 1, 0.85, 0.4, std::pow(1 - t, 3));
    for (const Funke& f : funken) {
        const double r = f.weite * Auslaufend(std::min(1.0, t * 1.7));
        const double x = kMx + r * std::cos(f.winkel), y = kMy + r * std::sin(f.winkel) + 6 * t * t;
        // Gold sparks cool to orange as they fly.
        const double gruen = 0.85 - 0.35 * t * f.farbe, blau = 0.45 - 0.35 * t;
        Licht(cr, x, y, f.groesse * (1.6 - 0.6 * t), 1, gruen, blau, hell);
        // A short trail back towards the centre.
        cairo_set_source_rgba(cr, 1, gruen, blau, hell * 0.5);
        cairo_set_line_width(cr, 0.9);
        const double schweif = 5 * (1 - t);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - schweif * std::cos(f.winkel), y - schweif * std::sin(f.winkel));
        cairo_stroke(cr);
    }
    // A few glints that twinkle on and off.
    for (std::size_t i = 0; i < funken.size(); i += 5) {
        const Funke& f = funken[i];
        const double r = f.weite * 0.8 * Auslaufend(std::min(1.0, t * 1.7));
        const double funkeln = 0.5 + 0.5 * std::sin(f.funkeln + t * 18);
        Glanz(cr, kMx + r * std::cos(f.winkel + 0.3), kMy + r * std::sin(f.winkel + 0.3),
              5 + 3 * funkeln, 0.2 * i, hell * funkeln);
    }
}

// --- Smoke ---------------------------------------------------------------------------------

struct Wolke {
    double x, y, r, drift, steigen, grau;
};

void Rauch(cairo_t* cr, double t) {
    static const std::vector<Wolke> wolken = [] {
        Zufall z{202};
        std::vector<Wolke> v;
        // Spread over the whole tile on a jittered grid, so it comes apart everywhere at once.
        for (int zeile = 0; zeile < 5; ++zeile)
            for (int spalte = 0; spalte < 4; ++spalte)
                v.push_back({12 + spalte * 8.7 + z.Zwischen(-3, 3),
                             12 + zeile * 9 + z.Zwischen(-3, 3), z.Zwischen(5, 8),
                             z.Zwischen(-9, 9), z.Zwischen(8, 24), z.Zwischen(0.5, 0.85)});
        return v;
    }();
    // The tile itself glows and vanishes in the first few frames.
    const double kachel = std::max(0.0, 1 - t * 3.5);
    if (kachel > 0) {
        Licht(cr, kMx, kMy, 30, 1, 1, 0.8, kachel * 0.7);
        cairo_set_source_rgba(cr, 1, 1, 214 / 255.0, kachel);
        cairo_rectangle(cr, 7 + 6 * t, 7 + 6 * t, 36 - 12 * t, 46 - 12 * t);
        cairo_fill(cr);
    }
    const double hell = std::pow(1 - t, 1.1);
    for (const Wolke& w : wolken) {
        const double a = Auslaufend(t);
        const double x = w.x + w.drift * a, y = w.y - w.steigen * a, r = w.r * (0.8 + 1.0 * t);
        // The puffs leave the tile ivory and cool to grey as they rise.
        const double grau = std::min(1.0, t * 2.2);
        const double rot = 1 + (w.grau - 1) * grau, gruen = rot,
                     blau = 0.84 + (w.grau - 0.84) * grau;
        cairo_pattern_t* v = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(v, 0, rot, gruen, blau, 0.6 * hell);
        cairo_pattern_add_color_stop_rgba(v, 0.5, rot * 0.9, gruen * 0.9, blau * 0.9, 0.4 * hell);
        cairo_pattern_add_color_stop_rgba(v, 1, rot * 0.8, gruen * 0.8, blau * 0.8, 0);
        cairo_set_source(cr, v);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(v);
    }
}

// --- Ring of stars -------------------------------------------------------------------------

void Sternenkranz(cairo_t* cr, double t) {
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    const double hell = std::pow(1 - t, 1.3);
    Licht(cr, kMx, kMy, 10 + 10 * t, 1, 0.9, 0.5, std::pow(1 - t, 4));
    // A faint halo along the ring.
    const double ring = 4 + 19 * Auslaufend(t);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 1, 0.8, 0.35, 0.35 * hell);
    cairo_arc(cr, kMx, kMy, ring, 0, 2 * kPi);
    cairo_stroke(cr);
    for (int kreis = 0; kreis < 2; ++kreis) {
        const int n = kreis ? 5 : 8;
        const double r = kreis ? ring * 0.5 : ring, dreh = (kreis ? -1.6 : 1.1) * t * kPi;
        const double groesse = (kreis ? 3.2 : 4.6) * (1.1 - 0.5 * t);
        for (int i = 0; i < n; ++i) {
            const double w = dreh + i * 2 * kPi / n;
            const double x = kMx + r * std::cos(w), y = kMy + r * std::sin(w) * 1.15;
            Licht(cr, x, y, groesse * 2.2, 1, 0.75, 0.2, hell * 0.6);
            cairo_new_path(cr);
            Stern(cr, x, y, groesse, w);
            cairo_set_source_rgba(cr, 1, kreis ? 0.95 : 0.85, kreis ? 0.7 : 0.3, hell);
            cairo_fill(cr);
        }
    }
}

using Effekt = void (*)(cairo_t*, double);

void ErzeugeStreifen(Effekt effekt, const std::string& pfad) {
    cairo_surface_t* f = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kBilder * kB, kH);
    cairo_t* cr = cairo_create(f);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    for (int bild = 0; bild < kBilder; ++bild) {
        cairo_save(cr);
        cairo_translate(cr, bild * kB, 0);
        cairo_rectangle(cr, 0, 0, kB, kH);
        cairo_clip(cr);
        effekt(cr, bild / double(kBilder - 1));
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    const kunst::Raster r = kunst::AusCairo(f);
    cairo_surface_destroy(f);
    // The boxes are copied opaquely over the board, so an effect that does not fade out
    // would leave a bright patch behind when the run ends.
    auto Helligkeit = [&](int bild) {
        double summe = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = bild * kB; x < (bild + 1) * kB; ++x)
                summe += r.at(x, y).r + r.at(x, y).g + r.at(x, y).b;
        return summe / (3.0 * kB * kH);
    };
    if (Helligkeit(0) < 8 || Helligkeit(kBilder - 1) > Helligkeit(0) / 8)
        kunst::Abbruch(pfad + ": the effect does not start bright and fade out");
    kunst::SpeichereBMP(r, pfad);
}

void ErzeugeAnimationen(const kunst::Ziel& ziel) {
    ErzeugeStreifen(&Funkenregen, ziel.bin + "anim1.bmp");
    ErzeugeStreifen(&Rauch, ziel.bin + "anim2.bmp");
    ErzeugeStreifen(&Sternenkranz, ziel.bin + "anim3.bmp");
}

static const bool registriert = kunst::Registriere("animation", &ErzeugeAnimationen);

}  // namespace
