// Where the game's window goes on the desktop, as plain arithmetic: the size it opens at inside
// the work area with its frame, and a remembered place brought back onto a desktop that may
// have changed since. Every rectangle is the window's client area (what the game draws on) in
// desktop pixels; the window manager's frame lies around it. Used by the window (SdlFenster.h).
#pragma once

#include "platform/bild/Rechteck.h"

namespace platform {

// The window manager's frame around the client area, in pixels on each side.
struct Rahmen {
    int links = 0, rechts = 0, oben = 0, unten = 0;
    friend constexpr bool operator==(const Rahmen&, const Rahmen&) = default;
};

// The desktop the window opens on: the screen, the part of it panels leave free (where the
// window manager names none, 90 % of the screen, centred: see Arbeitsflaeche), the frame.
struct Schreibtisch {
    Rechteck bildschirm;
    Rechteck arbeitsflaeche;
    Rahmen rahmen;
};

// A window may be made as small as this; the frame shrinks into it.
inline constexpr int MindestFensterBreite = 320, MindestFensterHoehe = 240;

// The work area where the window manager reports none: 90 % of the screen, centred.
Rechteck Arbeitsflaeche(const Rechteck& bildschirm);

// The window's first client area: as large as fits inside the work area with its frame, in the
// frame's shape (wunsch SkalierungPassend, and wherever 640x480 itself does not fit), or at a
// whole multiple of 640x480 (the largest that fits, wunsch SkalierungGanz, or at most wunsch),
// centred in the work area. It is never below
// 640x480 where the screen holds that with the frame, and never below the window's minimum;
// where it is then larger than the work area, its frame's top-left corner keeps to the work
// area's (the title bar stays reachable).
Rechteck OeffnendeLage(const Schreibtisch& tisch, int wunsch);

// A remembered client area on this desktop: where it lies wholly on the screen with its frame
// and the work area holds its size, as it was (the player may have left it over a panel's
// edge); otherwise, on a screen that shrank or a monitor that is gone, no larger than the work
// area leaves room for with the frame (nor below the window's minimum), and moved the least
// distance that brings it with its frame inside the work area.
Rechteck HoleZurueck(const Rechteck& fenster, const Schreibtisch& tisch);

}  // namespace platform
