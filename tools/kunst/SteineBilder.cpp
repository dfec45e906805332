// Pictures on the eight single tiles: the seasons (blossom, sun, maple leaf, snowflake) and
// the flowers (plum, orchid, chrysanthemum, bamboo), each group framed in its own colour.
// Called by Steine.cpp for kinds 36 to 43.
#include <cmath>
#include <string>
#include <vector>

#include "tools/kunst/Steine.h"

namespace kunst::steine {

namespace {

// These four colours are the same in both tile sets, while the other tones come from the Stil or
// sit as literals in a picture. Coordinates below are in the 160 x 200 design units, with y
// growing downwards.
constexpr Farbe kWeiss{1, 1, 1}, kSchwarz{0, 0, 0};
constexpr Farbe kGold{0.98, 0.78, 0.12}, kBlatt{0.20, 0.55, 0.18};

// The new sub-path stops cairo from joining the arc to the current point with a line, so several
// circles can gather in one path and be filled together.
void Kreis(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// Fills the current path: a gradient from a lighter centre outwards, or flat.
void Fuelle(cairo_t* cr, const Stil& s, Farbe f, double x, double y, double r) {
    // The flat branch ignores x, y and r. Both branches end in cairo_fill, which consumes the
    // path, so whatever still needs the path must run before this call.
    if (s.flach) {
        SetzeFarbe(cr, f);
        cairo_fill(cr);
        return;
    }
    // The stops run from 0 at the centre to 1 at distance r. Cairo pads a gradient beyond its last
    // stop, so any part of the shape farther out than r takes the plain dark rim colour.
    cairo_pattern_t* v = cairo_pattern_create_radial(x, y, 0, x, y, r);
    Farbe hell = Mische(f, kWeiss, 0.5), dunkel = Mische(f, kSchwarz, 0.25);
    cairo_pattern_add_color_stop_rgb(v, 0, hell.r, hell.g, hell.b);
    cairo_pattern_add_color_stop_rgb(v, 0.6, f.r, f.g, f.b);
    cairo_pattern_add_color_stop_rgb(v, 1, dunkel.r, dunkel.g, dunkel.b);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
}

// Flat set: every shape gets a dark outline so the flat colours stand apart.
void Umriss(cairo_t* cr, const Stil& s, Farbe f) {
    // Call this before Fuelle. The stroke preserves the path for the fill, which then covers the
    // inner half of the line, so 1.5 of the 3 units stay visible outside the shape. For the shaded
    // set the path passes through untouched.
    if (!s.flach)
        return;
    SetzeFarbe(cr, Mische(f, kSchwarz, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
}

// A pointed leaf or petal from (x0, y0) to its tip (x1, y1), breite wide at its middle.
void Spitzblatt(cairo_t* cr, double x0, double y0, double x1, double y1, double breite) {
    // The two points must differ, because the normal is divided by their distance l. breite only
    // places the control points: halfway along, the curve reaches 3/8 * (1.3 + 1), about 0.86 of
    // the half width, so a breite of 16 draws a leaf about 13.8 units wide. The 1.3 near the foot
    // makes that end fuller than the tip.
    double dx = x1 - x0, dy = y1 - y0, l = std::hypot(dx, dy);
    double nx = -dy / l * breite / 2, ny = dx / l * breite / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + dx * 0.3 + nx * 1.3, y0 + dy * 0.3 + ny * 1.3, x0 + dx * 0.7 + nx,
                   y0 + dy * 0.7 + ny, x1, y1);
    cairo_curve_to(cr, x0 + dx * 0.7 - nx, y0 + dy * 0.7 - ny, x0 + dx * 0.3 - nx * 1.3,
                   y0 + dy * 0.3 - ny * 1.3, x0, y0);
    cairo_close_path(cr);
}

// The scaled unit circle is only added to the path. Restoring the matrix leaves the path in place,
// so a later outline has the same width all round instead of being stretched with the oval. Both
// radii must be non-zero, since cairo rejects a scale of 0; winkel is in radians and turns
// clockwise on screen.
void Oval(cairo_t* cr, double x, double y, double rx, double ry, double winkel) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, winkel);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// punkte is a flat list of x, y pairs and needs at least one pair, because the first two values
// are read unchecked; an odd value at the end is ignored. Any path still pending is dropped. The
// round cap and join stay set on cr afterwards and also shape later strokes of the same picture.
void Zweig(cairo_t* cr, const Stil& s, std::initializer_list<double> punkte, double dicke) {
    std::vector<double> p(punkte);
    cairo_new_path(cr);
    cairo_move_to(cr, p[0], p[1]);
    for (std::size_t i = 2; i + 1 < p.size(); i += 2)
        cairo_line_to(cr, p[i], p[i + 1]);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, dicke);
    SetzeFarbe(cr, s.holz);
    cairo_stroke(cr);
}

// A five-petalled blossom; kerbe cuts a notch into each petal (cherry) or leaves it round.
void Bluete(cairo_t* cr, const Stil& s, double x, double y, double r, Farbe f, bool kerbe) {
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        // Starting at -kPi / 2 points the first petal straight up, and the others follow in steps
        // of 72 degrees. The petals reach out to 0.52 r + 0.5 r = 1.02 r, and the pinhole they
        // leave at the centre is covered by the gold disc below.
        double w = -kPi / 2 + i * 2 * kPi / 5;
        double px = x + r * 0.52 * std::cos(w), py = y + r * 0.52 * std::sin(w);
        Kreis(cr, px, py, r * 0.5);
    }
    Fuelle(cr, s, f, x, y, r);
    if (kerbe) {
        // The notches are wedges painted in the face colour, not real cuts, so they also hide
        // whatever was drawn beneath them. Each runs from 0.8 r out to 1.05 r, just past the petal
        // edge, so that no sliver of petal remains outside.
        SetzeFarbe(cr, s.grund);
        for (int i = 0; i < 5; ++i) {
            double w = -kPi / 2 + i * 2 * kPi / 5;
            cairo_move_to(cr, x + r * 0.8 * std::cos(w), y + r * 0.8 * std::sin(w));
            cairo_line_to(cr, x + r * 1.05 * std::cos(w - 0.12), y + r * 1.05 * std::sin(w - 0.12));
            cairo_line_to(cr, x + r * 1.05 * std::cos(w + 0.12), y + r * 1.05 * std::sin(w + 0.12));
            cairo_close_path(cr);
        }
        cairo_fill(cr);
    }
    Kreis(cr, x, y, r * 0.28);
    SetzeFarbe(cr, kGold);
    cairo_fill(cr);
    SetzeFarbe(cr, Mische(f, kSchwarz, 0.45));
    for (int i = 0; i < 5; ++i) {
        // The extra kPi / 5 turns the dots by half a step, into the gaps between the petals. The
        // constant 0.8 keeps them visible on small blossoms: r = 28 gives a dot radius of about
        // 2.8, r = 50 gives 4.3.
        double w = -kPi / 2 + kPi / 5 + i * 2 * kPi / 5;
        Kreis(cr, x + r * 0.36 * std::cos(w), y + r * 0.36 * std::sin(w), r * 0.07 + 0.8);
    }
    cairo_fill(cr);
}

// --- Seasons ---------------------------------------------------------------------------------

void Fruehling(cairo_t* cr, const Stil& s) {
    // Twigs come first so that the blossom and the bud cover them. The leaves start at points of
    // these two lists, (126, 150) and (60, 150), so moving a twig means moving its leaf as well.
    Zweig(cr, s, {24, 186, 60, 150, 92, 130, 138, 66}, 8);
    Zweig(cr, s, {92, 130, 126, 150}, 5);
    cairo_new_path(cr);
    Spitzblatt(cr, 126, 150, 150, 178, 16);
    Spitzblatt(cr, 60, 150, 34, 140, 14);
    Umriss(cr, s, kBlatt);
    // Both leaves share one gradient centred on the left leaf's foot. The right leaf starts 66
    // units away, beyond the radius of 30, and so comes out in the dark rim tone when shaded.
    Fuelle(cr, s, kBlatt, 60, 150, 30);
    Bluete(cr, s, 84, 104, 50, {0.96, 0.55, 0.68}, true);
    Oval(cr, 136, 58, 9, 13, 0.5);
    Umriss(cr, s, {0.92, 0.40, 0.55});
    Fuelle(cr, s, {0.92, 0.40, 0.55}, 136, 58, 14);
}

void Sommer(cairo_t* cr, const Stil& s) {
    const double x = 84, y = 110;
    cairo_new_path(cr);
    for (int i = 0; i < 12; ++i) {
        // Even rays are 64 long and odd ones 50. Their bases lie at radius 34, under the disc of
        // radius 36 drawn next, which hides the seam.
        double w = i * 2 * kPi / 12, l = i % 2 ? 50 : 64;
        cairo_move_to(cr, x + 34 * std::cos(w - 0.2), y + 34 * std::sin(w - 0.2));
        cairo_line_to(cr, x + l * std::cos(w), y + l * std::sin(w));
        cairo_line_to(cr, x + 34 * std::cos(w + 0.2), y + 34 * std::sin(w + 0.2));
        cairo_close_path(cr);
    }
    Umriss(cr, s, s.jahreszeit);
    Fuelle(cr, s, Mische(s.jahreszeit, kGold, 0.35), x, y, 64);
    Kreis(cr, x, y, 36);
    Umriss(cr, s, s.jahreszeit);
    if (s.flach) {
        SetzeFarbe(cr, kGold);
        cairo_fill(cr);
    } else {
        // The inner circle is shifted up and to the left to place the highlight there. It has to
        // stay inside the outer circle for the gradient to cover the whole disc; here its farthest
        // point is about 17.6 from the centre, against 36.
        cairo_pattern_t* v = cairo_pattern_create_radial(x - 10, y - 12, 2, x, y, 36);
        cairo_pattern_add_color_stop_rgb(v, 0, 1, 0.98, 0.75);
        cairo_pattern_add_color_stop_rgb(v, 0.5, kGold.r, kGold.g, kGold.b);
        cairo_pattern_add_color_stop_rgb(v, 1, 0.93, 0.50, 0.05);
        cairo_set_source(cr, v);
        cairo_fill(cr);
        cairo_pattern_destroy(v);
    }
}

void Herbst(cairo_t* cr, const Stil& s) {
    const double x = 84, y = 104, gross = 66;
    struct Lappen {
        double winkel, laenge;
    };
    // Five lobes, the middle one longest; the gap at the bottom holds the stem.
    const Lappen lappen[5] = {{-90, 1.0}, {-35, 0.9}, {15, 0.62}, {165, 0.62}, {215, 0.9}};
    auto Punkt = [&](double grad, double r) {
        double w = grad * kPi / 180;
        cairo_line_to(cr, x + gross * r * std::cos(w), y + gross * r * std::sin(w));
    };
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + gross * 0.25);
    for (int i = 0; i < 5; ++i) {
        // The shift by two visits the lobes at 15, 165, 215, -90 and -35 degrees, which is
        // clockwise on screen.
        int j = (i + 2) % 5;  // start at the lower right lobe and go round
        double a = lappen[j].winkel, l = lappen[j].laenge;
        // The feet of a lobe stay at 0.34 whatever its length, so that neighbouring lobes meet at
        // the same distance, while the points between scale with l. For the shortest lobe the
        // inner notch lies at 0.62 * 0.62 = 0.38, still just outside the feet; a lobe below about
        // 0.55 would fold inwards.
        Punkt(a - 30, 0.34);
        Punkt(a - 15, 0.62 * l);
        Punkt(a - 24, 0.74 * l);
        Punkt(a - 7, 0.8 * l);
        Punkt(a, l);
        Punkt(a + 7, 0.8 * l);
        Punkt(a + 24, 0.74 * l);
        Punkt(a + 15, 0.62 * l);
        Punkt(a + 30, 0.34);
    }
    cairo_close_path(cr);
    const Farbe laub{0.88, 0.22, 0.06};
    Umriss(cr, s, laub);
    Fuelle(cr, s, Mische(laub, s.jahreszeit, 0.3), x, y, gross);
    // Stem and veins.
    SetzeFarbe(cr, Mische(laub, kSchwarz, 0.5));
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, y + gross * 0.85);
    cairo_line_to(cr, x, y);
    for (const Lappen& l : lappen) {
        double w = l.winkel * kPi / 180;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + gross * 0.72 * l.laenge * std::cos(w),
                      y + gross * 0.72 * l.laenge * std::sin(w));
    }
    cairo_stroke(cr);
}

