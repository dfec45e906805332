// Tests of the match animation: a whole run on the virtual clock through the real timer, a
// restart in the middle, the outline widths left by the last redraw, overlapping boxes and a
// strip that is too short.
#include <gtest/gtest.h>

#include <vector>

#include "display/Anzeige.h"
#include "platform/headless/Headless.h"
#include "platform/oberflaeche/Oberflaeche.h"
#include "tests/Hilfen.h"
#include "tests/display/Testbilder.h"

namespace {

using platform::Bild;
using platform::Farbe;
using namespace testbild;

// Records what the tick asks of the game screen; a repaint notes the frames in both boxes.
class Protokoll : public display::AnimationsZiel {
public:
    Protokoll(const Bild& brett, const game::SpielUnit& s) : brett_(brett), s_(s) {}
    std::function<void()> beimStoppen;
    std::vector<std::string> aufrufe;
    std::vector<std::pair<int, int>> bilder;  // frame in box 1, frame in box 2

    void StoppeTimer() override {
        aufrufe.push_back("StoppeTimer");
        if (beimStoppen)
            beimStoppen();
    }
    void ZeichneFeld() override { aufrufe.push_back("ZeichneFeld"); }
    void Neuzeichnen() override {
        aufrufe.push_back("Neuzeichnen");
        bilder.emplace_back(Bildnummer(s_.AnimX1, s_.AnimY1), Bildnummer(s_.AnimX2, s_.AnimY2));
    }

private:
    int Bildnummer(int x, int y) const {  // at the box's centre, -1 off the board
        x += 25, y += 30;
        if (x < 0 || y < 0 || x >= brett_.Breite() || y >= brett_.Hoehe())
            return -1;
        return AnimNummer(brett_.Pixel(x, y));
    }

    const Bild& brett_;
    const game::SpielUnit& s_;
};

// The game screen's timer wiring on the headless platform: Timer1 at 60 ms calls the tick.
class Lauf : public testing::Test {
protected:
    Lauf() {
        s.AnimX1 = 83, s.AnimY1 = 100, s.AnimX2 = 403, s.AnimY2 = 300;
        fenster.BeiTasteHoch = [this](int) { app.Schliesse(fenster); };
        app.SetzeHauptfenster(fenster);
        timer.BeimTick = [this] { display::Timer1Timer(brett, s, animation, ziel); };
        ziel.beimStoppen = [this] { timer.Deaktiviere(); };
        timer.Aktiviere();
        headless.Starte([this] { app.Lauf(); });
    }
    ~Lauf() override {
        headless.TasteHoch(0);  // closes the main screen, so the program ends before teardown
    }

    std::vector<std::pair<int, int>> Gleich(int von, int bis) {
        std::vector<std::pair<int, int>> v;
        for (int f = von; f <= bis; ++f)
            v.emplace_back(f, f);
        return v;
    }

    platform::Headless headless;
    platform::Anwendung app{headless};
    platform::Fenster fenster{app, "Spiel"};
    platform::Timer timer{app, 60};
    Bild brett = Hintergrund();
    Bild animation = Animationsstreifen();
    game::SpielUnit s;
    Protokoll ziel{brett, s};
};

TEST_F(Lauf, ZwanzigBilderDannEinNeuzeichnen) {
    headless.Vergehe(59);
    EXPECT_TRUE(ziel.bilder.empty());  // the first frame comes one interval after the start
    headless.Vergehe(60 * 21 - 59);
    EXPECT_EQ(ziel.bilder, Gleich(0, 19));
    ASSERT_EQ(ziel.aufrufe.size(), 22u);
    EXPECT_EQ(ziel.aufrufe[20], "StoppeTimer");
    EXPECT_EQ(ziel.aufrufe[21], "ZeichneFeld");
    EXPECT_EQ(s.AnimBild, 20);
    EXPECT_FALSE(timer.Aktiv());
    headless.Vergehe(600);
    EXPECT_EQ(ziel.aufrufe.size(), 22u);
}

TEST_F(Lauf, ZweitesPaarStartetNeu) {
    headless.Vergehe(60 * 5);
    EXPECT_EQ(ziel.bilder, Gleich(0, 4));
    // A second match while running: new places, frame 0 again, the timer keeps its rhythm.
    s.AnimX1 = 123, s.AnimY1 = 50, s.AnimX2 = 523, s.AnimY2 = 400, s.AnimBild = 0;
    headless.Vergehe(60 * 21);
    std::vector<std::pair<int, int>> erwartet = Gleich(0, 4);
    for (auto b : Gleich(0, 19))
        erwartet.push_back(b);
    EXPECT_EQ(ziel.bilder, erwartet);
    ASSERT_EQ(ziel.aufrufe.size(), 27u);
    EXPECT_EQ(ziel.aufrufe[25], "StoppeTimer");
    EXPECT_EQ(ziel.aufrufe[26], "ZeichneFeld");
    // The first run's boxes stay until the closing redraw, which is the screen's business.
    EXPECT_EQ(AnimNummer(brett.Pixel(83 + 25, 100 + 30)), 4);
    EXPECT_EQ(AnimNummer(brett.Pixel(123 + 25, 50 + 30)), 19);
}

// Ticks called directly after a real redraw.
class Tick : public testing::Test {
protected:
    Tick() {
        s.Zelle(1, 1, 1) = 3;
        s.Zelle(1, 4, 9) = 7;
        s.AnimX1 = 83, s.AnimY1 = 100, s.AnimX2 = 403, s.AnimY2 = 250;
    }
    void Neu() { display::ZeichneFeld(brett, s, bilder); }
    void Schritt() { display::Timer1Timer(brett, s, animation, ziel); }

