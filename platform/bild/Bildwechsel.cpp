// The scaled, incremental present's arithmetic: factor, changed rectangles, window points in
// the frame, enlarged copy.
#include "platform/bild/Bildwechsel.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Rows are compared in bands of this height: a band gives one rectangle, which keeps the
// number of rectangles small without covering much that did not change.
constexpr int BandHoehe = 16;

// floor(d * bild / fenster) for fenster > 0, without overflow for any window coordinate.
int Abgerundet(int d, int bild, int fenster) {
    const std::int64_t z = static_cast<std::int64_t>(d) * bild;
    const std::int64_t q = z / fenster;
    return static_cast<int>(z % fenster < 0 ? q - 1 : q);
}

}  // namespace

int WaehleFaktor(int flaecheBreite, int flaecheHoehe, int wunsch) {
    const int passt =
        std::max(1, std::min(flaecheBreite / BildschirmBreite, flaecheHoehe / BildschirmHoehe));
    if (wunsch <= 0)
        return passt;
    return std::min(wunsch, passt);
}

Bildpunkt ZuBildpunkt(const Rechteck& ziel, int fensterX, int fensterY) {
    return {Abgerundet(fensterX - ziel.x, BildschirmBreite, ziel.breite),
            Abgerundet(fensterY - ziel.y, BildschirmHoehe, ziel.hoehe)};
}

std::vector<Rechteck> GeaenderteRechtecke(const Bild& alt, const Bild& neu, int von, int bis) {
    std::vector<Rechteck> rechtecke;
    if (alt.Breite() != neu.Breite() || alt.Hoehe() != neu.Hoehe()) {
        rechtecke.push_back({0, 0, neu.Breite(), neu.Hoehe()});
        return rechtecke;
    }
    const std::size_t laenge = neu.Zeilenlaenge();
    const int erste = std::max(von, 0), letzte = std::min(bis, neu.Hoehe() - 1);
    for (int band = erste / BandHoehe * BandHoehe; band <= letzte; band += BandHoehe) {
        int x0 = neu.Breite(), x1 = -1, y0 = -1, y1 = -1;
        for (int y = std::max(band, erste); y < std::min(band + BandHoehe, letzte + 1); ++y) {
            const std::uint8_t* a = alt.Zeile(y);
            const std::uint8_t* n = neu.Zeile(y);
            if (std::memcmp(a, n, laenge) == 0)
                continue;
            std::size_t links = 0, rechts = laenge;
            while (a[links] == n[links])
                ++links;
            while (a[rechts - 1] == n[rechts - 1])
                --rechts;
            x0 = std::min(x0, static_cast<int>(links / 3));
            x1 = std::max(x1, static_cast<int>((rechts - 1) / 3));
            if (y0 < 0)
                y0 = y;
            y1 = y;
        }
        if (y0 < 0)
            continue;
        const Rechteck r{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
        // A change running on across the band's edge with the same width stays one rectangle.
        if (!rechtecke.empty()) {
            Rechteck& vorher = rechtecke.back();
            if (vorher.x == r.x && vorher.breite == r.breite && vorher.y + vorher.hoehe == r.y) {
                vorher.hoehe += r.hoehe;
                continue;
            }
        }
        rechtecke.push_back(r);
    }
    return rechtecke;
}

void KopiereVergroessert(const Bild& bild, const Rechteck& r, int faktor, std::uint8_t* ziel,
                         int zielZeilenlaenge, int zielX, int zielY, Pixelformat format) {
    const std::size_t zeilenBytes = static_cast<std::size_t>(r.breite) * faktor * 4;
    for (int y = r.y; y < r.y + r.hoehe; ++y) {
        std::uint8_t* erste = ziel +
                              static_cast<std::ptrdiff_t>(zielY + y * faktor) * zielZeilenlaenge +
                              static_cast<std::ptrdiff_t>(zielX + r.x * faktor) * 4;
        const std::uint8_t* q = bild.Zeile(y) + r.x * 3;
        std::uint8_t* z = erste;
        for (int x = 0; x < r.breite; ++x, q += 3) {
            const std::uint32_t wert = static_cast<std::uint32_t>(q[0]) << format.rot |
                                       static_cast<std::uint32_t>(q[1]) << format.gruen |
                                       static_cast<std::uint32_t>(q[2]) << format.blau;
            for (int i = 0; i < faktor; ++i, z += 4)
                std::memcpy(z, &wert, 4);
        }
        // The other rows of the block repeat the first.
        for (int i = 1; i < faktor; ++i)
            std::memcpy(erste + static_cast<std::ptrdiff_t>(i) * zielZeilenlaenge, erste,
                        zeilenBytes);
    }
}

}  // namespace platform
