// The kinds of damage a data file can take and how a file is given one: shared by the tests of
// damaged files on the screens (tests/screens/DatenFehler.h) and of the sound device.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>

#include "platform/bild/Bild.h"
#include "tests/Hilfen.h"

namespace datenfehler {

namespace fs = std::filesystem;

enum class Schaden {
    Fehlt,  // no such file
    Leer,   // 0 bytes
    Halb,   // the first half of the file's bytes
    Kopf,   // a picture whose header announces a bit depth that does not exist
    Muell,  // the header kept, random bytes after it; for text, a character made invalid
    Klein,  // a valid picture of the upper left quarter of the original
};

inline const char* Name(Schaden s) {
    switch (s) {
        case Schaden::Fehlt:
            return "Fehlt";
        case Schaden::Leer:
            return "Leer";
        case Schaden::Halb:
            return "Halb";
        case Schaden::Kopf:
            return "Kopf";
        case Schaden::Muell:
            return "Muell";
        case Schaden::Klein:
            return "Klein";
    }
    return "?";
}

// Readable parameters in failure messages.
inline void PrintTo(Schaden s, std::ostream* o) {
    *o << Name(s);
}

inline std::uint32_t Lies32(const std::string& s, std::size_t at) {
    return std::uint32_t(std::uint8_t(s[at])) | std::uint32_t(std::uint8_t(s[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(s[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(s[at + 3])) << 24;
}

// Random bytes after the first kopf bytes; the same bytes for every file of equal length.
inline std::string Verrausche(std::string inhalt, std::size_t kopf) {
    std::mt19937 zufall(4711);
    for (std::size_t i = kopf; i < inhalt.size(); ++i)
        inhalt[i] = char(zufall() & 0xFF);
    return inhalt;
}

inline platform::Bild Lade(const std::string& datei) {
    platform::Bild b;
    platform::LadeBMP(b, datei);
    return b;
}

// Damages a BMP or WAV file (for text files the tests write their damage themselves).
inline void Beschaedige(const std::string& datei, Schaden s) {
    const bool bmp = datei.ends_with(".bmp");
    switch (s) {
        case Schaden::Fehlt:
            ASSERT_TRUE(fs::remove(datei)) << datei;
            return;
        case Schaden::Leer:
            testhilfe::SchreibeDatei(datei, "");
            return;
        case Schaden::Halb: {
            const std::string inhalt = testhilfe::LiesDatei(datei);
            testhilfe::SchreibeDatei(datei, inhalt.substr(0, inhalt.size() / 2));
            return;
        }
        case Schaden::Kopf: {
            std::string inhalt = testhilfe::LiesDatei(datei);
            ASSERT_TRUE(bmp);
            inhalt[28] = 7;  // bits per pixel
            inhalt[29] = 0;
            testhilfe::SchreibeDatei(datei, inhalt);
            return;
        }
        case Schaden::Muell: {
            const std::string inhalt = testhilfe::LiesDatei(datei);
            // Pixel data starts where the BMP header says; a RIFF wave header is 44 bytes.
            const std::size_t kopf = bmp ? Lies32(inhalt, 10) : 44;
            testhilfe::SchreibeDatei(datei, Verrausche(inhalt, kopf));
            return;
        }
        case Schaden::Klein: {
            ASSERT_TRUE(bmp);
            const platform::Bild ganz = Lade(datei);
            platform::Bild viertel(ganz.Breite() / 2, ganz.Hoehe() / 2);
            platform::Uebertrage(viertel, 0, 0, viertel.Breite(), viertel.Hoehe(), ganz, 0, 0,
                                 platform::Transfer::Kopieren);
            platform::SpeichereBMP(viertel, datei);
            return;
        }
    }
}

}  // namespace datenfehler
