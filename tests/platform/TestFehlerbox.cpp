// The error box's text broken into lines that fit a screen: SDL shows each line of it whole.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/Fehlerbox.h"

namespace {

std::size_t Zeichen(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

TEST(Fehlerbox, LangeTexteWerdenAnLeerzeichenUmgebrochen) {
    struct Fall {
        const char* name;
        std::string text;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {"short: as it is", "kurz", "kurz"},
        {"at the limit", "aaaa bbbb", "aaaa bbbb"},
        {"one over", "aaaa bbbbb", "aaaa\nbbbbb"},
        {"an umlaut counts once", "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4 bbbb",
         "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4 bbbb"},
        {"a word longer than a line keeps a line of its own", "ab " + std::string(12, 'p') + " cd",
         "ab\n" + std::string(12, 'p') + "\ncd"},
        {"breaks already there stay", "aa\nbb cc dd", "aa\nbb cc dd"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(platform::fehlerbox::BrichUm(f.text, 9), f.erwartet);
    }
}

// The message that ran off the screen: every line fits, no word is lost or split.
TEST(Fehlerbox, DieMeldungZurGemeinsamenListePasstAufDenSchirm) {
    const std::string text =
        "Die gemeinsame Bestenliste /srv/spiele/mahjong/HISCORE.LST darf nicht geschrieben "
        "werden. Ihr Eintrag steht in /home/spieler/.local/share/mahjong/HISCORE.LST, zusammen "
        "mit den Eintr\xC3\xA4gen der gemeinsamen Liste.";
    const std::string umbrochen =
        platform::fehlerbox::BrichUm(text, platform::fehlerbox::Zeilenbreite);
    std::string wieder = umbrochen;
    for (char& c : wieder)
        if (c == '\n')
            c = ' ';
    EXPECT_EQ(wieder, text);
    std::size_t anfang = 0, zeilen = 0;
    while (anfang <= umbrochen.size()) {
        const std::size_t ende = std::min(umbrochen.find('\n', anfang), umbrochen.size());
        EXPECT_LE(Zeichen(umbrochen.substr(anfang, ende - anfang)),
                  platform::fehlerbox::Zeilenbreite);
        ++zeilen;
        anfang = ende + 1;
    }
    EXPECT_GE(zeilen, 3u);
}

}  // namespace
