// The sprites the program carries (tile body, shadow and their masks), the digit strip from
// the embedded pictures, the set of the game's pictures made from them, and the two drawing
// steps every tile goes through.
#include <optional>

#include "assets/Getragen.h"
#include "display/Anzeige.h"

namespace display {

using platform::Bild;
using platform::Farbe;
using platform::Transfer;

namespace {

constexpr Farbe Gesicht{255, 255, 214};
constexpr Farbe MaskeAussen{255, 255, 247};
constexpr Farbe Schattengrau{51, 51, 51};

// The body is the face square (columns 12..51, rows 2..51) pushed 5 px down and to the left:
// a hexagon whose two slanted sides lie on x + y == 14 and x + y == 102.
bool ImKoerper(int x, int y) {
    return x >= 7 && x <= 51 && y >= 2 && y <= 56 && x + y >= 14 && x + y <= 102;
}

std::uint8_t Begrenze(int v) {
    return static_cast<std::uint8_t>(v < 1 ? 1 : v > 255 ? 255 : v);
}

Farbe Verschiebe(Farbe f, int d) {
    return {Begrenze(f.r + d), Begrenze(f.g + d), Begrenze(f.b + d)};
}

// Khaki side wall, columns 7..11: light where it meets the face, a dark line at the silhouette,
// and a faint fall-off towards the bottom so tall stacks read as lit from above.
Farbe LinkeWand(int x, int y) {
    static constexpr Farbe Spalten[5] = {
        {112, 104, 70}, {162, 153, 110}, {175, 166, 121}, {184, 175, 130}, {197, 189, 145}};
    if (x + y == 14)
        return {142, 134, 94};  // the slanted upper end
    return Verschiebe(Spalten[x - 7], 4 - (y - 2) * 8 / 54);
}

// Olive-brown front wall, rows 52..56: darker than the side, darkest at the silhouette.
Farbe UntereWand(int x, int y) {
    static constexpr Farbe Zeilen[5] = {
        {138, 121, 70}, {129, 113, 63}, {120, 104, 56}, {110, 95, 49}, {70, 60, 29}};
    if (x + y == 102)
        return {78, 67, 33};  // the slanted right end
    return Verschiebe(Zeilen[y - 52], 3 - (x - 7) * 6 / 44);
}

std::optional<Farbe> KoerperFarbe(int x, int y) {
    if (!ImKoerper(x, y))
        return std::nullopt;
    if (x >= 12 && y <= 51)
        return Gesicht;
    if (y <= 51)
        return LinkeWand(x, y);
    if (x >= 12)
        return UntereWand(x, y);
    // The corner square where the two walls meet along the block's vertical edge.
    if (x + y < 63)
        return LinkeWand(x, y);
    if (x + y > 63)
        return UntereWand(x, y);
    return Farbe{96, 86, 50};
}

bool SchattenPunkt(int x, int y) {
    const int s = x + y;
    return s % 2 == 0 && s >= 6 && s <= 93;
}

}  // namespace

Bild ErzeugeBlanko() {
    Bild b(BlankoBreite, BlankoHoehe, platform::Schwarz);
    for (int y = 0; y < BlankoHoehe; ++y)
        for (int x = 0; x < BlankoBreite; ++x)
            if (auto f = KoerperFarbe(x, y))
                b.SetzePixel(x, y, *f);
    return b;
}

Bild ErzeugeBlankoMaske() {
    Bild b(BlankoBreite, BlankoHoehe, MaskeAussen);
    for (int y = 0; y < BlankoHoehe; ++y)
        for (int x = 0; x < BlankoBreite; ++x)
            if (ImKoerper(x, y))
                b.SetzePixel(x, y, platform::Schwarz);
    return b;
}

Bild ErzeugeSchatten() {
    Bild b(SchattenBreite, SchattenHoehe, platform::Schwarz);
    for (int y = 0; y < SchattenHoehe; ++y)
        for (int x = 0; x < SchattenBreite; ++x)
            if (SchattenPunkt(x, y))
                b.SetzePixel(x, y, Schattengrau);
    return b;
}

Bild ErzeugeSchattenMaske() {
    Bild b(SchattenBreite, SchattenHoehe, platform::Weiss);
    for (int y = 0; y < SchattenHoehe; ++y)
        for (int x = 0; x < SchattenBreite; ++x)
            if (SchattenPunkt(x, y))
                b.SetzePixel(x, y, Schattengrau);
    return b;
}

void LadeZahlen(Bild& zahlen, Bild& zahlenMaske) {
    auto lade = [](Bild& ziel, const char* name) {
        const assets::GetragenesBild g = assets::Getragen(name);
        if (g.groesse == 0 || g.daten == nullptr) {
            ziel = Bild();  // not embedded: the counter draws nothing
            return;
        }
        platform::LadeBMP(ziel, g.daten, g.groesse);
    };
    lade(zahlen, "zahlen.bmp");
    lade(zahlenMaske, "zahlenmaske.bmp");
}

Spielbilder ErzeugeSpielbilder() {
    Spielbilder b;
    b.Blanko = ErzeugeBlanko();
    b.BlankoMaske = ErzeugeBlankoMaske();
    b.Schatten = ErzeugeSchatten();
    b.SchattenMaske = ErzeugeSchattenMaske();
    LadeZahlen(b.Zahlen, b.ZahlenMaske);
    return b;
}

void ZeichneMaskiert(Bild& ziel, int x, int y, int breite, int hoehe, const Bild& maske,
                     const Bild& sprite, int sx, int sy) {
    platform::Uebertrage(ziel, x, y, breite, hoehe, maske, sx, sy, Transfer::Und);
    platform::Uebertrage(ziel, x, y, breite, hoehe, sprite, sx, sy, Transfer::Xor);
}

void ZeichneStein(Bild& ziel, int art, int x, int y, const Bild& blanko, const Bild& blankoMaske,
                  const Bild& steine) {
    ZeichneMaskiert(ziel, x - 12, y - 2, BlankoBreite, BlankoHoehe, blankoMaske, blanko, 0, 0);
    // A kind past the strip's end has no face to copy (and must not overflow the offset).
    const long long sx = (static_cast<long long>(art) - 1) * SteinBreite;
    if (sx <= -SteinBreite || sx >= steine.Breite())
        return;
    platform::Uebertrage(ziel, x, y, SteinBreite, SteinHoehe, steine, static_cast<int>(sx), 0,
                         Transfer::Kopieren);
}

void ZeichneGalerie(platform::Bild& ziel, const Bild& blanko, const Bild& maske, const Bild& steine,
                    int reihe5) {
    auto stein = [&](int art, int x, int y) {
        ZeichneStein(ziel, art, x, y, blanko, maske, steine);
    };
    // Right to left, so that each face covers the left wall of its right neighbour.
    for (int n = 9; n >= 1; --n) {
        stein(n, 100 + 40 * n, 40);
        stein(n + 9, 100 + 40 * n, 100);
        stein(n + 18, 100 + 40 * n, 160);
    }
    for (int k = 34; k >= 28; --k)
        stein(k, 100 + 40 * (k - 27), 220);
    for (int k = 39; k >= 36; --k)
        stein(k, 100 + 40 * (k - 35), reihe5);
    for (int k = 43; k >= 40; --k)
        stein(k, 300 + 40 * (k - 39), reihe5);
}

}  // namespace display