void Winter(cairo_t* cr, const Stil& s) {
    const double x = 84, y = 110;
    const Farbe eis{0.15, 0.45, 0.85};
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        // Each arm is drawn pointing up and turned by a multiple of 60 degrees. Cairo stores
        // points already transformed, so the restore resets the rotation but keeps the arm in the
        // common path.
        cairo_rotate(cr, i * kPi / 3);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -64);
        for (double t : {30.0, 48.0}) {
            double l = t == 30 ? 18 : 12;
            cairo_move_to(cr, 0, -t);
            cairo_line_to(cr, -l, -t - l);
            cairo_move_to(cr, 0, -t);
            cairo_line_to(cr, l, -t - l);
        }
        cairo_restore(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The pale 12-unit stroke goes under the 7-unit one and leaves a halo of 2.5 units on each
    // side. It must preserve the path, which the second stroke uses again.
    if (!s.flach) {
        cairo_set_line_width(cr, 12);
        SetzeFarbe(cr, Mische(eis, s.grund, 0.6));
        cairo_stroke_preserve(cr);
    }
    cairo_set_line_width(cr, s.flach ? 9 : 7);
    SetzeFarbe(cr, eis);
    cairo_stroke(cr);
    Kreis(cr, 0, 0, 12);
    SetzeFarbe(cr, eis);
    cairo_fill(cr);
    Kreis(cr, 0, 0, 5);
    SetzeFarbe(cr, Mische(s.grund, kWeiss, 0.7));
    cairo_fill(cr);
    cairo_restore(cr);
}

