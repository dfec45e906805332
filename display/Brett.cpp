// The board renderer: rebuilds the whole board picture from the background, the score, and
// every tile with its shadow, plus the red frame of the marked tile. Called after every press
// on the board, after a deal and at the end of the match animation.
#include <vector>

#include "display/Anzeige.h"
#include "platform/bild/Rechteck.h"

namespace display {

namespace {

bool IstMarkiert(const game::SpielUnit& s, int art, int ebene, int zeile, int spalte) {
    return s.Gewaehlt > 0 && s.Gewaehlt == art && s.GewEbene == ebene && s.GewSpalte == spalte &&
           s.GewZeile == zeile;
}

// All that a cell's tile can touch: the body (from x - 12, y - 2, 54 x 64), the shadow (from
// x + 2, y - 8, 45 x 56) and the mark's outline with its 2-pixel pen (x to x + 41, y - 2 to
// y + 49).
platform::Rechteck SteinKasten(int ebene, int zeile, int spalte) {
    const int x = game::ZelleX(ebene, spalte), y = game::ZelleY(ebene, zeile);
    return {x - 12, y - 8, 60, 71};
}

constexpr platform::Rechteck PunkteKasten{PunkteX, PunkteY, PunkteBreite, ZahlenHoehe};

// Score, shadows, tiles and mark onto ziel, which holds the board's part from (dx, dy) with
// the background already in place. Whatever lies wholly outside that part is left out, which
// changes nothing in it: every step draws each pixel by its place alone.
void ZeichneInhalt(platform::Bild& ziel, int dx, int dy, const game::SpielUnit& s,
                   const Brettbilder& b) {
    const platform::Rechteck teil{dx, dy, ziel.Breite(), ziel.Hoehe()};
    if (teil.Schneidet(PunkteKasten))
        ZeichnePunkte(ziel, dx, dy, s.Punkte, b.Zahlen, b.ZahlenMaske);

    for (int ebene = 1; ebene <= game::Ebenen; ++ebene) {
        // All shadows of a layer go under its tiles, so they darken only what lies below.
        for (int zeile = 0; zeile < game::Zeilen; ++zeile)
            for (int spalte = game::Spalten - 1; spalte >= 0; --spalte)
                if (s.Zelle(ebene, zeile, spalte) > 0 &&
                    teil.Schneidet(SteinKasten(ebene, zeile, spalte)))
                    ZeichneMaskiert(ziel, game::ZelleX(ebene, spalte) + 2 - dx,
                                    game::ZelleY(ebene, zeile) - 8 - dy, SchattenBreite,
                                    SchattenHoehe, b.SchattenMaske, b.Schatten, 0, 0);

        // Right to left and top down: each face hides its right neighbour's side wall and
        // the front wall of the tile above it.
        for (int zeile = 0; zeile < game::Zeilen; ++zeile) {
            for (int spalte = game::Spalten - 1; spalte >= 0; --spalte) {
                const int art = s.Zelle(ebene, zeile, spalte);
                if (art <= 0 || !teil.Schneidet(SteinKasten(ebene, zeile, spalte)))
                    continue;
                const int x = game::ZelleX(ebene, spalte) - dx;
                const int y = game::ZelleY(ebene, zeile) - dy;
                ZeichneStein(ziel, art, x, y, b.Blanko, b.BlankoMaske, b.Steine);
                if (IstMarkiert(s, art, ebene, zeile, spalte)) {
                    // The pen stays like this until the next redraw; the animation's
                    // outlines inherit its width.
                    ziel.pinsel.klar = true;
                    ziel.stift = {platform::Rot, 2};
                    platform::ZeichneRechteck(ziel, x + 1, y - 1, x + 40, y + 48);
                }
            }
        }
    }
}

// Only the cell the choice names can carry the mark.
bool HatMarke(const game::SpielUnit& s) {
    const bool imFeld = s.GewEbene >= 1 && s.GewEbene <= game::Ebenen && s.GewZeile >= 0 &&
                        s.GewZeile < game::Zeilen && s.GewSpalte >= 0 &&
                        s.GewSpalte < game::Spalten;
    return imFeld && IstMarkiert(s, s.Zelle(s.GewEbene, s.GewZeile, s.GewSpalte), s.GewEbene,
                                 s.GewZeile, s.GewSpalte);
}

}  // namespace

void ZeichneFeld(platform::Bild& brett, const game::SpielUnit& s, const Brettbilder& b) {
    brett = b.HG;
    brett.FrischerZeichenzustand();
    ZeichneInhalt(brett, 0, 0, s, b);
}

void ZeichneFeld(platform::Bild& brett, const game::SpielUnit& s, const Brettbilder& b,
                 BrettStand& stand) {
    const platform::Bild* bilder[9] = {&brett,           &b.HG,     &b.Schatten,
                                       &b.SchattenMaske, &b.Blanko, &b.BlankoMaske,
                                       &b.Steine,        &b.Zahlen, &b.ZahlenMaske};
    bool gleich =
        stand.gueltig_ && brett.Breite() == b.HG.Breite() && brett.Hoehe() == b.HG.Hoehe();
    for (int i = 0; gleich && i < 9; ++i)
        gleich = stand.bilder_[i] == BrettStand::Bildstand{bilder[i], bilder[i]->Fassung()};
    if (!gleich) {
        ZeichneFeld(brett, s, b);
    } else {
        // The places whose tile, mark or score differ from what the board shows.
        const game::SpielUnit& alt = stand.stand_;
        std::vector<platform::Rechteck> neu;
        if (alt.Punkte != s.Punkte)
            neu.push_back(PunkteKasten);
        for (int ebene = 1; ebene <= game::Ebenen; ++ebene)
            for (int zeile = 0; zeile < game::Zeilen; ++zeile)
                for (int spalte = 0; spalte < game::Spalten; ++spalte) {
                    const int a = alt.Zelle(ebene, zeile, spalte);
                    const int n = s.Zelle(ebene, zeile, spalte);
                    const bool markeAlt = a > 0 && IstMarkiert(alt, a, ebene, zeile, spalte);
                    const bool markeNeu = n > 0 && IstMarkiert(s, n, ebene, zeile, spalte);
                    if (a != n || markeAlt != markeNeu)
                        neu.push_back(SteinKasten(ebene, zeile, spalte));
                }
        const platform::Rechteck ganz{0, 0, brett.Breite(), brett.Hoehe()};
        for (const platform::Rechteck& kasten : neu) {
            // Each place is drawn afresh, from the background up, on a cut-out of its own.
            const platform::Rechteck k = kasten.Schnitt(ganz);
            if (k.Leer())
                continue;
            platform::Bild teil(k.breite, k.hoehe);
            platform::Uebertrage(teil, 0, 0, teil.Breite(), teil.Hoehe(), b.HG, k.x, k.y,
                                 platform::Transfer::Kopieren);
            teil.FrischerZeichenzustand();
            ZeichneInhalt(teil, k.x, k.y, s, b);
            platform::Uebertrage(brett, k.x, k.y, teil.Breite(), teil.Hoehe(), teil, 0, 0,
                                 platform::Transfer::Kopieren);
        }
        // The drawing state as the full drawing leaves it.
        brett.schrift = b.HG.schrift;
        brett.FrischerZeichenzustand();
        if (HatMarke(s)) {
            brett.pinsel.klar = true;
            brett.stift = {platform::Rot, 2};
        }
    }
    stand.gueltig_ = true;
    stand.stand_ = s;
    for (int i = 0; i < 9; ++i)
        stand.bilder_[i] = {bilder[i], bilder[i]->Fassung()};
}

}  // namespace display
