// Pictures: RGB24 rasters with a drawing state (pen, brush, font), the three rectangle
// transfers, outlines, fills, text output and BMP loading. Used by every screen.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The size of the frame every screen is composed into and every backend presents.
inline constexpr int BildschirmBreite = 640;
inline constexpr int BildschirmHoehe = 480;

struct Farbe {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

inline constexpr Farbe Schwarz{0, 0, 0};
inline constexpr Farbe Weiss{255, 255, 255};
inline constexpr Farbe Rot{255, 0, 0};
inline constexpr Farbe Blau{0, 0, 255};
inline constexpr Farbe Systemfarbe{240, 240, 240};  // face colour of a screen without picture

enum class Transfer { Kopieren, Und, Xor };

struct Stift {
    Farbe farbe = Schwarz;
    int breite = 1;
};

struct Pinsel {
    bool klar = false;  // clear: outlines and text leave the inside untouched
    Farbe farbe = Weiss;
};

struct Schrift {
    std::string name = "Arial";
    int hoehe = 13;  // character height in pixels
    bool fett = false;
    Farbe farbe = Schwarz;
};

// A copy shares the pixels of its original until either is drawn on (then the one drawn on
// takes a copy of its own), so a picture that two screens load costs its memory once. A row
// pointer from the non-const Zeile stays valid only until the picture is copied.
class Bild {
public:
    Bild() = default;
    Bild(int breite, int hoehe, Farbe fuellung = Weiss);
    Bild(const Bild& anderes);
    Bild(Bild&& anderes) noexcept;
    // Into pixels of its own and of the same size it copies (no allocation); otherwise it
    // shares.
    Bild& operator=(const Bild& anderes);
    Bild& operator=(Bild&& anderes) noexcept;

    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }
    bool Leer() const { return breite_ == 0 || hoehe_ == 0; }
    std::size_t Zeilenlaenge() const { return static_cast<std::size_t>(breite_) * 3; }
    std::uint8_t* Zeile(int y) {
        if (pixel_.use_count() > 1)
            Eigene();
        ++fassung_;
        geschriebenVon_ = std::min(geschriebenVon_, y);
        geschriebenBis_ = std::max(geschriebenBis_, y);
        return Anfang() + static_cast<std::size_t>(y) * Zeilenlaenge();
    }
    const std::uint8_t* Zeile(int y) const {
        return Anfang() + static_cast<std::size_t>(y) * Zeilenlaenge();
    }
    // Counts every chance this picture's pixels had to change (a writable row handed out, an
    // assignment): equal counts of the same picture mean equal pixels.
    std::uint64_t Fassung() const { return fassung_; }
    // The rows [von, bis] that may have changed since the last call (all of them for a new or
    // reassigned picture); von > bis when none may have. For the one caller that presents the
    // picture and compares it with what it showed.
    struct Zeilen {
        int von, bis;
    };
    Zeilen NimmGeschriebeneZeilen() const {
        const Zeilen z{geschriebenVon_, geschriebenBis_};
        geschriebenVon_ = INT_MAX;
        geschriebenBis_ = -1;
        return z;
    }
    Farbe Pixel(int x, int y) const;
    void SetzePixel(int x, int y, Farbe f);

    // Drawing state of the picture's canvas.
    Stift stift;
    Pinsel pinsel;
    Schrift schrift;
    // A solid black pen 1 pixel wide and a solid white brush, as a new picture has.
    void FrischerZeichenzustand();

    friend bool operator==(const Bild& a, const Bild& b) {
        if (a.breite_ != b.breite_ || a.hoehe_ != b.hoehe_)
            return false;
        if (a.pixel_ == b.pixel_ || a.Leer())
            return true;
        return *a.pixel_ == *b.pixel_;
    }

private:
    void Eigene();  // a copy of the shared pixels of its own
    std::uint8_t* Anfang() const { return pixel_ ? pixel_->data() : nullptr; }

    int breite_ = 0, hoehe_ = 0;
    std::uint64_t fassung_ = 0;
    mutable int geschriebenVon_ = 0, geschriebenBis_ = INT_MAX;  // every row
    std::shared_ptr<std::vector<std::uint8_t>> pixel_;
};

// Copies, ANDs or XORs the rectangle (sx, sy, breite, hoehe) of quelle onto ziel at (x, y),
// per channel. Pixels outside the target are skipped; parts of the source rectangle that lie
// outside the source leave the target untouched.
void Uebertrage(Bild& ziel, int x, int y, int breite, int hoehe, const Bild& quelle, int sx, int sy,
                Transfer op);

// Outline of the rectangle with the picture's pen (right and bottom exclusive); with a solid
// brush the inside is filled first.
void ZeichneRechteck(Bild& ziel, int links, int oben, int rechts, int unten);
// Fills the rectangle (right and bottom exclusive) with a colour, clipped.
void Fuelle(Bild& ziel, int links, int oben, int rechts, int unten, Farbe farbe);

// Text output with the picture's font at top-left (x, y); with a solid brush the text's cell
// is filled with the brush colour first. text is Windows-1252.
void TextAus(Bild& ziel, int x, int y, const std::string& text);
// Width and height in pixels that TextAus takes for the text.
int TextBreite(const Schrift& schrift, const std::string& text);
int TextHoehe(const Schrift& schrift);
// Looks the font up on a thread of its own, so that a later PruefeSchrift, TextBreite,
// TextHoehe or TextAus with it finds it ready; that call waits for the lookup if it is still
// running. A font that cannot be found is left to that call, which then reports it as always.
void OeffneSchriftVoraus(const Schrift& schrift);
// Raises the error TextBreite would raise for a font that cannot be found, without loading what
// measuring and drawing text need: a screen that shows its text later can report a missing font
// when it is made.
void PruefeSchrift(const Schrift& schrift);

// Loads a BMP file (any depth SDL reads) as RGB24. On failure the picture stays as it was and
// "Datei %s kann nicht geöffnet werden" or "Bitmap ist ungültig" is raised.
void LadeBMP(Bild& ziel, const std::string& pfad);
// The same for a BMP held in memory (the pictures the screens carry).
void LadeBMP(Bild& ziel, const unsigned char* daten, std::size_t groesse);
// Writes a 24-bit BMP (tools and tests).
void SpeichereBMP(const Bild& bild, const std::string& pfad);

}  // namespace platform
