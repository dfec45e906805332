// The match animation: each tick of Timer1 copies the next frame of the strip into the two
// boxes of the pair just removed; the tick after the last frame stops the timer and redraws.
#include "display/Anzeige.h"

namespace display {

void Timer1Timer(platform::Bild& brett, game::SpielUnit& s, const platform::Bild& animation,
                 AnimationsZiel& ziel) {
    if (s.AnimBild >= AnimBilder) {
        ziel.StoppeTimer();
        ziel.ZeichneFeld();
        return;
    }
    // Only brush and colour: the width is whatever the last redraw left (2 after a mark).
    brett.pinsel.klar = true;
    brett.stift.farbe = platform::Rot;
    const int sx = AnimBreite * s.AnimBild;
    platform::Uebertrage(brett, s.AnimX1, s.AnimY1, AnimBreite, AnimHoehe, animation, sx, 0,
                         platform::Transfer::Kopieren);
    platform::ZeichneRechteck(brett, s.AnimX1, s.AnimY1, s.AnimX1 + AnimBreite,
                              s.AnimY1 + AnimHoehe);
    platform::Uebertrage(brett, s.AnimX2, s.AnimY2, AnimBreite, AnimHoehe, animation, sx, 0,
                         platform::Transfer::Kopieren);
    brett.stift.farbe = platform::Blau;
    platform::ZeichneRechteck(brett, s.AnimX2, s.AnimY2, s.AnimX2 + AnimBreite,
                              s.AnimY2 + AnimHoehe);
    ziel.Neuzeichnen();
    s.AnimBild += 1;
}

}  // namespace display
