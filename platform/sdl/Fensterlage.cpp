// The window's place on the desktop as plain arithmetic (see Fensterlage.h).
#include "platform/sdl/Fensterlage.h"

#include <algorithm>

#include "platform/bild/Bild.h"
#include "platform/bild/Bildwechsel.h"
#include "platform/bild/Skalierung.h"

namespace platform {

namespace {

// The client area's first left (or top) edge: the frame centred in the work area, or, where it
// is larger, at the work area's edge.
int Mittig(int anfang, int laenge, int rahmenVorn, int gesamt) {
    return anfang + std::max(0, (laenge - gesamt) / 2) + rahmenVorn;
}

// The client area's left (or top) edge moved the least distance that brings the frame inside
// [anfang, anfang + laenge); where it is larger, its front edge keeps to anfang.
int Hinein(int kante, int anfang, int laenge, int rahmenVorn, int gesamt) {
    const int rahmenKante =
        std::max(anfang, std::min(kante - rahmenVorn, anfang + laenge - gesamt));
    return rahmenKante + rahmenVorn;
}

}  // namespace

Rechteck Arbeitsflaeche(const Rechteck& bildschirm) {
    const int breite = bildschirm.breite * 9 / 10, hoehe = bildschirm.hoehe * 9 / 10;
    return {bildschirm.x + (bildschirm.breite - breite) / 2,
            bildschirm.y + (bildschirm.hoehe - hoehe) / 2, breite, hoehe};
}

Rechteck OeffnendeLage(const Schreibtisch& tisch, int wunsch) {
    const Rahmen& r = tisch.rahmen;
    const Rechteck& arbeit = tisch.arbeitsflaeche;
    const int rahmenBreite = r.links + r.rechts, rahmenHoehe = r.oben + r.unten;
    const int platzBreite = arbeit.breite - rahmenBreite, platzHoehe = arbeit.hoehe - rahmenHoehe;
    // Whole factors from 1 up where the frame's own size fits; the fitted size otherwise.
    int breite = 0, hoehe = 0;
    if (wunsch == SkalierungPassend || platzBreite < BildschirmBreite ||
        platzHoehe < BildschirmHoehe) {
        hoehe = std::min(platzHoehe, platzBreite * BildschirmHoehe / BildschirmBreite);
        breite = hoehe * BildschirmBreite / BildschirmHoehe;
    } else {
        const int faktor = WaehleFaktor(platzBreite, platzHoehe, wunsch);
        breite = BildschirmBreite * faktor;
        hoehe = BildschirmHoehe * faktor;
    }
    const bool schirmHaeltGanzesBild = tisch.bildschirm.breite - rahmenBreite >= BildschirmBreite &&
                                       tisch.bildschirm.hoehe - rahmenHoehe >= BildschirmHoehe;
    if (schirmHaeltGanzesBild && (breite < BildschirmBreite || hoehe < BildschirmHoehe)) {
        breite = BildschirmBreite;
        hoehe = BildschirmHoehe;
    } else if (breite < MindestFensterBreite || hoehe < MindestFensterHoehe) {
        breite = MindestFensterBreite;
        hoehe = MindestFensterHoehe;
    }
    return {Mittig(arbeit.x, arbeit.breite, r.links, breite + rahmenBreite),
            Mittig(arbeit.y, arbeit.hoehe, r.oben, hoehe + rahmenHoehe), breite, hoehe};
}

Rechteck HoleZurueck(const Rechteck& fenster, const Schreibtisch& tisch) {
    const Rahmen& r = tisch.rahmen;
    const Rechteck& arbeit = tisch.arbeitsflaeche;
    const int rahmenBreite = r.links + r.rechts, rahmenHoehe = r.oben + r.unten;
    const Rechteck mitRahmen{fenster.x - r.links, fenster.y - r.oben, fenster.breite + rahmenBreite,
                             fenster.hoehe + rahmenHoehe};
    const bool ganzAufDemSchirm = mitRahmen.Schnitt(tisch.bildschirm) == mitRahmen;
    if (ganzAufDemSchirm &&
        fenster.breite <= std::max(MindestFensterBreite, arbeit.breite - rahmenBreite) &&
        fenster.hoehe <= std::max(MindestFensterHoehe, arbeit.hoehe - rahmenHoehe) &&
        fenster.breite >= MindestFensterBreite && fenster.hoehe >= MindestFensterHoehe)
        return fenster;
    const int breite = std::clamp(fenster.breite, MindestFensterBreite,
                                  std::max(MindestFensterBreite, arbeit.breite - rahmenBreite));
    const int hoehe = std::clamp(fenster.hoehe, MindestFensterHoehe,
                                 std::max(MindestFensterHoehe, arbeit.hoehe - rahmenHoehe));
    return {Hinein(fenster.x, arbeit.x, arbeit.breite, r.links, breite + rahmenBreite),
            Hinein(fenster.y, arbeit.y, arbeit.hoehe, r.oben, hoehe + rahmenHoehe), breite, hoehe};
}

}  // namespace platform
