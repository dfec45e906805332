// How a failing test shows an entry of the list: its three texts rather than its bytes.
#pragma once

#include <ostream>

#include "highscore/HSTabelle.h"

namespace highscore {

inline void PrintTo(const HSEintrag& e, std::ostream* o) {
    *o << "{" << e.name << ", " << e.punkte << ", " << e.datum << "}";
}

}  // namespace highscore
