/*
 * Turns a moment into the date text of a list entry, and UTF-8 text into Windows-1252. The
 * HeutigesDatum without arguments hands the clock and three environment variables to the other
 * one, so a caller can also fix the moment and the locale. There the date goes from the locale's
 * codeset to UTF-8 and on through Utf8ZuCp1252. Where a step yields nothing usable, KurzesDatum
 * supplies digits and dots, which need no conversion.
 */
#include "highscore/Datum.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace highscore {

namespace {

// The first of the variables that is set and not empty, as the C library picks the locale.
const char* GewaehltesGebietsschema(const char* lcAll, const char* lcTime, const char* lang) {
    for (const char* wert : {lcAll, lcTime, lang}) {
        // A variable set to the empty string counts as unset: LC_ALL="" with LANG=de_DE.UTF-8
        // gives the value of LANG.
        if (wert && *wert)
            return wert;
    }
    return nullptr;
}

std::string KurzesDatum(const std::tm& zeit) {
    char text[40];
    // tm_mon counts from 0 and tm_year from 1900, so 15, 11 and 126 become "15.12.26".
    std::snprintf(text, sizeof text, "%02d.%02d.%02d", zeit.tm_mday, zeit.tm_mon + 1,
                  (zeit.tm_year + 1900) % 100);
    return text;
}

// Converts text of another codeset to UTF-8; what iconv refuses becomes "?".
std::string NachUtf8(const std::string& text, const char* codeset) {
    iconv_t cd = iconv_open("UTF-8", codeset);
    // iconv does not know the codeset. ASCII bytes stay and the others become "?", which later
    // makes HeutigesDatum fall back to KurzesDatum.
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::string ascii = text;
        for (char& c : ascii) {
            if (static_cast<unsigned char>(c) >= 0x80)
                c = '?';
        }
        return ascii;
    }
    std::string aus;
    // The size is no limit on the result, since the loop empties the buffer on each pass; the 16
    // extra bytes leave room to advance even for very short texts.
    std::vector<char> puffer(text.size() * 4 + 16);
    char* ein = const_cast<char*>(text.data());
    std::size_t einRest = text.size();
    while (einRest > 0) {
        char* ziel = puffer.data();
        std::size_t zielRest = puffer.size();
        std::size_t n = iconv(cd, &ein, &einRest, &ziel, &zielRest);
        aus.append(puffer.data(), ziel);
        // E2BIG only says that the buffer is full, and the next pass goes on from where ein now
        // stands. After another error ein stands at the refused input, so one byte is skipped by
        // hand; without that the loop would not end.
        if (n == static_cast<std::size_t>(-1) && errno != E2BIG) {
            aus += '?';
            ++ein;
            --einRest;
        }
    }
    iconv_close(cd);
    return aus;
}

}  // namespace

std::string HeutigesDatum() {
    return HeutigesDatum(std::time(nullptr), std::getenv("LC_ALL"), std::getenv("LC_TIME"),
                         std::getenv("LANG"));
}

std::string HeutigesDatum(std::time_t jetzt, const char* lcAll, const char* lcTime,
                          const char* lang) {
    std::tm zeit{};
    localtime_r(&jetzt, &zeit);
    const char* name = GewaehltesGebietsschema(lcAll, lcTime, lang);
    // C.UTF-8 and its kin are the C locale with another character set: no date format of a
    // region, so the list's own form serves.
    if (!name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0 ||
        std::strncmp(name, "C.", 2) == 0) {
        return KurzesDatum(zeit);
    }
    // LC_CTYPE is needed beside LC_TIME because the CODESET query below reads it. The separate
    // locale object leaves the process's global locale alone; newlocale gives 0 for a name that is
    // not installed.
    locale_t ort = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, name, static_cast<locale_t>(0));
    if (ort == static_cast<locale_t>(0))
        return KurzesDatum(zeit);
    char text[128];
    std::size_t n = strftime_l(text, sizeof text, "%x", &zeit, ort);
    // Copied into a string before freelocale, because the returned pointer belongs to the locale.
    std::string codeset = nl_langinfo_l(CODESET, ort);
    freelocale(ort);
    if (n == 0)
        return KurzesDatum(zeit);
    std::string datum(text, n);
    if (codeset != "UTF-8")
        datum = NachUtf8(datum, codeset.c_str());
    // A date the list's code page cannot spell ("2026年12月15日") would reach the list as
    // "2026?12?15?"; no short date holds a "?" of its own.
    const std::string liste = Utf8ZuCp1252(datum);
    if (liste.find('?') != std::string::npos)
        return KurzesDatum(zeit);
    return liste;
}

std::string Utf8ZuCp1252(const std::string& text) {
    // Code points of the bytes 0x80..0x9F; 0 where the code page leaves the byte unused.
    static constexpr char32_t Mitte[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string aus;
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the sequence; 0 marks a byte that cannot start one,
        // such as a stray continuation byte 0x80..0xBF.
        int laenge = b < 0x80             ? 1
                     : (b & 0xE0) == 0xC0 ? 2
                     : (b & 0xF0) == 0xE0 ? 3
                     : (b & 0xF8) == 0xF0 ? 4
                                          : 0;
        char32_t cp = laenge == 1   ? b
                      : laenge == 2 ? (b & 0x1F)
                      : laenge == 3 ? (b & 0x0F)
                                    : (b & 0x07);
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        bool gut = laenge > 0 && i + laenge <= text.size();
        for (int k = 1; gut && k < laenge; ++k) {
            auto f = static_cast<unsigned char>(text[i + k]);
            gut = (f & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            cp = (cp << 6) | (f & 0x3F);
        }
        // The smallest code point that needs each length. It refuses overlong forms: C0 80 decodes
        // to 0, below the 0x80 of two bytes.
        static constexpr char32_t Kleinstes[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (gut) {
            gut = cp >= Kleinstes[laenge] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (!gut) {
            aus += '?';
            // Only one byte is skipped, so a good character after a broken lead byte survives: C3
            // 41 becomes "?A".
            ++i;
            continue;
        }
        i += laenge;
        // These code points have the same value as their byte in Windows-1252. 0x80..0x9F do not
        // and go through the table.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            aus += static_cast<char>(cp);
            continue;
        }
        char zeichen = '?';
        for (int k = 0; k < 32; ++k) {
            // The index gives the byte: 0x2013 stands at 22 and becomes 0x96. A code point that is
            // not found keeps the "?".
            if (Mitte[k] != 0 && Mitte[k] == cp)
                zeichen = static_cast<char>(0x80 + k);
        }
        aus += zeichen;
    }
    return aus;
}

}  // namespace highscore
