// Generator of the title picture titelbild.bmp: the game's name in red script, a small
// pyramid of tiles, and the three buttons that show the player the title screen's hot spots.
#include <cmath>
#include <string>
#include <vector>

#include "assets/Formulare.h"
#include "tools/kunst/Kunst.h"
#include "tools/kunst/TastenMalen.h"

namespace kunst {
namespace {

using namespace schmuck;

// What a pile tile shows: a few kinds that read well at this size.
enum class Motiv { Kreise, Bambus, Zeichen, Wind, RoterDrache, GruenerDrache };
struct Bemalung {
    Motiv motiv;
    int zahl;             // circles or sticks
    const char* zeichen;  // UTF-8 character for Zeichen, Wind and the dragons
};

void MaleKreis(cairo_t* cr, double x, double y, double r, Farbe f) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetzeFarbe(cr, f);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r * 0.55, 0, 2 * kPi);
    SetzeFarbe(cr, Aus255(255, 250, 220));
    cairo_fill(cr);
    cairo_arc(cr, x, y, r * 0.25, 0, 2 * kPi);
    SetzeFarbe(cr, f);
    cairo_fill(cr);
}

void MaleStab(cairo_t* cr, double x, double y, double laenge, double breite, Farbe f) {
    RundesRechteck(cr, x - breite / 2, y - laenge / 2, breite, laenge, breite / 2);
    SetzeFarbe(cr, f);
    cairo_fill(cr);
    SetzeFarbe(cr, Hell(f, 0.55));
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x - breite / 2, y);
    cairo_line_to(cr, x + breite / 2, y);
    cairo_stroke(cr);
}

// The brush face first; some of its glyphs are empty outlines, and those come from the plain
// face instead. A glyph that neither draws stops the build rather than leave a blank tile.
void MaleZeichenText(cairo_t* cr, const char* z, double cx, double cy, double gr, Farbe f) {
    cairo_text_extents_t e;
    WaehleSchrift(cr, "AoyagiKouzanFontT", false, gr);
    cairo_text_extents(cr, z, &e);
    if (e.width <= 0) {
        WaehleSchrift(cr, "WenQuanYi Micro Hei", false, gr * 0.92);
        cairo_text_extents(cr, z, &e);
        if (e.width <= 0)
            Abbruch(std::string("no font draws the character ") + z);
    }
    ZentriereText(cr, z, cx, cy);
    SetzeFarbe(cr, f);
    cairo_show_text(cr, z);
    cairo_new_path(cr);  // show_text leaves a current point that the next arc would join
}

void MaleMotiv(cairo_t* cr, const Bemalung& m, double fx, double fy, double fb, double fh) {
    cairo_new_path(cr);
    double cx = fx + fb / 2, cy = fy + fh / 2;
    const Farbe blau = Aus255(28, 64, 150), gruen = Aus255(24, 120, 60), rot = Aus255(200, 30, 24);
    switch (m.motiv) {
        case Motiv::Kreise: {
            double r = fb * 0.17;
            std::vector<std::pair<double, double>> p;
            if (m.zahl == 1)
                p = {{0, 0}};
            if (m.zahl == 2)
                p = {{0, -0.25}, {0, 0.25}};
            if (m.zahl == 3)
                p = {{-0.28, -0.3}, {0, 0}, {0.28, 0.3}};
            if (m.zahl == 4)
                p = {{-0.25, -0.22}, {0.25, -0.22}, {-0.25, 0.22}, {0.25, 0.22}};
            if (m.zahl == 5)
                p = {{-0.27, -0.27}, {0.27, -0.27}, {0, 0}, {-0.27, 0.27}, {0.27, 0.27}};
            if (m.zahl == 1)
                r = fb * 0.32;
            Farbe farben[] = {blau, gruen, rot};
            int i = 0;
            for (auto [dx, dy] : p)
                MaleKreis(cr, cx + dx * fb, cy + dy * fh, r, farben[(i++ + m.zahl) % 3]);
            break;
        }
        case Motiv::Bambus: {
            double l = fh * 0.36, b = fb * 0.13;
            for (int i = 0; i < m.zahl; ++i) {
                double dx = (i - (m.zahl - 1) / 2.0) * fb * 0.24;
                MaleStab(cr, cx + dx, cy - fh * 0.2, l, b, gruen);
                MaleStab(cr, cx + dx, cy + fh * 0.2, l, b, i == m.zahl / 2 ? rot : gruen);
            }
            break;
        }
        case Motiv::Zeichen:
            MaleZeichenText(cr, m.zeichen, cx, fy + fh * 0.3, fb * 0.5, {0.1, 0.1, 0.1});
            MaleZeichenText(cr, "\xE8\x90\xAC", cx, fy + fh * 0.7, fb * 0.62, rot);  // 萬
            break;
        case Motiv::Wind:
            MaleZeichenText(cr, m.zeichen, cx, cy, fb * 0.78, Aus255(20, 36, 96));
            break;
        case Motiv::RoterDrache:
            MaleZeichenText(cr, m.zeichen, cx, cy, fb * 0.8, rot);
            break;
        case Motiv::GruenerDrache:
            MaleZeichenText(cr, m.zeichen, cx, cy, fb * 0.8, gruen);
            break;
    }
}

