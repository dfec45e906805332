// Text output on pictures in the browser build: Liberation Sans, cut down and renamed Mahjong Sans
// for the page's data (web/seite.py), rasterized by stb_truetype and blended onto the RGB
// raster. Same interface and cell as Text.cpp on the desktop; the browser build compiles this
// file instead.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>  // libstb-dev

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "platform/bild/Bild.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"

namespace platform {

namespace {

#ifndef MAHJONG_SCHRIFTEN
#define MAHJONG_SCHRIFTEN "/schriften/"
#endif

struct Gesicht {
    std::vector<unsigned char> daten;
    stbtt_fontinfo info{};
    int aufstieg = 0, abstieg = 0, zeilenabstand = 0;  // font units
};

// Every family resolves to Liberation Sans, which has Arial's metrics, as fontconfig does on
// the desktop; the bold weight has a file of its own.
const Gesicht& Oeffne(bool fett) {
    static std::map<bool, std::unique_ptr<Gesicht>> offen;
    auto& g = offen[fett];
    if (g) {
        return *g;
    }
    const std::string datei = std::string(MAHJONG_SCHRIFTEN) +
                              (fett ? "MahjongSans-Bold.ttf" : "MahjongSans-Regular.ttf");
    auto neu = std::make_unique<Gesicht>();
    LiesBytes(datei, neu->daten);
    if (neu->daten.empty() || !stbtt_InitFont(&neu->info, neu->daten.data(),
                                              stbtt_GetFontOffsetForIndex(neu->daten.data(), 0))) {
        throw Fehler("Schriftart Arial nicht gefunden");
    }
    stbtt_GetFontVMetrics(&neu->info, &neu->aufstieg, &neu->abstieg, &neu->zeilenabstand);
    g = std::move(neu);
    return *g;
}

// A character height of N pixels is an em of N pixels, as on the desktop.
float Massstab(const Gesicht& g, const Schrift& s) {
    return stbtt_ScaleForMappingEmToPixels(&g.info, static_cast<float>(std::max(s.hoehe, 1)));
}

// The code points of a Windows-1252 text.
std::vector<int> CodePunkte(const std::string& text) {
    const std::string u = Cp1252ZuUtf8(text);
    std::vector<int> aus;
    for (std::size_t i = 0; i < u.size();) {
        const unsigned char c = static_cast<unsigned char>(u[i]);
        const int laenge = c < 0x80 ? 1 : c < 0xE0 ? 2 : 3;
        int cp = laenge == 1 ? c : laenge == 2 ? (c & 0x1F) : (c & 0x0F);
        for (int k = 1; k < laenge && i + k < u.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(u[i + k]) & 0x3F);
        }
        aus.push_back(cp);
        i += laenge;
    }
    return aus;
}

// The pen positions of each glyph in whole pixels, with kerning, and the total advance.
std::vector<int> Positionen(const Gesicht& g, float massstab, const std::vector<int>& cps,
                            int& breite) {
    std::vector<int> pos;
    float x = 0;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        pos.push_back(static_cast<int>(std::lround(x)));
        int vorschub = 0, links = 0;
        stbtt_GetCodepointHMetrics(&g.info, cps[i], &vorschub, &links);
        x += std::round(vorschub * massstab);
        if (i + 1 < cps.size()) {
            x += stbtt_GetCodepointKernAdvance(&g.info, cps[i], cps[i + 1]) * massstab;
        }
    }
    breite = static_cast<int>(std::lround(x));
    return pos;
}

int Aufstieg(const Gesicht& g, float massstab) {
    return static_cast<int>(std::ceil(g.aufstieg * massstab));
}

}  // namespace

// The page's fonts come with the program and open in a moment: nothing to start ahead.
void OeffneSchriftVoraus(const Schrift&) {}

void PruefeSchrift(const Schrift& schrift) {
    Oeffne(schrift.fett);
}

int TextBreite(const Schrift& schrift, const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    const Gesicht& g = Oeffne(schrift.fett);
    int breite = 0;
    Positionen(g, Massstab(g, schrift), CodePunkte(text), breite);
    return breite;
}

int TextHoehe(const Schrift& schrift) {
    const Gesicht& g = Oeffne(schrift.fett);
    const float m = Massstab(g, schrift);
    return static_cast<int>(std::ceil(g.aufstieg * m)) -
           static_cast<int>(std::floor(g.abstieg * m));
}

void TextAus(Bild& ziel, int x, int y, const std::string& text) {
    if (text.empty()) {
        return;
    }
    const Gesicht& g = Oeffne(ziel.schrift.fett);
    const float m = Massstab(g, ziel.schrift);
    const std::vector<int> cps = CodePunkte(text);
    int w = 0;
    const std::vector<int> pos = Positionen(g, m, cps, w);
    const int h = TextHoehe(ziel.schrift);
    if (!ziel.pinsel.klar) {
        Fuelle(ziel, x, y, x + w, y + h, ziel.pinsel.farbe);
    }
    const Farbe f = ziel.schrift.farbe;
    const int grundlinie = y + Aufstieg(g, m);
    // Ink stays within the cell that TextBreite and TextHoehe announce, as on the desktop.
    const int zx0 = std::max(x, 0), zy0 = std::max(y, 0);
    const int zx1 = std::min(x + w, ziel.Breite()), zy1 = std::min(y + h, ziel.Hoehe());
    for (std::size_t i = 0; i < cps.size(); ++i) {
        int gb = 0, gh = 0, gx = 0, gy = 0;
        unsigned char* maske = stbtt_GetCodepointBitmap(&g.info, m, m, cps[i], &gb, &gh, &gx, &gy);
        if (!maske) {
            continue;
        }
        const int ox = x + pos[i] + gx, oy = grundlinie + gy;
        for (int ty = std::max(oy, zy0); ty < std::min(oy + gh, zy1); ++ty) {
            std::uint8_t* p = ziel.Zeile(ty);
            for (int tx = std::max(ox, zx0); tx < std::min(ox + gb, zx1); ++tx) {
                const unsigned a = maske[(ty - oy) * gb + (tx - ox)];
                if (a == 0) {
                    continue;
                }
                std::uint8_t* q = p + static_cast<std::size_t>(tx) * 3;
                const unsigned rgb[3] = {f.r, f.g, f.b};
                for (int k = 0; k < 3; ++k) {
                    q[k] = static_cast<std::uint8_t>((rgb[k] * a + q[k] * (255 - a) + 127) / 255);
                }
            }
        }
        stbtt_FreeBitmap(maske, nullptr);
    }
}

}  // namespace platform
