// Pictures in memory: the three rectangle transfers, outlines and fills. Every screen
// composes what it shows with these; text output and BMP files live beside this file.
#include "platform/bild/Bild.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/system/Fehler.h"
#include "platform/system/Speicher.h"

namespace platform {

Bild::Bild(int breite, int hoehe, Farbe fuellung) {
    PLATFORM_PRUEFE(breite >= 0 && hoehe >= 0, "Bildgroesse negativ");
    breite_ = breite;
    hoehe_ = hoehe;
    const std::size_t groesse =
        static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe) * 3;
    pixel_ = std::make_shared<std::vector<std::uint8_t>>();
    std::vector<std::uint8_t>& pixel = *pixel_;
    pixel.reserve(groesse);
    LegeSeitenAn(pixel.data(), groesse);
    if (fuellung.r == fuellung.g && fuellung.g == fuellung.b) {
        pixel.assign(groesse, fuellung.r);  // grey, white, black: every byte alike
        return;
    }
    pixel.resize(groesse);
    for (std::size_t i = 0; i < pixel.size(); i += 3) {
        pixel[i] = fuellung.r;
        pixel[i + 1] = fuellung.g;
        pixel[i + 2] = fuellung.b;
    }
}

Bild::Bild(const Bild& anderes)
    : stift(anderes.stift),
      pinsel(anderes.pinsel),
      schrift(anderes.schrift),
      breite_(anderes.breite_),
      hoehe_(anderes.hoehe_),
      pixel_(anderes.pixel_) {}

Bild::Bild(Bild&& anderes) noexcept
    : stift(anderes.stift),
      pinsel(anderes.pinsel),
      schrift(anderes.schrift),
      breite_(anderes.breite_),
      hoehe_(anderes.hoehe_),
      pixel_(std::move(anderes.pixel_)) {}

Bild& Bild::operator=(const Bild& anderes) {
    if (this == &anderes)
        return *this;
    stift = anderes.stift;
    pinsel = anderes.pinsel;
    schrift = anderes.schrift;
    // A picture redrawn from another of its size again and again (the board from its
    // background) keeps its memory: fresh pages are the dearest part of a copy.
    if (pixel_ && anderes.pixel_ && pixel_ != anderes.pixel_ && pixel_.use_count() == 1 &&
        pixel_->size() == anderes.pixel_->size()) {
        std::copy(anderes.pixel_->begin(), anderes.pixel_->end(), pixel_->begin());
    } else {
        pixel_ = anderes.pixel_;
    }
    breite_ = anderes.breite_;
    hoehe_ = anderes.hoehe_;
    ++fassung_;
    geschriebenVon_ = 0;
    geschriebenBis_ = INT_MAX;
    return *this;
}

Bild& Bild::operator=(Bild&& anderes) noexcept {
    stift = anderes.stift;
    pinsel = anderes.pinsel;
    schrift = anderes.schrift;
    breite_ = anderes.breite_;
    hoehe_ = anderes.hoehe_;
    pixel_ = std::move(anderes.pixel_);
    ++fassung_;
    geschriebenVon_ = 0;
    geschriebenBis_ = INT_MAX;
    return *this;
}

void Bild::Eigene() {
    auto eigene = std::make_shared<std::vector<std::uint8_t>>();
    eigene->reserve(pixel_->size());
    LegeSeitenAn(eigene->data(), pixel_->size());
    eigene->assign(pixel_->begin(), pixel_->end());
    pixel_ = std::move(eigene);
}

Farbe Bild::Pixel(int x, int y) const {
    PLATFORM_PRUEFE(x >= 0 && y >= 0 && x < breite_ && y < hoehe_, "Pixel ausserhalb des Bildes");
    const std::uint8_t* p = Zeile(y) + static_cast<std::size_t>(x) * 3;
    return {p[0], p[1], p[2]};
}

void Bild::SetzePixel(int x, int y, Farbe f) {
    PLATFORM_PRUEFE(x >= 0 && y >= 0 && x < breite_ && y < hoehe_, "Pixel ausserhalb des Bildes");
    std::uint8_t* p = Zeile(y) + static_cast<std::size_t>(x) * 3;
    p[0] = f.r;
    p[1] = f.g;
    p[2] = f.b;
}

void Bild::FrischerZeichenzustand() {
    stift = Stift{};
    pinsel = Pinsel{};
}

namespace {

// The rows are plain bytes, so AND and XOR run on 16-byte vectors, four to a loop; loads
// and stores go through memcpy, which compiles to unaligned vector moves straight into
// registers. The tail goes byte by byte.
using Block = std::uint8_t __attribute__((vector_size(16)));

template <typename Op>
inline void VerknuepfeZeile(std::uint8_t* __restrict ziel, const std::uint8_t* __restrict quelle,
                            std::size_t n, Op op) {
    auto block = [&](std::size_t at) {
        Block z, q;
        std::memcpy(&z, ziel + at, sizeof z);
        std::memcpy(&q, quelle + at, sizeof q);
        z = op(z, q);
        std::memcpy(ziel + at, &z, sizeof z);
    };
    std::size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        block(i);
        block(i + 16);
        block(i + 32);
        block(i + 48);
    }
    for (; i + 16 <= n; i += 16) {
        block(i);
    }
    for (; i < n; ++i) {
        ziel[i] = op(ziel[i], quelle[i]);
    }
}

