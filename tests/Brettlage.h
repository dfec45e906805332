// Reading a dealt board as a player would: the topmost tiles, which of them are free, and
// pairs to take. Shared by the session tests and the whole-program benchmarks.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/Raster.h"
#include "game/SpielUnit.h"

namespace brettlage {

struct Stein {
    int ebene, zeile, spalte, art;
    // The middle of the tile's face: a press there hits this tile when nothing lies on it.
    int X() const { return game::ZelleX(ebene, spalte) + game::ZellenBreite / 2; }
    int Y() const { return game::ZelleY(ebene, zeile) + game::ZellenHoehe / 2; }
};

// The topmost tile of every occupied cell.
inline std::vector<Stein> ObersteSteine(const game::SpielUnit& s) {
    std::vector<Stein> r;
    for (int z = 0; z < game::Zeilen; ++z)
        for (int sp = 0; sp < game::Spalten; ++sp)
            for (int e = game::Ebenen; e >= 1; --e)
                if (s.Zelle(e, z, sp) > 0) {
                    r.push_back({e, z, sp, s.Zelle(e, z, sp)});
                    break;
                }
    return r;
}

inline bool Frei(const game::SpielUnit& s, const Stein& st) {
    return st.spalte == 0 || st.spalte == game::Spalten - 1 ||
           s.Zelle(st.ebene, st.zeile, st.spalte - 1) == 0 ||
           s.Zelle(st.ebene, st.zeile, st.spalte + 1) == 0;
}

// The first topmost tile that is free (or, with frei false, blocked).
inline std::optional<Stein> FindeFrei(const game::SpielUnit& s, bool frei) {
    for (const Stein& st : ObersteSteine(s))
        if (Frei(s, st) == frei)
            return st;
    return std::nullopt;
}

// Two free topmost tiles that match; the highest pair first, so that covered tiles come free
// before their partners are used up.
inline bool FindePaar(const game::SpielUnit& s, Stein& a, Stein& b) {
    const auto oben = ObersteSteine(s);
    int beste = -1;
    for (std::size_t i = 0; i < oben.size(); ++i)
        for (std::size_t j = i + 1; j < oben.size(); ++j)
            if (Frei(s, oben[i]) && Frei(s, oben[j]) &&
                game::PasstZusammen(oben[i].art, oben[j].art) &&
                oben[i].ebene + oben[j].ebene > beste) {
                a = oben[i];
                b = oben[j];
                beste = a.ebene + b.ebene;
            }
    return beste >= 0;
}

// A free topmost tile, and a second free one that does not match it.
inline bool FindeUnpassend(const game::SpielUnit& s, Stein& a, Stein& b) {
    const auto oben = ObersteSteine(s);
    for (const Stein& x : oben)
        for (const Stein& y : oben)
            if (&x != &y && Frei(s, x) && Frei(s, y) && !game::PasstZusammen(x.art, y.art)) {
                a = x;
                b = y;
                return true;
            }
    return false;
}

}  // namespace brettlage
