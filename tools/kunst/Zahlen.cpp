// Score digits carried by the game screen: zahlen.bmp (red script digits on black) and its
// mask zahlenmaske.bmp. The score counter cuts fixed boxes out of them, so every glyph is fitted
// into its own ink box and the strip is checked before it is written.
#include <cairo.h>

#include <string>

#include "tools/kunst/Kunst.h"

namespace {

constexpr int kBreite = 270, kHoehe = 43;
constexpr int kObersteZeile = 1, kUntersteZeile = 36;
constexpr double kFett = 1.2;  // width of the emboldening stroke in strip pixels

struct Tintenfeld {
    char ziffer;
    int links, rechts;  // inclusive columns the glyph's ink may occupy
};

// The counter's boxes fix these columns; a glyph that left its box would bleed into a neighbour.
constexpr Tintenfeld kFelder[10] = {
    {'0', 7, 28},    {'1', 39, 43},   {'2', 55, 73},   {'3', 82, 97},   {'4', 107, 130},
    {'5', 139, 154}, {'6', 165, 181}, {'7', 190, 208}, {'8', 216, 231}, {'9', 242, 259},
};

constexpr kunst::Rgb kRot{255, 0, 0}, kSchwarz{0, 0, 0}, kWeiss{255, 255, 255};

bool IstRot(const kunst::Rgb& p) {
    return p.r == 255 && p.g == 0 && p.b == 0;
}
bool IstSchwarz(const kunst::Rgb& p) {
    return p.r == 0 && p.g == 0 && p.b == 0;
}

// Coverage of one glyph, its outline scaled so that its extents fill the ink box exactly.
void FuelleZiffer(cairo_t* cr, const std::string& familie, const Tintenfeld& f) {
    const char text[2] = {f.ziffer, 0};
    cairo_save(cr);
    cairo_select_font_face(cr, familie.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 400);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, text);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0)
        kunst::Abbruch(std::string("digit glyph is empty: ") + text);
    cairo_path_t* pfad = cairo_copy_path(cr);
    cairo_new_path(cr);
    // Outline space -> strip pixels. The ink box is inclusive, so its right edge is rechts + 1;
    // it is shrunk by half the emboldening stroke so the thickened glyph still fits.
    const double rand = kFett / 2;
    double sx = (f.rechts + 1 - f.links - 2 * rand) / (x1 - x0);
    double sy = (kUntersteZeile + 1 - kObersteZeile - 2 * rand) / (y1 - y0);
    cairo_translate(cr, f.links + rand, kObersteZeile + rand);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, -x0, -y0);
    cairo_append_path(cr, pfad);
    cairo_path_destroy(pfad);
    // The script face is light at this size; a stroke in strip pixels thickens it evenly.
    cairo_identity_matrix(cr);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, kFett);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Stops the build when the strip breaks what the counter relies on.
void PruefeStreifen(const kunst::Raster& z) {
    for (int y = 0; y < z.hoehe; ++y) {
        for (int x = 0; x < z.breite; ++x) {
            const kunst::Rgb& p = z.at(x, y);
            if (!IstRot(p) && !IstSchwarz(p))
                kunst::Abbruch("digit strip has a pixel that is neither red nor black at " +
                               std::to_string(x) + "," + std::to_string(y));
            if (!IstRot(p))
                continue;
            bool drin = false;
            for (const Tintenfeld& f : kFelder)
                drin = drin ||
                       (x >= f.links && x <= f.rechts && y >= kObersteZeile && y <= kUntersteZeile);
            if (!drin)
                kunst::Abbruch("digit ink outside its box at " + std::to_string(x) + "," +
                               std::to_string(y));
        }
    }
    for (const Tintenfeld& f : kFelder) {
        int tinte = 0;
        for (int y = kObersteZeile; y <= kUntersteZeile; ++y)
            for (int x = f.links; x <= f.rechts; ++x)
                tinte += IstRot(z.at(x, y));
        if (tinte == 0)
            kunst::Abbruch(std::string("digit without ink: ") + f.ziffer);
    }
}

void ErzeugeZahlen(const kunst::Ziel& ziel) {
    const std::string familie = kunst::Schrift("Dancing Script:bold");
    cairo_surface_t* flaeche = cairo_image_surface_create(CAIRO_FORMAT_A8, kBreite, kHoehe);
    cairo_t* cr = cairo_create(flaeche);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    for (const Tintenfeld& f : kFelder)
        FuelleZiffer(cr, familie, f);
    cairo_destroy(cr);
    cairo_surface_flush(flaeche);

    // Sprites drawn through AND and XOR must be hard-edged: a pixel is ink when the outline
    // covers at least ~45 % of it, which keeps the thin script strokes joined.
    const unsigned char* daten = cairo_image_surface_get_data(flaeche);
    const int schritt = cairo_image_surface_get_stride(flaeche);
    kunst::Raster zahlen(kBreite, kHoehe, kSchwarz), maske(kBreite, kHoehe, kWeiss);
    for (int y = 0; y < kHoehe; ++y) {
        for (int x = 0; x < kBreite; ++x) {
            if (daten[y * schritt + x] >= 115) {
                zahlen.at(x, y) = kRot;
                maske.at(x, y) = kSchwarz;
            }
        }
    }
    cairo_surface_destroy(flaeche);

    PruefeStreifen(zahlen);
    kunst::SpeichereBMP(zahlen, ziel.getragen + "zahlen.bmp");
    kunst::SpeichereBMP(maske, ziel.getragen + "zahlenmaske.bmp");
}

static const bool registriert = kunst::Registriere("zahlen", &ErzeugeZahlen);

}  // namespace
