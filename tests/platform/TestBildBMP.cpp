// BMP loading and saving: depths, row orders, the exact error texts, forged headers, and a
// picture that survives a failed load. The bitmaps are built byte by byte here.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/bild/Bild.h"
#include "platform/system/Fehler.h"
#include "tests/Hilfen.h"

namespace {

using platform::Bild;
using platform::Farbe;
using testhilfe::Meldung;
using Bytes = std::vector<unsigned char>;

void Setze16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}
void Setze32(Bytes& b, std::size_t at, std::uint32_t v) {
    Setze16(b, at, v & 0xFFFF);
    Setze16(b, at + 2, v >> 16);
}

std::uint32_t Lies32(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// A BMP with a 40-byte header. Rows are given top row first; the file stores them bottom-up
// unless hoehe is negative. Each row holds the pixel bytes as the file stores them (indices,
// or blue-green-red[-x]); padding to four bytes is added here.
Bytes BaueBMP(int breite, int hoehe, int tiefe, const std::vector<Farbe>& palette,
              const std::vector<Bytes>& zeilenVonOben, std::uint32_t farbenImKopf = 0) {
    Bytes b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    Setze32(b, 14, 40);
    Setze32(b, 18, static_cast<std::uint32_t>(breite));
    Setze32(b, 22, static_cast<std::uint32_t>(hoehe));
    Setze16(b, 26, 1);
    Setze16(b, 28, static_cast<std::uint32_t>(tiefe));
    Setze32(b, 46, farbenImKopf ? farbenImKopf : static_cast<std::uint32_t>(palette.size()));
    for (const Farbe& f : palette) {
        b.insert(b.end(), {f.b, f.g, f.r, 0});
    }
    Setze32(b, 10, static_cast<std::uint32_t>(b.size()));
    std::vector<Bytes> zeilen = zeilenVonOben;
    if (hoehe > 0) {
        zeilen.assign(zeilenVonOben.rbegin(), zeilenVonOben.rend());
    }
    for (Bytes z : zeilen) {
        while (z.size() % 4) {
            z.push_back(0);
        }
        b.insert(b.end(), z.begin(), z.end());
    }
    Setze32(b, 2, static_cast<std::uint32_t>(b.size()));
    Setze32(b, 34, static_cast<std::uint32_t>(b.size() - Lies32(b, 10)));
    return b;
}

void Schreibe(const std::string& pfad, const Bytes& b) {
    testhilfe::SchreibeDatei(pfad, std::string(b.begin(), b.end()));
}

// The 3 x 2 picture that every depth below encodes.
const Farbe A{255, 0, 0}, B{0, 128, 0}, C{1, 2, 3}, D{250, 251, 252}, E{0, 0, 0}, F{9, 99, 199};

void PruefeSechs(const Bild& b) {
    ASSERT_EQ(b.Breite(), 3);
    ASSERT_EQ(b.Hoehe(), 2);
    EXPECT_EQ(b.Pixel(0, 0), A);
    EXPECT_EQ(b.Pixel(1, 0), B);
    EXPECT_EQ(b.Pixel(2, 0), C);
    EXPECT_EQ(b.Pixel(0, 1), D);
    EXPECT_EQ(b.Pixel(1, 1), E);
    EXPECT_EQ(b.Pixel(2, 1), F);
}

Bytes Bgr(std::initializer_list<Farbe> farben, bool mitX = false) {
    Bytes z;
    for (const Farbe& f : farben) {
        z.insert(z.end(), {f.b, f.g, f.r});
        if (mitX) {
            z.push_back(0);  // an unused fourth byte, zero as most writers leave it
        }
    }
    return z;
}

struct Tiefenfall {
    const char* name;
    Bytes datei;
};

std::vector<Tiefenfall> Tiefenfaelle() {
    const std::vector<Farbe> palette = {E, F, A, B, C, D};
    return {
        {"8-bit palette, bottom-up", BaueBMP(3, 2, 8, palette, {{2, 3, 4}, {5, 0, 1}})},
        {"8-bit palette, top-down", BaueBMP(3, -2, 8, palette, {{2, 3, 4}, {5, 0, 1}})},
        {"24-bit, bottom-up", BaueBMP(3, 2, 24, {}, {Bgr({A, B, C}), Bgr({D, E, F})})},
        {"24-bit, top-down", BaueBMP(3, -2, 24, {}, {Bgr({A, B, C}), Bgr({D, E, F})})},
        {"32-bit with zero fourth byte",
         BaueBMP(3, 2, 32, {}, {Bgr({A, B, C}, true), Bgr({D, E, F}, true)})},
    };
}

TEST(LadeBMP, TiefenUndZeilenfolgen) {
    const std::string dir = testhilfe::NeuesVerzeichnis();
    for (const Tiefenfall& f : Tiefenfaelle()) {
        SCOPED_TRACE(f.name);
        Schreibe(dir + "bild.bmp", f.datei);
        Bild ausDatei;
        platform::LadeBMP(ausDatei, dir + "bild.bmp");
        PruefeSechs(ausDatei);
        Bild ausSpeicher;
        platform::LadeBMP(ausSpeicher, f.datei.data(), f.datei.size());
        PruefeSechs(ausSpeicher);
    }
}

TEST(LadeBMP, NameOhneRuecksichtAufGrossschreibung) {
    const std::string dir = testhilfe::NeuesVerzeichnis();
    Schreibe(dir + "Steine1.BMP", Tiefenfaelle()[2].datei);
    Bild b;
    platform::LadeBMP(b, dir + "steine1.bmp");
    PruefeSechs(b);
}

// Two screens read the same file: the second read shares the first one's raster, and drawing on
// one leaves the other as read. Rewritten with other bytes of the same size and the same times,
// the file is read anew.
TEST(LadeBMP, GleicheBytesTeilenEinRaster) {
    const std::string pfad = testhilfe::NeuesVerzeichnis() + "sand.bmp";
    Bytes datei = Tiefenfaelle()[2].datei;
    Schreibe(pfad, datei);
    Bild erstes, zweites;
    platform::LadeBMP(erstes, pfad);
    platform::LadeBMP(zweites, pfad);
    EXPECT_EQ(std::as_const(erstes).Zeile(0), std::as_const(zweites).Zeile(0));
    erstes.SetzePixel(0, 0, platform::Weiss);
    PruefeSechs(zweites);

    struct stat vorher {};
    ASSERT_EQ(::stat(pfad.c_str(), &vorher), 0);
    datei[Lies32(datei, 10)] ^= 0xFF;  // the blue of the bottom row's first pixel
    Schreibe(pfad, datei);
    const timespec zeiten[2] = {vorher.st_atim, vorher.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, pfad.c_str(), zeiten, 0), 0);
    Bild drittes;
    platform::LadeBMP(drittes, pfad);
    EXPECT_EQ(drittes.Pixel(0, 1), (Farbe{D.r, D.g, static_cast<std::uint8_t>(D.b ^ 0xFF)}));
    EXPECT_EQ(drittes.Pixel(1, 0), B);
}

