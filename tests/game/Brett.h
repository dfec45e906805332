// Test helpers for the rules: boards written as short text, a recording Anschluss, and
// the pixel centre of a cell. Used by every test of tests/game and by bench/regeln.cpp.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Raster.h"
#include "game/SpielUnit.h"
#include "platform/system/Fehler.h"

namespace testbrett {

// One cell as a character: '.' empty, '1'..'9' the kinds 1..9, 'a'..'z' the kinds 10..35,
// 'A'..'H' the kinds 36..43.
inline std::int32_t Wert(char z) {
    if (z == '.')
        return 0;
    if (z >= '1' && z <= '9')
        return z - '0';
    if (z >= 'a' && z <= 'z')
        return z - 'a' + 10;
    if (z >= 'A' && z <= 'H')
        return z - 'A' + 36;
    throw std::invalid_argument(std::string("unknown cell character ") + z);
}

inline char Zeichen(std::int32_t wert) {
    if (wert == 0)
        return '.';
    if (wert >= 1 && wert <= 9)
        return static_cast<char>('0' + wert);
    if (wert >= 10 && wert <= 35)
        return static_cast<char>('a' + wert - 10);
    if (wert >= 36 && wert <= 43)
        return static_cast<char>('A' + wert - 36);
    return '?';
}

// Rows as "E<layer> Z<row> <14 cells>", e.g. "E1 Z3 ..5.5.........."; rows not given stay
// empty.
inline game::SpielUnit Brett(std::initializer_list<const char*> zeilen) {
    game::SpielUnit s;
    for (const std::string z : zeilen) {
        if (z.size() != 20 || z[0] != 'E' || z[3] != 'Z' || z[5] != ' ')
            throw std::invalid_argument("bad board row: " + z);
        const int ebene = z[1] - '0', zeile = z[4] - '0';
        for (int spalte = 0; spalte < game::Spalten; ++spalte)
            s.Zelle(ebene, zeile, spalte) = Wert(z[6 + spalte]);
    }
    return s;
}

// The rows holding anything, in the notation of Brett, one per line.
inline std::string AlsText(const game::SpielUnit& s) {
    std::string text;
    for (int ebene = 1; ebene <= game::Ebenen; ++ebene) {
        for (int zeile = 0; zeile < game::Zeilen; ++zeile) {
            std::string reihe;
            bool belegt = false;
            for (int spalte = 0; spalte < game::Spalten; ++spalte) {
                reihe += Zeichen(s.Zelle(ebene, zeile, spalte));
                belegt = belegt || s.Zelle(ebene, zeile, spalte) != 0;
            }
            if (belegt)
                text +=
                    "E" + std::to_string(ebene) + " Z" + std::to_string(zeile) + " " + reihe + "\n";
        }
    }
    return text;
}

// The middle of a cell on screen; a press there finds the highest tile of that cell.
struct Punkt {
    std::int32_t x, y;
};
inline Punkt Mitte(int ebene, int zeile, int spalte) {
    return {game::ZelleX(ebene, spalte) + game::ZellenBreite / 2,
            game::ZelleY(ebene, zeile) + game::ZellenHoehe / 2};
}

// Logs every outgoing call as one string, in order. HSPruefen and LadeAnimation also log
// the state they see, so the tests can tell what had happened before them.
class Protokoll : public game::Anschluss {
public:
    explicit Protokoll(const game::SpielUnit& s) : s_(s) {}

    std::vector<std::string> log;
    bool animationFehlt = false;  // LadeAnimation raises, as for a missing picture file
    int animation = 0;            // number of the last animation asked for

    void SpieleKlang(const std::string& name) override { log.push_back("Klang " + name); }
    void HSPruefen() override {
        log.push_back("HSPruefen Punkte=" + std::to_string(s_.Punkte) +
                      " Rest=" + std::to_string(s_.Rest));
    }
    void SchliesseSpielForm() override { log.push_back("SchliesseSpielForm"); }
    void LadeAnimation(int nummer) override {
        animation = nummer;
        log.push_back("LadeAnimation AnimBild=" + std::to_string(s_.AnimBild));
        if (animationFehlt)
            throw platform::Fehler("Datei nicht gefunden");
    }
    void StarteTimer() override { log.push_back("StarteTimer"); }
    void ZeichneFeld() override { log.push_back("ZeichneFeld"); }
    void SetzeLabel1(const std::string& text) override { log.push_back("Label1 " + text); }

    // Only the cues, in order.
    std::vector<std::string> Klaenge() const {
        std::vector<std::string> k;
        for (const auto& e : log)
            if (e.rfind("Klang ", 0) == 0)
                k.push_back(e.substr(6));
        return k;
    }

private:
    const game::SpielUnit& s_;
};

using Stumm = game::StummerAnschluss;

}  // namespace testbrett