    const Bild hg = Hintergrund();
    const Bild schatten = display::ErzeugeSchatten(),
               schattenMaske = display::ErzeugeSchattenMaske();
    const Bild blanko = display::ErzeugeBlanko(), blankoMaske = display::ErzeugeBlankoMaske();
    const Bild steine = Steinstreifen();
    const Bild leer;
    const display::Brettbilder bilder{hg,          schatten, schattenMaske, blanko,
                                      blankoMaske, steine,   leer,          leer};
    Bild animation = Animationsstreifen();
    game::SpielUnit s;
    Bild brett;
    Protokoll ziel{brett, s};
};

TEST_F(Tick, RahmenbreiteVomLetztenNeuzeichnen) {
    struct Fall {
        const char* name;
        int gewaehlt;
        int breite;
    } faelle[] = {{"ohne Markierung", 0, 1}, {"nach einer Markierung", 3, 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        s.Gewaehlt = f.gewaehlt, s.GewEbene = 1, s.GewZeile = 1, s.GewSpalte = 1;
        s.AnimBild = 7;
        Neu();
        Schritt();
        EXPECT_EQ(s.AnimBild, 8);
        EXPECT_EQ(brett.stift.breite, f.breite);
        EXPECT_TRUE(brett.pinsel.klar);
        struct Kasten {
            int x, y;
            Farbe farbe;
        } kaesten[] = {{83, 100, platform::Rot}, {403, 250, platform::Blau}};
        for (const Kasten& k : kaesten) {
            SCOPED_TRACE(testing::PrintToString(k.farbe));
            // With a 1-pixel pen the outline is the frame's outermost ring; a 2-pixel pen
            // adds the ring just outside it.
            for (int d = 0; d < 50; d += 7) {
                EXPECT_EQ(brett.Pixel(k.x + d, k.y), k.farbe);
                EXPECT_EQ(brett.Pixel(k.x + d, k.y + 59), k.farbe);
                EXPECT_EQ(brett.Pixel(k.x + d, k.y - 1) == k.farbe, f.breite == 2);
                EXPECT_EQ(brett.Pixel(k.x + d, k.y + 60) == k.farbe, f.breite == 2);
            }
            for (int d = 0; d < 60; d += 7) {
                EXPECT_EQ(brett.Pixel(k.x, k.y + d), k.farbe);
                EXPECT_EQ(brett.Pixel(k.x + 49, k.y + d), k.farbe);
                EXPECT_EQ(brett.Pixel(k.x - 1, k.y + d) == k.farbe, f.breite == 2);
                EXPECT_EQ(brett.Pixel(k.x + 50, k.y + d) == k.farbe, f.breite == 2);
            }
            // Inside the outline, the whole frame is copied opaquely.
            for (int y = k.y + 1; y < k.y + 59; ++y)
                for (int x = k.x + 1; x < k.x + 49; ++x)
                    ASSERT_EQ(brett.Pixel(x, y), AnimFarbe(7)) << x << "," << y;
        }
    }
}

TEST_F(Tick, ZweiterKastenDecktDenErsten) {
    // Neighbours in one row: boxes 40 apart, the second picked to the left or to the right.
    struct Fall {
        int x1, x2;
    } faelle[] = {{123, 163}, {163, 123}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.x1);
        s.AnimX1 = f.x1, s.AnimY1 = 100, s.AnimX2 = f.x2, s.AnimY2 = 100, s.AnimBild = 2;
        Neu();
        Schritt();
        // The first box's outline survives only where the second box does not lie.
        const int aussen1 = f.x1 < f.x2 ? f.x1 : f.x1 + 49;  // its edge away from box 2
        const int innen1 = f.x1 < f.x2 ? f.x1 + 49 : f.x1;   // its edge inside box 2
        const int innen2 = f.x1 < f.x2 ? f.x2 : f.x2 + 49;   // box 2's edge inside box 1
        EXPECT_EQ(brett.Pixel(aussen1, 130), platform::Rot);
        EXPECT_EQ(brett.Pixel(innen1, 130), AnimFarbe(2));
        EXPECT_EQ(brett.Pixel(innen2, 130), platform::Blau);
        EXPECT_EQ(brett.Pixel(f.x1 < f.x2 ? 170 : 165, 100), platform::Blau);
    }
}

TEST_F(Tick, NachDemLetztenBildNurNeuzeichnen) {
    Neu();
    const Bild vorher = brett;
    for (int anim : {20, 25}) {
        SCOPED_TRACE(anim);
        s.AnimBild = anim;
        ziel.aufrufe.clear();
        Schritt();
        EXPECT_EQ(ziel.aufrufe, (std::vector<std::string>{"StoppeTimer", "ZeichneFeld"}));
        EXPECT_EQ(s.AnimBild, anim);
        EXPECT_BILD_EQ(brett, vorher);
    }
}

TEST_F(Tick, ZuKurzerStreifenUndKaestenAmRand) {
    // Ten frames only: the later frames copy nothing, the outlines are drawn all the same.
    animation = Animationsstreifen(10);
    s.AnimX1 = 610, s.AnimY1 = 450, s.AnimX2 = -20, s.AnimY2 = -30;
    Neu();
    for (int f = 0; f < 20; ++f) {
        SCOPED_TRACE(f);
        const Bild vorher = brett;
        Schritt();
        EXPECT_EQ(brett.Pixel(620, 460), f < 10 ? AnimFarbe(f) : vorher.Pixel(620, 460));
        EXPECT_EQ(brett.Pixel(610, 470), platform::Rot);
        EXPECT_EQ(brett.Pixel(29, 20), platform::Blau);
        EXPECT_EQ(brett.Pixel(5, 5), f < 10 ? AnimFarbe(f) : vorher.Pixel(5, 5));
    }
    EXPECT_EQ(s.AnimBild, 20);
}

}  // namespace
