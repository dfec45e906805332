// Drawing helpers shared by the screen pictures of the generator (title, high-score screens,
// key pictures, layout chooser): tile-like keys, framed buttons, lettering, grounds and grain.
#pragma once

#include <cairo.h>

#include <string>

#include "assets/Formulare.h"
#include "tools/kunst/Kunst.h"

namespace kunst::schmuck {

// The colours of the game's tiles and of the lettering that goes with them.
inline constexpr Farbe Elfenbein = Aus255(255, 255, 214);
inline constexpr Farbe Khaki = Aus255(181, 172, 127);
inline constexpr Farbe Oliv = Aus255(120, 104, 56);
inline constexpr Farbe Tuschrot = Aus255(196, 22, 18);
inline constexpr Farbe Gold = Aus255(214, 178, 96);
inline constexpr Farbe Lack = Aus255(104, 26, 20);

// An ARGB image surface with its drawing context; frees both.
class Leinwand {
public:
    Leinwand(int breite, int hoehe);
    ~Leinwand();
    Leinwand(const Leinwand&) = delete;
    Leinwand& operator=(const Leinwand&) = delete;
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* flaeche() const { return flaeche_; }

private:
    cairo_surface_t* flaeche_;
    cairo_t* cr_;
};

// A key shaped like the game's tiles, filling (x, y, b, h): the face at the top right, a wall
// `wand` wide on the left in khaki and one `wand` high at the bottom in olive, the upper end of
// the left wall and the right end of the bottom wall cut at 45 degrees.
void MaleTaste(cairo_t* cr, double x, double y, double b, double h, double wand);
void TastenUmriss(cairo_t* cr, double x, double y, double b, double h, double wand);

// A framed plaque filling (x, y, b, h) exactly: dark lacquer rim with a gold line around an ivory
// panel, its label in red script. Screens use it where a hot spot waits for a click.
void MaleKnopf(cairo_t* cr, double x, double y, double b, double h, const std::string& text);
// The same plaque exactly on a hot spot of the screen definitions.
inline void MaleKnopf(cairo_t* cr, const assets::Platz& p, const std::string& text) {
    MaleKnopf(cr, p.ort.x, p.ort.y, p.ort.breite, p.ort.hoehe, text);
}

// Selects a font for cairo's text calls after fontconfig has confirmed the family is installed.
void WaehleSchrift(cairo_t* cr, const std::string& familie, bool fett, double groesse);
// The largest size up to `groesse` at which the ink of `text` fits into b x h.
double PassendeGroesse(cairo_t* cr, const std::string& familie, bool fett, const std::string& text,
                       double groesse, double b, double h);
// Moves to the origin from which `text` in the current font has its ink centred on (cx, cy).
void ZentriereText(cairo_t* cr, const std::string& text, double cx, double cy);

// Red script lettering with a soft shadow and a thin gold edge, its ink centred on (cx, cy);
// the current font must be selected.
void MaleSchriftzug(cairo_t* cr, const std::string& text, double cx, double cy);

// The deep calm ground of the screens: dark jade with a soft light in the middle, a vignette and
// a faint lattice border.
void MaleGrund(cairo_t* cr, int b, int h);
// A thin gold flourish: a line from x1 to x2 at height y with a small diamond in the middle.
void MaleZierlinie(cairo_t* cr, double x1, double x2, double y);

// Deterministic hash noise in [0, 1).
double Rauschen(unsigned saat, int x, int y);
// Smooth value noise in [0, 1) with cells of `zelle` pixels.
double WeichesRauschen(unsigned saat, double x, double y, double zelle);
// Adds fine grain of +-staerke levels to an image surface, which also breaks gradient banding.
void Koernung(cairo_surface_t* flaeche, double staerke, unsigned saat);

}  // namespace kunst::schmuck
