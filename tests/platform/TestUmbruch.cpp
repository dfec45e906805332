// The one way texts are set in lines: the labels keep a word that does not fit whole, the error
// box breaks it; both keep the text's own line breaks and lose only the space a line breaks at.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Umbruch.h"

namespace {

using platform::LangesWort;
using Zeilen = std::vector<std::string>;

// Lines of at most vier bytes.
bool Vier(std::string_view z) {
    return z.size() <= 4;
}

TEST(Umbruch, SetztZeilen) {
    struct Fall {
        const char* name;
        std::string text;
        LangesWort langes;
        Zeilen erwartet;
    };
    const Fall faelle[] = {
        {"empty: one empty line", "", LangesWort::Ganz, {""}},
        {"words joined while they fit", "ab cd", LangesWort::Ganz, {"ab", "cd"}},
        {"every kind of line break", "a\r\nb\rc\nd", LangesWort::Ganz, {"a", "b", "c", "d"}},
        {"an empty paragraph stays", "a\n\nb", LangesWort::Ganz, {"a", "", "b"}},
        {"a long word whole on its own line",
         "a abcdefg b",
         LangesWort::Ganz,
         {"a", "abcdefg", "b"}},
        {"a long word broken for the box, its rest joined",
         "a abcdef g",
         LangesWort::Geteilt,
         {"a", "abcd", "ef g"}},
        {"a UTF-8 sequence stays whole", "abc\xC3\xA4x", LangesWort::Geteilt, {"abc", "\xC3\xA4x"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(platform::SetzeZeilen(f.text, Vier, f.langes), f.erwartet);
    }
}

// A limit stops the setting one line past it: a 1 MB text is not set whole to show 40 lines.
TEST(Umbruch, HoertEineZeileNachDerGrenzeAuf) {
    std::size_t gefragt = 0;
    const std::string text(1 << 20, 'x');
    const Zeilen zeilen = platform::SetzeZeilen(
        text,
        [&](std::string_view z) {
            ++gefragt;
            return z.size() <= 10;
        },
        LangesWort::Geteilt, 3);
    EXPECT_EQ(zeilen, Zeilen(4, std::string(10, 'x')));
    EXPECT_LT(gefragt, 1000u);
}

TEST(Umbruch, AbsaetzeOhneUmbruch) {
    EXPECT_EQ(platform::Absaetze("ein langer Satz\r\nzwei"), (Zeilen{"ein langer Satz", "zwei"}));
}

}  // namespace