// --- Flowers ---------------------------------------------------------------------------------

void Pflaume(cairo_t* cr, const Stil& s) {
    Zweig(cr, s, {20, 176, 58, 140, 52, 96, 96, 60, 140, 48}, 9);
    Zweig(cr, s, {58, 140, 116, 150}, 6);
    const Farbe rosa{0.86, 0.16, 0.36};
    Bluete(cr, s, 96, 66, 34, rosa, false);
    Bluete(cr, s, 54, 112, 30, rosa, false);
    Bluete(cr, s, 116, 148, 28, rosa, false);
    // The buds share a gradient centred on the upper one, so the lower bud lies far outside its
    // radius and is filled with the dark rim tone in the shaded set.
    Kreis(cr, 140, 46, 8);
    Kreis(cr, 28, 168, 7);
    Fuelle(cr, s, rosa, 140, 46, 8);
}

void Orchidee(cairo_t* cr, const Stil& s) {
    // Long arching leaves from the foot.
    cairo_new_path(cr);
    // Each leaf is one curve out to the tip and one back, left open at the foot: the fill closes
    // it by itself, while the flat outline shows no line across the bottom.
    cairo_move_to(cr, 80, 190);
    cairo_curve_to(cr, 60, 150, 30, 130, 16, 150);
    cairo_curve_to(cr, 36, 140, 60, 160, 76, 192);
    cairo_move_to(cr, 84, 190);
    cairo_curve_to(cr, 110, 140, 140, 120, 150, 122);
    cairo_curve_to(cr, 136, 132, 110, 160, 90, 192);
    cairo_move_to(cr, 82, 192);
    cairo_curve_to(cr, 78, 160, 70, 130, 60, 118);
    cairo_curve_to(cr, 78, 130, 86, 160, 88, 192);
    Umriss(cr, s, kBlatt);
    Fuelle(cr, s, kBlatt, 82, 170, 60);
    const Farbe lila = Mische(s.blume, kWeiss, 0.25);
    const double x = 86, y = 84;
    cairo_new_path(cr);
    // The flower is built from back to front: three narrow petals, two broad ones, the lip and the
    // gold centre. Each group is outlined and filled before the next, so the later ones overlap
    // it.
    Oval(cr, x, y - 30, 11, 28, 0);
    Oval(cr, x - 28, y + 18, 11, 28, 1.05);
    Oval(cr, x + 28, y + 18, 11, 28, -1.05);
    Umriss(cr, s, lila);
    Fuelle(cr, s, lila, x, y, 60);
    cairo_new_path(cr);
    Oval(cr, x - 26, y - 8, 14, 24, -1.2);
    Oval(cr, x + 26, y - 8, 14, 24, 1.2);
    Umriss(cr, s, s.blume);
    Fuelle(cr, s, Mische(s.blume, kWeiss, 0.45), x, y, 45);
    cairo_new_path(cr);
    Oval(cr, x, y + 16, 16, 20, 0);
    Umriss(cr, s, s.blume);
    Fuelle(cr, s, Mische(s.blume, kSchwarz, 0.15), x, y + 16, 22);
    Kreis(cr, x, y + 2, 7);
    SetzeFarbe(cr, kGold);
    cairo_fill(cr);
}

