// Fitting the frame to an area and its area-weighted sharp scaling (see Skalierung.h).
#include "platform/bild/Skalierung.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Coverage weights are held in 2^-14ths of an output pixel: fine enough that a channel stays
// within half a level of the exact mix, small enough that a weighted sum of 16-bit values
// fits 32 bits.
constexpr int GewichtBits = 14;
constexpr std::uint32_t Eins = 1u << GewichtBits;
// A row mixed across keeps 8 bits below the level, so the mix down the rows rounds only once.
constexpr int ZwischenBits = 8;
constexpr int SchiebeQuer = GewichtBits - ZwischenBits;
constexpr int SchiebeAb = GewichtBits + ZwischenBits;

// One output pixel along an axis: the first frame pixel under it, how many there are, and
// where their weights start in the axis's list. Above factor 1 there are one or two.
struct Deckung {
    int erstes = 0;
    int anzahl = 0;
    int gewichte = 0;
};

// The weights of every output pixel of an axis zielLaenge pixels long that shows bildLaenge
// frame pixels. Output pixel d covers [d, d + 1) of the axis, frame pixel i covers
// [i, i + 1) * zielLaenge / bildLaenge; each frame pixel weighs what of d it covers. Built
// once per size and kept: a present of a few changed places only looks them up.
struct Achse {
    int bildLaenge = 0, zielLaenge = 0;
    int hoechstens = 0;  // the most frame pixels under one output pixel
    std::vector<Deckung> punkte;
    std::vector<std::uint16_t> gewichte;

    void Baue(int bild, int ziel) {
        if (bild == bildLaenge && ziel == zielLaenge)
            return;
        bildLaenge = bild;
        zielLaenge = ziel;
        hoechstens = 0;
        punkte.assign(static_cast<std::size_t>(ziel), {});
        gewichte.clear();
        // In units of 1 / (bild * ziel) of the axis an output pixel is bild long and a frame
        // pixel ziel long: every edge falls on a whole unit, so nothing drifts.
        const long long b = bild, z = ziel;
        for (int d = 0; d < ziel; ++d) {
            const long long von = d * b, bis = von + b;
            Deckung& p = punkte[static_cast<std::size_t>(d)];
            p.erstes = static_cast<int>(von / z);
            p.anzahl = static_cast<int>((bis - 1) / z) - p.erstes + 1;
            p.gewichte = static_cast<int>(gewichte.size());
            hoechstens = std::max(hoechstens, p.anzahl);
            // Each weight is the difference of the rounded covered share up to its frame
            // pixel's right edge, so the weights of a pixel add up to exactly Eins and a
            // pixel inside one frame pixel is that pixel unmixed.
            long long vorher = 0;
            for (int i = p.erstes; i < p.erstes + p.anzahl; ++i) {
                const long long rechts = std::min(bis, (i + 1) * z) - von;
                const long long bisher = (rechts * Eins * 2 + b) / (2 * b);
                gewichte.push_back(static_cast<std::uint16_t>(bisher - vorher));
                vorher = bisher;
            }
        }
    }

    const Deckung& Punkt(int d) const { return punkte[static_cast<std::size_t>(d)]; }
    const std::uint16_t* Gewichte(const Deckung& p) const { return gewichte.data() + p.gewichte; }
};

// A frame row mixed across for the output columns von to bis (exclusive): three channels a
// pixel, each value times 256.
void MischeZeile(const std::uint8_t* zeile, const Achse& spalten, int von, int bis,
                 std::uint16_t* aus) {
    constexpr std::uint32_t Rundung = 1u << (SchiebeQuer - 1);
    if (spalten.hoechstens <= 2) {
        for (int d = von; d < bis; ++d, aus += 3) {
            const Deckung& p = spalten.Punkt(d);
            const std::uint8_t* a = zeile + p.erstes * 3;
            if (p.anzahl == 1) {
                aus[0] = static_cast<std::uint16_t>(a[0] << ZwischenBits);
                aus[1] = static_cast<std::uint16_t>(a[1] << ZwischenBits);
                aus[2] = static_cast<std::uint16_t>(a[2] << ZwischenBits);
                continue;
            }
            const std::uint16_t* w = spalten.Gewichte(p);
            const std::uint32_t wa = w[0], wb = w[1];
            for (int c = 0; c < 3; ++c)
                aus[c] = static_cast<std::uint16_t>((a[c] * wa + a[c + 3] * wb + Rundung) >>
                                                    SchiebeQuer);
        }
        return;
    }
    for (int d = von; d < bis; ++d, aus += 3) {
        const Deckung& p = spalten.Punkt(d);
        const std::uint8_t* a = zeile + p.erstes * 3;
        const std::uint16_t* w = spalten.Gewichte(p);
        std::uint32_t s[3] = {Rundung, Rundung, Rundung};
        for (int i = 0; i < p.anzahl; ++i, a += 3)
            for (int c = 0; c < 3; ++c)
                s[c] += a[c] * static_cast<std::uint32_t>(w[i]);
        for (int c = 0; c < 3; ++c)
            aus[c] = static_cast<std::uint16_t>(s[c] >> SchiebeQuer);
    }
}

