// Helpers of the whole-program benchmarks (druck.cpp, animation.cpp): a private copy of the
// data beside the binary, and the tiles of a dealt board that a press can take or is refused.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/SpielUnit.h"

namespace messhilfe {

// A fresh temporary copy of the data files beside the built program, ending with "/": the
// program may rewrite HISCORE.LST there without touching the build.
inline std::string KopiereDaten() {
    namespace fs = std::filesystem;
    std::string muster = (fs::temp_directory_path() / "mahjong-bench-XXXXXX").string();
    if (!mkdtemp(muster.data()))
        throw std::runtime_error("mkdtemp failed");
    for (const auto& e : fs::directory_iterator(MAHJONG_BIN)) {
        if (e.is_regular_file() && e.path().filename() != "mahjong")
            fs::copy_file(e.path(), fs::path(muster) / e.path().filename());
    }
    return muster + "/";
}

inline void LoescheVerzeichnis(const std::string& pfad) {
    std::error_code egal;
    std::filesystem::remove_all(pfad, egal);
}

struct Stein {
    int ebene, zeile, spalte, art;
    // The middle of the tile's face: a press there hits this tile when nothing lies on it.
    int X() const { return 40 + 5 * (ebene - 1) + 40 * spalte + 20; }
    int Y() const { return 65 - 5 * (ebene - 1) + 50 * zeile + 25; }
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

}  // namespace messhilfe