void Chrysantheme(cairo_t* cr, const Stil& s) {
    cairo_new_path(cr);
    Spitzblatt(cr, 84, 170, 30, 160, 22);
    Spitzblatt(cr, 84, 172, 142, 158, 22);
    Umriss(cr, s, kBlatt);
    Fuelle(cr, s, kBlatt, 84, 170, 60);
    // The stalk covers the feet of the leaves, and its upper end at y = 100 vanishes under the
    // flower head drawn afterwards.
    Zweig(cr, s, {84, 192, 84, 100}, 6);
    const double x = 84, y = 92;
    const Farbe gelb{0.97, 0.70, 0.08};
    for (int lage = 0; lage < 2; ++lage) {
        int n = lage ? 14 : 20;
        double r = lage ? 34 : 56;
        cairo_new_path(cr);
        for (int i = 0; i < n; ++i) {
            // The inner ring is turned by half of its own step, about 13 degrees. All petals of a
            // ring share one path, so the fill hides the outlines where they overlap near the
            // centre and only the outer contour of the ring remains.
            double w = (i + 0.5 * lage) * 2 * kPi / n;
            Spitzblatt(cr, x, y, x + r * std::cos(w), y + r * std::sin(w), lage ? 13 : 14);
        }
        Umriss(cr, s, gelb);
        Fuelle(cr, s, lage ? Mische(gelb, kWeiss, 0.25) : Mische(gelb, s.jahreszeit, 0.2), x, y, r);
    }
    Kreis(cr, x, y, 11);
    SetzeFarbe(cr, Mische(s.jahreszeit, kSchwarz, 0.1));
    cairo_fill(cr);
}