// The whole factor of a frame shown in ziel, or 0 when it is not shown at one.
int GanzerFaktor(const Rechteck& ziel) {
    const int k = ziel.breite / BildschirmBreite;
    return k >= 1 && ziel.breite == k * BildschirmBreite && ziel.hoehe == k * BildschirmHoehe ? k
                                                                                              : 0;
}

// Whole blocks: each frame pixel packed once and repeated, each row repeated.
void SkaliereGanz(const Bild& bild, const Rechteck& ziel, int k, const Rechteck& teil,
                  std::uint8_t* erste, int zeilenlaenge, Pixelformat format) {
    const std::size_t bytes = static_cast<std::size_t>(teil.breite) * 4;
    int vorigeZeile = -1;
    for (int y = teil.y; y < teil.Unten(); ++y) {
        std::uint8_t* z = erste + static_cast<std::ptrdiff_t>(y - teil.y) * zeilenlaenge;
        const int by = (y - ziel.y) / k;
        if (by == vorigeZeile) {
            std::memcpy(z, z - zeilenlaenge, bytes);
            continue;
        }
        vorigeZeile = by;
        const std::uint8_t* q = bild.Zeile(by);
        for (int x = teil.x; x < teil.Rechts();) {
            const int bx = (x - ziel.x) / k;
            const std::uint8_t* p = q + bx * 3;
            const std::uint32_t wert = static_cast<std::uint32_t>(p[0]) << format.rot |
                                       static_cast<std::uint32_t>(p[1]) << format.gruen |
                                       static_cast<std::uint32_t>(p[2]) << format.blau |
                                       format.dazu;
            const int bis = std::min(teil.Rechts(), ziel.x + (bx + 1) * k);
            for (; x < bis; ++x, z += 4)
                std::memcpy(z, &wert, 4);
        }
    }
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
    std::uint8_t* erste = pixel +
                          static_cast<std::ptrdiff_t>(teil.y - ausschnitt.y) * zeilenlaenge +
                          static_cast<std::ptrdiff_t>(teil.x - ausschnitt.x) * 4;
    if (const int k = GanzerFaktor(ziel)) {
        SkaliereGanz(bild, ziel, k, teil, erste, zeilenlaenge, format);
        return;
    }
    // Kept between calls: the tables are built once per size, and a present of a few changed
    // places allocates nothing.
    thread_local Achse spalten, zeilen;
    thread_local std::vector<std::uint16_t> quer;
    thread_local std::vector<int> querZeile;
    thread_local std::vector<std::uint32_t> summe;
    spalten.Baue(BildschirmBreite, ziel.breite);
    zeilen.Baue(BildschirmHoehe, ziel.hoehe);

    // The frame rows mixed across, one slot per row of a window as tall as the most rows under
    // one output row: the rows under consecutive output rows follow one another, so the rows
    // one output row needs never share a slot. Filled anew in every call, as the frame may
    // have changed since the last.
    const int von = teil.x - ziel.x, bis = teil.Rechts() - ziel.x;
    const std::size_t breite3 = static_cast<std::size_t>(teil.breite) * 3;
    const int plaetze = zeilen.hoechstens;
    quer.resize(breite3 * static_cast<std::size_t>(plaetze));
    querZeile.assign(static_cast<std::size_t>(plaetze), -1);
    const auto gemischt = [&](int r) -> const std::uint16_t* {
        const std::size_t platz = static_cast<std::size_t>(r % plaetze);
        std::uint16_t* z = quer.data() + platz * breite3;
        if (querZeile[platz] != r) {
            MischeZeile(bild.Zeile(r), spalten, von, bis, z);
            querZeile[platz] = r;
        }
        return z;
    };

    const auto setze = [&format](std::uint8_t* p, std::uint32_t r, std::uint32_t g,
                                 std::uint32_t b) {
        const std::uint32_t wert =
            r << format.rot | g << format.gruen | b << format.blau | format.dazu;
        std::memcpy(p, &wert, 4);
    };
    const std::size_t bytes = static_cast<std::size_t>(teil.breite) * 4;
    int vorigeReine = -1;  // the frame row the output row above showed unmixed, or -1
    for (int y = teil.y; y < teil.Unten(); ++y) {
        std::uint8_t* z = erste + static_cast<std::ptrdiff_t>(y - teil.y) * zeilenlaenge;
        const Deckung& pz = zeilen.Punkt(y - ziel.y);
        if (pz.anzahl == 1) {
            // Inside one frame row: the row mixed across, or the output row above again.
            if (pz.erstes == vorigeReine) {
                std::memcpy(z, z - zeilenlaenge, bytes);
                continue;
            }
            const std::uint16_t* o = gemischt(pz.erstes);
            constexpr std::uint32_t Rundung = 1u << (ZwischenBits - 1);
            for (std::uint8_t* p = z; p < z + bytes; p += 4, o += 3)
                setze(p, (o[0] + Rundung) >> ZwischenBits, (o[1] + Rundung) >> ZwischenBits,
                      (o[2] + Rundung) >> ZwischenBits);
            vorigeReine = pz.erstes;
            continue;
        }
        vorigeReine = -1;
        const std::uint16_t* w = zeilen.Gewichte(pz);
        constexpr std::uint32_t Rundung = 1u << (SchiebeAb - 1);
        if (pz.anzahl == 2) {
            // A seam between two frame rows: one output row mixes them.
            const std::uint16_t* o = gemischt(pz.erstes);
            const std::uint16_t* u = gemischt(pz.erstes + 1);
            const std::uint32_t wo = w[0], wu = w[1];
            for (std::uint8_t* p = z; p < z + bytes; p += 4, o += 3, u += 3)
                setze(p, (o[0] * wo + u[0] * wu + Rundung) >> SchiebeAb,
                      (o[1] * wo + u[1] * wu + Rundung) >> SchiebeAb,
                      (o[2] * wo + u[2] * wu + Rundung) >> SchiebeAb);
            continue;
        }
        // Below factor 1: the average of all the rows under it.
        summe.assign(breite3, Rundung);
        for (int i = 0; i < pz.anzahl; ++i) {
            const std::uint16_t* q = gemischt(pz.erstes + i);
            const std::uint32_t wi = w[i];
            for (std::size_t j = 0; j < breite3; ++j)
                summe[j] += q[j] * wi;
        }
        const std::uint32_t* s = summe.data();
        for (std::uint8_t* p = z; p < z + bytes; p += 4, s += 3)
            setze(p, s[0] >> SchiebeAb, s[1] >> SchiebeAb, s[2] >> SchiebeAb);
    }
}

Rechteck Flaechenteil(const Rechteck& ziel, const Rechteck& teil) {
    if (teil.Leer())
        return {};
    // Exactly the output pixels that cover any part of the changed frame pixels: from the one
    // under the left edge to the one under the right edge.
    const auto anfang = [](int p, int zielLaenge, int bildLaenge) {
        return static_cast<int>(static_cast<long long>(p) * zielLaenge / bildLaenge);
    };
    const auto ende = [](int p, int zielLaenge, int bildLaenge) {
        return static_cast<int>((static_cast<long long>(p) * zielLaenge + bildLaenge - 1) /
                                bildLaenge);
    };
    const int x0 = anfang(teil.x, ziel.breite, BildschirmBreite);
    const int x1 = ende(teil.Rechts(), ziel.breite, BildschirmBreite);
    const int y0 = anfang(teil.y, ziel.hoehe, BildschirmHoehe);
    const int y1 = ende(teil.Unten(), ziel.hoehe, BildschirmHoehe);
    return Rechteck{ziel.x + x0, ziel.y + y0, x1 - x0, y1 - y0}.Schnitt(ziel);
}

}  // namespace platform
