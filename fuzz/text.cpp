// libFuzzer target for the Windows-1252 text path: the input's first bytes choose the font
// and the place, the rest is the text; it is measured, drawn onto a small picture and shown
// in a centred, wrapped label, and run through the integer and code page conversions.
#include <cstdint>
#include <string>

#include "fuzz/Hilfen.h"
#include "highscore/Datum.h"
#include "platform/bild/Bild.h"
#include "platform/headless/Headless.h"
#include "platform/oberflaeche/Oberflaeche.h"
#include "platform/system/Fehler.h"
#include "platform/system/Zahlen.h"

namespace {

constexpr std::size_t Kopf = 6;

// The five bytes the code page leaves undefined; the way back maps them to "?".
bool Undefiniert(unsigned char c) {
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// Decodes UTF-8 strictly; the number of code points, or -1 when the text is not UTF-8.
long Codepunkte(const std::string& text) {
    long n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t laenge = b < 0x80             ? 1
                                   : (b & 0xE0) == 0xC0 ? 2
                                   : (b & 0xF0) == 0xE0 ? 3
                                                        : 0;
        if (laenge == 0 || i + laenge > text.size())
            return -1;
        for (std::size_t k = 1; k < laenge; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return -1;
        i += laenge;
    }
    return n;
}

void PruefeUmwandlungen(const std::string& text) {
    const std::string utf8 = platform::Cp1252ZuUtf8(text);
    FUZZ_PRUEFE(Codepunkte(utf8) == static_cast<long>(text.size()));
    const std::string zurueck = highscore::Utf8ZuCp1252(utf8);
    FUZZ_PRUEFE(zurueck.size() == text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        FUZZ_PRUEFE(zurueck[i] == text[i] || (Undefiniert(c) && zurueck[i] == '?'));
    }

    try {
        const std::int32_t wert = platform::StrToInt(text);
        // What converts is an optional sign and digits only, and reads back as a number.
        FUZZ_PRUEFE(platform::StrToInt(platform::IntToStr(wert)) == wert);
        const std::size_t ab = (text[0] == '+' || text[0] == '-') ? 1 : 0;
        FUZZ_PRUEFE(text.size() > ab);
        FUZZ_PRUEFE(text.find_first_not_of("0123456789", ab) == std::string::npos);
    } catch (const platform::Fehler& f) {
        // what() is a C string: a zero byte in the text ends the message early.
        if (text.find('\0') == std::string::npos)
            FUZZ_PRUEFE(std::string(f.what()).find(" ist kein g\xC3\xBCltiger Integerwert") !=
                        std::string::npos);
    }
}

struct Oberflaeche {
    platform::Headless backend;
    platform::Anwendung app{backend};
    platform::Fenster fenster{app, "Fuzz"};
    platform::Textelement& label = fenster.Neu<platform::Textelement>("Label1", 0, 0, 1, 1);
};

Oberflaeche& Schirm() {
    static Oberflaeche o;
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < Kopf)
        return 0;
    const std::string text(reinterpret_cast<const char*>(daten) + Kopf, groesse - Kopf);
    PruefeUmwandlungen(text);

    // Heights around those the screens use, a few degenerate ones included.
    platform::Schrift schrift;
    schrift.hoehe = static_cast<int>(daten[0] % 48) - 4;
    schrift.fett = daten[1] & 1;
    schrift.farbe = {daten[2], daten[3], daten[4]};
    const int x = static_cast<int>(daten[2] % 64) - 32;
    const int y = static_cast<int>(daten[3] % 48) - 24;

    const int breite = platform::TextBreite(schrift, text);
    const int hoehe = platform::TextHoehe(schrift);
    FUZZ_PRUEFE(breite >= 0 && hoehe > 0);
    FUZZ_PRUEFE(!text.empty() || breite == 0);

    // The text cell is all that TextAus may touch: a brush fill shows where it went.
    platform::Bild bild(48, 24, platform::Farbe{10, 20, 30});
    bild.schrift = schrift;
    bild.pinsel.klar = daten[1] & 2;
    platform::TextAus(bild, x, y, text);
    for (int py = 0; py < bild.Hoehe(); ++py)
        for (int px = 0; px < bild.Breite(); ++px)
            if (px < x || px >= x + breite || py < y || py >= y + hoehe)
                FUZZ_PRUEFE((bild.Pixel(px, py) == platform::Farbe{10, 20, 30}));

    // A label as the help and high-score screens use it, partly off the picture it goes on.
    Oberflaeche& o = Schirm();
    platform::Textelement& label = o.label;
    label.schrift = schrift;
    label.transparent = daten[1] & 4;
    label.hintergrund = {daten[4], daten[3], daten[2]};
    label.ausrichtung = platform::Ausrichtung::Zentriert;
    label.umbruch = true;
    label.links = x;
    label.oben = y;
    label.breite = 1 + daten[5] % 160;
    label.hoehe = 1 + daten[5] / 2;
    // Sizing to the text is for single short lines, as the name entry uses it.
    label.autoGroesse = (daten[1] & 8) && text.size() <= 64;
    label.SetzeText(text);
    platform::Bild ziel(96, 64, platform::Farbe{10, 20, 30});
    label.Zeichne(ziel);
    label.Zeichne(ziel);  // the cached rendering
    return 0;
}