// A pyramid of four layers seen from above like the board: each layer set right and up by the
// wall width, so the lower layers show as steps on the left and at the bottom.
void MaleHaufen(cairo_t* cr, double links, double unten) {
    const double fb = 34, fh = 43, w = 5;
    struct Lage {
        int spalten, zeilen, ab;
    };
    const Lage lagen[] = {{9, 2, 0}, {7, 2, 1}, {5, 2, 2}, {3, 1, 3}};
    const Bemalung bemalung[] = {
        {Motiv::RoterDrache, 0, "\xE4\xB8\xAD"},  // 中
        {Motiv::Kreise, 5, nullptr},
        {Motiv::Bambus, 3, nullptr},
        {Motiv::Wind, 0, "\xE6\x9D\xB1"},           // 東
        {Motiv::Zeichen, 0, "\xE4\xB8\x89"},        // 三
        {Motiv::GruenerDrache, 0, "\xE7\x99\xBC"},  // 發
        {Motiv::Kreise, 2, nullptr},
        {Motiv::Bambus, 2, nullptr},
        {Motiv::Wind, 0, "\xE5\x8D\x97"},  // 南
        {Motiv::Kreise, 1, nullptr},
        {Motiv::Zeichen, 0, "\xE4\xB8\x83"},  // 七
        {Motiv::Kreise, 4, nullptr},
        {Motiv::Bambus, 4, nullptr},
        {Motiv::Wind, 0, "\xE5\x8C\x97"},  // 北
        {Motiv::Kreise, 3, nullptr},
        {Motiv::Zeichen, 0, "\xE4\xBA\x94"},  // 五
        {Motiv::Wind, 0, "\xE8\xA5\xBF"},     // 西
    };
    const int zeilenGesamt = 2;

    int n = 0;
    for (int l = 0; l < 4; ++l) {
        const Lage& lage = lagen[l];
        double x0 = links + lage.ab * fb + l * w;
        double y0 = unten - zeilenGesamt * fh - l * w + (zeilenGesamt - lage.zeilen) * fh / 2;
        // Each layer casts its shadow up and to the right onto what lies below, as on the board.
        for (int i = 0; i < 4; ++i) {
            RundesRechteck(cr, x0 + 2 + i, y0 - 8 + i, lage.spalten * fb + 4 - i,
                           lage.zeilen * fh + 7 - i, 3);
            SetzeFarbe(cr, {0, 0, 0}, 0.09);
            cairo_fill(cr);
        }
        for (int z = 0; z < lage.zeilen; ++z)
            for (int s = lage.spalten - 1; s >= 0; --s) {
                double fx = x0 + s * fb, fy = y0 + z * fh;
                MaleTaste(cr, fx - w, fy, fb + w, fh + w, w);
                MaleMotiv(cr, bemalung[(n++ * 7 + l) % std::size(bemalung)], fx, fy, fb, fh);
            }
    }
}

void ErzeugeTitel(const Ziel& ziel) {
    const int B = 640, H = 480;
    Leinwand bild(B, H);
    cairo_t* cr = bild.cr();
    MaleGrund(cr, B, H);

    // The game's name.
    double gr = PassendeGroesse(cr, "Dancing Script", true, "Mahjong", 150, 470, 150);
    WaehleSchrift(cr, "Dancing Script", true, gr);
    MaleSchriftzug(cr, "Mahjong", 320, 84);

    // The pile sits between the name and the high-score button.
    MaleHaufen(cr, 320 - (9 * 34 + 20) / 2.0 + 5, 263);

    // The three buttons, exactly on the hot spots.
    MaleKnopf(cr, assets::titel::Shape3, "Bestenliste");
    MaleKnopf(cr, assets::titel::Shape1, "Beenden");
    MaleKnopf(cr, assets::titel::Shape2, "Spielen");
    MaleZierlinie(cr, 232, 370, 432);

    Koernung(bild.flaeche(), 1.5, 11);
    SpeichereBMP(bild.flaeche(), ziel.bin + "titelbild.bmp");
}

static const bool registriert = Registriere("titel", &ErzeugeTitel);

}  // namespace
}  // namespace kunst
