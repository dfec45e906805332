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

// Where two rows known to differ in [von, bis) differ first and last (one past it), eight
// bytes a step: a press changes a tile's width in the middle of 1,920 bytes, and a byte at a
// time the search across the equal rest cost more than the rest of the present.
std::size_t ErsterUnterschied(const std::uint8_t* a, const std::uint8_t* n, std::size_t von,
                              std::size_t bis) {
    std::size_t i = von;
    for (std::uint64_t x, y; i + 8 <= bis; i += 8) {
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, n + i, 8);
        if (x != y)
            break;
    }
    while (a[i] == n[i])
        ++i;
    return i;
}

std::size_t LetzterUnterschied(const std::uint8_t* a, const std::uint8_t* n, std::size_t von,
                               std::size_t bis) {
    std::size_t i = bis;
    for (std::uint64_t x, y; i >= von + 8; i -= 8) {
        std::memcpy(&x, a + i - 8, 8);
        std::memcpy(&y, n + i - 8, 8);
        if (x != y)
            break;
    }
    while (a[i - 1] == n[i - 1])
        --i;
    return i;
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
            // Once the band has a changed span, a row only widens it where it differs outside;
            // memcmp finds equal margins far faster than a search for their end.
            const std::size_t spanLinks = x1 < 0 ? 0 : static_cast<std::size_t>(x0) * 3;
            const std::size_t spanRechts = x1 < 0 ? laenge : static_cast<std::size_t>(x1 + 1) * 3;
            const std::size_t links = x1 >= 0 && std::memcmp(a, n, spanLinks) == 0
                                          ? spanLinks
                                          : ErsterUnterschied(a, n, 0, x1 < 0 ? laenge : spanLinks);
            const std::size_t rechts =
                x1 >= 0 && std::memcmp(a + spanRechts, n + spanRechts, laenge - spanRechts) == 0
                    ? spanRechts
                    : LetzterUnterschied(a, n, x1 < 0 ? 0 : spanRechts, laenge);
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
                                       static_cast<std::uint32_t>(q[2]) << format.blau |
                                       format.dazu;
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
