// Generator of the layout chooser's carried pictures: the header auswahlkopf.bmp and the nine
// thumbnails auswahl1.bmp to auswahl9.bmp, each drawn from its level file as the board is dealt.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/kunst/Kunst.h"
#include "tools/kunst/TastenMalen.h"

namespace kunst {
namespace {

using namespace schmuck;

constexpr int Ebenen = 4, Zeilen = 8, Spalten = 14;
constexpr int BildB = 200, BildH = 135, Rand = 4;

// Cell values as the level file gives them: 0 empty, 1 a place for a dealt tile, 2-9 a tile of
// that kind placed by the file.
using Aufbau = std::array<std::array<std::array<int, Spalten>, Zeilen>, Ebenen>;

// Reads a level file by the game's rules and stops the build on anything the game would refuse,
// so that a broken layout never gets as far as the player.
Aufbau LiesAufbau(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei)
        Abbruch("level file " + pfad + " is missing");
    std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    if (auto ende = text.find('\x1A'); ende != std::string::npos)
        text.resize(ende);

    // A line ends at CR (an LF right after it belongs to the line end) or at a lone LF.
    std::vector<std::string> zeilen;
    std::string zeile;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            zeilen.push_back(zeile);
            zeile.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            zeile += c;
        }
    }
    if (!zeile.empty())
        zeilen.push_back(zeile);

    Aufbau a{};
    int datenzeile = 0, steine = 0;
    for (std::size_t n = 0; n < zeilen.size(); ++n) {
        const std::string& z = zeilen[n];
        if (!z.empty() && z[0] == ';')
            continue;
        std::string wo = pfad + " line " + std::to_string(n + 1);
        if (datenzeile == Ebenen * Zeilen)
            Abbruch(wo + ": more than 32 data lines");
        if (z.size() < Spalten)
            Abbruch(wo + ": a data line needs 14 digits");
        for (int s = 0; s < Spalten; ++s) {
            if (z[s] < '0' || z[s] > '9')
                Abbruch(wo + ": '" + z[s] + "' is not a digit");
            int wert = z[s] - '0';
            a[datenzeile / Zeilen][datenzeile % Zeilen][s] = wert;
            steine += wert > 0;
        }
        ++datenzeile;
    }
    if (steine == 0)
        Abbruch(pfad + " holds no tile");
    return a;
}

// Integer geometry of a thumbnail, so that every small tile sits on whole pixels: face width
// and height, and the wall depth, which is also the shift from layer to layer.
struct Raster3 {
    int fb, fh, wand;
};

struct Umfang {
    int links, oben, rechts, unten;  // inclusive pixels covered by the tiles
};

