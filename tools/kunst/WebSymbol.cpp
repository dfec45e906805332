// The icon of the installed browser game, in the sizes the web app manifest names
// (web/manifest.webmanifest): 192 and 512 pixels on a clear ground, and 512 pixels "maskable",
// the icon inside the circle that every launcher's mask keeps, on the black of the game's
// margins. Written to symbole/web/ beside the program, which only the browser build reads.
#include <cairo.h>

#include <filesystem>
#include <string>

#include "tools/kunst/Kunst.h"
#include "tools/kunst/Symbol.h"

namespace {

// A mask may cut everything outside the circle of 40 % of the side around the middle: the
// icon's square, 0.56 of the side, stays within it.
constexpr double SichererAnteil = 0.56;

void Schreibe(cairo_surface_t* f, const std::string& pfad) {
    if (cairo_surface_write_to_png(f, pfad.c_str()) != CAIRO_STATUS_SUCCESS)
        kunst::Abbruch("cannot write " + pfad);
}

void ErzeugeWebSymbol(const kunst::Ziel& ziel) {
    const std::filesystem::path verz = std::filesystem::path(ziel.bin) / "symbole" / "web";
    std::filesystem::create_directories(verz);
    for (int groesse : {192, 512}) {
        cairo_surface_t* f = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, groesse, groesse);
        cairo_t* c = cairo_create(f);
        kunst::ZeichneSpielsymbol(c, groesse);
        cairo_destroy(c);
        Schreibe(f, (verz / ("mahjong-" + std::to_string(groesse) + ".png")).string());
        cairo_surface_destroy(f);
    }
    const int groesse = 512;
    cairo_surface_t* f = cairo_image_surface_create(CAIRO_FORMAT_RGB24, groesse, groesse);
    cairo_t* c = cairo_create(f);
    cairo_set_source_rgb(c, 0, 0, 0);
    cairo_paint(c);
    const double seite = groesse * SichererAnteil;
    cairo_translate(c, (groesse - seite) / 2, (groesse - seite) / 2);
    kunst::ZeichneSpielsymbol(c, seite);
    cairo_destroy(c);
    Schreibe(f, (verz / "mahjong-maskierbar-512.png").string());
    cairo_surface_destroy(f);
}

}  // namespace

static const bool registriert = kunst::Registriere("websymbol", &ErzeugeWebSymbol);
