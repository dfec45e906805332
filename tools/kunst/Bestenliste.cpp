// Generators of the two high-score pictures: hs.bmp, the ground under the table of the ten best
// scores, and hseingabe.bmp, the name entry screen with its on-screen keyboard.
#include <cmath>
#include <string>

#include "assets/Formulare.h"
#include "platform/bild/Rechteck.h"
#include "tools/kunst/Kunst.h"
#include "tools/kunst/TastenMalen.h"

namespace kunst {
namespace {

using namespace schmuck;

// The high-score screen writes its table over this picture (assets::hs): rows of white Arial
// text, names, scores and dates each from their column, shadows 2 px right and up.
using assets::hs::ZeileY;
constexpr int ZeilenHoehe = 24;

// A rank badge: a small tile with the rank number in red, its right edge before the names.
void MaleRang(cairo_t* cr, int rang, double y) {
    const double w = 4, b = 46, h = 34, x = 70;
    MaleTaste(cr, x, y, b, h, w);
    std::string text = std::to_string(rang) + ".";
    WaehleSchrift(cr, "Arial", true, 19);
    double cx = x + w + (b - w) / 2, cy = y + (h - w) / 2;
    // The first three get a gold, silver and bronze dot beside the number.
    if (rang <= 3) {
        const Farbe medaille[] = {Aus255(212, 160, 30), Aus255(150, 156, 166),
                                  Aus255(170, 100, 50)};
        cairo_arc(cr, x + w + 7, y + 7, 3.2, 0, 2 * kPi);
        SetzeFarbe(cr, medaille[rang - 1]);
        cairo_fill(cr);
    }
    ZentriereText(cr, text, cx + 1, cy);
    SetzeFarbe(cr, Aus255(178, 20, 16));
    cairo_show_text(cr, text.c_str());
    cairo_new_path(cr);
}

void ErzeugeHS(const Ziel& ziel) {
    const int B = 640, H = 480;
    Leinwand bild(B, H);
    cairo_t* cr = bild.cr();
    MaleGrund(cr, B, H);

    // Column captions above the first row, small and quiet.
    WaehleSchrift(cr, "Arial", true, 12);
    const struct {
        const char* text;
        double x;
    } spalten[] = {{"Name", assets::hs::SpalteName},
                   {"Punkte", assets::hs::SpaltePunkte},
                   {"Datum", assets::hs::SpalteDatum}};
    for (auto& s : spalten) {
        cairo_move_to(cr, s.x + 1, 17);
        SetzeFarbe(cr, Gold, 0.8);
        cairo_show_text(cr, s.text);
    }
    cairo_new_path(cr);

    // Row bands behind the table, alternately a little lighter, and a rank badge on each.
    for (int i = 1; i <= 10; ++i) {
        double y = ZeileY(i);
        RundesRechteck(cr, 62.5, y - 6.5, 548, ZeilenHoehe + 10, 6);  // the row's band
        SetzeFarbe(cr, Aus255(60, 130, 112), i % 2 ? 0.22 : 0.12);
        cairo_fill_preserve(cr);
        SetzeFarbe(cr, Gold, 0.16);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        MaleRang(cr, i, y - 6);
    }

    // The heading below the table, left of the close button.
    double gr = PassendeGroesse(cr, "Dancing Script", true, "Bestenliste", 60, 300, 54);
    WaehleSchrift(cr, "Dancing Script", true, gr);
    MaleSchriftzug(cr, "Bestenliste", 262, 444);
    MaleZierlinie(cr, 40, 112, 446);
    MaleZierlinie(cr, 412, 484, 446);

    // The close field reaches up beside the tenth row's date: its face starts below that
    // row's band, so a long date is never hidden under it.
    const double zehnteUnten = ZeileY(10) - 6.5 + ZeilenHoehe + 10;
    const platform::Rechteck& schliessen = assets::hs::Shape1.ort;
    const double knopfOben = std::ceil(zehnteUnten) + 3;
    MaleKnopf(cr, schliessen.x, knopfOben, schliessen.breite, schliessen.Unten() - knopfOben,
              "Zur\xC3\xBC"
              "ck");
    Koernung(bild.flaeche(), 1.5, 21);
    SpeichereBMP(bild.flaeche(), ziel.bin + "hs.bmp");
}

// The sign for the space key: a wide open bracket lying on the baseline.
void MaleLeerzeichen(cairo_t* cr, double cx, double cy) {
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx - 12, cy - 5);
    cairo_line_to(cr, cx - 12, cy + 4);
    cairo_line_to(cr, cx + 12, cy + 4);
    cairo_line_to(cr, cx + 12, cy - 5);
    cairo_stroke(cr);
}

// The sign for the delete key: an arrow pointing left.
void MalePfeilLinks(cairo_t* cr, double cx, double cy) {
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx + 12, cy);
    cairo_line_to(cr, cx - 10, cy);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 13, cy);
    cairo_line_to(cr, cx - 4, cy - 8);
    cairo_line_to(cr, cx - 4, cy + 8);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void ErzeugeHSEingabe(const Ziel& ziel) {
    const int B = 640, H = 480;
    Leinwand bild(B, H);
    cairo_t* cr = bild.cr();
    MaleGrund(cr, B, H);

    // Heading: congratulation in script, then the request in plain letters.
    const std::string glueck =
        "Gl\xC3\xBC"
        "ckwunsch!";
    double gr = PassendeGroesse(cr, "Dancing Script", true, glueck, 70, 420, 62);
    WaehleSchrift(cr, "Dancing Script", true, gr);
    MaleSchriftzug(cr, glueck, 320, 52);
    WaehleSchrift(cr, "Arial", true, 19);
    const char* zeilen[] = {"Du bist in der Bestenliste.", "Bitte gib deinen Namen ein:"};
    for (int i = 0; i < 2; ++i) {
        ZentriereText(cr, zeilen[i], 321, 112 + 26 * i + 1);
        SetzeFarbe(cr, {0, 0, 0}, 0.6);
        cairo_show_text(cr, zeilen[i]);
        ZentriereText(cr, zeilen[i], 320, 112 + 26 * i);
        SetzeFarbe(cr, Aus255(255, 248, 220));
        cairo_show_text(cr, zeilen[i]);
        cairo_new_path(cr);
    }

    // The name field behind the red label: light, set in a gold frame, a shade inside its top.
    const platform::Rechteck& l = assets::hseingabe::Label1.ort;
    RundesRechteck(cr, l.x - 4, l.y - 4, l.breite + 8, l.hoehe + 8, 5);
    SetzeFarbe(cr, Lack);
    cairo_fill_preserve(cr);
    SetzeFarbe(cr, Gold, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_rectangle(cr, l.x, l.y, l.breite, l.hoehe);
    SetzeFarbe(cr, Aus255(255, 252, 232));
    cairo_fill(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, l.y, 0, l.y + 6);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, l.x, l.y, l.breite, 6);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);

    // The keyboard: every key a small tile exactly on its rectangle, its face 40x50 like the
    // game's tiles, the letter centred on the face.
    const int kb = assets::hseingabe::TastenBreite, kh = assets::hseingabe::TastenHoehe;
    const int wand = 5;
    for (const auto& t : assets::hseingabe::Tasten) {
        // Soft contact shadow to the lower left, inside the gaps between the keys.
        RundesRechteck(cr, t.links - 1, t.oben + 2, kb, kh, 3);
        SetzeFarbe(cr, {0, 0, 0}, 0.25);
        cairo_fill(cr);
        MaleTaste(cr, t.links, t.oben, kb, kh, wand);
        double cx = t.links + wand + (kb - wand) / 2.0, cy = t.oben + (kh - wand) / 2.0;
        SetzeFarbe(cr, Aus255(34, 28, 22));
        if (t.zeichen == ' ') {
            MaleLeerzeichen(cr, cx, cy + 2);
        } else if (t.zeichen == 0) {
            SetzeFarbe(cr, Aus255(170, 22, 16));
            MalePfeilLinks(cr, cx, cy);
        } else {
            // Windows-1252 letters to UTF-8 for cairo: the three umlauts are the only ones above
            // ASCII.
            unsigned char z = static_cast<unsigned char>(t.zeichen);
            std::string text =
                z < 0x80 ? std::string(1, char(z)) : std::string{char(0xC3), char(z - 0x40)};
            WaehleSchrift(cr, "Arial", true, 27);
            cairo_text_extents_t e;
            cairo_text_extents(cr, text.c_str(), &e);
            // Centre on the capital's height so that umlaut dots rise above, not shift down.
            cairo_text_extents_t grund;
            cairo_text_extents(cr, "H", &grund);
            cairo_move_to(cr, cx - e.width / 2 - e.x_bearing,
                          cy - grund.height / 2 - grund.y_bearing);
            cairo_show_text(cr, text.c_str());
            cairo_new_path(cr);
        }
    }

    MaleKnopf(cr, assets::hseingabe::Shape1, "OK");
    Koernung(bild.flaeche(), 1.5, 31);
    SpeichereBMP(bild.flaeche(), ziel.bin + "hseingabe.bmp");
}

static const bool registriertHS = Registriere("hs", &ErzeugeHS);
static const bool registriertEingabe = Registriere("hseingabe", &ErzeugeHSEingabe);

}  // namespace
}  // namespace kunst
