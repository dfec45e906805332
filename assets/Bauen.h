// Builds a screen's control from its definition in Formulare.h; used by every screen class.
#pragma once

#include "assets/Formulare.h"
#include "platform/Oberflaeche.h"

namespace assets {

// The control on top of those built before, at the place and size its definition gives.
template <class T>
T& Baue(platform::Fenster& f, const Platz& p) {
    return f.Neu<T>(p.name, p.links, p.oben, p.breite, p.hoehe);
}

}  // namespace assets
