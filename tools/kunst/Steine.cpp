// Tile faces: steine1.bmp (shaded ivory set) and steine2.bmp (bold flat set), 43 faces of
// 40 x 50 side by side. Also draws the written kinds (characters, winds, dragons), taking each
// Chinese glyph from the brush face where it really draws it and from the plain face otherwise.
#include "tools/kunst/Steine.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/kunst/Kunst.h"

namespace kunst::steine {

namespace {

constexpr int kBildB = 40, kBildH = 50, kArten = 43, kStreifenB = 2000;

// --- Chinese glyphs --------------------------------------------------------------------------

// One candidate face: the brush face first, the plain one where the brush face lacks a glyph.
struct Quelle {
    const char* familie;
    bool gesucht = false;
    FcPattern* treffer = nullptr;
    cairo_font_face_t* gesicht = nullptr;
};
Quelle gQuellen[] = {{"AoyagiKouzanFontT"}, {"WenQuanYi Micro Hei"}};

bool GleicheFamilie(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
    });
}

// Fontconfig would hand out any face for an unknown family; only the family itself counts.
void Suche(Quelle& q) {
    q.gesucht = true;
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(q.familie));
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult erg;
    FcPattern* m = FcFontMatch(nullptr, p, &erg);
    FcPatternDestroy(p);
    if (!m)
        return;
    FcChar8* name = nullptr;
    bool passt = false;
    for (int i = 0; FcPatternGetString(m, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        passt = passt || GleicheFamilie((const char*)name, q.familie);
    if (!passt) {
        FcPatternDestroy(m);
        return;
    }
    q.treffer = m;
    q.gesicht = cairo_ft_font_face_create_for_pattern(m);
}

bool HatZeichen(Quelle& q, char32_t zeichen) {
    if (!q.gesucht)
        Suche(q);
    if (!q.treffer)
        return false;
    FcCharSet* menge = nullptr;
    if (FcPatternGetCharSet(q.treffer, FC_CHARSET, 0, &menge) != FcResultMatch)
        return false;
    return FcCharSetHasChar(menge, zeichen);
}

std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

struct Kasten {
    double x, y, b, h;
};

// The outline of one glyph from the first face that really draws it: a face may list a code
// point and still map it to its missing-glyph box or to an empty outline.
cairo_path_t* ZeichenUmriss(cairo_t* cr, char32_t zeichen, double em, double grenzen[4]) {
    const std::string text = Utf8(zeichen);
    for (Quelle& q : gQuellen) {
        if (!HatZeichen(q, zeichen))
            continue;
        cairo_save(cr);
        cairo_set_font_face(cr, q.gesicht);
        cairo_set_font_size(cr, em);
        cairo_glyph_t* glyphen = nullptr;
        int anzahl = 0;
        cairo_status_t st =
            cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, text.c_str(), -1,
                                             &glyphen, &anzahl, nullptr, nullptr, nullptr);
        bool gut = st == CAIRO_STATUS_SUCCESS && anzahl == 1 && glyphen[0].index != 0;
        cairo_new_path(cr);
        if (gut)
            cairo_glyph_path(cr, glyphen, 1);
        cairo_glyph_free(glyphen);
        cairo_path_extents(cr, &grenzen[0], &grenzen[1], &grenzen[2], &grenzen[3]);
        gut = gut && grenzen[2] - grenzen[0] > em * 0.05 && grenzen[3] - grenzen[1] > em * 0.02;
        cairo_path_t* pfad = gut ? cairo_copy_path(cr) : nullptr;
        cairo_new_path(cr);
        cairo_restore(cr);
        if (pfad)
            return pfad;
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", unsigned(zeichen));
    Abbruch(std::string("no installed face draws the glyph ") + hex + "; run tools/setup.sh");
}

// Draws one Chinese glyph centred in the box, at most `em` units large and never beyond it.
void ZeichneZeichen(cairo_t* cr, const Stil& s, char32_t zeichen, Kasten k, Farbe f, double em,
                    double fett = 0) {
    double grenzen[4];
    cairo_path_t* pfad = ZeichenUmriss(cr, zeichen, em, grenzen);
    const double x0 = grenzen[0], y0 = grenzen[1], x1 = grenzen[2], y1 = grenzen[3];
    cairo_save(cr);
    const double mass = std::min({1.0, k.b / (x1 - x0), k.h / (y1 - y0)});
    auto Lege = [&](double dx, double dy) {
        cairo_save(cr);
        cairo_translate(cr, k.x + k.b / 2 + dx, k.y + k.h / 2 + dy);
        cairo_scale(cr, mass, mass);
        cairo_translate(cr, -(x0 + x1) / 2, -(y0 + y1) / 2);
        cairo_new_path(cr);
        cairo_append_path(cr, pfad);
        cairo_restore(cr);
    };
    if (!s.flach) {
        // A faint offset copy gives the ink a little depth on the ivory.
        Lege(1.5, 2);
        SetzeFarbe(cr, Mische(s.grund, {0, 0, 0}, 0.35), 0.35);
        cairo_fill(cr);
    }
    Lege(0, 0);
    cairo_path_destroy(pfad);
    SetzeFarbe(cr, f);
    cairo_fill_preserve(cr);
    // The flat set uses heavier strokes; the brush set only closes hairline gaps.
    cairo_set_line_width(cr, (s.flach ? 3.5 : 1.2) + fett);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// --- The written kinds ---------------------------------------------------------------------

void ZeichneZahlzeichen(cairo_t* cr, const Stil& s, int n) {
    static const char32_t kZahl[9] = {0x4E00, 0x4E8C, 0x4E09, 0x56DB, 0x4E94,
                                      0x516D, 0x4E03, 0x516B, 0x4E5D};
    // The numeral tells the nine apart, so it gets the larger share and a heavier stroke.
    ZeichneZeichen(cr, s, kZahl[n - 1], {28, 6, 110, 78}, s.schwarz, 120, 3);
    ZeichneZeichen(cr, s, 0x842C, {26, 90, 108, 102}, s.rot, 112);
    ZeichneEcke(cr, s, std::to_string(n), s.schwarz, false);
}

void ZeichneWind(cairo_t* cr, const Stil& s, int n) {
    static const char32_t kWind[4] = {0x6771, 0x5357, 0x897F, 0x5317};
    static const char* kBuchstabe[4] = {"O", "S", "W", "N"};
    ZeichneZeichen(cr, s, kWind[n - 1], {14, 30, 132, 158}, s.wind, 150);
    ZeichneEcke(cr, s, kBuchstabe[n - 1], s.rot, false);
}

void ZeichneWeissenDrachen(cairo_t* cr, const Stil& s) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    SetzeFarbe(cr, s.blau);
    if (s.flach) {
        cairo_set_line_width(cr, 14);
        cairo_rectangle(cr, 24, 24, 112, 152);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 5);
        cairo_rectangle(cr, 44, 44, 72, 112);
        cairo_stroke(cr);
    } else {
        // An outer band with cut corners and a fine inner line, like a framed empty panel.
        auto Rahmen = [&](double a, double e) {
            cairo_new_path(cr);
            cairo_move_to(cr, a + e, a);
            cairo_line_to(cr, kB - a - e, a);
            cairo_line_to(cr, kB - a, a + e);
            cairo_line_to(cr, kB - a, kH - a - e);
            cairo_line_to(cr, kB - a - e, kH - a);
            cairo_line_to(cr, a + e, kH - a);
            cairo_line_to(cr, a, kH - a - e);
            cairo_line_to(cr, a, a + e);
            cairo_close_path(cr);
        };
        cairo_set_line_width(cr, 11);
        Rahmen(24, 12);
        cairo_stroke(cr);
        SetzeFarbe(cr, Mische(s.blau, {1, 1, 1}, 0.5));
        cairo_set_line_width(cr, 3);
        Rahmen(24, 12);
        cairo_stroke(cr);
        SetzeFarbe(cr, s.blau);
        cairo_set_line_width(cr, 4.5);
        Rahmen(42, 8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The flat set prints a fine line round the suits and honours, like a card's border; the
// single tiles keep their coloured group frames instead.
void ZeichneZierrand(cairo_t* cr, const Stil& s) {
    const double a = 7, r = 12;
    cairo_new_path(cr);
    cairo_arc(cr, a + r, a + r, r, kPi, 1.5 * kPi);
    cairo_arc(cr, kB - a - r, a + r, r, 1.5 * kPi, 2 * kPi);
    cairo_arc(cr, kB - a - r, kH - a - r, r, 0, 0.5 * kPi);
    cairo_arc(cr, a + r, kH - a - r, r, 0.5 * kPi, kPi);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 3);
    SetzeFarbe(cr, Mische(s.grund, s.wind, 0.3));
    cairo_stroke(cr);
}

void ZeichneMotiv(cairo_t* cr, const Stil& s, int art) {
    if (art <= 9)
        return ZeichneKreise(cr, s, art);
    if (art <= 18)
        return ZeichneBambus(cr, s, art - 9);
    if (art <= 27)
        return ZeichneZahlzeichen(cr, s, art - 18);
    if (art <= 31)
        return ZeichneWind(cr, s, art - 27);
    if (art == 32)
        return ZeichneZeichen(cr, s, 0x4E2D, {14, 14, 132, 172}, s.rot, 170, 4);
    if (art == 33)
        return ZeichneZeichen(cr, s, 0x767C, {14, 14, 132, 172}, s.gruen, 170);
    if (art == 34)
        return ZeichneWeissenDrachen(cr, s);
    if (art == 35)
        return;  // never dealt; stays plain
    if (art <= 39)
        return ZeichneJahreszeit(cr, s, art - 35);
    ZeichneBlume(cr, s, art - 39);
}

// --- The strip -------------------------------------------------------------------------------

Rgb ZuRgb(Farbe f) {
    auto k = [](double v) { return std::uint8_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    return {k(f.r), k(f.g), k(f.b)};
}

// The rim makes each face read as a raised top: light along the top and right, a little
// darker along the left and bottom, one pixel each.
void ZeichneRand(Raster& r, int x0, const Stil& s) {
    const Rgb hell = ZuRgb(Mische(s.grund, {1, 1, 1}, 0.55));
    const Rgb dunkel = ZuRgb(Mische(s.grund, {0.35, 0.3, 0.1}, 0.16));
    for (int x = 0; x < kBildB; ++x) {
        r.at(x0 + x, 0) = hell;
        r.at(x0 + x, kBildH - 1) = dunkel;
    }
    for (int y = 0; y < kBildH; ++y) {
        r.at(x0 + kBildB - 1, y) = y == kBildH - 1 ? dunkel : hell;
        r.at(x0, y) = y == 0 ? hell : dunkel;
    }
}

// Pixels inside the rim of face `art` that differ clearly from the face colour.
int Tinte(const Raster& r, int art, const Stil& s) {
    const Rgb g = ZuRgb(s.grund);
    int n = 0;
    for (int y = 1; y < kBildH - 1; ++y) {
        for (int x = 1; x < kBildB - 1; ++x) {
            const Rgb& p = r.at((art - 1) * kBildB + x, y);
            n += std::abs(p.r - g.r) + std::abs(p.g - g.g) + std::abs(p.b - g.b) > 60;
        }
    }
    return n;
}

// Stops the build when a face came out blank (a glyph or motif that drew nothing) or when
// two kinds that must be told apart look nearly alike.
void PruefeStreifen(const Raster& r, const Stil& s, const std::string& pfad) {
    for (int art = 1; art <= kArten; ++art) {
        const int tinte = Tinte(r, art, s);
        if (art == 35 ? tinte != 0 : tinte < 60)
            Abbruch(pfad + ": face of kind " + std::to_string(art) +
                    (art == 35 ? " is not plain" : " is nearly blank"));
    }
    for (int a = 1; a <= kArten; ++a) {
        for (int b = a + 1; b <= kArten; ++b) {
            int verschieden = 0;
            for (int y = 0; y < kBildH; ++y) {
                for (int x = 0; x < kBildB; ++x) {
                    const Rgb& p = r.at((a - 1) * kBildB + x, y);
                    const Rgb& q = r.at((b - 1) * kBildB + x, y);
                    verschieden +=
                        std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 90;
                }
            }
            if (verschieden < 40)
                Abbruch(pfad + ": faces of kinds " + std::to_string(a) + " and " +
                        std::to_string(b) + " are nearly alike");
        }
    }
}

void ErzeugeStreifen(const Stil& s, const std::string& pfad) {
    cairo_surface_t* streifen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kStreifenB, kBildH);
    cairo_t* sc = cairo_create(streifen);
    SetzeFarbe(sc, s.grund);
    cairo_paint(sc);
    // Each face is painted four times larger and filtered down, which keeps fine rings and
    // strokes smooth without blurring the symbol's edges.
    cairo_surface_t* gross = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(kB), int(kH));
    for (int art = 1; art <= kArten; ++art) {
        cairo_t* cr = cairo_create(gross);
        SetzeFarbe(cr, s.grund);
        cairo_paint(cr);
        if (s.flach && art <= 33)
            ZeichneZierrand(cr, s);
        ZeichneMotiv(cr, s, art);
        cairo_destroy(cr);
        cairo_surface_flush(gross);

        cairo_save(sc);
        cairo_translate(sc, (art - 1) * kBildB, 0);
        cairo_scale(sc, kBildB / kB, kBildH / kH);
        cairo_set_source_surface(sc, gross, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(sc), CAIRO_FILTER_GOOD);
        cairo_rectangle(sc, 0, 0, kB, kH);
        cairo_fill(sc);
        cairo_restore(sc);
    }
    cairo_surface_destroy(gross);
    cairo_destroy(sc);
    Raster r = AusCairo(streifen);
    cairo_surface_destroy(streifen);
    for (int art = 1; art <= kArten; ++art)
        ZeichneRand(r, (art - 1) * kBildB, s);
    PruefeStreifen(r, s, pfad);
    SpeichereBMP(r, pfad);
}

// The shaded set: ivory like the tile body, classic blue, green and red, a brush face.
constexpr Stil kElfenbein{
    .grund = {1, 1, 214 / 255.0},
    .flach = false,
    .blau = {0.09, 0.25, 0.62},
    .gruen = {0.05, 0.48, 0.22},
    .rot = {0.80, 0.08, 0.08},
    .schwarz = {0.07, 0.06, 0.05},
    .wind = {0.06, 0.14, 0.42},
    .jahreszeit = {0.86, 0.40, 0.02},
    .blume = {0.45, 0.18, 0.62},
    .bambus = {0.18, 0.56, 0.24},
    .bambusDunkel = {0.05, 0.30, 0.12},
    .holz = {0.40, 0.24, 0.12},
};

// The flat set: a cool porcelain tint with strong, unshaded colours.
constexpr Stil kPorzellan{
    .grund = {0.93, 0.96, 0.95},
    .flach = true,
    .blau = {0.05, 0.20, 0.70},
    .gruen = {0.00, 0.55, 0.30},
    .rot = {0.88, 0.05, 0.15},
    .schwarz = {0.05, 0.05, 0.12},
    .wind = {0.05, 0.20, 0.70},
    .jahreszeit = {0.93, 0.45, 0.00},
    .blume = {0.62, 0.10, 0.62},
    .bambus = {0.00, 0.55, 0.30},
    .bambusDunkel = {0.00, 0.30, 0.18},
    .holz = {0.30, 0.18, 0.10},
};

void ErzeugeSteine(const Ziel& ziel) {
    ErzeugeStreifen(kElfenbein, ziel.bin + "steine1.bmp");
    ErzeugeStreifen(kPorzellan, ziel.bin + "steine2.bmp");
}

static const bool registriert = Registriere("steine", &ErzeugeSteine);

}  // namespace
}  // namespace kunst::steine
