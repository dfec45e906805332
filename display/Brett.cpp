// The board renderer: rebuilds the whole board picture from the background, the score, and
// every tile with its shadow, plus the red frame of the marked tile. Called after every press
// on the board, after a deal and at the end of the match animation.
#include "display/Anzeige.h"

namespace display {

namespace {

bool IstMarkiert(const game::SpielUnit& s, int art, int ebene, int zeile, int spalte) {
    return s.Gewaehlt > 0 && s.Gewaehlt == art && s.GewEbene == ebene && s.GewSpalte == spalte &&
           s.GewZeile == zeile;
}

}  // namespace

void ZeichneFeld(platform::Bild& brett, const game::SpielUnit& s, const Brettbilder& b) {
    brett = b.HG;
    brett.FrischerZeichenzustand();
    ZeichnePunkte(brett, s.Punkte, b.Zahlen, b.ZahlenMaske);

    for (int ebene = 1; ebene <= game::Ebenen; ++ebene) {
        // All shadows of a layer go under its tiles, so they darken only what lies below.
        for (int zeile = 0; zeile < game::Zeilen; ++zeile)
            for (int spalte = game::Spalten - 1; spalte >= 0; --spalte)
                if (s.Zelle(ebene, zeile, spalte) > 0)
                    ZeichneMaskiert(brett, game::ZelleX(ebene, spalte) + 2,
                                    game::ZelleY(ebene, zeile) - 8, SchattenBreite, SchattenHoehe,
                                    b.SchattenMaske, b.Schatten, 0, 0);

        // Right to left and top down: each face hides its right neighbour's side wall and
        // the front wall of the tile above it.
        for (int zeile = 0; zeile < game::Zeilen; ++zeile) {
            for (int spalte = game::Spalten - 1; spalte >= 0; --spalte) {
                const int art = s.Zelle(ebene, zeile, spalte);
                if (art <= 0)
                    continue;
                const int x = game::ZelleX(ebene, spalte), y = game::ZelleY(ebene, zeile);
                ZeichneStein(brett, art, x, y, b.Blanko, b.BlankoMaske, b.Steine);
                if (IstMarkiert(s, art, ebene, zeile, spalte)) {
                    // The pen stays like this until the next redraw; the animation's
                    // outlines inherit its width.
                    brett.pinsel.klar = true;
                    brett.stift = {platform::Rot, 2};
                    platform::Rechteck(brett, x + 1, y - 1, x + 40, y + 48);
                }
            }
        }
    }
}

}  // namespace display
