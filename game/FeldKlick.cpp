// One press on the board: the hit test, the free rule, marking and matching, scoring and
// the end of the game. Called by the game screen for every mouse press on the board picture.
#include "game/Raster.h"
#include "game/SpielUnit.h"
#include "platform/system/Zahlen.h"
#include "platform/system/Zufall.h"

namespace game {

namespace {

struct Treffer {
    std::int32_t art = 0, spalte = 0, zeile = 0, ebene = 0;
};

// The integer division truncates toward zero, so a press up to one cell left of or above
// a layer's grid still lands in column or row 0. Players have long relied on that margin.
Treffer SucheTreffer(const SpielUnit& s, std::int32_t X, std::int32_t Y) {
    Treffer t;
    for (int ebene = 1; ebene <= Ebenen; ++ebene) {
        const std::int32_t spalte = (X - ZelleX(ebene, 0)) / ZellenBreite;
        const std::int32_t zeile = (Y - ZelleY(ebene, 0)) / ZellenHoehe;
        if (spalte < 0 || spalte >= Spalten || zeile < 0 || zeile >= Zeilen)
            continue;
        const std::int32_t art = s.Zelle(ebene, zeile, spalte);
        if (art > 0)
            t = {art, spalte, zeile, ebene};
    }
    return t;
}

// Only the two horizontal neighbours in the tile's own layer count; tiles lying on top
// do not hold it.
bool IstFrei(const SpielUnit& s, const Treffer& t) {
    if (t.spalte == 0 || t.spalte == Spalten - 1)
        return true;
    return s.Zelle(t.ebene, t.zeile, t.spalte - 1) == 0 ||
           s.Zelle(t.ebene, t.zeile, t.spalte + 1) == 0;
}

void EntfernePaar(SpielUnit& s, Anschluss& a) {
    s.Rest -= 2;
    s.AnimX1 = AnimX(s.GewSpalte);
    s.AnimY1 = AnimY(s.GewZeile);
    s.AnimX2 = AnimX(s.ZweitSpalte);
    s.AnimY2 = AnimY(s.ZweitZeile);
    s.Zelle(s.GewEbene, s.GewZeile, s.GewSpalte) = 0;
    s.Zelle(s.ZweitEbene, s.ZweitZeile, s.ZweitSpalte) = 0;
    s.Gewaehlt = 0;
    s.Zweiter = 0;
    s.Punkte += 100;
    if (s.Rest == 0) {
        s.Punkte += 10000;
        a.HSPruefen();
        a.SchliesseSpielForm();
    }
    // Cue and animation still run after the last pair, on the closed game screen.
    a.SpieleKlang("Stein");
    s.AnimBild = 0;
    platform::Randomize();
    const int nummer = 1 + platform::Random(3);
    a.LadeAnimation(nummer);  // a failure here leaves the pair removed and skips the redraw
    a.StarteTimer();
}

// Steps 2 to 4 for a press that found a tile.
void WaehleAus(SpielUnit& s, Anschluss& a, const Treffer& t) {
    if (!IstFrei(s, t)) {
        s.Gewaehlt = 0;  // a pending second pick survives this
        a.SpieleKlang("Nein");
        return;
    }
    if (s.Gewaehlt == 0) {
        s.Gewaehlt = t.art;
        s.GewSpalte = t.spalte;
        s.GewZeile = t.zeile;
        s.GewEbene = t.ebene;
        a.SpieleKlang("Nimm");
        return;
    }
    if (t.spalte == s.GewSpalte && t.zeile == s.GewZeile && t.ebene == s.GewEbene)
        return;
    if (s.Zweiter != 0) {
        a.SpieleKlang("Nein");
        s.Gewaehlt = 0;
        s.Zweiter = 0;
        return;
    }
    s.Zweiter = t.art;
    s.ZweitSpalte = t.spalte;
    s.ZweitZeile = t.zeile;
    s.ZweitEbene = t.ebene;
    if (PasstZusammen(s.Zweiter, s.Gewaehlt))
        EntfernePaar(s, a);
}

}  // namespace

void FeldKlick(SpielUnit& s, Anschluss& a, std::int32_t X, std::int32_t Y) {
    const Treffer t = SucheTreffer(s, X, Y);
    if (t.ebene > 0)
        WaehleAus(s, a, t);
    a.ZeichneFeld();
    a.SetzeLabel1(platform::IntToStr(X) + "," + platform::IntToStr(Y) + " " +
                  platform::IntToStr(t.art) + " " + platform::IntToStr(t.ebene));
}

}  // namespace game