Umfang Miss(const Aufbau& a, const Raster3& g) {
    Umfang u{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (int l = 0; l < Ebenen; ++l)
        for (int r = 0; r < Zeilen; ++r)
            for (int s = 0; s < Spalten; ++s) {
                if (a[l][r][s] == 0)
                    continue;
                int x = s * g.fb + l * g.wand, y = r * g.fh - l * g.wand;
                u.links = std::min(u.links, x - g.wand);
                u.rechts = std::max(u.rechts, x + g.fb - 1);
                u.oben = std::min(u.oben, y);
                u.unten = std::max(u.unten, y + g.fh + g.wand - 1);
            }
    return u;
}

// The tile kinds as a deal would give them: 34 kinds four times and the eight single kinds,
// shuffled by a fixed seed per layout so every build draws the same picture.
std::vector<int> Verteilung(int nummer) {
    std::vector<int> arten;
    for (int k = 1; k <= 34; ++k)
        for (int i = 0; i < 4; ++i)
            arten.push_back(k);
    for (int k = 36; k <= 43; ++k)
        arten.push_back(k);
    Zufall zufall{0x2545F491u * std::uint32_t(nummer) + 7};
    for (std::size_t i = arten.size() - 1; i > 0; --i)
        std::swap(arten[i], arten[(zufall.Schritt() >> 8) % (i + 1)]);
    return arten;
}

// A tiny mark that hints at a kind's symbol: rings for circles, green sticks for bamboo, black
// over red for characters, blue strokes for winds, coloured blocks for dragons, a blossom for
// the single kinds.
void MaleMarke(cairo_t* cr, int art, double fx, double fy, double fb, double fh) {
    const Farbe blau = Aus255(30, 70, 160), gruen = Aus255(30, 130, 60), rot = Aus255(205, 30, 24);
    double cx = fx + fb / 2, cy = fy + fh / 2;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_line_width(cr, 1.3);
    if (art <= 9) {
        const Farbe farbe[] = {blau, gruen, rot};
        cairo_arc(cr, cx, cy, fb * 0.2, 0, 2 * kPi);
        SetzeFarbe(cr, farbe[art % 3]);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, 0.9, 0, 2 * kPi);
        cairo_fill(cr);
    } else if (art <= 18) {
        SetzeFarbe(cr, gruen);
        cairo_rectangle(cr, cx - 2.5, cy - fh * 0.28, 1.6, fh * 0.56);
        cairo_rectangle(cr, cx + 0.9, cy - fh * 0.28, 1.6, fh * 0.56);
        cairo_fill(cr);
    } else if (art <= 27) {
        SetzeFarbe(cr, Aus255(20, 20, 20));
        cairo_rectangle(cr, cx - fb * 0.22, cy - fh * 0.26, fb * 0.44, 1.3);
        cairo_fill(cr);
        SetzeFarbe(cr, rot);
        cairo_rectangle(cr, cx - fb * 0.2, cy - fh * 0.02, fb * 0.4, fh * 0.3);
        cairo_fill(cr);
    } else if (art <= 31) {
        SetzeFarbe(cr, Aus255(24, 40, 110));
        cairo_move_to(cr, cx - fb * 0.24, cy - fh * 0.1);
        cairo_line_to(cr, cx + fb * 0.24, cy - fh * 0.1);
        cairo_move_to(cr, cx, cy - fh * 0.3);
        cairo_line_to(cr, cx, cy + fh * 0.3);
        cairo_move_to(cr, cx - fb * 0.2, cy + fh * 0.22);
        cairo_line_to(cr, cx, cy + fh * 0.05);
        cairo_line_to(cr, cx + fb * 0.2, cy + fh * 0.22);
        cairo_stroke(cr);
    } else if (art <= 34) {
        const Farbe farbe[] = {rot, gruen, blau};
        SetzeFarbe(cr, farbe[art - 32]);
        cairo_rectangle(cr, cx - fb * 0.24 + 0.5, cy - fh * 0.22 + 0.5, fb * 0.48 - 1,
                        fh * 0.44 - 1);
        if (art == 34)
            cairo_stroke(cr);
        else
            cairo_fill(cr);
    } else {
        SetzeFarbe(cr, art <= 39 ? Aus255(220, 110, 30) : Aus255(200, 60, 150));
        for (int i = 0; i < 5; ++i) {
            double w = i * 2 * kPi / 5 - kPi / 2;
            cairo_arc(cr, cx + std::cos(w) * fb * 0.15, cy + std::sin(w) * fb * 0.15, fb * 0.11, 0,
                      2 * kPi);
            cairo_fill(cr);
        }
        SetzeFarbe(cr, Aus255(240, 200, 40));
        cairo_arc(cr, cx, cy, fb * 0.08, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void MaleHolzgrund(cairo_t* cr, cairo_surface_t* f, int nummer) {
    cairo_surface_flush(f);
    unsigned char* d = cairo_image_surface_get_data(f);
    int stride = cairo_image_surface_get_stride(f);
    const Farbe hell = Aus255(122, 78, 42), dunkel = Aus255(78, 46, 24);
    for (int y = 0; y < BildH; ++y) {
        auto* zeile = reinterpret_cast<std::uint32_t*>(d + std::size_t(y) * stride);
        for (int x = 0; x < BildB; ++x) {
            // Long wood grain running across, with slow waves and a fine fibre.
            double faser =
                std::sin((y + 6 * WeichesRauschen(40 + nummer, x, y, 45)) * 0.9) * 0.5 + 0.5;
            double t = 0.35 + 0.35 * WeichesRauschen(50 + nummer, x, y * 4, 70) + 0.18 * faser +
                       (Rauschen(60 + nummer, x, y) - 0.5) * 0.08;
            // Darker towards the edges.
            double rx = (x - BildB / 2.0) / (BildB / 2.0), ry = (y - BildH / 2.0) / (BildH / 2.0);
            t -= 0.25 * (rx * rx + ry * ry) * 0.5;
            Farbe c = Mische(dunkel, hell, std::clamp(t, 0.0, 1.0));
            auto b8 = [](double v) {
                return std::uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255));
            };
            zeile[x] = 0xff000000u | b8(c.r) << 16 | b8(c.g) << 8 | b8(c.b);
        }
    }
    cairo_surface_mark_dirty(f);
    SetzeFarbe(cr, Aus255(40, 22, 10), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, 0.5, BildB - 1, BildH - 1);
    cairo_stroke(cr);
    SetzeFarbe(cr, Gold, 0.35);
    cairo_rectangle(cr, 1.5, 1.5, BildB - 3, BildH - 3);
    cairo_stroke(cr);
}

void ErzeugeVorschau(const Ziel& ziel, int nummer) {
    std::string name = "level" + std::to_string(nummer) + ".txt";
    Aufbau a = LiesAufbau(ziel.levels + name);

    // The largest whole-pixel tile size at which the board fits, faces near the board's 4:5.
    const Raster3 groessen[] = {{13, 16, 2}, {12, 15, 2}, {12, 14, 2}, {11, 14, 2},
                                {11, 13, 2}, {10, 13, 2}, {10, 12, 2}, {9, 11, 2}};
    Raster3 g = groessen[std::size(groessen) - 1];
    for (const Raster3& k : groessen) {
        Umfang u = Miss(a, k);
        if (u.rechts - u.links + 1 <= BildB - 2 * Rand &&
            u.unten - u.oben + 1 <= BildH - 2 * Rand) {
            g = k;
            break;
        }
    }
    Umfang u = Miss(a, g);
    int dx = (BildB - (u.rechts - u.links + 1)) / 2 - u.links;
    int dy = (BildH - (u.unten - u.oben + 1)) / 2 - u.oben;

    Leinwand bild(BildB, BildH);
    cairo_t* cr = bild.cr();
    MaleHolzgrund(cr, bild.flaeche(), nummer);

    std::vector<int> arten = Verteilung(nummer);
    std::array<std::array<std::array<int, Spalten>, Zeilen>, Ebenen> art{};
    std::size_t naechste = 0;
    for (int l = 0; l < Ebenen; ++l)
        for (int r = 0; r < Zeilen; ++r)
            for (int s = 0; s < Spalten; ++s) {
                int wert = a[l][r][s];
                if (wert == 1)
                    art[l][r][s] = arten[naechste++ % arten.size()];
                if (wert > 1)
                    art[l][r][s] = wert;
            }

    // As on the board: per layer first the shadows up and to the right, then the tiles, rows
    // from the top, columns from the right, so faces cover their neighbours' walls.
    for (int l = 0; l < Ebenen; ++l) {
        cairo_push_group(cr);
        for (int r = 0; r < Zeilen; ++r)
            for (int s = 0; s < Spalten; ++s) {
                if (a[l][r][s] == 0)
                    continue;
                int x = dx + s * g.fb + l * g.wand, y = dy + r * g.fh - l * g.wand;
                cairo_rectangle(cr, x + 1, y - 2, g.fb + 1, g.fh + 1);
            }
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.32);

        for (int r = 0; r < Zeilen; ++r)
            for (int s = Spalten - 1; s >= 0; --s) {
                if (a[l][r][s] == 0)
                    continue;
                int x = dx + s * g.fb + l * g.wand, y = dy + r * g.fh - l * g.wand;
                MaleTaste(cr, x - g.wand, y, g.fb + g.wand, g.fh + g.wand, g.wand);
                MaleMarke(cr, art[l][r][s], x, y, g.fb, g.fh);
            }
    }
    SpeichereBMP(bild.flaeche(), ziel.getragen + "auswahl" + std::to_string(nummer) + ".bmp");
}

void ErzeugeKopf(const Ziel& ziel) {
    const int B = 418, H = 39;
    const std::string text = "Bitte w\xC3\xA4hle den Aufbau der Steine aus ...";
    Leinwand bild(B, H);
    cairo_t* cr = bild.cr();
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    double gr = PassendeGroesse(cr, "Dancing Script", true, text, 40, B - 8, H - 4);
    WaehleSchrift(cr, "Dancing Script", true, gr);
    ZentriereText(cr, text, B / 2.0, H / 2.0);
    cairo_text_path(cr, text.c_str());
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, H - 2);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.96, 0.24, 0.16);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.82, 0.08, 0.06);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.04, 0.03);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    SpeichereBMP(bild.flaeche(), ziel.getragen + "auswahlkopf.bmp");
}

void ErzeugeAuswahl(const Ziel& ziel) {
    ErzeugeKopf(ziel);
    for (int n = 1; n <= 9; ++n)
        ErzeugeVorschau(ziel, n);
}

static const bool registriert = Registriere("auswahl", &ErzeugeAuswahl);

}  // namespace
}  // namespace kunst
