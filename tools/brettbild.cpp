// Renders a dealt layout the way the game screen shows it, into a BMP file, to look at the
// board's art without starting the game.
// brettbild <data dir> <level number> <output.bmp> [mark] [score]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "display/Anzeige.h"
#include "game/SpielUnit.h"
#include "platform/bild/Bild.h"
#include "platform/system/Fehler.h"

namespace {

using Stumm = game::StummerAnschluss;

// Marks the first tile of the highest layer that holds any, as a first pick would.
void MarkiereEinen(game::SpielUnit& s) {
    for (int ebene = game::Ebenen; ebene >= 1; --ebene)
        for (int zeile = 0; zeile < game::Zeilen; ++zeile)
            for (int spalte = 0; spalte < game::Spalten; ++spalte)
                if (s.Zelle(ebene, zeile, spalte) > 0) {
                    s.Gewaehlt = s.Zelle(ebene, zeile, spalte);
                    s.GewEbene = ebene;
                    s.GewZeile = zeile;
                    s.GewSpalte = spalte;
                    return;
                }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <data dir> <level number> <output.bmp> [mark] [score]\n",
                     argv[0]);
        return 2;
    }
    std::string pfad = argv[1];
    if (pfad.empty() || pfad.back() != '/')
        pfad += '/';
    try {
        game::SpielUnit s;
        s.Level = std::atoi(argv[2]);
        Stumm stumm;
        game::LadeLevel(s, pfad, stumm);
        game::VerteileSteine(s);
        game::SpielZuruecksetzen(s);
        for (int i = 4; i < argc; ++i) {
            if (std::strcmp(argv[i], "mark") == 0)
                MarkiereEinen(s);
            else
                s.Punkte = std::atoi(argv[i]);
        }

        platform::Bild hg, steine, zahlen, zahlenMaske, brett;
        platform::LadeBMP(hg, pfad + "hg1.bmp");
        platform::LadeBMP(steine, pfad + "steine1.bmp");
        display::LadeZahlen(zahlen, zahlenMaske);
        const platform::Bild schatten = display::ErzeugeSchatten();
        const platform::Bild schattenMaske = display::ErzeugeSchattenMaske();
        const platform::Bild blanko = display::ErzeugeBlanko();
        const platform::Bild blankoMaske = display::ErzeugeBlankoMaske();
        const display::Brettbilder bilder{hg,          schatten, schattenMaske, blanko,
                                          blankoMaske, steine,   zahlen,        zahlenMaske};
        display::ZeichneFeld(brett, s, bilder);
        platform::SpeichereBMP(brett, argv[3]);
    } catch (const platform::Fehler& f) {
        std::fprintf(stderr, "%s\n", f.what());
        return 1;
    }
    return 0;
}
