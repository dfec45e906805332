// Text that runs far past its picture: what is drawn is the same as for the part that fits,
// whatever the text's length and wherever it starts.
#include <gtest/gtest.h>

#include <string>

#include "platform/bild/Bild.h"

namespace {

platform::Bild Gezeichnet(int x, const std::string& text) {
    platform::Bild bild(640, 60, platform::Schwarz);
    bild.schrift.name = "Arial";
    bild.schrift.hoehe = 21;
    bild.schrift.farbe = platform::Weiss;
    bild.pinsel.klar = true;
    platform::TextAus(bild, x, 20, text);
    return bild;
}

}  // namespace

TEST(TextLaenge, UeberlangerTextZeichnetWasSichtbarIst) {
    // Narrow letters and wide ones, and the umlauts of the name entry.
    std::string lang;
    while (lang.size() < 1000000)
        lang += "IIWM \xC4\xD6\xDC.";
    struct Fall {
        int x;
        std::size_t genug;  // a prefix that surely reaches past the right edge
    };
    for (const Fall& f : {Fall{133, 600}, Fall{0, 700}, Fall{-300, 1000}, Fall{630, 30}}) {
        SCOPED_TRACE(f.x);
        const platform::Bild ganz = Gezeichnet(f.x, lang);
        EXPECT_EQ(ganz, Gezeichnet(f.x, lang.substr(0, f.genug)));
        EXPECT_NE(ganz, Gezeichnet(f.x, ""));
    }
    EXPECT_EQ(Gezeichnet(640, lang), Gezeichnet(640, ""));
}