void Bambusbluete(cairo_t* cr, const Stil& s) {
    // A slanting stalk with joints, long leaves and hanging flower tassels.
    const double x0 = 48, y0 = 192, x1 = 112, y1 = 30;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, 13);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetzeFarbe(cr, s.bambusDunkel);
    // The same line is stroked twice, 13 wide in dark and then 8 wide in light, which leaves a
    // dark edge of 2.5 units on each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8);
    SetzeFarbe(cr, s.bambus);
    cairo_stroke(cr);
    SetzeFarbe(cr, s.bambusDunkel);
    for (double t : {0.25, 0.55, 0.82}) {
        // t is the fraction of the way up the stalk: t = 0.25 gives (64, 151.5). The short tick
        // tilts by 9 to 3, which is nearly square to the stalk.
        double jx = x0 + (x1 - x0) * t, jy = y0 + (y1 - y0) * t;
        cairo_move_to(cr, jx - 9, jy - 3);
        cairo_line_to(cr, jx + 9, jy + 3);
    }
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The leaf feet are fixed numbers chosen on or next to the stalk line, as is the tassels'
    // starting point (100, 60); none of them follow when x0 to y1 change.
    Spitzblatt(cr, 60, 160, 14, 128, 18);
    Spitzblatt(cr, 60, 160, 24, 180, 14);
    Spitzblatt(cr, 84, 104, 148, 96, 18);
    Spitzblatt(cr, 84, 104, 140, 132, 15);
    Spitzblatt(cr, 104, 52, 50, 40, 16);
    Umriss(cr, s, kBlatt);
    Fuelle(cr, s, Mische(kBlatt, s.bambus, 0.5), 84, 110, 80);
    // Tassels in the group's colour.
    for (int i = 0; i < 3; ++i) {
        double tx = 38 + 14 * i, ty = 66 + 6 * i;
        SetzeFarbe(cr, Mische(s.holz, kWeiss, 0.2));
        // Colour and width have to be set again in each round, because Umriss and Fuelle change
        // them at the end of the previous one.
        cairo_set_line_width(cr, 2.5);
        cairo_move_to(cr, 100, 60);
        cairo_curve_to(cr, 80, 56, tx + 6, ty - 20, tx, ty);
        cairo_stroke(cr);
        cairo_new_path(cr);
        Oval(cr, tx, ty + 4, 6, 10, 0.2);
        Oval(cr, tx + 3, ty + 18, 5, 8, 0.2);
        Umriss(cr, s, s.blume);
        Fuelle(cr, s, Mische(s.blume, kWeiss, 0.3), tx, ty + 10, 16);
    }
}

