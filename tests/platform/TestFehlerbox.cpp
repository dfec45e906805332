// The error box's text made readable and set in lines that fit a screen: SDL shows each line
// of it whole, and X draws what it cannot show as some other character.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/Fehlerbox.h"

namespace {

namespace fb = platform::fehlerbox;

using platform::fehlerbox::Zeichen;

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> aus;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = text.find('\n', anfang);
        aus.push_back(text.substr(anfang, ende - anfang));
        if (ende == std::string::npos)
            return aus;
        anfang = ende + 1;
    }
}

const std::string Ersatz = fb::Ersatzzeichen;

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
        {"a word longer than a line is broken between its characters",
         "ab " + std::string(12, 'p') + " cd", "ab\n" + std::string(9, 'p') + "\nppp cd"},
        {"an umlaut is never split", "ab " + std::string(8, 'p') + "\xC3\xA4\xC3\xA4",
         "ab\n" + std::string(8, 'p') + "\xC3\xA4\n\xC3\xA4"},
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
        EXPECT_LE(Zeichen(std::string_view(umbrochen).substr(anfang, ende - anfang)),
                  platform::fehlerbox::Zeilenbreite);
        ++zeilen;
        anfang = ende + 1;
    }
    EXPECT_GE(zeilen, 3u);
}

// Bytes from a foreign list: nothing cuts the text off, nothing reaches X that it would draw
// as another character, and what is readable stays as it was.
TEST(Fehlerbox, LesbarZeigtSteuerzeichenUndFremdeBytesAlsErsatzzeichen) {
    struct Fall {
        const char* name;
        std::string text;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {"a NUL from a UTF-16 list", std::string("'\0001\0000\0' ist", 11),
         "'" + Ersatz + "1" + Ersatz + "0" + Ersatz + "' ist"},
        {"Windows-1252 bytes are no UTF-8", "\xE4\x80x", Ersatz + Ersatz + "x"},
        {"a sequence cut short", "a\xE2\x82", "a" + Ersatz + Ersatz},
        {"an overlong slash", "\xC0\xAF", Ersatz + Ersatz},
        {"a surrogate", "\xED\xA0\x80", Ersatz + Ersatz + Ersatz},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", Ersatz + Ersatz + Ersatz + Ersatz},
        {"C0 and C1 controls, DEL", "a\x1B[b\xC2\x85\x7F", "a" + Ersatz + "[b" + Ersatz + Ersatz},
        {"tab and line ends", "a\tb\r\nc\rd", "a b\nc" + Ersatz + "d"},
        {"readable text stays", "\xC3\xA4 \xE2\x82\xAC \xF0\x9F\x80\x84 \xC2\xA0",
         "\xC3\xA4 \xE2\x82\xAC \xF0\x9F\x80\x84 \xC2\xA0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(fb::Lesbar(f.text), f.erwartet);
        EXPECT_EQ(fb::Lesbar(fb::Lesbar(f.text)), f.erwartet);
    }
}

// The texts that once made boxes taller or wider than any screen: never more lines than the
// box holds, each line within its width, and where text was cut the box says so.
TEST(Fehlerbox, SetzeHaeltDenKastenImSchirm) {
    std::string tausendZeilen;
    for (int i = 0; i < 2000; ++i)
        tausendZeilen += "Zeile " + std::to_string(i) + "\n";
    std::string langerText;
    while (langerText.size() < 1000000)
        langerText += "12 345 ";
    std::string euro;
    for (int i = 0; i < 128; ++i)
        euro += "\xE2\x82\xAC";
    struct Fall {
        const char* name;
        std::string text;
        bool gekuerzt;
    };
    const Fall faelle[] = {
        {"2,000 lines", tausendZeilen, true},
        {"1 MB of words", langerText, true},
        {"one word of 65,536 letters", std::string(65536, 'x'), true},
        {"128 euro signs without a space", euro, false},
        {"a short message",
         "Datei /a/b kann nicht ge\xC3\xB6"
         "ffnet werden",
         false},
    };
    const std::size_t breite = 30, hoehe = 12;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const fb::Satz satz =
            fb::Setze(f.text, hoehe, [&](std::string_view z) { return Zeichen(z) <= breite; });
        EXPECT_EQ(satz.gekuerzt, f.gekuerzt);
        const std::vector<std::string> zeilen = Zeilen(satz.text);
        EXPECT_LE(zeilen.size(), hoehe);
        for (const std::string& z : zeilen) {
            EXPECT_LE(Zeichen(z), breite) << z;
            EXPECT_EQ(fb::Lesbar(z), z) << "a character split: " << z;
        }
        const std::string hinweis = fb::BrichUm(fb::Kuerzungshinweis, breite);
        const bool endetMitHinweis =
            satz.text.size() >= hinweis.size() &&
            satz.text.compare(satz.text.size() - hinweis.size(), hinweis.size(), hinweis) == 0;
        EXPECT_EQ(endetMitHinweis, f.gekuerzt);
        // What the box shows is the text's beginning: its characters in order, only the
        // spaces and line breaks moved.
        const auto ohneLeerraum = [](std::string t) {
            std::erase_if(t, [](char c) { return c == ' ' || c == '\n'; });
            return t;
        };
        const std::string gezeigt =
            ohneLeerraum(satz.text.substr(0, satz.text.size() - (f.gekuerzt ? hinweis.size() : 0)));
        const std::string ganz = ohneLeerraum(f.text);
        if (f.gekuerzt) {
            EXPECT_FALSE(gezeigt.empty());
            EXPECT_EQ(ganz.compare(0, gezeigt.size(), gezeigt), 0);
        } else {
            EXPECT_EQ(gezeigt, ganz);
        }
    }
}

// A box of one line shows that line of the text and the notice.
TEST(Fehlerbox, SetzeZeigtImmerEineZeileDesTexts) {
    const fb::Satz satz =
        fb::Setze("eins\nzwei\ndrei", 1, [](std::string_view z) { return Zeichen(z) <= 200; });
    EXPECT_TRUE(satz.gekuerzt);
    EXPECT_EQ(satz.text, std::string("eins\n") + fb::Kuerzungshinweis);
}

}  // namespace
