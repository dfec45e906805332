// The game unit's state: the board and the variables of a running game, one object owned by
// the application. The rules (Level.cpp, Deal.cpp, FeldKlick.cpp) work on it; the renderer
// and the game screen read it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

inline constexpr int Ebenen = 4, Zeilen = 8, Spalten = 14, ZellenJeEbene = Zeilen * Spalten;
// The tiles of a game: the deal's list, the most places a layout may have, Rest at the start.
inline constexpr int Steinzahl = 144;

struct SpielUnit {
    // Feld[ebene - 1][zeile * 14 + spalte]; layers 1..4 bottom up.
    std::array<std::array<std::int32_t, ZellenJeEbene>, Ebenen> Feld{};
    std::int32_t Level = 0, Punkte = 0, Rest = 0;
    std::int32_t Gewaehlt = 0, GewSpalte = 0, GewZeile = 0, GewEbene = 0;
    std::int32_t Zweiter = 0, ZweitSpalte = 0, ZweitZeile = 0, ZweitEbene = 0;
    std::int32_t AnimX1 = 0, AnimY1 = 0, AnimX2 = 0, AnimY2 = 0, AnimBild = 0;

    std::int32_t& Zelle(int ebene, int zeile, int spalte) {
        return Feld[ebene - 1][zeile * Spalten + spalte];
    }
    std::int32_t Zelle(int ebene, int zeile, int spalte) const {
        return Feld[ebene - 1][zeile * Spalten + spalte];
    }
};

// The rules' calls out of the game unit: cues, redraw, animation, high-score check, closing
// the game screen and the hidden diagnostic label. The game screen wires them to the real
// calls; tests record them.
class Anschluss {
public:
    virtual ~Anschluss() = default;
    virtual void SpieleKlang(const std::string& name) = 0;  // "Nimm", "Nein", "Stein"
    virtual void HSPruefen() = 0;
    virtual void SchliesseSpielForm() = 0;
    virtual void LadeAnimation(int nummer) = 0;  // loads anim<nummer>.bmp; may raise Fehler
    virtual void StarteTimer() = 0;              // enables Timer1
    virtual void ZeichneFeld() = 0;
    virtual void SetzeLabel1(const std::string& text) = 0;
};

// Ignores every call: for tools and benchmarks, where only the state matters.
class StummerAnschluss : public Anschluss {
public:
    void SpieleKlang(const std::string&) override {}
    void HSPruefen() override {}
    void SchliesseSpielForm() override {}
    void LadeAnimation(int) override {}
    void StarteTimer() override {}
    void ZeichneFeld() override {}
    void SetzeLabel1(const std::string&) override {}
};

// Clears the board and reads Pfad + "level" + Level + ".txt" into it; sets Label1 to the
// count of "1" characters. Raises Fehler on a missing file, a bad character, more than 32
// data lines or more than 144 places (the board then all empty).
void LadeLevel(SpielUnit& s, const std::string& pfad, Anschluss& a);
// Deals the 144 kinds onto the places (cells holding 1): 200 swaps from a fresh clock seed.
void VerteileSteine(SpielUnit& s);
// Gewaehlt, Zweiter, Punkte := 0.
void SpielZuruecksetzen(SpielUnit& s);
// One press on the board at (X, Y) of the 640x480 board picture.
void FeldKlick(SpielUnit& s, Anschluss& a, std::int32_t X, std::int32_t Y);
// True when kinds a and b form a pair.
bool PasstZusammen(std::int32_t a, std::int32_t b);

}  // namespace game
