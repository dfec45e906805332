// Reading a layout from its level file into the board, and the reset of picks and score.
// Called by the game screen at the start of every game.
#include <string>

#include "game/SpielUnit.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"
#include "platform/system/Zahlen.h"

namespace game {

namespace {

constexpr int MaxDatenzeilen = Ebenen * Zeilen;  // 32
constexpr int MaxPlaetze = Steinzahl;            // the length of the deal list

// A layout the board or the deal has no room for is refused whole: an empty board is
// safer for the rest of the game than a board cut off at some arbitrary cell.
[[noreturn]] void Verwerfe(SpielUnit& s, const std::string& text) {
    for (auto& ebene : s.Feld)
        ebene.fill(0);
    throw platform::Fehler(text);
}

}  // namespace

void LadeLevel(SpielUnit& s, const std::string& pfad, Anschluss& a) {
    for (auto& ebene : s.Feld)
        ebene.fill(0);

    const std::string datei = pfad + "level" + platform::IntToStr(s.Level) + ".txt";
    platform::TextLeser leser(platform::LoeseAuf(datei));

    int ebene = 0, index = 0, datenzeilen = 0, anzahl = 0;
    while (!leser.Ende()) {
        const std::string zeile = leser.LiesZeile();
        if (!zeile.empty() && zeile[0] == ';')
            continue;
        if (++datenzeilen > MaxDatenzeilen)
            Verwerfe(s, "Die Datei " + datei + " hat mehr als 32 Datenzeilen.");
        for (std::size_t i = 0; i < static_cast<std::size_t>(Spalten); ++i) {
            // A missing character converts like an empty text and fails the same way.
            const std::string zeichen = i < zeile.size() ? zeile.substr(i, 1) : std::string();
            s.Feld[ebene][index] = platform::StrToInt(zeichen);
            if (zeichen == "1" && ++anzahl > MaxPlaetze)
                Verwerfe(s, "Die Datei " + datei + " hat mehr als " +
                                platform::IntToStr(MaxPlaetze) + " Steinpl\xC3\xA4tze.");
            if (index == ZellenJeEbene - 1) {
                index = 0;
                ++ebene;
            } else {
                ++index;
            }
        }
    }
    a.SetzeLabel1(platform::IntToStr(anzahl));
}

void SpielZuruecksetzen(SpielUnit& s) {
    s.Gewaehlt = 0;
    s.Zweiter = 0;
    s.Punkte = 0;
}

}  // namespace game
