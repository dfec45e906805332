// Drawing helpers shared by the screen pictures of the generator: tile-like keys, framed
// buttons, lettering, grounds and grain, so that every screen draws them alike.
#include "tools/kunst/TastenMalen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

namespace kunst::schmuck {

// A Leinwand owns a surface and its context, while the drawing functions take a bare cairo_t and
// work in its user coordinates. The Male functions restore the graphics state on leaving, but
// cairo does not save the path, so they rely on fills and strokes to use it up. WaehleSchrift,
// ZentriereText and TastenUmriss instead leave their result in the context: a font, a current
// point, a path. Lettering therefore has a fixed order: find the size, select the font, centre,
// then draw. Koernung bypasses the context and edits the finished pixels.
Leinwand::Leinwand(int breite, int hoehe)
    : flaeche_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, breite, hoehe)),
      cr_(cairo_create(flaeche_)) {
    // cairo_create on a failed surface returns a context in an error state, so this one check
    // covers both members.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
        Abbruch("cairo cannot create a picture");
}

Leinwand::~Leinwand() {
    cairo_destroy(cr_);
    cairo_surface_destroy(flaeche_);
}

namespace {
void Stopp(cairo_pattern_t* p, double o, Farbe f, double a = 1.0) {
    cairo_pattern_add_color_stop_rgba(p, o, f.r, f.g, f.b, a);
}
}  // namespace

// Only lays the path and leaves filling, stroking or clipping to the caller. With x = y = 0, b =
// 39, h = 48, w = 5 the corners are (5,0), (39,0), (39,43), (34,48), (0,48) and (0,5).
void TastenUmriss(cairo_t* cr, double x, double y, double b, double h, double w) {
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x + b, y);
    cairo_line_to(cr, x + b, y + h - w);
    cairo_line_to(cr, x + b - w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w);
    cairo_close_path(cr);
}

