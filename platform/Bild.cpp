// Pictures.
#include "platform/Bild.h"

namespace platform {

Bild::Bild(int breite, int hoehe, Farbe f) : breite_(breite), hoehe_(hoehe) {
    // Three bytes a pixel in the order red, green, blue; 640x480 takes 921600. The cast comes
    // first so that the product is not computed as int.
    pixel_.resize(static_cast<std::size_t>(breite) * hoehe * 3);
    for (std::size_t i = 0; i < pixel_.size(); i += 3) {
        pixel_[i] = f.r;
        pixel_[i + 1] = f.g;
        pixel_[i + 2] = f.b;
    }
}
// The caller keeps x and y inside the picture; x is turned into a byte offset unchecked.
Farbe Bild::Pixel(int x, int y) const {
    const std::uint8_t* p = Zeile(y) + x * 3;
    return {p[0], p[1], p[2]};
}
void Bild::SetzePixel(int x, int y, Farbe f) {
    std::uint8_t* p = Zeile(y) + x * 3;
    p[0] = f.r;
    p[1] = f.g;
    p[2] = f.b;
}
// Puts pen, brush and font back to their defaults; the pixels stay.
void Bild::FrischerZeichenzustand() {
    stift = Stift{};
    pinsel = Pinsel{};
    schrift = Schrift{};
}
void Uebertrage(Bild&, int, int, int, int, const Bild&, int, int, Transfer) {}
void Rechteck(Bild&, int, int, int, int) {}
void Fuelle(Bild&, int, int, int, int, Farbe) {}
void TextAus(Bild&, int, int, const std::string&) {}
// Counts half the font height for each byte, dividing last: 3 bytes at height 13 give 19.
int TextBreite(const Schrift& s, const std::string& t) { return static_cast<int>(t.size()) * s.hoehe / 2; }
int TextHoehe(const Schrift& s) { return s.hoehe; }
void LadeBMP(Bild&, const std::string&) {}
void LadeBMP(Bild&, const unsigned char*, std::size_t) {}
void SpeichereBMP(const Bild&, const std::string&) {}

}  // namespace platform
