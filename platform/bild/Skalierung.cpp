// Fitting the frame to an area and the sharp bilinear enlargement (see Skalierung.h).
#include "platform/bild/Skalierung.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// One output column (or row) of the scaling: the two frame pixels it mixes and the weight of
// the second in 256ths.
struct Probe {
    int a = 0, b = 0;
    int gewicht = 0;
};

// The probes of the output pixels von to bis (exclusive) along an axis of zielLaenge pixels
// showing bildLaenge frame pixels. Each output pixel's centre is mapped into the frame enlarged
// by the whole factor k below the wanted size, and mixes the two enlarged pixels around it:
// inside a block both are the same frame pixel, so only the seams between blocks are mixed.
void Proben(int bildLaenge, int zielLaenge, int von, int bis, std::vector<Probe>& proben) {
    const int k = std::max(1, zielLaenge / bildLaenge);
    const long long gross = static_cast<long long>(k) * bildLaenge;
    proben.resize(static_cast<std::size_t>(std::max(0, bis - von)));
    for (int d = von; d < bis; ++d) {
        // u = (d + 1/2) * gross / zielLaenge - 1/2, in 256ths.
        long long u = (static_cast<long long>(2 * d + 1) * gross * 128) / zielLaenge - 128;
        u = std::max(0LL, u);
        const long long p0 = std::min(u >> 8, gross - 1);
        const long long p1 = std::min(p0 + 1, gross - 1);
        Probe& p = proben[static_cast<std::size_t>(d - von)];
        p.a = static_cast<int>(p0 / k);
        p.b = static_cast<int>(p1 / k);
        p.gewicht = p.a == p.b ? 0 : static_cast<int>(u & 255);
    }
}

// A frame row mixed across for the probes: three channels of 16 bits (value times 256).
void MischeZeile(const std::uint8_t* zeile, const std::vector<Probe>& spalten,
                 std::vector<std::uint16_t>& aus) {
    aus.resize(spalten.size() * 3);
    std::uint16_t* z = aus.data();
    for (const Probe& p : spalten) {
        const std::uint8_t* a = zeile + p.a * 3;
        const std::uint8_t* b = zeile + p.b * 3;
        const int w = p.gewicht;
        for (int c = 0; c < 3; ++c)
            *z++ = static_cast<std::uint16_t>(a[c] * (256 - w) + b[c] * w);
    }
}

// The whole factor of a frame shown in ziel, or 0 when it is not shown at one.
int GanzerFaktor(const Rechteck& ziel) {
    const int k = ziel.breite / BildschirmBreite;
    return k >= 1 && ziel.breite == k * BildschirmBreite && ziel.hoehe == k * BildschirmHoehe ? k
                                                                                              : 0;
}

}  // namespace

Rechteck Rahmenziel(int flaecheBreite, int flaecheHoehe, int wunsch) {
    const int b = std::max(1, flaecheBreite), h = std::max(1, flaecheHoehe);
    if (wunsch == SkalierungPassend) {
        // The limiting side fills the area; the other keeps the frame's aspect, rounded.
        Rechteck r;
        if (static_cast<long long>(b) * BildschirmHoehe <=
            static_cast<long long>(h) * BildschirmBreite) {
            r.breite = b;
            r.hoehe = std::max(1, static_cast<int>((static_cast<long long>(b) * BildschirmHoehe +
                                                    BildschirmBreite / 2) /
                                                   BildschirmBreite));
        } else {
            r.hoehe = h;
            r.breite = std::max(1, static_cast<int>((static_cast<long long>(h) * BildschirmBreite +
                                                     BildschirmHoehe / 2) /
                                                    BildschirmHoehe));
        }
        r.x = (b - r.breite) / 2;
        r.y = (h - r.hoehe) / 2;
        return r;
    }
    const int faktor = wunsch > 0 ? wunsch : WaehleFaktor(b, h, 0);
    const int breite = BildschirmBreite * faktor, hoehe = BildschirmHoehe * faktor;
    return {std::max(0, (b - breite) / 2), std::max(0, (h - hoehe) / 2), breite, hoehe};
}

