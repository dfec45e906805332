// Tests of the entry's date text: the user's locale for dates or the two-digit fallback, and
// the conversion of the locale's text to Windows-1252.
#include <gtest/gtest.h>
#include <locale.h>

#include <ctime>
#include <string>

#include "highscore/Datum.h"

namespace {

// Noon local time, so that no time zone moves the day.
std::time_t Mittag(int tag, int monat, int jahr) {
    std::tm t{};
    t.tm_mday = tag;
    t.tm_mon = monat - 1;
    t.tm_year = jahr - 1900;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

bool Installiert(const char* name) {
    locale_t ort = newlocale(LC_TIME_MASK, name, static_cast<locale_t>(0));
    if (ort == static_cast<locale_t>(0))
        return false;
    freelocale(ort);
    return true;
}

TEST(HeutigesDatum, OhneGebietsschemaZweistelligMitPunkten) {
    struct Fall {
        const char *lcAll, *lcTime, *lang;
    };
    const Fall faelle[] = {
        {nullptr, nullptr, nullptr},
        {"", "", ""},
        {"C", nullptr, nullptr},
        {nullptr, "POSIX", nullptr},
        {nullptr, nullptr, "C"},
        {"C", "C.UTF-8", "C.UTF-8"},    // LC_ALL decides before the others
        {nullptr, nullptr, "C.UTF-8"},  // the C locale in another character set
        {"", nullptr, "xx_QQ.UTF-8"},   // not installed
        {"kein/gueltiger@Name", nullptr, nullptr},
        // Short dates Windows-1252 cannot spell ("2026年12月15日"), in UTF-8 and in their own
        // character sets; where not installed, these fall back all the same.
        {"ja_JP.UTF-8", nullptr, nullptr},
        {nullptr, "ja_JP.eucJP", "C"},
        {nullptr, nullptr, "zh_CN.UTF-8"},
        {"ko_KR.UTF-8", nullptr, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.lcAll ? f.lcAll : "-") + " " + (f.lcTime ? f.lcTime : "-") +
                     " " + (f.lang ? f.lang : "-"));
        EXPECT_EQ(highscore::HeutigesDatum(Mittag(15, 12, 2026), f.lcAll, f.lcTime, f.lang),
                  "15.12.26");
        EXPECT_EQ(highscore::HeutigesDatum(Mittag(5, 3, 2007), f.lcAll, f.lcTime, f.lang),
                  "05.03.07");
    }
}

TEST(HeutigesDatum, InstalliertesGebietsschemaGibtSeinKurzesDatum) {
    if (!Installiert("en_US.UTF-8"))
        GTEST_SKIP() << "en_US.UTF-8 is not installed";
    struct Fall {
        const char *lcAll, *lcTime, *lang;
    };
    const Fall faelle[] = {
        {"en_US.UTF-8", nullptr, nullptr},
        {"", "en_US.UTF-8", "xx_QQ"},  // LC_TIME before LANG
        {nullptr, nullptr, "en_US.UTF-8"},
        {nullptr, "en_US.UTF-8", "C"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.lcAll ? f.lcAll : "-") + " " + (f.lcTime ? f.lcTime : "-") +
                     " " + (f.lang ? f.lang : "-"));
        EXPECT_EQ(highscore::HeutigesDatum(Mittag(15, 12, 2026), f.lcAll, f.lcTime, f.lang),
                  "12/15/2026");
    }
}

TEST(HeutigesDatum, DeutschesGebietsschema) {
    if (!Installiert("de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(highscore::HeutigesDatum(Mittag(15, 12, 2026), nullptr, "de_DE.UTF-8", "C"),
              "15.12.2026");
    EXPECT_EQ(highscore::HeutigesDatum(Mittag(5, 3, 2007), "de_DE.UTF-8", nullptr, nullptr),
              "05.03.2007");
}

TEST(HeutigesDatum, OhneArgumenteFolgtDerUmgebung) {
    // Only the shape: the clock moves; the environment of the test run decides the form.
    const std::string d = highscore::HeutigesDatum();
    const std::string soll = highscore::HeutigesDatum(std::time(nullptr), std::getenv("LC_ALL"),
                                                      std::getenv("LC_TIME"), std::getenv("LANG"));
    EXPECT_EQ(d, soll);
    EXPECT_FALSE(d.empty());
}

TEST(Utf8ZuCp1252, Zeichen) {
    struct Fall {
        std::string ein, aus;
    };
    const Fall faelle[] = {
        {"15.12.2026", "15.12.2026"},
        {"\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F", "\xC4\xD6\xDC\xDF"},  // ÄÖÜß
        {"\xC2\xA0", "\xA0"},                                      // no-break space
        {"\xE2\x82\xAC \xE2\x80\xA6 \xC5\xB8", "\x80 \x85 \x9F"},  // € … Ÿ
        {"\xCE\xA9", "?"},                                         // Ω
        {"2026\xE5\xB9\xB4", "2026?"},                             // 年
        {"\xF0\x9F\x98\x80!", "?!"},                               // outside the BMP
        {"\xC2\x81", "?"},                                         // a C1 control
        {"\xC3", "?"},                                             // cut short
        {"\xC0\xAF", "??"},                                        // overlong
        {"\xED\xA0\x80", "???"},                                   // a surrogate
        {"\xFFx", "?x"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ein);
        EXPECT_EQ(highscore::Utf8ZuCp1252(f.ein), f.aus);
    }
}

}  // namespace