// Pen, brush and font are the caller's drawing state; a load replaces only the raster.
TEST(LadeBMP, ZeichenzustandBleibt) {
    Bild b(5, 5);
    b.stift = {platform::Rot, 2};
    b.pinsel = {true, platform::Blau};
    b.schrift.hoehe = 21;
    const Bytes datei = Tiefenfaelle()[2].datei;
    platform::LadeBMP(b, datei.data(), datei.size());
    PruefeSechs(b);
    EXPECT_EQ(b.stift.farbe, platform::Rot);
    EXPECT_EQ(b.stift.breite, 2);
    EXPECT_TRUE(b.pinsel.klar);
    EXPECT_EQ(b.schrift.hoehe, 21);
}

TEST(LadeBMP, FehlertexteUndBildBleibt) {
    const std::string dir = testhilfe::NeuesVerzeichnis();
    mkdir((dir + "ordner.bmp").c_str(), 0755);
    testhilfe::SchreibeDatei(dir + "kaputt.bmp", "Dies ist kein Bild, nur Text.\r\n");
    Bytes abgeschnitten = Tiefenfaelle()[2].datei;
    abgeschnitten.resize(abgeschnitten.size() - 5);
    Schreibe(dir + "kurz.bmp", abgeschnitten);
    testhilfe::SchreibeDatei(dir + "leer.bmp", "");

    struct Fall {
        std::string name, meldung;
    };
    const std::vector<Fall> faelle = {
        {"fehlt.bmp", "Datei " + dir +
                          "fehlt.bmp kann nicht ge\xC3\xB6"
                          "ffnet werden"},
        {"ordner.bmp", "Datei " + dir +
                           "ordner.bmp kann nicht ge\xC3\xB6"
                           "ffnet werden"},
        {"kaputt.bmp", "Bitmap ist ung\xC3\xBCltig"},
        {"kurz.bmp", "Bitmap ist ung\xC3\xBCltig"},
        {"leer.bmp", "Bitmap ist ung\xC3\xBCltig"},
    };
    const Bild vorher(2, 2, platform::Rot);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bild b = vorher;
        EXPECT_EQ(Meldung([&] { platform::LadeBMP(b, dir + f.name); }), f.meldung);
        EXPECT_BILD_EQ(b, vorher);
    }
}

