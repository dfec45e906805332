// What every way of showing the frame shares: the frame's place chosen for a window and a wish
// (and window points mapped back through it), and a new frame sent whole once, then only in
// the parts that differ from the frame on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bild/Bildwechsel.h"
#include "platform/sdl/Praesentierer.h"

using namespace platform;

namespace {

TEST(Praesentierer, TheFrameStandsCentredAndItsCornerPixelsMapBack) {
    struct Fall {
        const char* name;
        int breite, hoehe, faktor;
        Rechteck ziel;
    };
    const Fall faelle[] = {
        {"full screen, the largest factor", 1920, 1080, 2, {320, 60, 1280, 960}},
        {"full screen, factor 1", 1920, 1080, 1, {640, 300, 640, 480}},
        {"4K, factor 4", 3840, 2160, 4, {640, 120, 2560, 1920}},
        {"odd margins round down", 1921, 1081, 2, {320, 60, 1280, 960}},
        {"a window of the frame's size", 1280, 960, 2, {0, 0, 1280, 960}},
        {"a window smaller than the frame: its top-left part", 1000, 700, 2, {0, 0, 1280, 960}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Rechteck ziel = Rahmenziel(f.breite, f.hoehe, f.faktor);
        EXPECT_EQ(ziel, f.ziel);
        // The first and last window pixel of the frame's corner pixels, and their neighbours
        // outside the frame.
        EXPECT_EQ(ZuBildpunkt(ziel, ziel.x, ziel.y), (Bildpunkt{0, 0}));
        EXPECT_EQ(ZuBildpunkt(ziel, ziel.x + f.faktor - 1, ziel.y + f.faktor - 1),
                  (Bildpunkt{0, 0}));
        EXPECT_EQ(ZuBildpunkt(ziel, ziel.x - 1, ziel.y - 1), (Bildpunkt{-1, -1}));
        EXPECT_EQ(ZuBildpunkt(ziel, ziel.Rechts() - f.faktor, ziel.Unten() - f.faktor),
                  (Bildpunkt{639, 479}));
        EXPECT_EQ(ZuBildpunkt(ziel, ziel.Rechts() - 1, ziel.Unten() - 1), (Bildpunkt{639, 479}));
        EXPECT_EQ(ZuBildpunkt(ziel, ziel.Rechts(), ziel.Unten()), (Bildpunkt{640, 480}));
    }
}

// Records what would go to the screen; its window is a 1920x1080 full screen.
class Aufzeichner : public Praesentierer {
public:
    Aufzeichner() : Praesentierer(Vergroesserung{2}) {}
    using Praesentierer::Stand;

    int ganze = 0;
    std::vector<Rechteck> teile;

private:
    void SendeGanz() override {
        Vermesse(1920, 1080);
        ++ganze;
    }
    void SendeTeile(const std::vector<Rechteck>& t) override {
        teile.insert(teile.end(), t.begin(), t.end());
    }
};

bool Gedeckt(const std::vector<Rechteck>& teile, int x, int y) {
    for (const Rechteck& r : teile) {
        if (r.Enthaelt(x, y))
            return true;
    }
    return false;
}

TEST(Praesentierer, AFrameGoesWholeOnceThenOnlyWhatDiffersFromTheScreen) {
    Aufzeichner p;
    EXPECT_EQ(p.Ziel(), (Rechteck{0, 0, 1280, 960}));  // nothing measured yet

    Bild a(640, 480, Farbe{1, 2, 3});
    p.Praesentiere(a);
    EXPECT_EQ(p.ganze, 1);
    EXPECT_TRUE(p.teile.empty());
    EXPECT_EQ(p.Ziel(), (Rechteck{320, 60, 1280, 960}));
    EXPECT_EQ(p.Stand(), a);

    p.Praesentiere(a);
    EXPECT_TRUE(p.teile.empty()) << "an unchanged frame sends nothing";

    a.SetzePixel(100, 200, Farbe{9, 9, 9});
    p.Praesentiere(a);
    EXPECT_EQ(p.ganze, 1);
    EXPECT_TRUE(Gedeckt(p.teile, 100, 200));
    EXPECT_FALSE(Gedeckt(p.teile, 100, 100));
    EXPECT_EQ(p.Stand(), a);

    // Another picture, whose own record says no row was written since: it is compared whole.
    p.teile.clear();
    Bild b = a;
    b.SetzePixel(300, 400, Farbe{7, 7, 7});
    b.NimmGeschriebeneZeilen();
    p.Praesentiere(b);
    EXPECT_TRUE(Gedeckt(p.teile, 300, 400));
    EXPECT_EQ(p.Stand(), b);

    p.ZeigeGanz();
    EXPECT_EQ(p.ganze, 2);
}

}  // namespace
