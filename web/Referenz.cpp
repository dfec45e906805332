// The desktop's headless frames that the browser test compares the canvas with: the title and
// the board of layout 1 as dealt at a fixed time of day, each with the cells its text labels
// cover. Built by the desktop build; run by web/test/spielweg.mjs.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "platform/headless/Headless.h"
#include "platform/oberflaeche/Oberflaeche.h"
#include "platform/system/Uhr.h"
#include "platform/system/Zufall.h"
#include "screens/Programm.h"

namespace {

// <ziel>.rgb: 640x480 RGB bytes; <ziel>.text: one "x y w h" line per visible text label.
void Schreibe(platform::Headless& backend, screens::Programm& programm, const std::string& ziel) {
    const platform::Bild bild = backend.Bildschirm();
    std::ofstream rgb(ziel + ".rgb", std::ios::binary);
    for (int y = 0; y < bild.Hoehe(); ++y) {
        rgb.write(reinterpret_cast<const char*>(bild.Zeile(y)),
                  static_cast<std::streamsize>(bild.Zeilenlaenge()));
    }
    std::ofstream text(ziel + ".text");
    for (const auto& e : programm.app.Vorderstes()->Elemente()) {
        if (e->sichtbar && dynamic_cast<const platform::Textelement*>(e.get())) {
            text << e->links << ' ' << e->oben << ' ' << e->breite << ' ' << e->hoehe << '\n';
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr,
                     "Aufruf: web_referenz DATENVERZEICHNIS/ TAGESZEIT_MS ZIELVERZEICHNIS/\n");
        return 2;
    }
    const std::string daten = argv[1], ziel = argv[3];
    const std::int64_t tageszeit = std::stoll(argv[2]);
    platform::Headless backend;
    // As the page's ?tageszeit= does: every Randomize draws the same seed.
    platform::SetzeTageszeitQuelle([tageszeit] { return tageszeit; });
    auto programm = std::make_unique<screens::Programm>(backend, daten);
    backend.Starte([&] { programm->Lauf(); });
    Schreibe(backend, *programm, ziel + "titel");
    backend.Klicke(500, 430);  // start
    backend.Klicke(112, 112);  // layout 1
    Schreibe(backend, *programm, ziel + "brett");
    backend.Beende();
    return 0;
}
