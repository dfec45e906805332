// Pages of carried data given back: a hint that may save memory, never one that costs contents.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

#include "platform/system/Speicher.h"

namespace {

// Larger than a page on every machine we run on, so that whole pages lie inside.
constexpr std::size_t Groesse = 64 * 1024;

using Feld = std::array<unsigned char, Groesse>;

constexpr Feld Muster() {
    Feld f{};
    for (std::size_t i = 0; i < Groesse; ++i)
        f[i] = static_cast<unsigned char>(i * 7 + 1);
    return f;
}

// In the program file's read-only data, as the carried pictures are.
constexpr Feld Getragen = Muster();

// Filled at run time: writable data of the program file, which the file does not hold.
const Feld& Berechnet() {
    static const Feld f = [] {
        Feld g = Muster();
        g[0] = 0xAB;  // not constant, so not the file's
        return g;
    }();
    return f;
}

TEST(Speicher, GegebeneSeitenBehaltenIhrenInhalt) {
    constexpr Feld muster = Muster();
    std::vector<unsigned char> haufen(muster.begin(), muster.end());
    struct Fall {
        const char* name;
        const unsigned char* daten;
    };
    const Fall faelle[] = {
        {"read-only data of the program file", Getragen.data()},
        {"data the program computed at start", Berechnet().data()},
        {"the heap", haufen.data()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<unsigned char> vorher(f.daten, f.daten + Groesse);
        platform::GibSeitenZurueck(f.daten, Groesse);
        EXPECT_EQ(std::vector<unsigned char>(f.daten, f.daten + Groesse), vorher);
    }
}

}  // namespace
