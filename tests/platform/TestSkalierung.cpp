// The frame fitted to areas of any size and its sharp enlargement: where it stands, that whole
// factors stay exact blocks, that fractions match a plain reference scaling, that a partial
// redraw equals the whole one, and where an area point lands in the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <random>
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
    for (int faktor : {1, 2, 3}) {
        SCOPED_TRACE(faktor);
        const Rechteck ziel{5, 3, BildschirmBreite * faktor, BildschirmHoehe * faktor};
        const Flaeche f = Ganz(bild, ziel, ziel.Rechts() + 4, ziel.Unten() + 2);
        Flaeche bloecke(f.breite, f.hoehe);
        KopiereVergroessert(bild, {0, 0, BildschirmBreite, BildschirmHoehe}, faktor,
                            bloecke.Daten(), bloecke.Zeilenlaenge(), ziel.x, ziel.y, {});
        EXPECT_EQ(f.pixel, bloecke.pixel);
    }
}

// The reference: the frame enlarged by nearest neighbour to k times its size, sampled
// bilinearly at each output pixel's centre, in floating point. The scaler mixes in 256ths, so
// a channel may differ from it by up to two levels.
double ReferenzKanal(const Bild& bild, const Rechteck& ziel, int x, int y, int kanal) {
    const int kx = std::max(1, ziel.breite / BildschirmBreite);
    const int ky = std::max(1, ziel.hoehe / BildschirmHoehe);
    const auto achse = [](int d, int k, int bildLaenge, int zielLaenge, int& a, int& b) {
        const double gross = static_cast<double>(k) * bildLaenge;
        const double u = std::max(0.0, (d + 0.5) * gross / zielLaenge - 0.5);
        const int p0 = std::min(static_cast<int>(u), static_cast<int>(gross) - 1);
        a = p0 / k;
        b = std::min(p0 + 1, static_cast<int>(gross) - 1) / k;
        return u - std::floor(u);
    };
    int a0, a1, b0, b1;
    const double wx = achse(x - ziel.x, kx, BildschirmBreite, ziel.breite, a0, a1);
    const double wy = achse(y - ziel.y, ky, BildschirmHoehe, ziel.hoehe, b0, b1);
    const auto p = [&](int px, int py) {
        return static_cast<double>(bild.Zeile(py)[px * 3 + kanal]);
    };
    const double oben = p(a0, b0) * (1 - wx) + p(a1, b0) * wx;
    const double unten = p(a0, b1) * (1 - wx) + p(a1, b1) * wx;
    return oben * (1 - wy) + unten * wy;
}

TEST(Skalierung, BruecheGleichenDerReferenz) {
    const Bild bild = Zufallsbild(2);
    for (const Rechteck& ziel : {Rechteck{0, 0, 1024, 768}, Rechteck{0, 0, 1440, 1080},
                                 Rechteck{0, 0, 800, 600}, Rechteck{0, 0, 480, 360}}) {
        SCOPED_TRACE(ziel.breite);
        const Flaeche f = Ganz(bild, ziel, ziel.breite, ziel.hoehe);
        int abweichend = 0;
        for (int y = 0; y < ziel.hoehe; y += 3) {
            for (int x = 0; x < ziel.breite; x += 3) {
                const Farbe c = f.An(x, y);
                const std::uint8_t ist[3] = {c.r, c.g, c.b};
                for (int k = 0; k < 3; ++k)
                    abweichend += std::abs(ist[k] - ReferenzKanal(bild, ziel, x, y, k)) > 2.0;
            }
        }
        EXPECT_EQ(abweichend, 0);
    }
}

// Sharpness: at 2.25 every frame pixel keeps a run of one to three output columns of its own
// exact colour, never blurred over a whole block, never lost.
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
    for (const Rechteck& ziel : {Rechteck{3, 0, 1024, 768}, Rechteck{0, 2, 1440, 1080},
                                 Rechteck{0, 0, 1920, 1440}, Rechteck{1, 1, 500, 375}}) {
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
