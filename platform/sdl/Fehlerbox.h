// Between the game and the program that shows its error box (mahjong-fehlerbox, installed
// beside the game): how the game calls it, what its exit status says, and how a text becomes
// the box's lines.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Umbruch.h"

namespace platform::fehlerbox {

// The program's file name in the game's directory. Called as
//   mahjong-fehlerbox <the game's process id> <the text, UTF-8>
inline constexpr const char* Programm = "mahjong-fehlerbox";

// The box was shown and the player dismissed it.
inline constexpr int Weggeklickt = 0;
// The box was shown and dismissed, but it held only the start of the text: the game writes
// the whole text to stderr, as the box said it would.
inline constexpr int Gekuerzt = 4;
// No box could be shown (no display, say): the game writes the text to stderr instead, as it
// does for every other status, a signal or a program that could not be started.
inline constexpr int KeineBox = 3;
// Called wrongly.
inline constexpr int Aufruffehler = 2;

// The most of the text that goes on the command line; a longer text is cut there in the box
// and written whole to stderr. Far below the kernel's limit for one argument (128 KiB), and
// far above what a box of HoechstensZeilen lines can hold, so a cut text is always cut again
// in the box, which then says so.
inline constexpr unsigned long HoechstensBytes = 64 * 1024;

// Characters a line of the box holds: about 560 pixels in SDL's box font. The program narrows
// it further where the screen is smaller.
inline constexpr std::size_t Zeilenbreite = 72;

// Lines a box holds at most, on however tall a screen: an error reads in a few lines, and a
// longer text is on stderr whole.
inline constexpr std::size_t HoechstensZeilen = 40;

// The box's last lines when the text did not fit. Latin-1 alone, which every font set of
// SDL's box draws.
inline constexpr const char* Kuerzungshinweis =
    "(Der Text ist hier gek\xC3\xBCrzt; vollst\xC3\xA4ndig steht er in der Fehlerausgabe des "
    "Spiels.)";

// Stands for what the box cannot show: a control character, a byte that is no UTF-8.
inline constexpr const char* Ersatzzeichen = "\xEF\xBF\xBD";  // U+FFFD

// Characters in UTF-8 text: an umlaut counts once.
inline std::size_t Zeichen(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// The text as the box can show it. A message may carry bytes read from a foreign file: a
// list in UTF-16 puts a NUL in it, which would end the command line's argument and so the
// message there; one in Windows-1252 puts in bytes that are no UTF-8, which X draws as
// whatever another character set has there. Each such byte, and every control character but
// the line break, becomes Ersatzzeichen; a tab becomes a space, a carriage return before a
// line break goes.
inline std::string Lesbar(std::string_view text) {
    std::string aus;
    aus.reserve(text.size());
    const auto folge = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = folge(i);
        if (c < 0x80) {
            const bool zeilenende = c == '\r' && folge(i + 1) == '\n';
            if (c == '\t')
                aus += ' ';
            else if ((c < 0x20 && c != '\n' && !zeilenende) || c == 0x7F)
                aus += Ersatzzeichen;
            else if (!zeilenende)
                aus += static_cast<char>(c);
            ++i;
            continue;
        }
        // The length of a well-formed sequence and the range of its second byte, which rules
        // out overlong forms, surrogates and code points beyond U+10FFFF.
        std::size_t laenge = 0;
        unsigned unten = 0x80, oben = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            laenge = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            laenge = 3;
            unten = c == 0xE0 ? 0xA0 : 0x80;
            oben = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            laenge = 4;
            unten = c == 0xF0 ? 0x90 : 0x80;
            oben = c == 0xF4 ? 0x8F : 0xBF;
        }
        bool gut = laenge > 0 && folge(i + 1) >= unten && folge(i + 1) <= oben;
        for (std::size_t k = 2; gut && k < laenge; ++k)
            gut = (folge(i + k) & 0xC0) == 0x80;
        // The C1 controls, U+0080 to U+009F, are no more visible than those below U+0020.
        if (!gut || (c == 0xC2 && folge(i + 1) < 0xA0)) {
            aus += Ersatzzeichen;
            i += gut ? laenge : 1;
            continue;
        }
        aus.append(text.substr(i, laenge));
        i += laenge;
    }
    return aus;
}

// The box's text set in lines, and whether some of it did not fit.
struct Satz {
    std::string text;
    bool gekuerzt = false;
};

// SDL's box makes each line of its text one line on screen, however long, and grows with its
// lines: a message naming two paths ran off both sides of the screen, a long one off its
// bottom. Sets the text in lines that each pass passt: broken at spaces where a word fits, a
// longer word broken between two characters; line breaks already in the text stay. When it
// takes more than zeilen lines, the last lines are Kuerzungshinweis (set the same way) and the
// text before them is cut.
inline Satz Setze(std::string_view text, std::size_t zeilen,
                  const std::function<bool(std::string_view)>& passt) {
    const auto verbinde = [](const std::vector<std::string>& zeilen_) {
        std::string aus;
        for (std::size_t k = 0; k < zeilen_.size(); ++k)
            aus += (k ? "\n" : "") + zeilen_[k];
        return aus;
    };

    // Past zeilen the rest of the text is not looked at.
    std::vector<std::string> zeilenDesTexts = SetzeZeilen(text, passt, LangesWort::Geteilt, zeilen);
    if (zeilenDesTexts.size() <= zeilen)
        return {verbinde(zeilenDesTexts), false};
    const std::vector<std::string> hinweis =
        SetzeZeilen(Kuerzungshinweis, passt, LangesWort::Geteilt, zeilen);
    // One line of the text at least, however small the box.
    zeilenDesTexts.resize(zeilen > hinweis.size() ? zeilen - hinweis.size() : 1);
    zeilenDesTexts.insert(zeilenDesTexts.end(), hinweis.begin(), hinweis.end());
    return {verbinde(zeilenDesTexts), true};
}

// Setze for lines of at most zeichen characters, without a limit on the lines.
inline std::string BrichUm(std::string_view text, std::size_t zeichen) {
    return Setze(text, static_cast<std::size_t>(-1) - 1,
                 [zeichen](std::string_view z) { return Zeichen(z) <= zeichen; })
        .text;
}

}  // namespace platform::fehlerbox
