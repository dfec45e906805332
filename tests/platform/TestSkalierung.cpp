// The frame fitted to areas of any size and its area-weighted sharp scaling: where it stands,
// that whole factors stay exact blocks, that every size matches the area coverage worked out
// here, that seams get one mixed column at most, that a partial redraw equals the whole one,
// and where an area point lands in the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

#include "platform/bild/Skalierung.h"

namespace platform {

void PrintTo(const Rechteck& r, std::ostream* aus) {
    *aus << "{" << r.x << ", " << r.y << ", " << r.breite << ", " << r.hoehe << "}";
}

namespace {

// A frame of random blocks of random sizes: edges in both directions at every distance.
Bild Zufallsbild(unsigned saat) {
    std::mt19937 zufall(saat);
    Bild b(BildschirmBreite, BildschirmHoehe, Schwarz);
    for (int i = 0; i < 400; ++i) {
        const int x = static_cast<int>(zufall() % BildschirmBreite);
        const int y = static_cast<int>(zufall() % BildschirmHoehe);
        const int w = 1 + static_cast<int>(zufall() % 40), h = 1 + static_cast<int>(zufall() % 40);
        const Farbe f{static_cast<std::uint8_t>(zufall()), static_cast<std::uint8_t>(zufall()),
                      static_cast<std::uint8_t>(zufall())};
        for (int yy = y; yy < std::min(y + h, BildschirmHoehe); ++yy)
            for (int xx = x; xx < std::min(x + w, BildschirmBreite); ++xx)
                b.SetzePixel(xx, yy, f);
    }
    return b;
}

struct Flaeche {
    int breite, hoehe;
    std::vector<std::uint8_t> pixel;
    Flaeche(int b, int h) : breite(b), hoehe(h), pixel(static_cast<std::size_t>(b) * h * 4, 0) {}
    std::uint8_t* Daten() { return pixel.data(); }
    int Zeilenlaenge() const { return breite * 4; }
    Farbe An(int x, int y) const {
        const std::uint8_t* p = pixel.data() + (static_cast<std::size_t>(y) * breite + x) * 4;
        return {p[2], p[1], p[0]};  // the default format: red at 16, blue at 0
    }
};

// Draws the part a of the frame shown in ziel into f, as a present does.
void Male(Flaeche& f, const Bild& bild, const Rechteck& ziel, const Rechteck& a) {
    SkaliereScharf(bild, ziel, a,
                   f.Daten() + static_cast<std::size_t>(a.y) * f.Zeilenlaenge() + a.x * 4,
                   f.Zeilenlaenge(), {});
}

Flaeche Ganz(const Bild& bild, const Rechteck& ziel, int breite, int hoehe) {
    Flaeche f(breite, hoehe);
    Male(f, bild, ziel, {0, 0, breite, hoehe});
    return f;
}

TEST(Skalierung, RahmenzielJeFlaecheUndWunsch) {
    struct Fall {
        const char* name;
        int breite, hoehe, wunsch;
        Rechteck erwartet;
    };
    const Fall faelle[] = {
        {"Laptop passend", 1366, 768, SkalierungPassend, {171, 0, 1024, 768}},
        {"1080p passend", 1920, 1080, SkalierungPassend, {240, 0, 1440, 1080}},
        {"4k passend", 3840, 2160, SkalierungPassend, {480, 0, 2880, 2160}},
        {"genau 2", 1280, 960, SkalierungPassend, {0, 0, 1280, 960}},
        {"schmales Fenster", 800, 900, SkalierungPassend, {0, 150, 800, 600}},
        {"kleiner als das Bild", 320, 240, SkalierungPassend, {0, 0, 320, 240}},
        {"1080p groesster ganzer", 1920, 1080, SkalierungGanz, {320, 60, 1280, 960}},
        {"groesster ganzer im kleinen Fenster", 1000, 700, SkalierungGanz, {180, 110, 640, 480}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Rahmenziel(f.breite, f.hoehe, f.wunsch), f.erwartet);
    }
}

TEST(Skalierung, GanzeFaktorenSindGenaueBloecke) {
    const Bild bild = Zufallsbild(1);
    for (int faktor : {1, 2, 3, 4}) {
        SCOPED_TRACE(faktor);
        const Rechteck ziel{5, 3, BildschirmBreite * faktor, BildschirmHoehe * faktor};
        const Flaeche f = Ganz(bild, ziel, ziel.Rechts() + 4, ziel.Unten() + 2);
        Flaeche bloecke(f.breite, f.hoehe);
        KopiereVergroessert(bild, {0, 0, BildschirmBreite, BildschirmHoehe}, faktor,
                            bloecke.Daten(), bloecke.Zeilenlaenge(), ziel.x, ziel.y, {});
        EXPECT_EQ(f.pixel, bloecke.pixel);
    }
}

// The reference, in floating point from the definition: output pixel d of an axis covers
// [d, d + 1) * bildLaenge / zielLaenge of the frame, and each frame pixel weighs the share of
// it that the frame pixel covers. Returns for every output pixel the frame pixels and weights.
std::vector<std::vector<std::pair<int, double>>> Deckungen(int bildLaenge, int zielLaenge) {
    std::vector<std::vector<std::pair<int, double>>> r(static_cast<std::size_t>(zielLaenge));
    const double breite = static_cast<double>(bildLaenge) / zielLaenge;
    for (int d = 0; d < zielLaenge; ++d) {
        const double von = d * breite, bis = (d + 1) * breite;
        for (int i = 0; i < bildLaenge; ++i) {
            const double anteil = std::min(bis, i + 1.0) - std::max(von, static_cast<double>(i));
            if (anteil > 0)
                r[static_cast<std::size_t>(d)].emplace_back(i, anteil / breite);
        }
    }
    return r;
}

// The frame mixed to ziel's size by the reference, three channels a pixel, row after row.
std::vector<double> Referenz(const Bild& bild, const Rechteck& ziel) {
    const auto spalten = Deckungen(BildschirmBreite, ziel.breite);
    const auto zeilen = Deckungen(BildschirmHoehe, ziel.hoehe);
    const std::size_t b3 = static_cast<std::size_t>(ziel.breite) * 3;
    std::vector<double> quer(b3 * BildschirmHoehe, 0.0);
    for (int y = 0; y < BildschirmHoehe; ++y)
        for (int x = 0; x < ziel.breite; ++x)
            for (const auto& [i, w] : spalten[static_cast<std::size_t>(x)])
                for (int k = 0; k < 3; ++k)
                    quer[y * b3 + x * 3 + k] += w * bild.Zeile(y)[i * 3 + k];
    std::vector<double> r(b3 * ziel.hoehe, 0.0);
    for (int y = 0; y < ziel.hoehe; ++y)
        for (const auto& [j, w] : zeilen[static_cast<std::size_t>(y)])
            for (std::size_t n = 0; n < b3; ++n)
                r[y * b3 + n] += w * quer[j * b3 + n];
    return r;
}

TEST(Skalierung, GleichtDerFlaechenreferenz) {
    const Bild bild = Zufallsbild(2);
    struct Fall {
        const char* name;
        int breite, hoehe;
    };
    const Fall faelle[] = {
        {"0.78", 500, 375},   {"1.6", 1024, 768}, {"1.71875", 1100, 825},
        {"2.25", 1440, 1080}, {"3", 1920, 1440},  {"4.5", 2880, 2160},
        {"1", 640, 480},      {"2", 1280, 960},   {"4", 2560, 1920},
        {"0.5", 320, 240},    {"0.1", 64, 48},    {"ungleich 1.2 x 0.9", 768, 432},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Rechteck ziel{0, 0, fall.breite, fall.hoehe};
        const Flaeche f = Ganz(bild, ziel, ziel.breite, ziel.hoehe);
        const std::vector<double> soll = Referenz(bild, ziel);
        double groesste = 0;
        int abweichend = 0;
        for (int y = 0; y < ziel.hoehe; ++y) {
            for (int x = 0; x < ziel.breite; ++x) {
                const Farbe c = f.An(x, y);
                const std::uint8_t ist[3] = {c.r, c.g, c.b};
                for (int k = 0; k < 3; ++k) {
                    const double ab = std::abs(
                        ist[k] - soll[(static_cast<std::size_t>(y) * ziel.breite + x) * 3 + k]);
                    groesste = std::max(groesste, ab);
                    abweichend += ab > 1.0;
                }
            }
        }
        EXPECT_EQ(abweichend, 0) << "largest difference " << groesste;
    }
}

// Above factor 1, on a frame of one-pixel stripes: an output column (row) with no seam between
// two frame columns (rows) inside it is the frame pixel under it, unmixed; only a column with a
// seam inside may be mixed, so no seam gets more than one.
TEST(Skalierung, HoechstensEineGemischteSpalteJeNaht) {
    Bild senkrecht(BildschirmBreite, BildschirmHoehe, Schwarz);
    Bild waagerecht(BildschirmBreite, BildschirmHoehe, Schwarz);
    for (int y = 0; y < BildschirmHoehe; ++y)
        for (int x = 0; x < BildschirmBreite; ++x) {
            if (x % 2 == 0)
                senkrecht.SetzePixel(x, y, Weiss);
            if (y % 2 == 0)
                waagerecht.SetzePixel(x, y, Weiss);
        }
    const auto streifen = [](int i) { return i % 2 == 0 ? Weiss : Schwarz; };
    // Along an axis of zielLaenge output pixels: the colours read at output pixel d by lies
    // against the stripes.
    const auto pruefe = [&](int zielLaenge, int bildLaenge, const auto& lies) {
        int gemischt = 0, naehte = 0;
        for (int i = 1; i < bildLaenge; ++i)
            naehte += static_cast<long long>(i) * zielLaenge % bildLaenge != 0;
        for (int d = 0; d < zielLaenge; ++d) {
            // Output pixel d covers [d * bild, (d + 1) * bild) in units of 1 / zielLaenge frame
            // pixels; the frame pixel under its left edge and the one under its right edge.
            const long long von = static_cast<long long>(d) * bildLaenge;
            const int links = static_cast<int>(von / zielLaenge);
            const int rechts = static_cast<int>((von + bildLaenge - 1) / zielLaenge);
            const Farbe c = lies(d);
            if (links == rechts) {
                ASSERT_EQ(c, streifen(links))
                    << "output pixel " << d << " inside frame pixel " << links << " is mixed";
            } else {
                ASSERT_EQ(rechts, links + 1);
                gemischt += c != Weiss && c != Schwarz;
            }
        }
        EXPECT_LE(gemischt, naehte);
    };
    for (const Rechteck& ziel :
         {Rechteck{0, 0, 1024, 768}, Rechteck{0, 0, 1100, 825}, Rechteck{0, 0, 1440, 1080},
          Rechteck{0, 0, 2880, 2160}, Rechteck{0, 0, 1280, 960}, Rechteck{0, 0, 1366, 1025}}) {
        SCOPED_TRACE(ziel.breite);
        const Flaeche s = Ganz(senkrecht, ziel, ziel.breite, ziel.hoehe);
        const Flaeche w = Ganz(waagerecht, ziel, ziel.breite, ziel.hoehe);
        for (const int quer : {0, ziel.hoehe / 3, ziel.hoehe - 1}) {
            SCOPED_TRACE(quer);
            pruefe(ziel.breite, BildschirmBreite, [&](int d) { return s.An(d, quer); });
        }
        for (const int quer : {0, ziel.breite / 3, ziel.breite - 1}) {
            SCOPED_TRACE(quer);
            pruefe(ziel.hoehe, BildschirmHoehe, [&](int d) { return w.An(quer, d); });
        }
    }
}

// Sharpness: at 2.25 every frame pixel keeps a run of one to three output columns of its own
// exact colour, never blurred over its whole width, never lost.
TEST(Skalierung, JederBildpunktBleibtSichtbarUndScharf) {
    Bild bild(BildschirmBreite, BildschirmHoehe, Schwarz);
    for (int x = 0; x < BildschirmBreite; x += 2)
        for (int y = 0; y < BildschirmHoehe; ++y)
            bild.SetzePixel(x, y, Weiss);  // one-pixel stripes: the hardest case
    const Rechteck ziel{0, 0, 1440, 1080};
    const Flaeche f = Ganz(bild, ziel, ziel.breite, ziel.hoehe);
    int lauf = 0, laeufe = 0, laengster = 0;
    Farbe vorige = f.An(0, 500);
    for (int x = 0; x <= ziel.breite; ++x) {
        const Farbe c = x < ziel.breite ? f.An(x, 500) : Farbe{1, 2, 3};
        if (c == vorige) {
            ++lauf;
            continue;
        }
        if (vorige == Weiss || vorige == Schwarz) {
            ++laeufe;
            laengster = std::max(laengster, lauf);
        }
        vorige = c;
        lauf = 1;
    }
    EXPECT_EQ(laeufe, BildschirmBreite);
    EXPECT_LE(laengster, 3);
}

TEST(Skalierung, TeilweiseGleichtGanz) {
    const Bild alt = Zufallsbild(3);
    std::mt19937 zufall(4);
    for (const Rechteck& ziel :
         {Rechteck{3, 0, 1024, 768}, Rechteck{0, 2, 1440, 1080}, Rechteck{0, 0, 1920, 1440},
          Rechteck{1, 1, 500, 375}, Rechteck{2, 0, 2880, 2160}, Rechteck{0, 1, 64, 48}}) {
        SCOPED_TRACE(ziel.breite);
        const int b = ziel.Rechts() + 3, h = ziel.Unten() + 3;
        Flaeche teilweise = Ganz(alt, ziel, b, h);
        for (int i = 0; i < 20; ++i) {
            Bild neu = alt;
            const Rechteck teil{static_cast<int>(zufall() % 600), static_cast<int>(zufall() % 440),
                                1 + static_cast<int>(zufall() % 40),
                                1 + static_cast<int>(zufall() % 40)};
            for (int y = teil.y; y < teil.Unten(); ++y)
                for (int x = teil.x; x < teil.Rechts(); ++x)
                    neu.SetzePixel(x, y, Farbe{static_cast<std::uint8_t>(i * 11), 200, 7});
            Male(teilweise, neu, ziel, Flaechenteil(ziel, teil));
            const Flaeche ganz = Ganz(neu, ziel, b, h);
            ASSERT_EQ(teilweise.pixel, ganz.pixel) << "teil " << teil.x << "," << teil.y;
            // the next change starts from what is on screen now
            teilweise = ganz;
            Male(teilweise, alt, ziel, Flaechenteil(ziel, teil));
        }
    }
}

// The channels land where the format puts them, and its fixed bits (the browser canvas's opaque
// alpha) are in every pixel drawn, at a whole and at a fractional factor; the margins stay.
TEST(Skalierung, FormatUndFesteBits) {
    const Bild bild = Zufallsbild(5);
    for (const Rechteck& ziel : {Rechteck{2, 1, 1280, 960}, Rechteck{2, 1, 1024, 768}}) {
        SCOPED_TRACE(ziel.breite);
        const int b = ziel.Rechts() + 2, h = ziel.Unten() + 2;
        const Flaeche vorgabe = Ganz(bild, ziel, b, h);
        Flaeche rgba(b, h);
        SkaliereScharf(bild, ziel, {0, 0, b, h}, rgba.Daten(), rgba.Zeilenlaenge(),
                       Pixelformat{0, 8, 16, 0xFF000000u});
        int falsch = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < b; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * b + x) * 4;
                const std::uint8_t* v = vorgabe.pixel.data() + i;
                const std::uint8_t* p = rgba.pixel.data() + i;
                const bool drin = ziel.Enthaelt(x, y);
                const std::uint8_t soll[4] = {drin ? v[2] : std::uint8_t{0}, v[1],
                                              drin ? v[0] : std::uint8_t{0},
                                              drin ? std::uint8_t{255} : std::uint8_t{0}};
                falsch += std::memcmp(p, soll, 4) != 0;
            }
        }
        EXPECT_EQ(falsch, 0);
    }
}