void SkaliereScharf(const Bild& bild, const Rechteck& ziel, const Rechteck& ausschnitt,
                    std::uint8_t* pixel, int zeilenlaenge, Pixelformat format) {
    const Rechteck teil = ausschnitt.Schnitt(ziel);
    if (teil.Leer() || bild.Breite() != BildschirmBreite || bild.Hoehe() != BildschirmHoehe)
        return;
    const auto zeile = [&](int y) {
        return pixel + static_cast<std::ptrdiff_t>(y - ausschnitt.y) * zeilenlaenge +
               static_cast<std::ptrdiff_t>(teil.x - ausschnitt.x) * 4;
    };
    if (const int k = GanzerFaktor(ziel)) {
        // Whole blocks: each frame pixel packed once and repeated, each row repeated.
        const std::size_t bytes = static_cast<std::size_t>(teil.breite) * 4;
        int vorigeZeile = -1;
        std::uint8_t* vorige = nullptr;
        for (int y = teil.y; y < teil.Unten(); ++y) {
            std::uint8_t* z = zeile(y);
            const int by = (y - ziel.y) / k;
            if (by == vorigeZeile) {
                std::memcpy(z, vorige, bytes);
            } else {
                const std::uint8_t* q = bild.Zeile(by);
                for (int x = teil.x; x < teil.Rechts();) {
                    const int bx = (x - ziel.x) / k;
                    const std::uint8_t* p = q + bx * 3;
                    const std::uint32_t wert = static_cast<std::uint32_t>(p[0]) << format.rot |
                                               static_cast<std::uint32_t>(p[1]) << format.gruen |
                                               static_cast<std::uint32_t>(p[2]) << format.blau;
                    const int bis = std::min(teil.Rechts(), ziel.x + (bx + 1) * k);
                    for (; x < bis; ++x, z += 4)
                        std::memcpy(z, &wert, 4);
                }
            }
            vorigeZeile = by;
            vorige = zeile(y);
        }
        return;
    }
    // Kept between calls: a present of a few changed places allocates nothing.
    thread_local std::vector<Probe> spalten, zeilen;
    thread_local std::vector<std::uint16_t> oben, unten;
    Proben(bild.Breite(), ziel.breite, teil.x - ziel.x, teil.Rechts() - ziel.x, spalten);
    Proben(bild.Hoehe(), ziel.hoehe, teil.y - ziel.y, teil.Unten() - ziel.y, zeilen);
    int obenZeile = -1, untenZeile = -1;
    std::uint8_t* vorige = nullptr;
    const Probe* vorigeProbe = nullptr;
    for (int y = teil.y; y < teil.Unten(); ++y) {
        const Probe& pz = zeilen[static_cast<std::size_t>(y - teil.y)];
        std::uint8_t* z = zeile(y);
        // Inside a block the row repeats the one above.
        if (vorige && vorigeProbe->a == pz.a && vorigeProbe->b == pz.b &&
            vorigeProbe->gewicht == pz.gewicht) {
            std::memcpy(z, vorige, static_cast<std::size_t>(teil.breite) * 4);
            vorige = z;
            continue;
        }
        if (obenZeile != pz.a) {
            if (untenZeile == pz.a) {
                std::swap(oben, unten);
                std::swap(obenZeile, untenZeile);
            } else {
                MischeZeile(bild.Zeile(pz.a), spalten, oben);
                obenZeile = pz.a;
            }
        }
        if (pz.gewicht != 0 && untenZeile != pz.b) {
            MischeZeile(bild.Zeile(pz.b), spalten, unten);
            untenZeile = pz.b;
        }
        const std::uint32_t w = static_cast<std::uint32_t>(pz.gewicht);
        const std::uint16_t* o = oben.data();
        const std::uint16_t* u = unten.data();
        std::uint8_t* p = z;
        const auto setze = [&](std::uint32_t r, std::uint32_t g, std::uint32_t b) {
            const std::uint32_t wert = r << format.rot | g << format.gruen | b << format.blau;
            std::memcpy(p, &wert, 4);
        };
        if (w == 0) {
            // Most rows lie inside a block: only the row mixed across, rounded.
            for (int x = 0; x < teil.breite; ++x, o += 3, p += 4)
                setze((o[0] + 128u) >> 8, (o[1] + 128u) >> 8, (o[2] + 128u) >> 8);
        } else {
            for (int x = 0; x < teil.breite; ++x, o += 3, u += 3, p += 4) {
                const auto kanal = [&](int k) {
                    return (o[k] * (256 - w) + u[k] * w + 32768u) >> 16;
                };
                setze(kanal(0), kanal(1), kanal(2));
            }
        }
        vorige = z;
        vorigeProbe = &pz;
    }
}

Rechteck Flaechenteil(const Rechteck& ziel, const Rechteck& teil) {
    if (teil.Leer())
        return {};
    if (const int k = GanzerFaktor(ziel)) {
        return Rechteck{ziel.x + teil.x * k, ziel.y + teil.y * k, teil.breite * k, teil.hoehe * k}
            .Schnitt(ziel);
    }
    // An output pixel mixes frame pixels less than one output pixel and one enlarged pixel
    // away from its centre; two pixels of margin cover both.
    constexpr int Reichweite = 2;
    const auto anfang = [](int p, int zielLaenge, int bildLaenge) {
        return static_cast<int>(static_cast<long long>(p) * zielLaenge / bildLaenge);
    };
    const auto ende = [](int p, int zielLaenge, int bildLaenge) {
        return static_cast<int>((static_cast<long long>(p) * zielLaenge + bildLaenge - 1) /
                                bildLaenge);
    };
    const int x0 = anfang(teil.x, ziel.breite, BildschirmBreite) - Reichweite;
    const int x1 = ende(teil.Rechts(), ziel.breite, BildschirmBreite) + Reichweite;
    const int y0 = anfang(teil.y, ziel.hoehe, BildschirmHoehe) - Reichweite;
    const int y1 = ende(teil.Unten(), ziel.hoehe, BildschirmHoehe) + Reichweite;
    return Rechteck{ziel.x + x0, ziel.y + y0, x1 - x0, y1 - y0}.Schnitt(ziel);
}

}  // namespace platform
