// Motifs of the counted suits on the tile faces: circles 1-9 and bamboo 1-9 (the bird on the
// one of bamboo), plus the small corner numerals. Called by Steine.cpp for each face.
#include <cmath>
#include <string>

#include "tools/kunst/Kunst.h"
#include "tools/kunst/Steine.h"

namespace kunst::steine {

namespace {

// Paints the circle and bamboo suits and the corner numerals onto a cairo context supplied by the
// caller. ZeichneKreise and ZeichneBambus place discs or sticks at fixed coordinates chosen by the
// count, and ZeichneEcke scales a text to a fixed height. The helpers work through the context's
// current path: Kreis adds to it, Schatten leaves it as it was, and a fill empties it. This makes
// the order outline, shadow, fill binding, and later shapes cover earlier ones.
constexpr Farbe kWeiss{1, 1, 1}, kSchwarz{0, 0, 0};

// Fills the current path with f, lit from the top left in the shaded set.
void FuelleRund(cairo_t* cr, const Stil& s, Farbe f, double x, double y, double r) {
    if (s.flach) {
        SetzeFarbe(cr, f);
        cairo_fill(cr);
        return;
    }
    // The small inner circle sits up and to the left, which puts the bright spot there: for r = 20
    // around (0, 0) its centre is (-7, -8) and its radius 1. x, y and r describe only the light,
    // so they may differ from the path being filled, as they do for the bird's body.
    cairo_pattern_t* v = cairo_pattern_create_radial(x - 0.35 * r, y - 0.4 * r, 0.05 * r, x, y, r);
    Farbe hell = Mische(f, kWeiss, 0.45), dunkel = Mische(f, kSchwarz, 0.3);
    cairo_pattern_add_color_stop_rgb(v, 0, hell.r, hell.g, hell.b);
    cairo_pattern_add_color_stop_rgb(v, 0.55, f.r, f.g, f.b);
    cairo_pattern_add_color_stop_rgb(v, 1, dunkel.r, dunkel.g, dunkel.b);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
}

// Paints nothing itself. The new sub-path keeps cairo from drawing a line from the previous point
// to the arc, so several circles can gather in one path and be filled together.
void Kreis(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// A faint shadow below and right of a shape, only in the shaded set.
void Schatten(cairo_t* cr, const Stil& s) {
    if (s.flach)
        return;
    // The fill below consumes the path, and cairo_save does not cover it, so the outline is copied
    // here and put back at the end for the caller's own fill.
    cairo_path_t* pfad = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 2, 3);
    cairo_new_path(cr);
    cairo_append_path(cr, pfad);
    SetzeFarbe(cr, Mische(s.grund, kSchwarz, 0.5), 0.28);
    cairo_fill(cr);
    // The shift must be undone before the outline goes back, or the shape would land on its own
    // shadow. This also brings back the caller's source.
    cairo_restore(cr);
    cairo_append_path(cr, pfad);
    cairo_path_destroy(pfad);
}

// --- Circles ---------------------------------------------------------------------------------

void Punkt(cairo_t* cr, const Stil& s, double x, double y, double r, Farbe f) {
    // Nothing clears the path before this circle, so it must be empty on entry, or leftovers would
    // be painted along with it.
    Kreis(cr, x, y, r);
    if (s.flach) {
        // The flat set draws the circles as coins with a square hole.
        const double a = r * 0.36;
        // The negative width makes the square run against the direction of the arc. Under cairo's
        // default winding rule the two cancel out, which leaves the hole; for r = 32 it is about
        // 23 wide.
        cairo_rectangle(cr, x + a, y - a, -2 * a, 2 * a);
        SetzeFarbe(cr, f);
        cairo_fill(cr);
        return;
    }
    Schatten(cr, s);
    Kugel(cr, s, x, y, r, f);
    // The light centre with a coloured core makes a ring, not a ball.
    Kreis(cr, x, y, r * 0.56);
    SetzeFarbe(cr, Mische(s.grund, kWeiss, 0.6));
    cairo_fill(cr);
    Kreis(cr, x, y, r * 0.27);
    SetzeFarbe(cr, Mische(f, kWeiss, 0.1));
    cairo_fill(cr);
}

// The one of circles: one large rosette.
void GrosserKreis(cairo_t* cr, const Stil& s) {
    const double x = kB / 2, y = kH / 2;
    // The bumps stay in the path and are filled together with the disc of radius 60. All arcs turn
    // the same way, so the overlaps stay solid and the edge reaches out to 70.
    for (int i = 0; i < 16; ++i) {
        double w = i * 2 * kPi / 16;
        Kreis(cr, x + 60 * std::cos(w), y + 60 * std::sin(w), 10);
    }
    Kreis(cr, x, y, 60);
    Schatten(cr, s);
    SetzeFarbe(cr, s.gruen);
    cairo_fill(cr);
    Kreis(cr, x, y, 55);
    Kugel(cr, s, x, y, 55, s.blau);
    Kreis(cr, x, y, 42);
    SetzeFarbe(cr, Mische(s.grund, kWeiss, 0.6));
    cairo_fill(cr);
    Kreis(cr, x, y, 34);
    Kugel(cr, s, x, y, 34, s.rot);
    for (int i = 0; i < 8; ++i) {
        // The extra kPi / 8 turns the ring by half a step, so the first dot lies at 22.5 degrees.
        // The dots cover radii 18 to 28, clear of the core of 12 and the red edge at 34.
        double w = i * 2 * kPi / 8 + kPi / 8;
        Kreis(cr, x + 23 * std::cos(w), y + 23 * std::sin(w), 5);
    }
    SetzeFarbe(cr, Mische(s.grund, kWeiss, 0.6));
    cairo_fill(cr);
    Kreis(cr, x, y, 12);
    SetzeFarbe(cr, s.gruen);
    cairo_fill(cr);
    Kreis(cr, x, y, 5);
    SetzeFarbe(cr, Mische(s.grund, kWeiss, 0.6));
    cairo_fill(cr);
}

// --- Bamboo ----------------------------------------------------------------------------------

// One stick centred at (x, y), h long, turned by winkel (radians) from upright.
void Stab(cairo_t* cr, const Stil& s, double x, double y, double h, double winkel, Farbe f,
          Farbe dunkel) {
    const double b = s.flach ? 20 : 23;
    cairo_save(cr);
    // Moving before turning makes the stick rotate about its own middle. From here on y runs along
    // the stick and x across it, so the gradient set further down turns with it.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, winkel);
    cairo_new_path(cr);
    if (s.flach) {
        // Two segments with rounded corners, a gap for the joint and a light streak.
        const double luecke = 5, r = 6;
        for (double richtung : {-1.0, 1.0}) {
            // For h = 76 the segments run from -38 to -2.5 and from 2.5 to 38.
            double y0 = richtung < 0 ? -h / 2 : luecke / 2, y1 = y0 + h / 2 - luecke / 2;
            cairo_new_sub_path(cr);
            cairo_arc(cr, r - b / 2, y0 + r, r, kPi, 1.5 * kPi);
            cairo_arc(cr, b / 2 - r, y0 + r, r, 1.5 * kPi, 2 * kPi);
            cairo_arc(cr, b / 2 - r, y1 - r, r, 0, 0.5 * kPi);
            cairo_arc(cr, r - b / 2, y1 - r, r, 0.5 * kPi, kPi);
            cairo_close_path(cr);
        }
        SetzeFarbe(cr, f);
        cairo_fill(cr);
        // The streaks stop 6 short of the outer ends and 5 short of the joint: -32 to -7.5 and 7.5
        // to 32 for h = 76. The height turns negative for h below 27.
        cairo_rectangle(cr, -b / 2 + 4, -h / 2 + r, 3.5, h / 2 - r - luecke / 2 - 5);
        cairo_rectangle(cr, -b / 2 + 4, luecke / 2 + 5, 3.5, h / 2 - r - luecke / 2 - 5);
        SetzeFarbe(cr, Mische(f, kWeiss, 0.55));
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    cairo_rectangle(cr, -b / 2, -h / 2, b, h);
    Schatten(cr, s);
    cairo_pattern_t* v = cairo_pattern_create_linear(-b / 2, 0, b / 2, 0);
    Farbe hell = Mische(f, kWeiss, 0.55);
    cairo_pattern_add_color_stop_rgb(v, 0, dunkel.r, dunkel.g, dunkel.b);
    cairo_pattern_add_color_stop_rgb(v, 0.35, hell.r, hell.g, hell.b);
    cairo_pattern_add_color_stop_rgb(v, 0.6, f.r, f.g, f.b);
    cairo_pattern_add_color_stop_rgb(v, 1, dunkel.r, dunkel.g, dunkel.b);
    cairo_set_source(cr, v);
    // The context keeps its own reference to its source pattern, so ours can be dropped before the
    // fill.
    cairo_pattern_destroy(v);
    cairo_fill(cr);
    // Joints at both ends and in the middle, a little wider than the stick.
    SetzeFarbe(cr, dunkel);
    const double dick = 5;
    // These are upper edges, so the last one starts a full thickness above the end: -38, -2.5 and
    // 33 for h = 76.
    for (double oben : {-h / 2, -dick / 2, h / 2 - dick})
        cairo_rectangle(cr, -b / 2 - 2, oben, b + 4, dick);
    cairo_fill(cr);
    SetzeFarbe(cr, Mische(f, kWeiss, 0.7), 0.8);
    cairo_set_line_width(cr, 2.5);
    // Each streak is centred on one half of the stick; for h = 76 they span -29 to -9 and 9 to 29,
    // between the joints.
    for (double t : {-0.25, 0.25}) {
        cairo_move_to(cr, -b / 2 + 5, t * h - 10);
        cairo_line_to(cr, -b / 2 + 5, t * h + 10);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void GruenerStab(cairo_t* cr, const Stil& s, double x, double y, double h, double w = 0) {
    Stab(cr, s, x, y, h, w, s.bambus, s.bambusDunkel);
}
void RoterStab(cairo_t* cr, const Stil& s, double x, double y, double h, double w = 0) {
    Stab(cr, s, x, y, h, w, s.rot, Mische(s.rot, kSchwarz, 0.45));
}
void BlauerStab(cairo_t* cr, const Stil& s, double x, double y, double h, double w = 0) {
    Stab(cr, s, x, y, h, w, s.blau, Mische(s.blau, kSchwarz, 0.45));
}

// The one of bamboo: a bird perched on a stalk.
void Vogel(cairo_t* cr, const Stil& s) {
    // Tail: a fan of long feathers with eyes at their tips.
    const Farbe feder = s.gruen, auge = s.blau;
    for (int i = 0; i < 5; ++i) {
        // The angles run from 27 to about 142 degrees. With y pointing down, the fan therefore
        // opens below its root at (96, 112), and the first tip lies near (146, 142).
        double w = (0.15 + 0.16 * i) * kPi;
        double ex = 96 + 66 * std::cos(w) * 0.85, ey = 112 + 66 * std::sin(w);
        cairo_new_path(cr);
        cairo_move_to(cr, 96, 112);
        cairo_line_to(cr, ex, ey);
        cairo_set_line_width(cr, s.flach ? 7 : 6);
        SetzeFarbe(cr, Mische(feder, kSchwarz, 0.2));
        cairo_stroke(cr);
        Kreis(cr, ex, ey, 11);
        SetzeFarbe(cr, feder);
        cairo_fill(cr);
        Kreis(cr, ex, ey, 6.5);
        SetzeFarbe(cr, auge);
        cairo_fill(cr);
        Kreis(cr, ex, ey, 2.8);
        SetzeFarbe(cr, s.rot);
        cairo_fill(cr);
    }
    // Perch.
    Stab(cr, s, 80, 170, 120, kPi / 2, s.holz, Mische(s.holz, kSchwarz, 0.4));
    // Legs.
    SetzeFarbe(cr, Mische(s.holz, kSchwarz, 0.3));
    cairo_set_line_width(cr, 4);
    // The feet end at y = 162, inside the perch, whose upper edge lies at 160 in the flat set and
    // 158.5 in the shaded one. Hence the legs come after the perch and leave no gap.
    cairo_move_to(cr, 70, 130);
    cairo_line_to(cr, 66, 162);
    cairo_move_to(cr, 84, 132);
    cairo_line_to(cr, 86, 162);
    cairo_stroke(cr);
    // Body.
    cairo_save(cr);
    // Turned and stretched, the circle becomes a leaning ellipse with half-axes of 27 and about
    // 39.
    cairo_translate(cr, 76, 104);
    cairo_rotate(cr, 0.45);
    cairo_scale(cr, 1, 1.45);
    Kreis(cr, 0, 0, 27);
    // Points already in the path keep their place when the transform is restored, so the body
    // stays an ellipse while shadow and light use the plain coordinates again.
    cairo_restore(cr);
    Schatten(cr, s);
    FuelleRund(cr, s, s.gruen, 66, 92, 45);
    // Wing.
    cairo_new_path(cr);
    cairo_move_to(cr, 70, 84);
    cairo_curve_to(cr, 100, 78, 118, 108, 112, 136);
    cairo_curve_to(cr, 96, 124, 76, 112, 70, 84);
    SetzeFarbe(cr, Mische(s.gruen, kSchwarz, 0.4));
    cairo_fill(cr);
    // Red breast.
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 70);
    cairo_curve_to(cr, 40, 100, 52, 124, 72, 134);
    cairo_curve_to(cr, 56, 112, 54, 90, 62, 72);
    cairo_close_path(cr);
    SetzeFarbe(cr, s.rot);
    cairo_fill(cr);
    // Head, crest, beak and eye.
    SetzeFarbe(cr, s.rot);
    cairo_set_line_width(cr, 3.5);
    for (int i = 0; i < 3; ++i) {
        // The tips fall away in a curve: (58, 22), (67, 24), (76, 30).
        double ex = 58 + 9 * i, ey = 22 + 2 * i * i;
        cairo_move_to(cr, 60 + 2 * i, 46);
        cairo_line_to(cr, ex, ey);
        cairo_stroke(cr);
        Kreis(cr, ex, ey, 4.5);
        cairo_fill(cr);
    }
    // The head comes after the crest, so it covers the roots of the three feathers at y = 46.
    Kreis(cr, 60, 56, 17);
    Schatten(cr, s);
    FuelleRund(cr, s, s.gruen, 60, 56, 17);
    cairo_new_path(cr);
    // Both corners at x = 46 lie inside the head's circle, so the beak joins it without a gap.
    cairo_move_to(cr, 46, 50);
    cairo_line_to(cr, 24, 60);
    cairo_line_to(cr, 46, 62);
    cairo_close_path(cr);
    SetzeFarbe(cr, {0.93, 0.63, 0.05});
    cairo_fill(cr);
    Kreis(cr, 56, 52, 6);
    SetzeFarbe(cr, kWeiss);
    cairo_fill(cr);
    Kreis(cr, 55, 52, 3.2);
    SetzeFarbe(cr, kSchwarz);
    cairo_fill(cr);
}

}  // namespace

// Drops whatever path is pending before adding its circle. Punkt relies on this, since Schatten
// has just put the outline back.
void Kugel(cairo_t* cr, const Stil& s, double x, double y, double r, Farbe f) {
    cairo_new_path(cr);
    Kreis(cr, x, y, r);
    FuelleRund(cr, s, f, x, y, r);
}

void ZeichneKreise(cairo_t* cr, const Stil& s, int n) {
    struct P {
        double x, y;
        char f;  // b, g or r
    };
    // Within this function the name now means this lambda and no longer the colour type. Any
    // letter other than b or g gives red.
    auto Farbe = [&](char c) { return c == 'b' ? s.blau : c == 'g' ? s.gruen : s.rot; };
    auto Setze = [&](std::initializer_list<P> ps, double r) {
        for (const P& p : ps)
            Punkt(cr, s, p.x, p.y, r, Farbe(p.f));
    };
    switch (n) {
        case 1:
            return GrosserKreis(cr, s);
        case 2:
            return Setze({{80, 56, 'g'}, {80, 144, 'b'}}, 32);
        case 3:
            return Setze({{38, 42, 'b'}, {80, 100, 'r'}, {122, 158, 'g'}}, 27);
        case 4:
            return Setze({{46, 58, 'b'}, {114, 58, 'g'}, {46, 142, 'g'}, {114, 142, 'b'}}, 28);
        case 5:
            return Setze(
                {{40, 44, 'b'}, {120, 44, 'g'}, {80, 100, 'r'}, {40, 156, 'g'}, {120, 156, 'b'}},
                25);
        case 6:
            return Setze({{48, 38, 'g'},
                          {112, 38, 'g'},
                          {48, 108, 'r'},
                          {112, 108, 'r'},
                          {48, 164, 'r'},
                          {112, 164, 'r'}},
                         24);
        // Neighbours on the slanted green row are about 50 apart, so discs 42 wide leave a gap of
        // 8.
        case 7:
            return Setze({{34, 28, 'g'},
                          {80, 48, 'g'},
                          {126, 68, 'g'},
                          {48, 118, 'r'},
                          {112, 118, 'r'},
                          {48, 168, 'r'},
                          {112, 168, 'r'}},
                         21);
        // Four rows 47 apart leave 5 between discs 42 wide, so there is little room for a larger
        // radius.
        case 8:
            return Setze({{50, 30, 'b'},
                          {110, 30, 'b'},
                          {50, 77, 'b'},
                          {110, 77, 'b'},
                          {50, 124, 'b'},
                          {110, 124, 'b'},
                          {50, 171, 'b'},
                          {110, 171, 'b'}},
                         21);
        // Takes every count outside 1 to 8, not just 9. The columns are 46 apart, which leaves 4
        // between the discs.
        default:
            return Setze({{34, 40, 'b'},
                          {80, 40, 'b'},
                          {126, 40, 'b'},
                          {34, 100, 'r'},
                          {80, 100, 'r'},
                          {126, 100, 'r'},
                          {34, 160, 'g'},
                          {80, 160, 'g'},
                          {126, 160, 'g'}},
                         21);
    }
}

void ZeichneBambus(cairo_t* cr, const Stil& s, int n) {
    switch (n) {
        case 1:
            return Vogel(cr, s);
        // A stick of 76 centred at 56 covers 18 to 94, and one at 144 covers 106 to 182, so 12
        // stay free between the rows.
        case 2:
            GruenerStab(cr, s, 80, 56, 76);
            BlauerStab(cr, s, 80, 144, 76);
            return;
        case 3:
            GruenerStab(cr, s, 80, 56, 76);
            BlauerStab(cr, s, 48, 144, 76);
            BlauerStab(cr, s, 112, 144, 76);
            return;
        case 4:
            for (double x : {48.0, 112.0}) {
                GruenerStab(cr, s, x, 56, 76);
                BlauerStab(cr, s, x, 144, 76);
            }
            return;
        case 5:
            for (double x : {38.0, 122.0}) {
                GruenerStab(cr, s, x, 56, 76);
                BlauerStab(cr, s, x, 144, 76);
            }
            RoterStab(cr, s, 80, 100, 76);
            return;
        case 6:
            for (double x : {36.0, 80.0, 124.0}) {
                GruenerStab(cr, s, x, 56, 76);
                BlauerStab(cr, s, x, 144, 76);
            }
            return;
        case 7:
            // Three rows need shorter sticks: with 50 they cover 9 to 59, 72 to 122 and 135 to
            // 185.
            RoterStab(cr, s, 80, 34, 50);
            for (double x : {36.0, 80.0, 124.0}) {
                GruenerStab(cr, s, x, 97, 50);
                GruenerStab(cr, s, x, 160, 50);
            }
            return;
        case 8:
            // Upright sticks at the sides, a peak of two slanted ones between them above,
            // a valley below.
            for (double x : {30.0, 130.0}) {
                GruenerStab(cr, s, x, 56, 76);
                GruenerStab(cr, s, x, 144, 76);
            }
            // A positive angle turns clockwise on the screen and moves the upper end right, here
            // to about x = 78. Its mirrored partner reaches about 82, so the two nearly meet at
            // the top; the red pair swaps the signs and meets at the bottom.
            GruenerStab(cr, s, 64, 56, 78, 0.36);
            GruenerStab(cr, s, 96, 56, 78, -0.36);
            RoterStab(cr, s, 64, 144, 78, -0.36);
            RoterStab(cr, s, 96, 144, 78, 0.36);
            return;
        default:
            // Here each column has one colour, whereas the nine of circles is coloured by rows.
            for (double y : {34.0, 100.0, 166.0}) {
                GruenerStab(cr, s, 36, y, 54);
                RoterStab(cr, s, 80, y, 54);
                BlauerStab(cr, s, 124, y, 54);
            }
            return;
    }
}

void ZeichneEcke(cairo_t* cr, const Stil& s, const std::string& text, Farbe f, bool plakette) {
    // Looked up on the first call only and kept for all later ones.
    static const std::string familie = Schrift("Arial:bold");
    cairo_save(cr);
    cairo_select_font_face(cr, familie.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    const double hoehe = plakette ? 24 : 30;
    cairo_set_font_size(cr, hoehe * 1.4);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Scales by the measured ink, so the numeral comes out exactly hoehe high whatever the font's
    // own proportions. The text needs a visible glyph, since without ink the height is 0.
    const double m = hoehe / e.height;
    // Without the badge the ink's left and top edges lie at 8. An ink width of 12 with m = 1.5
    // gives 18, so cx is 17 and the left edge 17 - 9 = 8.
    const double cx = plakette ? 23 : 8 + e.width * m / 2, cy = plakette ? 23 : 8 + hoehe / 2;
    if (plakette) {
        Kreis(cr, cx, cy, 19);
        FuelleRund(cr, s, f, cx, cy, 19);
    }
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, m, m);
    // Bearings and sizes are in unscaled text units, which fits because the scale is already
    // active. The offset puts the middle of the ink, not the text's origin, on (cx, cy).
    cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
    cairo_text_path(cr, text.c_str());
    // On the badge f is already the ground colour, so the numeral has to be light to stand out.
    SetzeFarbe(cr, plakette ? Mische(s.grund, kWeiss, 0.8) : f);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace kunst::steine
