// Helpers that every screen shares: building a control from its definition in Formulare.h,
// loading a carried picture, and the look of the explaining lines under a gallery.
#pragma once

#include "assets/Formulare.h"
#include "platform/oberflaeche/Oberflaeche.h"

namespace screens {

// The control on top of those built before, at the place and size its definition gives.
template <class T>
T& Baue(platform::Fenster& f, const assets::Platz& p) {
    return f.Neu<T>(p.name, p.ort.x, p.ort.y, p.ort.breite, p.ort.hoehe);
}

// Loads a picture that the program carries when its screen is first shown; a picture the
// build did not embed stays empty.
void LadeGetragen(platform::Bildelement& bild, const char* name);

// An explaining line in white bold Arial over the sand, as the help and tile-set screens show.
void RichteHinweisEin(platform::Textelement& label, const char* text);
platform::Schrift HinweisSchrift();

}  // namespace screens