// b and h include the walls: a call with 39 x 48 and w = 5 leaves a face of 34 x 43 whose corner
// is at (x + 5, y). The path must be empty on entry, or its leftovers are filled together with the
// left wall.
void MaleTaste(cairo_t* cr, double x, double y, double b, double h, double w) {
    cairo_save(cr);
    double fx = x + w, fb = b - w, fh = h - w;

    // Left wall: lit a little where it meets the face, darker outward.
    cairo_move_to(cr, x, y + w);
    cairo_line_to(cr, fx, y);
    cairo_line_to(cr, fx, y + fh);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, fx, 0);
    Stopp(p, 0, Hell(Khaki, 0.86));
    Stopp(p, 1, Hell(Khaki, 1.06));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);

    // Bottom wall: the darker olive, shading downward.
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, fx, y + fh);
    cairo_line_to(cr, x + b, y + fh);
    cairo_line_to(cr, x + b - w, y + h);
    cairo_close_path(cr);
    p = cairo_pattern_create_linear(0, y + fh, 0, y + h);
    Stopp(p, 0, Hell(Oliv, 1.12));
    Stopp(p, 1, Hell(Oliv, 0.82));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);

    // Face: ivory, a breath lighter towards the top right where the light comes from.
    cairo_rectangle(cr, fx, y, fb, fh);
    p = cairo_pattern_create_linear(fx + fb, y, fx, y + fh);
    Stopp(p, 0, Aus255(255, 255, 226));
    Stopp(p, 0.55, Elfenbein);
    Stopp(p, 1, Aus255(246, 242, 198));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);

    // Rims: lighter on top and right, darker on left and bottom, as on the tile faces.
    cairo_set_line_width(cr, 1);
    SetzeFarbe(cr, Aus255(255, 255, 240));
    // The half-pixel offsets put a line of width 1 onto exactly one pixel row or column when the
    // coordinates are whole. Each rim stops a pixel short of the other, so light and dark never
    // overlap at the corners.
    cairo_move_to(cr, fx + 1, y + 0.5);
    cairo_line_to(cr, fx + fb - 0.5, y + 0.5);
    cairo_line_to(cr, fx + fb - 0.5, y + fh - 1);
    cairo_stroke(cr);
    SetzeFarbe(cr, Aus255(222, 214, 160));
    cairo_move_to(cr, fx + 0.5, y + 1);
    cairo_line_to(cr, fx + 0.5, y + fh - 0.5);
    cairo_line_to(cr, fx + fb - 1, y + fh - 0.5);
    cairo_stroke(cr);

    // The edge where the walls turn: a fine dark line gives the block its shape.
    SetzeFarbe(cr, Hell(Oliv, 0.6), 0.55);
    cairo_move_to(cr, x + 0.5, y + h - 0.5);
    cairo_line_to(cr, fx + 0.5, y + fh - 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void MaleKnopf(cairo_t* cr, double x, double y, double b, double h, const std::string& text) {
    cairo_save(cr);
    // The radius is a fifth of the height, at most 10. The inner shapes use smaller radii so their
    // corners follow the rim: h = 40 gives 8 for the rim, 6 for the gold line and 4 for the panel.
    double r = std::min(10.0, h / 5);

    // A soft shadow just below, so the plaque stands off the ground.
    for (int i = 3; i >= 1; --i) {
        // The three passes overlap, so black at 0.12 adds up to about 32 % where all of them meet
        // and thins outward. The largest reaches 4.5 below the plaque and 1.5 past each side.
        RundesRechteck(cr, x - i * 0.5, y + i, b + i, h + i * 0.5, r + i);
        SetzeFarbe(cr, {0, 0, 0}, 0.12);
        cairo_fill(cr);
    }

    // Lacquer rim.
    RundesRechteck(cr, x, y, b, h, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    Stopp(p, 0, Hell(Lack, 1.35));
    Stopp(p, 0.5, Lack);
    Stopp(p, 1, Hell(Lack, 0.6));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);

    // Gold line.
    RundesRechteck(cr, x + 3, y + 3, b - 6, h - 6, r - 2);
    p = cairo_pattern_create_linear(x, y, x + b * 0.3, y + h);
    Stopp(p, 0, Aus255(246, 222, 150));
    Stopp(p, 0.5, Gold);
    Stopp(p, 1, Aus255(150, 112, 48));
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);

    // Ivory panel with a shade under the rim at its top.
    double in = 6;
    RundesRechteck(cr, x + in, y + in, b - 2 * in, h - 2 * in, std::max(2.0, r - 4));
    cairo_save(cr);
    // Keeping the path lets the same outline serve the fill below, while the clip confines the
    // shade, which is painted without a shape of its own. The inner restore lifts the clip before
    // the label.
    cairo_clip_preserve(cr);
    p = cairo_pattern_create_linear(0, y + in, 0, y + h - in);
    Stopp(p, 0, Aus255(255, 254, 230));
    Stopp(p, 0.6, Aus255(250, 244, 204));
    Stopp(p, 1, Aus255(228, 216, 166));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    p = cairo_pattern_create_linear(0, y + in, 0, y + in + 7);
    Stopp(p, 0, {0, 0, 0}, 0.22);
    Stopp(p, 1, {0, 0, 0}, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);

    // Label.
    double gr = PassendeGroesse(cr, "Dancing Script", true, text, h * 0.62, b - 2 * in - 16,
                                h - 2 * in - 8);
    // PassendeGroesse puts the caller's font back, so the font has to be selected again at the
    // size found. That size needs b above 28 and h above 20, the room taken by panel inset and
    // margins.
    WaehleSchrift(cr, "Dancing Script", true, gr);
    double cx = x + b / 2, cy = y + h / 2;
    ZentriereText(cr, text, cx + 0.8, cy + 1.2);
    cairo_text_path(cr, text.c_str());
    SetzeFarbe(cr, {0.35, 0.2, 0.05}, 0.28);
    cairo_fill(cr);
    // The fill has used up the shadow's path and current point, so the text is centred anew.
    ZentriereText(cr, text, cx, cy);
    cairo_text_path(cr, text.c_str());
    p = cairo_pattern_create_linear(0, y + in, 0, y + h - in);
    Stopp(p, 0, Aus255(214, 36, 26));
    Stopp(p, 1, Aus255(150, 12, 10));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void WaehleSchrift(cairo_t* cr, const std::string& familie, bool fett, double groesse) {
    // fontconfig is slow to ask; each family and weight needs checking once per run.
    static std::set<std::string> geprueft;
    std::string muster = familie + (fett ? ":bold" : "");
    if (!geprueft.count(muster)) {
        // cairo silently substitutes another face for a missing family, so Schrift is asked before
        // the selection. The name is remembered only once that call has returned.
        Schrift(muster);
        geprueft.insert(muster);
    }
    cairo_select_font_face(cr, familie.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           fett ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, groesse);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    // Without hinting the glyph metrics grow in proportion to the size, which PassendeGroesse
    // needs when it measures at 100 and scales the result.
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

double PassendeGroesse(cairo_t* cr, const std::string& familie, bool fett, const std::string& text,
                       double groesse, double b, double h) {
    cairo_save(cr);
    WaehleSchrift(cr, familie, fett, 100);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_restore(cr);
    // Ink of 250 x 80 at size 100 in a room of 470 x 150 gives min(1.88, 1.875), so 187.5, which a
    // groesse of 150 then caps. Text without ink divides by zero; the infinite ratio loses to
    // groesse.
    double passend = 100 * std::min(b / e.width, h / e.height);
    return std::min(groesse, passend);
}

void ZentriereText(cairo_t* cr, const std::string& text, double cx, double cy) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The bearings lead from the origin to the ink's top left corner. With width 40, x_bearing 2
    // and cx = 100 the origin is 78 and the ink runs from 80 to 120.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
}

void MaleSchriftzug(cairo_t* cr, const std::string& text, double cx, double cy) {
    cairo_save(cr);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_matrix_t m;
    cairo_get_font_matrix(cr, &m);
    // cairo offers no getter for the font size; after cairo_set_font_size it stands in the scale
    // of the font matrix.
    double groesse = m.yy;

    // Soft shadow: the path blurred by a few offset passes.
    for (int i = 0; i < 6; ++i) {
        // Offsets grow with the lettering: at size 100 they run from 1.2 to 4.2 sideways, and 1.4
        // times that downward.
        double d = groesse * (0.012 + 0.006 * i);
        ZentriereText(cr, text, cx + d, cy + d * 1.4);
        cairo_text_path(cr, text.c_str());
        SetzeFarbe(cr, {0, 0, 0}, 0.12);
        cairo_fill(cr);
    }
    ZentriereText(cr, text, cx, cy);
    cairo_text_path(cr, text.c_str());
    cairo_pattern_t* p =
        cairo_pattern_create_linear(0, cy + e.y_bearing * 0.5, 0, cy + e.height / 2);
    Stopp(p, 0, Aus255(238, 52, 36));
    Stopp(p, 0.55, Tuschrot);
    Stopp(p, 1, Aus255(132, 10, 8));
    cairo_set_source(cr, p);
    // The outline is kept because the gold edge strokes the same path.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, std::max(0.6, groesse * 0.012));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetzeFarbe(cr, Gold, 0.85);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void MaleGrund(cairo_t* cr, int b, int h) {
    cairo_save(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(b * 0.5, h * 0.42, 10, b * 0.5, h * 0.5,
                                                     std::hypot(b, h) * 0.6);
    Stopp(p, 0, Aus255(26, 82, 70));
    Stopp(p, 0.55, Aus255(14, 52, 46));
    Stopp(p, 1, Aus255(4, 20, 19));
    cairo_set_source(cr, p);
    // Paints everything within the clip, not just b x h, so the ground has to come before all
    // other drawing.
    cairo_paint(cr);
    cairo_pattern_destroy(p);

    // A faint fret border a few pixels in from the edge.
    SetzeFarbe(cr, Gold, 0.22);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 3.5, 3.5, b - 7, h - 7);
    cairo_stroke(cr);
    SetzeFarbe(cr, Gold, 0.12);
    cairo_rectangle(cr, 5.5, 5.5, b - 11, h - 11);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void MaleZierlinie(cairo_t* cr, double x1, double x2, double y) {
    cairo_save(cr);
    // From 232 to 370 the middle is 301: the line breaks between 292 and 310, and the diamond from
    // 295 to 307 leaves 3 free on either side.
    double mitte = (x1 + x2) / 2;
    cairo_pattern_t* p = cairo_pattern_create_linear(x1, 0, x2, 0);
    Stopp(p, 0, Gold, 0);
    Stopp(p, 0.5, Gold, 0.9);
    Stopp(p, 1, Gold, 0);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, x1, y);
    cairo_line_to(cr, mitte - 9, y);
    cairo_move_to(cr, mitte + 9, y);
    cairo_line_to(cr, x2, y);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    SetzeFarbe(cr, Gold, 0.95);
    cairo_move_to(cr, mitte - 6, y);
    cairo_line_to(cr, mitte, y - 4);
    cairo_line_to(cr, mitte + 6, y);
    cairo_line_to(cr, mitte, y + 4);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

double Rauschen(unsigned saat, int x, int y) {
    std::uint32_t h =
        saat * 0x9E3779B1u ^ std::uint32_t(x) * 0x85EBCA77u ^ std::uint32_t(y) * 0xC2B2AE3Du;
    // Multiplication carries bits only upward, so the shifts between the products bring the high
    // bits back down. Unsigned arithmetic wraps, which makes overflow and negative coordinates
    // well defined.
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The upper 24 bits over 2^24 fit a double exactly and stay below 1.
    return (h >> 8) / double(1u << 24);
}

double WeichesRauschen(unsigned saat, double x, double y, double zelle) {
    double u = x / zelle, v = y / zelle;
    // floor, not truncation, keeps cells equal in size across zero: x = -3 with zelle = 10 gives
    // cell -1 and fraction 0.7. zelle must be positive.
    int i = int(std::floor(u)), j = int(std::floor(v));
    double fu = u - i, fv = v - j;
    // This curve is flat at 0 and 1, so neighbouring cells join without a visible crease.
    fu = fu * fu * (3 - 2 * fu);
    fv = fv * fv * (3 - 2 * fv);
    double a = Rauschen(saat, i, j), b = Rauschen(saat, i + 1, j);
    double c = Rauschen(saat, i, j + 1), d = Rauschen(saat, i + 1, j + 1);
    return (a + (b - a) * fu) * (1 - fv) + (c + (d - c) * fu) * fv;
}

void Koernung(cairo_surface_t* f, double staerke, unsigned saat) {
    // Pending drawing must reach the memory before it is read directly; mark_dirty at the end
    // tells cairo that the pixels have changed.
    cairo_surface_flush(f);
    int b = cairo_image_surface_get_width(f), h = cairo_image_surface_get_height(f);
    int stride = cairo_image_surface_get_stride(f);
    unsigned char* d = cairo_image_surface_get_data(f);
    for (int y = 0; y < h; ++y) {
        // The stride counts bytes and may exceed the row's pixels, so it is applied before the
        // cast.
        auto* zeile = reinterpret_cast<std::uint32_t*>(d + std::size_t(y) * stride);
        for (int x = 0; x < b; ++x) {
            std::uint32_t p = zeile[x];
            std::uint32_t a = p >> 24;
            if (a != 255)
                continue;  // only opaque pixels, so premultiplication stays valid
            // One delta serves all three channels, so the grain changes brightness rather than
            // hue. With staerke 1.5 a noise of 0.9 gives 1.2, rounded to 1.
            int delta = int(std::lround((Rauschen(saat, x, y) - 0.5) * 2 * staerke));
            auto kanal = [&](int s) {
                // Clamping keeps a sum such as 255 + 1 from spilling into the next channel.
                int v = int((p >> s) & 0xff) + delta;
                return std::uint32_t(std::clamp(v, 0, 255)) << s;
            };
            zeile[x] = (a << 24) | kanal(16) | kanal(8) | kanal(0);
        }
    }
    cairo_surface_mark_dirty(f);
}

}  // namespace kunst::schmuck
