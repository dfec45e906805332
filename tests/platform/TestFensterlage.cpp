// Where the window opens and where a remembered window comes back, on desktops with panels,
// frames, several monitors or none of these.
#include <gtest/gtest.h>

#include "platform/bild/Skalierung.h"
#include "platform/sdl/Fensterlage.h"

using namespace platform;

namespace {

// Checks the window placement arithmetic with fixed desktops and exact expected rectangles, so no
// display is needed. A desktop is described by its screen, its work area and the window frame's
// thickness, and the expected rectangles leave the frame out. The first test covers opening
// positions, the second the work area assumed when none is reported, the third how a stored
// rectangle is moved or shrunk to fit the laptop desktop.
constexpr Rahmen OpenboxRahmen{1, 1, 20, 5};  // what openbox's default theme draws

// 1366x768 with a 30-pixel panel at the bottom.
constexpr Schreibtisch Laptop{{0, 0, 1366, 768}, {0, 0, 1366, 738}, OpenboxRahmen};

// Worked through for the laptop: the frame takes 20 + 5 rows, leaving 738 - 25 = 713, and 4:3
// gives a width of 950. Framed, that is 952 wide, so the window starts at (1366 - 952) / 2 + 1 =
// 208.
TEST(Fensterlage, OpensAsLargeAsTheWorkAreaHoldsWithTheFrameCentredInIt) {
    struct Fall {
        const char* name;
        Schreibtisch tisch;
        int wunsch;
        Rechteck lage;
    };
    // A request is one of these two modes or a plain factor such as 3.
    constexpr int P = SkalierungPassend, G = SkalierungGanz;
    const Fall faelle[] = {
        {"1366x768, a panel below, fitted", Laptop, P, {208, 20, 950, 713}},
        {"1280x1024, a panel below, fitted",
         {{0, 0, 1280, 1024}, {0, 0, 1280, 994}, OpenboxRahmen},
         P,
         {1, 25, 1277, 958}},
        {"1920x1080, the largest whole factor",
         {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, OpenboxRahmen},
         G,
         {320, 67, 1280, 960}},
        {"1920x1080, factor 3 asked, 2 fits",
         {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, OpenboxRahmen},
         3,
         {320, 67, 1280, 960}},
        {"1920x1080, factor 1 asked",
         {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, OpenboxRahmen},
         1,
         {640, 307, 640, 480}},
        {"a second monitor right of the first, a panel above",
         {{1920, 0, 1280, 1024}, {1920, 40, 1280, 984}, {}},
         P,
         {1920, 52, 1280, 960}},
        {"no room for 640x480 beside the panels, the screen holds it: 640x480 below the top",
         {{0, 0, 800, 600}, {0, 100, 800, 420}, OpenboxRahmen},
         P,
         {80, 120, 640, 480}},
        {"a screen below 640x480: the work area fitted",
         {{0, 0, 400, 300}, {20, 15, 360, 270}, {}},
         G,
         {20, 15, 360, 270}},
        {"a tiny screen: the window's minimum at the work area's corner",
         {{0, 0, 320, 200}, {16, 10, 288, 180}, {}},
         P,
         {16, 10, 320, 240}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Rechteck lage = OeffnendeLage(f.tisch, f.wunsch);
        EXPECT_EQ(lage, f.lage) << lage.x << "," << lage.y << " " << lage.breite << "x"
                                << lage.hoehe;
    }
}

TEST(Fensterlage, WithoutAWorkAreaNinetyPercentOfTheScreenCentred) {
    // Sizes round down before centring: 1366 * 0.9 gives 1229, and (1366 - 1229) / 2 gives the
    // offset 68.
    EXPECT_EQ(Arbeitsflaeche({0, 0, 1920, 1080}), (Rechteck{96, 54, 1728, 972}));
    EXPECT_EQ(Arbeitsflaeche({1920, 0, 1366, 768}), (Rechteck{1920 + 68, 38, 1229, 691}));
}

TEST(Fensterlage, ARememberedWindowComesBackInsideTheWorkArea) {
    struct Fall {
        const char* name;
        Rechteck gemerkt;
        Rechteck lage;
    };
    // Position and size count with the frame: the lost monitor's window ends at 1366 - 1 - 900 =
    // 465. Overlapping the panel is tolerated while the frame stays on the screen (60 + 675 + 5 =
    // 740 of 768); past the screen's edge the window returns to the work area, 738 - 5 - 400 =
    // 333. Shrinking does not restore 4:3.
    const Fall faelle[] = {
        {"inside: where it was", {100, 40, 900, 600}, {100, 40, 900, 600}},
        {"on a monitor that is gone, to the right", {2000, 100, 900, 600}, {465, 100, 900, 600}},
        {"above and left of the screen", {-500, -300, 800, 600}, {1, 20, 800, 600}},
        {"its frame over the panel, on the screen: as the player left it",
         {100, 60, 900, 675},
         {100, 60, 900, 675}},
        {"its frame below the screen's edge", {100, 600, 800, 400}, {100, 333, 800, 400}},
        {"its frame's left edge off the screen", {0, 40, 800, 600}, {1, 40, 800, 600}},
        {"larger than the screen that shrank", {0, 0, 1900, 1000}, {1, 20, 1364, 713}},
        {"below the window's minimum", {100, 100, 100, 50}, {100, 100, 320, 240}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Rechteck lage = HoleZurueck(f.gemerkt, Laptop);
        EXPECT_EQ(lage, f.lage) << lage.x << "," << lage.y << " " << lage.breite << "x"
                                << lage.hoehe;
    }
}

}  // namespace
