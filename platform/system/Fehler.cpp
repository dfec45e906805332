// The platform's error text, its assertion and the Windows-1252 to UTF-8 conversion that
// messages and text output use. No SDL here, so that every library may call it.
#include "platform/system/Fehler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace platform {

std::string Fehler::OhneNul(const std::string& text) {
    std::string aus;
    aus.reserve(text.size());
    for (const char c : text) {
        if (c == '\0')
            aus += "\xEF\xBF\xBD";
        else
            aus += c;
    }
    return aus;
}

void Verletzt(const char* bedingung, const char* datei, int zeile, const char* text) {
    std::fprintf(stderr, "%s:%d: %s (verletzt: %s)\n", datei, zeile, text, bedingung);
    std::fflush(stderr);
    std::abort();
}

namespace {

// Code points of the bytes 0x80..0x9F. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their C1 control code point, as Windows itself
// converts them, so that every byte survives a round trip.
constexpr std::uint16_t Oberhalb7F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

std::string Cp1252ZuUtf8(const std::string& text) {
    std::string aus;
    aus.reserve(text.size() + text.size() / 2);
    for (unsigned char c : text) {
        const std::uint32_t cp = (c >= 0x80 && c < 0xA0) ? Oberhalb7F[c - 0x80] : c;
        if (cp < 0x80) {
            aus += static_cast<char>(cp);
        } else if (cp < 0x800) {
            aus += static_cast<char>(0xC0 | (cp >> 6));
            aus += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            aus += static_cast<char>(0xE0 | (cp >> 12));
            aus += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return aus;
}

}  // namespace platform
