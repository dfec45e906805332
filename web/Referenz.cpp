// The desktop's headless frames that the browser test compares the canvas with: the title and
// the board of layout 1 as dealt at a fixed time of day, each with the cells its text labels
// cover; and a frame scaled by the desktop's scaler, to compare the page's screenshot with.
// Built by the desktop build; run by web/test/browser.mjs.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/bild/Skalierung.h"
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

// A 640x480 RGB frame from standard input, scaled to breite x hoehe as every presenter scales
// it, to standard output as RGB.
int Skaliere(int breite, int hoehe) {
    platform::Bild bild(platform::BildschirmBreite, platform::BildschirmHoehe);
    for (int y = 0; y < bild.Hoehe(); ++y) {
        if (!std::cin.read(reinterpret_cast<char*>(bild.Zeile(y)),
                           static_cast<std::streamsize>(bild.Zeilenlaenge()))) {
            std::fprintf(stderr, "web_referenz: weniger als 640x480 Pixel\n");
            return 1;
        }
    }
    const platform::Rechteck ziel{0, 0, breite, hoehe};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(breite) * hoehe * 4);
    platform::SkaliereScharf(bild, ziel, ziel, rgba.data(), breite * 4, {0, 8, 16});
    std::vector<char> rgb;
    rgb.reserve(rgba.size() / 4 * 3);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgb.insert(rgb.end(), {static_cast<char>(rgba[i]), static_cast<char>(rgba[i + 1]),
                               static_cast<char>(rgba[i + 2])});
    }
    std::cout.write(rgb.data(), static_cast<std::streamsize>(rgb.size()));
    return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--skaliere") {
        const int breite = std::atoi(argv[2]), hoehe = std::atoi(argv[3]);
        if (breite < 1 || hoehe < 1 || breite > 16 * 640 || hoehe > 16 * 480) {
            std::fprintf(stderr, "web_referenz: Groesse %s x %s\n", argv[2], argv[3]);
            return 2;
        }
        return Skaliere(breite, hoehe);
    }
    if (argc != 4) {
        std::fprintf(stderr,
                     "Aufruf: web_referenz DATENVERZEICHNIS/ TAGESZEIT_MS ZIELVERZEICHNIS/\n"
                     "        web_referenz --skaliere BREITE HOEHE < RAHMEN.rgb > BILD.rgb\n");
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