TEST(Skalierung, FlaechenpunktZuBildpunkt) {
    // At 1.6, 2.25 and 3: the first and last area pixel drawn from a frame pixel land on it;
    // the pixels just outside the frame land outside.
    for (const int zielBreite : {1024, 1440, 1920}) {
        SCOPED_TRACE(zielBreite);
        const Rechteck ziel{100, 7, zielBreite, zielBreite * 3 / 4};
        const auto erster = [&](int c) {
            return ziel.x + static_cast<int>(
                                (static_cast<long long>(c) * zielBreite + BildschirmBreite - 1) /
                                BildschirmBreite);
        };
        for (int c : {0, 1, 37, 638, 639}) {
            EXPECT_EQ(ZuBildpunkt(ziel, erster(c), ziel.y).x, c);
            EXPECT_EQ(ZuBildpunkt(ziel, erster(c + 1) - 1, ziel.y).x, c);
        }
        EXPECT_EQ(ZuBildpunkt(ziel, ziel.x - 1, ziel.y - 1), (Bildpunkt{-1, -1}));
        EXPECT_EQ(ZuBildpunkt(ziel, ziel.Rechts(), ziel.Unten()),
                  (Bildpunkt{BildschirmBreite, BildschirmHoehe}));
    }
}

}  // namespace
}  // namespace platform
