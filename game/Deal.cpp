// The tile kinds, their match rule and the deal of 144 kinds onto the places of a layout.
// The deal runs after LadeLevel; the match rule serves FeldKlick and the test helpers.
#include <array>
#include <utility>

#include "game/SpielUnit.h"
#include "platform/system/Zufall.h"

namespace game {

namespace {

constexpr int Listenlaenge = Steinzahl;
constexpr int Vertauschungen = 200;

}  // namespace

bool PasstZusammen(std::int32_t a, std::int32_t b) {
    if (a == b)
        return true;
    const bool jahreszeitA = a >= 36 && a <= 39, jahreszeitB = b >= 36 && b <= 39;
    const bool blumeA = a >= 40 && a <= 43, blumeB = b >= 40 && b <= 43;
    return (jahreszeitA && jahreszeitB) || (blumeA && blumeB);
}

void VerteileSteine(SpielUnit& s) {
    // Positions 1..144 as in the deal's description; slot 0 stays unused.
    std::array<std::int32_t, Listenlaenge + 1> liste{};
    for (int k = 1; k <= 34; ++k) {
        for (int p = 4 * k - 3; p <= 4 * k; ++p)
            liste[p] = k;
    }
    for (int i = 0; i < 8; ++i)
        liste[137 + i] = 36 + i;

    // Only 200 swaps, not a full shuffle: some kinds keep their starting places, which is
    // part of how the game has always dealt.
    platform::Randomize();
    for (int i = 0; i < Vertauschungen; ++i) {
        const int a = 1 + platform::Random(Listenlaenge);
        const int b = 1 + platform::Random(Listenlaenge);
        std::swap(liste[a], liste[b]);
    }

    int naechste = 1;
    for (auto& ebene : s.Feld) {
        for (auto& zelle : ebene) {
            if (zelle != 1)
                continue;
            // LadeLevel refuses more than 144 places; a board set up otherwise loses the
            // places the list cannot fill rather than keeping bare places of kind 1.
            zelle = naechste <= Listenlaenge ? liste[naechste++] : 0;
        }
    }
}

}  // namespace game
