// libFuzzer target for the level file reader: the input is a level file; a layout that loads
// is dealt and pressed on a few times, as a game would start.
#include <cstdint>
#include <string>

#include "fuzz/Hilfen.h"
#include "game/Raster.h"
#include "game/SpielUnit.h"
#include "platform/system/Fehler.h"
#include "platform/system/Uhr.h"

namespace {

// Remembers only what the checks need: the label's text and how often a pair went.
class StillerAnschluss : public game::Anschluss {
public:
    void SpieleKlang(const std::string&) override {}
    void HSPruefen() override { ++hsPruefungen; }
    void SchliesseSpielForm() override {}
    void LadeAnimation(int nummer) override { FUZZ_PRUEFE(nummer >= 1 && nummer <= 3); }
    void StarteTimer() override { ++timerStarts; }
    void ZeichneFeld() override {}
    void SetzeLabel1(const std::string& text) override { label1 = text; }

    std::string label1;
    int timerStarts = 0, hsPruefungen = 0;
};

int ZaehleWert(const game::SpielUnit& s, int wert) {
    int n = 0;
    for (const auto& ebene : s.Feld)
        for (std::int32_t z : ebene)
            n += z == wert;
    return n;
}

// The press lands either anywhere near the board or on the face of a cell that holds a tile,
// so that picks and pairs happen often enough to matter.
void Druecke(game::SpielUnit& s, StillerAnschluss& a, fuzzhilfe::Folge& folge) {
    std::int32_t x, y;
    if (folge.Zwischen(0, 3) == 0) {
        x = folge.Zwischen(-60, 720);
        y = folge.Zwischen(-60, 540);
    } else {
        const int ebene = folge.Zwischen(1, game::Ebenen + 1);
        const int zeile = folge.Zwischen(0, game::Zeilen);
        const int spalte = folge.Zwischen(0, game::Spalten);
        x = game::ZelleX(ebene, spalte) + folge.Zwischen(0, game::ZellenBreite);
        y = game::ZelleY(ebene, zeile) + folge.Zwischen(0, game::ZellenHoehe);
    }
    game::FeldKlick(s, a, x, y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string& pfad = fuzzhilfe::Verzeichnis();
    fuzzhilfe::SchreibeDatei(pfad + "level1.txt", daten, groesse);

    game::SpielUnit s;
    for (auto& ebene : s.Feld)
        ebene.fill(-5);  // whatever the load leaves behind must come from the file
    s.Level = 1;
    StillerAnschluss a;
    bool geladen = true;
    try {
        game::LadeLevel(s, pfad, a);
    } catch (const platform::Fehler&) {
        geladen = false;
    }
    for (const auto& ebene : s.Feld)
        for (std::int32_t z : ebene)
            FUZZ_PRUEFE(z >= 0 && z <= 9);
    if (!geladen)
        return 0;
    const int plaetze = ZaehleWert(s, 1);
    FUZZ_PRUEFE(plaetze <= game::Steinzahl);
    FUZZ_PRUEFE(a.label1 == std::to_string(plaetze));

    // The deal's clock seed follows the input, so a crash replays.
    const std::uint64_t keim = fuzzhilfe::Streuwert(daten, groesse);
    platform::SetzeTageszeitQuelle([keim] { return static_cast<std::int64_t>(keim % 86400000); });
    const game::SpielUnit vorher = s;
    game::VerteileSteine(s);
    game::SpielZuruecksetzen(s);
    for (int e = 0; e < game::Ebenen; ++e) {
        for (int i = 0; i < game::ZellenJeEbene; ++i) {
            const std::int32_t alt = vorher.Feld[e][i], neu = s.Feld[e][i];
            if (alt == 1)
                FUZZ_PRUEFE(neu >= 1 && neu <= 43 && neu != 35);
            else
                FUZZ_PRUEFE(neu == alt);
        }
    }

    // As the game screen starts a game: a full count, whatever the layout holds.
    s.Rest = game::Steinzahl;
    fuzzhilfe::Folge folge(keim);
    for (int n = 0; n < 24; ++n) {
        const game::SpielUnit davor = s;
        Druecke(s, a, folge);
        int geleert = 0;
        for (int e = 0; e < game::Ebenen; ++e) {
            for (int i = 0; i < game::ZellenJeEbene; ++i) {
                const std::int32_t alt = davor.Feld[e][i], neu = s.Feld[e][i];
                FUZZ_PRUEFE(neu == alt || neu == 0);
                geleert += neu != alt;
            }
        }
        // A press removes one pair or nothing, and only a removed pair scores.
        FUZZ_PRUEFE(geleert == 0 || geleert == 2);
        FUZZ_PRUEFE(s.Punkte - davor.Punkte == (geleert ? 100 : 0));
        FUZZ_PRUEFE(s.Rest == davor.Rest - geleert);
        FUZZ_PRUEFE(s.Gewaehlt >= 0 && s.Gewaehlt <= 43);
    }
    FUZZ_PRUEFE(a.timerStarts * 100 == s.Punkte);
    platform::SetzeTageszeitQuelle({});
    return 0;
}