// SDL's allocations during a load, watched through its own memory hooks, which forward to
// the functions that were installed before.
struct Speicherzaehler {
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
    static inline std::size_t groesste = 0;

    static void Merke(std::size_t n) { groesste = std::max(groesste, n); }
    static void* Malloc(size_t n) {
        Merke(n);
        return malloc_(n);
    }
    static void* Calloc(size_t a, size_t n) {
        Merke(a * n);
        return calloc_(a, n);
    }
    static void* Realloc(void* p, size_t n) {
        Merke(n);
        return realloc_(p, n);
    }
    static void Free(void* p) { free_(p); }

    Speicherzaehler() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        groesste = 0;
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
    }
    ~Speicherzaehler() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
};

TEST(LadeBMP, GefaelschteKoepfeOhneRiesenspeicher) {
    struct Fall {
        const char* name;
        int breite, hoehe, tiefe;
        std::uint32_t farben;
        std::uint32_t kompression = 0;
    };
    const std::vector<Fall> faelle = {
        {"very wide", 100000, 1, 24, 0},
        {"very high", 1, 100000, 24, 0},
        {"too many pixels", 16384, 16384, 32, 0},
        {"allowed size, rows missing", 16384, 4096, 32, 0},
        {"most negative height", 4, INT32_MIN, 24, 0},
        {"zero width", 0, 4, 24, 0},
        {"negative width", -4, 4, 24, 0},
        {"zero height", 4, 0, 24, 0},
        {"palette larger than the depth allows", 2, 2, 8, 1000000},
        {"unknown depth", 2, 2, 7, 0},
        {"run-length data announcing a giant picture", 16384, 4096, 8, 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Only a header and a palette of two colours: everything else is announced, not there.
        Bytes datei =
            BaueBMP(f.breite, f.hoehe, f.tiefe, {platform::Schwarz, platform::Weiss}, {}, f.farben);
        Setze32(datei, 30, f.kompression);
        Bild b(1, 1);
        const Bild vorher = b;
        Speicherzaehler zaehler;
        EXPECT_EQ(Meldung([&] { platform::LadeBMP(b, datei.data(), datei.size()); }),
                  "Bitmap ist ung\xC3\xBCltig");
        EXPECT_LT(Speicherzaehler::groesste, 1u << 20);
        EXPECT_BILD_EQ(b, vorher);
    }
}

TEST(SpeichereBMP, VierundzwanzigBitVonUntenUndZurueck) {
    const std::string dir = testhilfe::NeuesVerzeichnis();
    Bild b(3, 2);
    b.SetzePixel(0, 0, A);
    b.SetzePixel(1, 0, B);
    b.SetzePixel(2, 0, C);
    b.SetzePixel(0, 1, D);
    b.SetzePixel(1, 1, E);
    b.SetzePixel(2, 1, F);
    platform::SpeichereBMP(b, dir + "aus.bmp");

    const std::string roh = testhilfe::LiesDatei(dir + "aus.bmp");
    const Bytes erwartet = BaueBMP(3, 2, 24, {}, {Bgr({A, B, C}), Bgr({D, E, F})});
    ASSERT_EQ(roh.size(), erwartet.size());
    // Size, offset, header, dimensions, depth and the pixel rows; the resolution fields
    // are the writer's own business.
    EXPECT_EQ(roh.substr(0, 38), std::string(erwartet.begin(), erwartet.begin() + 38));
    EXPECT_EQ(roh.substr(54), std::string(erwartet.begin() + 54, erwartet.end()));

    Bild zurueck;
    platform::LadeBMP(zurueck, dir + "aus.bmp");
    EXPECT_BILD_EQ(zurueck, b);
}

}  // namespace
