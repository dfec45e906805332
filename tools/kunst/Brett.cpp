// Board background hg1.bmp: a green felt table in a walnut frame, with the dark plate behind
// the score digits and the three plaques over the game screen's hot spots at the top edge.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "assets/Formulare.h"
#include "platform/bild/Rechteck.h"
#include "tools/kunst/Kunst.h"

namespace {

constexpr int kBreite = 640, kHoehe = 480;
using kunst::kPi;
using kunst::RundesRechteck;
using kunst::SetzeFarbe;
using kunst::Zufall;
constexpr double kLeisteUnten = 46;  // the wooden top strip ends here; the felt begins
constexpr double kRahmen = 9;        // width of the frame on the other three sides

// --- Felt and wood ---------------------------------------------------------------------------

void Filz(cairo_t* cr) {
    const double x0 = kRahmen, y0 = kLeisteUnten, x1 = kBreite - kRahmen, y1 = kHoehe - kRahmen;
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    // Lit from above the middle, falling off softly towards the frame.
    cairo_pattern_t* v = cairo_pattern_create_radial(320, 250, 40, 320, 260, 470);
    cairo_pattern_add_color_stop_rgb(v, 0, 0.09, 0.40, 0.24);
    cairo_pattern_add_color_stop_rgb(v, 0.55, 0.06, 0.32, 0.19);
    cairo_pattern_add_color_stop_rgb(v, 1, 0.02, 0.14, 0.08);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    // Fibres: short faint strokes in random directions give the cloth its nap.
    Zufall z{7};
    cairo_set_line_width(cr, 0.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 26000; ++i) {
        double x = z.Zwischen(x0, x1), y = z.Zwischen(y0, y1);
        double w = z.Zwischen(0, 2 * kPi), l = z.Zwischen(1.0, 3.0);
        bool hell = z.Gleich() < 0.5;
        if (hell)
            SetzeFarbe(cr, {0.35, 0.75, 0.45}, 0.07);
        else
            SetzeFarbe(cr, {0.0, 0.05, 0.02}, 0.10);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + l * std::cos(w), y + l * std::sin(w));
        cairo_stroke(cr);
    }
    // The frame casts a little shadow onto the cloth.
    for (int i = 0; i < 6; ++i) {
        SetzeFarbe(cr, {0, 0, 0}, 0.12 - i * 0.018);
        cairo_rectangle(cr, x0 + i, y0 + i, x1 - x0 - 2 * i, y1 - y0 - 2 * i);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Walnut: a dark base with long, slightly wavy grain lines.
void Holz(cairo_t* cr, double x0, double y0, double x1, double y1, std::uint32_t saat) {
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    cairo_pattern_t* v = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(v, 0, 0.30, 0.16, 0.08);
    cairo_pattern_add_color_stop_rgb(v, 0.5, 0.24, 0.12, 0.06);
    cairo_pattern_add_color_stop_rgb(v, 1, 0.17, 0.08, 0.04);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    Zufall z{saat};
    const bool quer = (x1 - x0) >= (y1 - y0);
    const double laenge = quer ? x1 - x0 : y1 - y0, tiefe = quer ? y1 - y0 : x1 - x0;
    for (int i = 0; i < int(tiefe * 2.2); ++i) {
        double lage = z.Zwischen(0, tiefe), welle = z.Zwischen(0.3, 1.6);
        double phase = z.Zwischen(0, 2 * kPi), frequenz = z.Zwischen(0.006, 0.02);
        if (z.Gleich() < 0.5)
            SetzeFarbe(cr, {0.45, 0.27, 0.14}, z.Zwischen(0.08, 0.22));
        else
            SetzeFarbe(cr, {0.08, 0.03, 0.01}, z.Zwischen(0.10, 0.30));
        cairo_set_line_width(cr, z.Zwischen(0.5, 1.4));
        for (double t = 0; t <= laenge; t += 4) {
            double q = lage + welle * std::sin(phase + t * frequenz * 2 * kPi);
            double x = quer ? x0 + t : x0 + q, y = quer ? y0 + q : y0 + t;
            if (t == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void Rahmen(cairo_t* cr) {
    Holz(cr, 0, 0, kBreite, kLeisteUnten, 11);
    Holz(cr, 0, kLeisteUnten, kRahmen, kHoehe, 12);
    Holz(cr, kBreite - kRahmen, kLeisteUnten, kBreite, kHoehe, 13);
    Holz(cr, 0, kHoehe - kRahmen, kBreite, kHoehe, 14);
    // A bevel where wood meets cloth: light on the frame's inner edge, a thin gold inlay.
    cairo_set_line_width(cr, 1);
    SetzeFarbe(cr, {0.55, 0.36, 0.18}, 0.9);
    cairo_rectangle(cr, kRahmen - 1.5, kLeisteUnten - 1.5, kBreite - 2 * kRahmen + 3,
                    kHoehe - kRahmen - kLeisteUnten + 3);
    cairo_stroke(cr);
    SetzeFarbe(cr, {0.78, 0.62, 0.30}, 0.8);
    cairo_rectangle(cr, kRahmen - 0.5, kLeisteUnten - 0.5, kBreite - 2 * kRahmen + 1,
                    kHoehe - kRahmen - kLeisteUnten + 1);
    cairo_stroke(cr);
    SetzeFarbe(cr, {0.78, 0.62, 0.30}, 0.35);
    cairo_rectangle(cr, 3.5, 3.5, kBreite - 7, kHoehe - 7);
    cairo_stroke(cr);
}

// --- The top strip ---------------------------------------------------------------------------

// A brass-edged frame around a rectangle.
void Messingrand(cairo_t* cr, double x, double y, double b, double h, double r) {
    RundesRechteck(cr, x, y, b, h, r);
    cairo_pattern_t* v = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(v, 0, 0.95, 0.82, 0.45);
    cairo_pattern_add_color_stop_rgb(v, 0.5, 0.72, 0.54, 0.20);
    cairo_pattern_add_color_stop_rgb(v, 1, 0.45, 0.30, 0.10);
    cairo_set_source(cr, v);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_pattern_destroy(v);
}

// The score digits are pure red; a near-black plate with a brass edge lets them glow.
void Zahlenschild(cairo_t* cr) {
    const double x = 94, y = 2, b = 152, h = 44;
    RundesRechteck(cr, x + 1, y + 2, b, h, 6);
    SetzeFarbe(cr, {0, 0, 0}, 0.5);
    cairo_fill(cr);
    RundesRechteck(cr, x, y, b, h, 6);
    cairo_pattern_t* v = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(v, 0, 0.10, 0.08, 0.07);
    cairo_pattern_add_color_stop_rgb(v, 0.5, 0.03, 0.02, 0.02);
    cairo_pattern_add_color_stop_rgb(v, 1, 0.07, 0.05, 0.04);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
    Messingrand(cr, x + 1, y + 1, b - 2, h - 2, 5);
}

void Beschriftung(cairo_t* cr, const std::string& familie, const char* text, double cx, double cy,
                  double groesse) {
    cairo_select_font_face(cr, familie.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, groesse);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
    cairo_text_path(cr, text);
}

// A button like a large tile: ivory top, khaki wall on the left, olive wall below, and a red
// script label, so the player sees at once that it can be pressed.
void Knopf(cairo_t* cr, const std::string& schrift, const platform::Rechteck& r, const char* text) {
    const double x = r.x, y = r.y, b = r.breite, h = r.hoehe, w = 4;
    // Walls.
    cairo_new_path(cr);
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x, y + w);
    cairo_line_to(cr, x, y + h);
    cairo_line_to(cr, x + b - w, y + h);
    cairo_line_to(cr, x + b, y + h - w);
    cairo_line_to(cr, x + w, y + h - w);
    cairo_close_path(cr);
    SetzeFarbe(cr, {0.47, 0.41, 0.22});
    cairo_fill(cr);
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x, y + w);
    cairo_line_to(cr, x, y + h);
    cairo_line_to(cr, x + w, y + h - w);
    cairo_close_path(cr);
    SetzeFarbe(cr, {0.71, 0.67, 0.50});
    cairo_fill(cr);
    // Face.
    const double fx = x + w, fy = y, fb = b - w, fh = h - w;
    cairo_rectangle(cr, fx, fy, fb, fh);
    cairo_pattern_t* v = cairo_pattern_create_linear(0, fy, 0, fy + fh);
    cairo_pattern_add_color_stop_rgb(v, 0, 1, 1, 0.93);
    cairo_pattern_add_color_stop_rgb(v, 0.5, 1, 1, 214 / 255.0);
    cairo_pattern_add_color_stop_rgb(v, 1, 0.94, 0.92, 0.76);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
    cairo_set_line_width(cr, 1);
    SetzeFarbe(cr, {0.80, 0.10, 0.08}, 0.55);
    cairo_rectangle(cr, fx + 3.5, fy + 3.5, fb - 7, fh - 7);
    cairo_stroke(cr);
    Beschriftung(cr, schrift, text, fx + fb / 2, fy + fh / 2 + 1, 30);
    SetzeFarbe(cr, {0.74, 0.04, 0.04});
    cairo_fill(cr);
}

// A cloud scroll: a spiral that curls in towards (x, y); richtung 1 or -1 mirrors it.
void Wolke(cairo_t* cr, double x, double y, double r, double richtung) {
    cairo_new_sub_path(cr);
    for (int i = 0; i <= 60; ++i) {
        double t = i / 60.0, w = t * 1.7 * 2 * kPi, rr = r * (1 - 0.8 * t);
        double px = x + richtung * rr * std::cos(w + kPi), py = y + rr * std::sin(w + kPi);
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
}

// The plaque without an action: a lacquer panel with a brass ornament and no label.
void Zierplatte(cairo_t* cr, const platform::Rechteck& r) {
    const double x = r.x, y = r.y, b = r.breite, h = r.hoehe;
    RundesRechteck(cr, x + 1, y + 2, b, h, 5);
    SetzeFarbe(cr, {0, 0, 0}, 0.45);
    cairo_fill(cr);
    RundesRechteck(cr, x, y, b, h, 5);
    cairo_pattern_t* v = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(v, 0, 0.52, 0.07, 0.05);
    cairo_pattern_add_color_stop_rgb(v, 1, 0.30, 0.03, 0.02);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
    Messingrand(cr, x + 1, y + 1, b - 2, h - 2, 4);
    const double cx = x + b / 2, cy = y + h / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2);
    SetzeFarbe(cr, {0.90, 0.74, 0.36});
    cairo_new_path(cr);
    // A coin with a square hole between two pairs of cloud scrolls.
    cairo_arc(cr, cx, cy, 11, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 4, cy - 4, 8, 8);
    cairo_stroke(cr);
    for (double seite : {-1.0, 1.0}) {
        Wolke(cr, cx + seite * 26, cy - 3, 9, -seite);
        Wolke(cr, cx + seite * 40, cy + 4, 7, seite);
        cairo_move_to(cr, cx + seite * 14, cy + 9);
        cairo_curve_to(cr, cx + seite * 24, cy + 12, cx + seite * 36, cy + 14, cx + seite * 46,
                       cy + 11);
        cairo_stroke(cr);
    }
    cairo_stroke(cr);
}

void Oberleiste(cairo_t* cr) {
    const std::string schrift = kunst::Schrift("Dancing Script:bold");
    // The label of the counter, in brass script to the left of the plate.
    Beschriftung(cr, schrift, "Punkte", 53, 25, 24);
    SetzeFarbe(cr, {0, 0, 0}, 0.6);
    cairo_fill(cr);
    Beschriftung(cr, schrift, "Punkte", 52, 24, 24);
    SetzeFarbe(cr, {0.92, 0.76, 0.38});
    cairo_fill(cr);
    Zahlenschild(cr);
    Zierplatte(cr, assets::spiel::Shape3.ort);
    Knopf(cr, schrift, assets::spiel::Shape2.ort, "Hilfe");
    Knopf(cr, schrift, assets::spiel::Shape1.ort, "Ende");
}

void ErzeugeBrett(const kunst::Ziel& ziel) {
    cairo_surface_t* f = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kBreite, kHoehe);
    cairo_t* cr = cairo_create(f);
    Filz(cr);
    Rahmen(cr);
    Oberleiste(cr);
    cairo_destroy(cr);
    kunst::SpeichereBMP(f, ziel.bin + "hg1.bmp");
    cairo_surface_destroy(f);
}

static const bool registriert = kunst::Registriere("brett", &ErzeugeBrett);

}  // namespace