// A thin frame inside the face in the group's colour, beneath the numbered badge.
void Gruppenrahmen(cairo_t* cr, const Stil& s, Farbe f) {
    const double a = 7, r = 14;
    cairo_new_path(cr);
    cairo_arc(cr, a + r, a + r, r, kPi, 1.5 * kPi);
    cairo_arc(cr, kB - a - r, a + r, r, 1.5 * kPi, 2 * kPi);
    cairo_arc(cr, kB - a - r, kH - a - r, r, 0, 0.5 * kPi);
    cairo_arc(cr, a + r, kH - a - r, r, 0.5 * kPi, kPi);
    cairo_close_path(cr);
    cairo_set_line_width(cr, s.flach ? 6 : 4);
    SetzeFarbe(cr, f);
    cairo_stroke(cr);
}

}  // namespace

// ZeichneMotiv passes kind minus 35, so 36 to 39 arrive as 1 to 4; the default branch draws the
// 4th picture. The frame goes first and the badge last, so the badge lies on top. The save and
// restore keep line caps, joins and widths set by a picture from reaching ZeichneEcke.
void ZeichneJahreszeit(cairo_t* cr, const Stil& s, int n) {
    Gruppenrahmen(cr, s, s.jahreszeit);
    cairo_save(cr);
    switch (n) {
        case 1:
            Fruehling(cr, s);
            break;
        case 2:
            Sommer(cr, s);
            break;
        case 3:
            Herbst(cr, s);
            break;
        default:
            Winter(cr, s);
            break;
    }
    cairo_restore(cr);
    ZeichneEcke(cr, s, std::to_string(n), s.jahreszeit, true);
}

// Kinds 40 to 43 arrive as 1 to 4. A changed picture must still pass PruefeStreifen: at least 60
// pixels clearly unlike the face colour, and at least 40 clearly different from each other kind.
void ZeichneBlume(cairo_t* cr, const Stil& s, int n) {
    Gruppenrahmen(cr, s, s.blume);
    cairo_save(cr);
    switch (n) {
        case 1:
            Pflaume(cr, s);
            break;
        case 2:
            Orchidee(cr, s);
            break;
        case 3:
            Chrysantheme(cr, s);
            break;
        default:
            Bambusbluete(cr, s);
            break;
    }
    cairo_restore(cr);
    ZeichneEcke(cr, s, std::to_string(n), s.blume, true);
}

}  // namespace kunst::steine
