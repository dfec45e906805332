// Prints the screen definitions, the high-score table's places, the title's key and the board
// grid as shell variables, so that the real-window test scripts click, type and look where the
// screens are built and draw.
// formulare   (lib.bash evaluates its output)
#include "assets/Formulare.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "game/Raster.h"

namespace {

// NAME="x y" for the middle of the control, NAME_RECHTECK="x y breite hoehe".
void Gib(const std::string& bildschirm, const assets::Platz& p, const std::string& name = "") {
    std::string n = bildschirm + "_" + (name.empty() ? p.name : name);
    for (char& c : n)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const platform::Rechteck& r = p.ort;
    std::printf("%s=\"%d %d\"\n", n.c_str(), r.MitteX(), r.MitteY());
    std::printf("%s_RECHTECK=\"%d %d %d %d\"\n", n.c_str(), r.x, r.y, r.breite, r.hoehe);
}

// The key's name in the variable: the letter, or a spelled-out name for the others.
std::string Tastenname(char zeichen) {
    switch (static_cast<unsigned char>(zeichen)) {
        case 0xDC:
            return "UE";
        case 0xD6:
            return "OE";
        case 0xC4:
            return "AE";
        case ' ':
            return "LEER";
        case 0:
            return "LOESCHEN";
        default:
            return std::string(1, zeichen);
    }
}

}  // namespace

int main() {
    namespace f = assets;
    Gib("titel", f::titel::Shape1, "Ende");
    Gib("titel", f::titel::Shape2, "Start");
    Gib("titel", f::titel::Shape3, "Bestenliste");
    // The key as xdotool names it: the letter whose key code it is, in lower case.
    std::printf("TITEL_EINGABE_TASTE=%c\n", std::tolower(f::titel::EingabeTaste));
    Gib("spiel", f::spiel::Shape1, "Ende");
    Gib("spiel", f::spiel::Shape2, "Hilfe");
    Gib("spiel", f::spiel::Shape3, "Leer");
    for (int i = 0; i < 9; ++i)
        Gib("auswahl", f::auswahl::Bilder[i], "Level" + std::to_string(i + 1));
    Gib("hs", f::hs::Shape1, "Schliessen");
    std::printf("HS_ZEILEN_OBEN=%d\nHS_ZEILEN_ABSTAND=%d\n", f::hs::ZeilenOben,
                f::hs::ZeilenAbstand);
    std::printf("HS_SPALTE_NAME=%d\nHS_SPALTE_PUNKTE=%d\nHS_SPALTE_DATUM=%d\n", f::hs::SpalteName,
                f::hs::SpaltePunkte, f::hs::SpalteDatum);
    Gib("hseingabe", f::hseingabe::Shape1, "Ok");
    Gib("hseingabe", f::hseingabe::Label1, "Name");
    for (const auto& t : f::hseingabe::Tasten)
        Gib("taste", {"", t.Ort()}, Tastenname(t.zeichen));
    Gib("hilfe", f::hilfe::Image2, "Ok");
    std::printf("RASTER_X=%d\nRASTER_Y=%d\nEBENEN_VERSATZ=%d\n", game::RasterX, game::RasterY,
                game::EbenenVersatz);
    std::printf("ZELLEN_BREITE=%d\nZELLEN_HOEHE=%d\n", game::ZellenBreite, game::ZellenHoehe);
    std::printf("ANIM_RASTER_X=%d\nANIM_RASTER_Y=%d\n", game::AnimRasterX, game::AnimRasterY);
    return 0;
}
