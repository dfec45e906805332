// What the browser backend (platform/web/) learns from the layers above it: the name of the
// screen in front and the merge of two high-score lists by the rank rule. web/main.cpp hands it
// over once the screens exist.
#pragma once

#include <string>

#include "platform/web/WebBackend.h"
#include "screens/Programm.h"

namespace web {

// The German label of a screen, by the name its window carries ("" for none).
std::string Bildschirmname(const std::string& fenster);

// The stored list with the entries of eigen that bekannt does not hold, each placed by the
// rank rule as the desktop's save places its entries into another game's list (highscore::Vereine);
// lists as HISCORE.LST's bytes. Where one of the three cannot be read as a list, eigen.
std::string VereineListen(const std::string& gespeichert, const std::string& bekannt,
                          const std::string& eigen);

platform::WebAnschluss Anschluss(screens::Programm& programm);

// Fills the carried pictures that were asked for before the page had brought them
// (web/Getragen.cpp); once the page's data is in place.
void FuelleGetragene();

}  // namespace web
