// libFuzzer target for the high-score list: the input is a HISCORE.LST; what was read is
// written back and must read the same, entry for entry.
#include <cstdint>
#include <string>

#include "fuzz/Hilfen.h"
#include "highscore/HSListe.h"
#include "platform/system/Fehler.h"

namespace {

bool Gleich(const highscore::HSListe& a, const highscore::HSListe& b) {
    return a.Eintraege == b.Eintraege;
}

// Line ends and the end-of-text byte split or cut a line; nothing read may hold one.
bool Zeilenrein(const std::string& text) {
    return text.find_first_of(std::string("\r\n\x1A", 3)) == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string& pfad = fuzzhilfe::Verzeichnis();
    fuzzhilfe::SchreibeDatei(pfad + "hiscore.lst", daten, groesse);

    // A load that fails halfway keeps the entries before the bad line and the name of the
    // entry it stopped in; that table must survive the round trip just as well.
    highscore::HSListe gelesen;
    try {
        highscore::HSLaden(gelesen, pfad);
    } catch (const platform::Fehler&) {
    }
    for (int r = 1; r <= 10; ++r) {
        FUZZ_PRUEFE(Zeilenrein(gelesen.Eintraege[r].name));
        FUZZ_PRUEFE(Zeilenrein(gelesen.Eintraege[r].datum));
    }

    highscore::HSSpeichern(gelesen, pfad);
    highscore::HSListe wieder;
    highscore::HSLaden(wieder, pfad);  // a Fehler here escapes and ends the run as a crash
    FUZZ_PRUEFE(Gleich(gelesen, wieder));
    return 0;
}
