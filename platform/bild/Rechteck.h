// The one rectangle of the tree: a place on the 640x480 frame or in a picture, from its
// top-left corner. Header only, so that the screen definitions and the art generator share it.
#pragma once

#include <algorithm>

namespace platform {

struct Rechteck {
    int x = 0, y = 0, breite = 0, hoehe = 0;

    constexpr int Rechts() const { return x + breite; }  // the first column right of it
    constexpr int Unten() const { return y + hoehe; }    // the first row below it
    // The middle, rounded towards the top-left: where tests and tools press a control.
    constexpr int MitteX() const { return x + breite / 2; }
    constexpr int MitteY() const { return y + hoehe / 2; }
    constexpr bool Leer() const { return breite <= 0 || hoehe <= 0; }
    constexpr bool Enthaelt(int px, int py) const {
        return x <= px && px < Rechts() && y <= py && py < Unten();
    }
    constexpr bool Schneidet(const Rechteck& r) const {
        return !Leer() && !r.Leer() && x < r.Rechts() && r.x < Rechts() && y < r.Unten() &&
               r.y < Unten();
    }
    constexpr Rechteck Schnitt(const Rechteck& r) const {
        const int l = std::max(x, r.x), o = std::max(y, r.y);
        const int re = std::min(Rechts(), r.Rechts()), u = std::min(Unten(), r.Unten());
        return re > l && u > o ? Rechteck{l, o, re - l, u - o} : Rechteck{};
    }
    friend constexpr bool operator==(const Rechteck&, const Rechteck&) = default;
};

}  // namespace platform
