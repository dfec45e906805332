// What every way of showing the frame shares: the frame's place in the window, the frame on
// screen and the parts of a new frame that differ from it.
#include "platform/sdl/Praesentierer.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/bild/Bildwechsel.h"
#include "platform/system/Fehler.h"

namespace platform {

Praesentierer::Praesentierer(Vergroesserung wunsch)
    : wunsch_(wunsch), ziel_(Rahmenziel(BildschirmBreite, BildschirmHoehe, wunsch.wunsch)) {}

void Praesentierer::Praesentiere(const Bild& bild) {
    // Only rows written since this picture was last shown can differ from it.
    Bild::Zeilen geschrieben = bild.NimmGeschriebeneZeilen();
    if (&bild != zuletzt_)
        geschrieben = {0, BildschirmHoehe - 1};
    zuletzt_ = &bild;
    if (ganzNoetig_) {
        stand_ = bild;
        ZeigeGanz();
        return;
    }
    const std::vector<Rechteck> teile =
        GeaenderteRechtecke(stand_, bild, geschrieben.von, geschrieben.bis);
    if (teile.empty())
        return;
    for (const Rechteck& r : teile) {
        for (int y = r.y; y < r.Unten(); ++y)
            std::copy_n(bild.Zeile(y) + r.x * 3, r.breite * 3, stand_.Zeile(y) + r.x * 3);
    }
    SendeTeile(teile);
}

void Praesentierer::ZeigeGanz() {
    SendeGanz();
    ganzNoetig_ = false;
}

void Praesentierer::ZeigeGanz(const Bild& bild) {
    stand_ = bild;
    zuletzt_ = nullptr;  // no picture of the caller's has been seen yet
    ZeigeGanz();
}

void Praesentierer::Vermesse(int fensterBreite, int fensterHoehe) {
    ziel_ = Rahmenziel(fensterBreite, fensterHoehe, wunsch_.wunsch);
}

void Praesentierer::Fehlgeschlagen() {
    throw Fehler(std::string("Das Bild kann nicht gezeigt werden: ") + SDL_GetError());
}

}  // namespace platform
