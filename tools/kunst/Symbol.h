// The game's icon, for the generators that draw it in other sizes and frames than the desktop's.
#pragma once

#include <cairo.h>

namespace kunst {

// Draws the icon into a square of groesse units at the context's origin, on a clear ground.
void ZeichneSpielsymbol(cairo_t* c, double groesse);

}  // namespace kunst
