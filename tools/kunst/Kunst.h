// Shared helpers of the build-time art and sound generator: registration of the generators,
// BMP and WAV writers, font resolution that refuses substitutes, and the drawing vocabulary
// every picture uses (pi, the colour, mixing, rounded rectangles).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kunst {

struct Ziel {
    std::string bin;       // data files beside the program
    std::string getragen;  // pictures the screens carry, embedded by the build
    std::string levels;    // the committed level files
};

using ErzeugerFn = void (*)(const Ziel&);
// Generators register themselves at static initialisation: a file holds
//   static const bool registriert = kunst::Registriere("name", &Funktion);
bool Registriere(const char* name, ErzeugerFn fn);

struct Rgb {
    std::uint8_t r, g, b;
};
// A plain raster for pixel-exact pictures.
struct Raster {
    int breite = 0, hoehe = 0;
    std::vector<Rgb> px;
    Raster(int b, int h, Rgb f = {0, 0, 0}) : breite(b), hoehe(h), px(std::size_t(b) * h, f) {}
    Rgb& at(int x, int y) { return px[std::size_t(y) * breite + x]; }
    const Rgb& at(int x, int y) const { return px[std::size_t(y) * breite + x]; }
};

// Reads a cairo image surface (ARGB32 or RGB24) into a raster; alpha is composed over black.
Raster AusCairo(cairo_surface_t* flaeche);
// Writes a 24-bit bottom-up BMP; stops the generator with an error when it cannot.
void SpeichereBMP(const Raster& r, const std::string& pfad);
void SpeichereBMP(cairo_surface_t* flaeche, const std::string& pfad);

// Resolves a font family (with "bold" etc. as a fontconfig style) and stops the generator
// when fontconfig would substitute another family. Returns the family name to hand to cairo.
std::string Schrift(const std::string& familie);
// Path of the font file that fontconfig gives for a pattern such as "Dancing Script:bold".
std::string SchriftDatei(const std::string& muster);

// Writes a 16-bit mono PCM WAV; samples are clipped to the 16-bit range.
void SpeichereWAV(const std::vector<double>& samples, int rate, const std::string& pfad);

[[noreturn]] void Abbruch(const std::string& text);

// --- The drawing vocabulary of every picture.
inline constexpr double kPi = 3.14159265358979323846;

// A colour for cairo, each channel 0..1.
struct Farbe {
    double r, g, b;
};
constexpr Farbe Aus255(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}
Farbe Mische(Farbe a, Farbe b, double anteilB);
Farbe Hell(Farbe f, double faktor);  // faktor > 1 lightens, < 1 darkens
void SetzeFarbe(cairo_t* cr, Farbe f, double alpha = 1.0);
// A rectangle with quarter-circle corners of radius (at most half the shorter side) as a new
// sub-path.
void RundesRechteck(cairo_t* cr, double x, double y, double b, double h, double radius);

// A fixed sequence from a seed, so that every build draws the same grain, sparks and deals:
// a linear congruential generator whose top 24 bits make the fractions.
struct Zufall {
    std::uint32_t z;
    std::uint32_t Schritt() {
        z = z * 1664525u + 1013904223u;
        return z;
    }
    double Gleich() { return (Schritt() >> 8) / double(1u << 24); }  // in [0, 1)
    double Zwischen(double a, double b) { return a + (b - a) * Gleich(); }
};

}  // namespace kunst