void UndZeile(std::uint8_t* ziel, const std::uint8_t* quelle, std::size_t n) {
    VerknuepfeZeile(ziel, quelle, n, [](auto a, auto b) { return a & b; });
}
void XorZeile(std::uint8_t* ziel, const std::uint8_t* quelle, std::size_t n) {
    VerknuepfeZeile(ziel, quelle, n, [](auto a, auto b) { return a ^ b; });
}

// A half-open range [anfang, ende) of offsets into the transfer rectangle.
struct Strecke {
    long long anfang, ende;
    bool Leer() const { return ende <= anfang; }
};

// Offsets d in [0, laenge) for which both zielPos + d lies in [0, zielGroesse) and
// quellPos + d in [0, quellGroesse). Computed in 64 bits so that no sum overflows.
Strecke Schneide(long long zielPos, long long quellPos, long long laenge, long long zielGroesse,
                 long long quellGroesse) {
    Strecke b;
    b.anfang = std::max({0LL, -zielPos, -quellPos});
    b.ende = std::min({laenge, zielGroesse - zielPos, quellGroesse - quellPos});
    return b;
}

}  // namespace

void Uebertrage(Bild& ziel, int x, int y, int breite, int hoehe, const Bild& quelle, int sx, int sy,
                Transfer op) {
    if (breite <= 0 || hoehe <= 0) {
        return;
    }
    const Strecke bx = Schneide(x, sx, breite, ziel.Breite(), quelle.Breite());
    const Strecke by = Schneide(y, sy, hoehe, ziel.Hoehe(), quelle.Hoehe());
    if (bx.Leer() || by.Leer()) {
        return;
    }
    const int zx = static_cast<int>(x + bx.anfang);
    const int qx = static_cast<int>(sx + bx.anfang);
    const int zy = static_cast<int>(y + by.anfang);
    const int qy = static_cast<int>(sy + by.anfang);
    const int w = static_cast<int>(bx.ende - bx.anfang);
    const int h = static_cast<int>(by.ende - by.anfang);

    // A picture onto itself: the source rectangle is taken as it was before the transfer,
    // as a transfer between two pictures would see it. A copy of the rectangle is cheap
    // next to the rare case and keeps the row loops free of overlap rules.
    if (&ziel == &quelle) {
        Bild kopie(w, h);
        Uebertrage(kopie, 0, 0, w, h, quelle, qx, qy, Transfer::Kopieren);
        Uebertrage(ziel, zx, zy, w, h, kopie, 0, 0, op);
        return;
    }

    std::size_t bytes = static_cast<std::size_t>(w) * 3;
    int zeilen = h;
    // Whole rows of two pictures of the same width lie back to back: one long row.
    if (w == ziel.Breite() && w == quelle.Breite()) {
        bytes *= static_cast<std::size_t>(h);
        zeilen = 1;
        // The last row is written too: the present compares only the rows marked written.
        ziel.Zeile(zy + h - 1);
    }
    for (int j = 0; j < zeilen; ++j) {
        std::uint8_t* z = ziel.Zeile(zy + j) + static_cast<std::size_t>(zx) * 3;
        const std::uint8_t* q = quelle.Zeile(qy + j) + static_cast<std::size_t>(qx) * 3;
        switch (op) {
            case Transfer::Kopieren:
                std::memcpy(z, q, bytes);
                break;
            case Transfer::Und:
                UndZeile(z, q, bytes);
                break;
            case Transfer::Xor:
                XorZeile(z, q, bytes);
                break;
        }
    }
}

void Fuelle(Bild& ziel, int links, int oben, int rechts, int unten, Farbe farbe) {
    const int l = std::max(links, 0);
    const int o = std::max(oben, 0);
    const int r = std::min(rechts, ziel.Breite());
    const int u = std::min(unten, ziel.Hoehe());
    if (r <= l || u <= o) {
        return;
    }
    for (int y = o; y < u; ++y) {
        std::uint8_t* p = ziel.Zeile(y) + static_cast<std::size_t>(l) * 3;
        for (int x = l; x < r; ++x, p += 3) {
            p[0] = farbe.r;
            p[1] = farbe.g;
            p[2] = farbe.b;
        }
    }
}

void ZeichneRechteck(Bild& ziel, int links, int oben, int rechts, int unten) {
    if (rechts <= links || unten <= oben) {
        return;
    }
    if (!ziel.pinsel.klar) {
        Fuelle(ziel, links, oben, rechts, unten, ziel.pinsel.farbe);
    }
    const int breite = ziel.stift.breite;
    if (breite <= 0) {
        return;
    }
    // The 1-pixel outline runs along columns links and rechts - 1 and rows oben and
    // unten - 1. A wider pen lays a band centred on that path; of an even width the extra
    // pixel goes outward, so a 2-pixel pen covers the path and the ring just outside it,
    // a 3-pixel pen one ring outside and one inside.
    const int aussen = breite / 2;
    const int innen = (breite - 1) / 2;
    const int al = links - aussen, ao = oben - aussen;
    const int ar = rechts + aussen, au = unten + aussen;
    const int il = links + 1 + innen, io = oben + 1 + innen;
    const int ir = rechts - 1 - innen, iu = unten - 1 - innen;
    const Farbe f = ziel.stift.farbe;
    if (ir <= il || iu <= io) {
        Fuelle(ziel, al, ao, ar, au, f);
        return;
    }
    Fuelle(ziel, al, ao, ar, io, f);  // top band, full width
    Fuelle(ziel, al, iu, ar, au, f);  // bottom band, full width
    Fuelle(ziel, al, io, il, iu, f);  // left band between them
    Fuelle(ziel, ir, io, ar, iu, f);  // right band between them
}

}  // namespace platform
