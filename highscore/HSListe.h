// The high-score unit's state and routines: the table of ten, HISCORE.LST, the rank rule.
// The title screen, the game screen's end and the two high-score screens use it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace highscore {

struct HSListe {
    std::array<std::string, 11> HSNamen{};  // index 1..10; [0] unused
    std::array<std::string, 11> HSDaten{};
    std::array<std::int32_t, 11> HSPunkte{};
    std::int32_t HSPlatz = 0;
    std::string SpielerName;  // Windows-1252
};

// What HSPruefen needs of the screens.
class HSAblauf {
public:
    virtual ~HSAblauf() = default;
    virtual void ZeigeTitel() = 0;
    virtual void ZeigeEingabeModal() = 0;  // returns when the name entry screen is closed
    virtual void ZeigeHSForm() = 0;
};

void HSLaden(HSListe& l, const std::string& pfad);             // pfad: program directory
void HSSpeichern(const HSListe& l, const std::string& pfad);
void HSLeeren(const std::string& pfad);
void HSEintragen(HSListe& l, const std::string& pfad, std::int32_t punkte);
void HSPruefen(HSListe& l, const std::string& pfad, std::int32_t punkte, HSAblauf& ablauf);
// Today's date as the entry's text (Windows-1252).
std::string HeutigesDatum();

}  // namespace highscore
