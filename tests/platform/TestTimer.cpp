// Window-message timers on the headless backend's virtual clock: their rhythm, enabling and
// disabling, no burst of missed ticks after a slow handler, and the ticks behind an open error
// box.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/Headless.h"
#include "platform/oberflaeche/Oberflaeche.h"
#include "platform/system/Fehler.h"

using namespace platform;

namespace {

using Zeiten = std::vector<std::int64_t>;

// A running program with one 60 ms timer that notes the virtual time of each tick.
struct Uhrwerk {
    Uhrwerk() {
        timer.BeimTick = [this] {
            ticks.push_back(h.JetztMs());
            if (beimTick)
                beimTick();
        };
        app.SetzeHauptfenster(haupt);
        h.Starte([this] { app.Lauf(); });
    }
    ~Uhrwerk() { h.Beende(); }

    void Aktiviere() {
        h.FuehreAus([this] { timer.Aktiviere(); });
    }
    void Deaktiviere() {
        h.FuehreAus([this] { timer.Deaktiviere(); });
    }

    Headless h;
    Anwendung app{h};
    Fenster haupt{app, "Haupt"};
    Timer timer{app, 60};
    Zeiten ticks;
    std::function<void()> beimTick;
};

TEST(Timer, TicksEveryIntervalOnTheVirtualClock) {
    Uhrwerk u;
    u.Aktiviere();
    u.h.Vergehe(59);
    EXPECT_EQ(u.ticks, Zeiten{});
    u.h.Vergehe(1);
    EXPECT_EQ(u.ticks, Zeiten{60});
    u.h.Vergehe(125);
    EXPECT_EQ(u.ticks, (Zeiten{60, 120, 180}));
    u.h.Vergehe(55);
    EXPECT_EQ(u.ticks, (Zeiten{60, 120, 180, 240}));
}

TEST(Timer, EnablingAndDisabling) {
    // A script of enable ('A'), disable ('D') and time passing ('V', ms) from time 0.
    struct Schritt {
        char was;
        std::int64_t ms = 0;
    };
    struct Fall {
        const char* name;
        std::vector<Schritt> schritte;
        Zeiten erwartet;
    };
    const Fall faelle[] = {
        {"enabling an enabled timer keeps its rhythm",
         {{'A'}, {'V', 30}, {'A'}, {'V', 30}, {'A'}, {'V', 60}},
         {60, 120}},
        {"enabled later: first tick one interval later",
         {{'V', 25}, {'A'}, {'V', 59}, {'V', 1}, {'V', 60}},
         {85, 145}},
        {"disabled: no ticks; enabled again: a fresh rhythm",
         {{'A'}, {'V', 70}, {'D'}, {'V', 100}, {'A'}, {'V', 60}},
         {60, 230}},
        {"disabled and enabled between two ticks: a fresh rhythm",
         {{'A'}, {'V', 90}, {'D'}, {'A'}, {'V', 60}},
         {60, 150}},
        {"never enabled", {{'V', 500}}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Uhrwerk u;
        for (const Schritt& s : f.schritte) {
            if (s.was == 'A')
                u.Aktiviere();
            if (s.was == 'D')
                u.Deaktiviere();
            if (s.was == 'V')
                u.h.Vergehe(s.ms);
        }
        EXPECT_EQ(u.ticks, f.erwartet);
    }
}

TEST(Timer, TickThatStopsItsTimerIsTheLast) {
    Uhrwerk u;
    u.beimTick = [&u] {
        if (u.ticks.size() == 3)
            u.timer.Deaktiviere();
    };
    u.Aktiviere();
    u.h.Vergehe(1000);
    EXPECT_EQ(u.ticks, (Zeiten{60, 120, 180}));
    EXPECT_FALSE(u.timer.Aktiv());
}

TEST(Timer, NoBurstOfMissedTicksAfterALongHandler) {
    struct Fall {
        const char* name;
        bool imTick;  // the long handler is the first tick, else a click at 10 ms
        bool mitFehler;
        Zeiten erwartet;
    };
    const Fall faelle[] = {
        {"a tick that takes 500 ms", true, false, {60, 620, 680}},
        {"a tick whose error box stays open 500 ms", true, true, {60, 620, 680}},
        {"a click handler that takes 300 ms", false, false, {310, 370, 430}},
        {"a click handler whose error box stays open 300 ms", false, true, {310, 370, 430}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Uhrwerk u;
        Hotspot& knopf = u.haupt.Neu<Hotspot>("Knopf", 0, 0, 10, 10);
        knopf.BeiMausHoch = [&](Maustaste, int, int) {
            u.h.Verbringe(300);
            if (f.mitFehler)
                throw Fehler("Datei nicht gefunden");
        };
        u.beimTick = [&] {
            if (f.imTick && u.ticks.size() == 1) {
                u.h.Verbringe(500);
                if (f.mitFehler)
                    throw Fehler("Datei nicht gefunden");
            }
        };
        u.Aktiviere();
        if (f.imTick) {
            u.h.Vergehe(60);  // the long tick: the clock goes on to 560
        } else {
            u.h.Vergehe(10);
            u.h.Klicke(5, 5);  // the clock goes on to 310; the tick due at 60 comes late
        }
        u.h.Vergehe(60);
        u.h.Vergehe(60);
        EXPECT_EQ(u.ticks, f.erwartet);
        EXPECT_EQ(u.h.Fehlermeldungen().size(), f.mitFehler ? 1u : 0u);
    }
}

TEST(Timer, ErrorInATickIsReportedAndTheTimerGoesOn) {
    Uhrwerk u;
    u.beimTick = [&u] {
        if (u.ticks.size() == 1)
            throw Fehler("Bitmap ist ung\xC3\xBCltig");
    };
    u.Aktiviere();
    u.h.Vergehe(180);
    EXPECT_EQ(u.ticks, (Zeiten{60, 120, 180}));
    EXPECT_EQ(u.h.Fehlermeldungen(), std::vector<std::string>{"Bitmap ist ung\xC3\xBCltig"});
    EXPECT_FALSE(u.h.Beendet());
}

TEST(Timer, TwoTimersTickInTheOrderOfTheirDeadlines) {
    Uhrwerk u;
    std::vector<std::pair<std::int64_t, char>> folge;
    Timer schnell(u.app, 40), langsam(u.app, 60);
    schnell.BeimTick = [&] { folge.emplace_back(u.h.JetztMs(), 's'); };
    langsam.BeimTick = [&] { folge.emplace_back(u.h.JetztMs(), 'l'); };
    u.h.FuehreAus([&] {
        schnell.Aktiviere();
        langsam.Aktiviere();
    });
    u.h.Vergehe(120);
    const std::vector<std::pair<std::int64_t, char>> erwartet = {
        {40, 's'}, {60, 'l'}, {80, 's'}, {120, 's'}, {120, 'l'}};
    EXPECT_EQ(folge, erwartet);
    u.h.Beende();  // the timers above go before the program's thread does
}

// An error box left open by the player: the ticks go on behind it on their own rhythm, each
// frame they draw is shown, and input waits and is dropped when the box goes.
TEST(Timer, TicksGoOnBehindAnOpenErrorBoxAndInputWaitsForNothing) {
    Uhrwerk u;
    u.h.LasseFehlerboxenOffen();
    Bildelement& flaeche = u.haupt.Neu<Bildelement>("Flaeche", 0, 0, 640, 480);
    flaeche.bild = Bild(640, 480, Schwarz);
    u.beimTick = [&] {
        const std::uint8_t n = static_cast<std::uint8_t>(u.ticks.size());
        flaeche.bild.SetzePixel(0, 0, Farbe{n, n, n});
    };
    int druecke = 0;
    flaeche.BeiMausRunter = [&](Maustaste, int, int) { ++druecke; };
    u.Aktiviere();
    u.h.Vergehe(30);
    u.h.FuehreAus([&] { u.app.Fuehre([] { throw Fehler("Datei fehlt"); }); });
    ASSERT_TRUE(u.h.FehlerboxOffen());

    u.h.Druecke(5, 5);
    u.h.Vergehe(150);
    EXPECT_EQ(u.ticks, (Zeiten{60, 120, 180}));
    EXPECT_EQ(u.h.Bildschirm().Pixel(0, 0), (Farbe{3, 3, 3}));
    EXPECT_TRUE(u.h.FehlerboxOffen());
    EXPECT_EQ(druecke, 0);

    u.h.SchliesseFehlerbox();
    EXPECT_FALSE(u.h.FehlerboxOffen());
    EXPECT_EQ(druecke, 0);
    u.h.Druecke(5, 5);
    EXPECT_EQ(druecke, 1);
    u.h.Vergehe(60);
    EXPECT_EQ(u.ticks, (Zeiten{60, 120, 180, 240}));
    EXPECT_EQ(u.h.Fehlermeldungen(), std::vector<std::string>{"Datei fehlt"});
}

// Errors raised by ticks behind an open box wait for it to go and then get a box each, in
// order, a text already waiting only once; the ticks go on behind every one of them.
TEST(Timer, ErrorsOfTicksBehindAnOpenBoxComeAfterItOneByOne) {
    Uhrwerk u;
    u.h.LasseFehlerboxenOffen();
    u.beimTick = [&u] {
        switch (u.ticks.size()) {
            case 1:
            case 2:
                throw Fehler("zwei");
            case 3:
                throw Fehler("drei");
            default:
                break;
        }
    };
    u.Aktiviere();
    u.h.FuehreAus([&] { u.app.Fuehre([] { throw Fehler("eins"); }); });
    u.h.Vergehe(200);
    EXPECT_EQ(u.ticks, (Zeiten{60, 120, 180}));
    EXPECT_EQ(u.h.Fehlermeldungen(), std::vector<std::string>{"eins"});

    const std::vector<std::vector<std::string>> danach = {
        {"eins", "zwei"}, {"eins", "zwei", "drei"}, {"eins", "zwei", "drei"}};
    for (std::size_t i = 0; i < danach.size(); ++i) {
        u.h.SchliesseFehlerbox();
        EXPECT_EQ(u.h.Fehlermeldungen(), danach[i]) << "after OK number " << i + 1;
        EXPECT_EQ(u.h.FehlerboxOffen(), i + 1 < danach.size());
        u.h.Vergehe(60);
    }
    EXPECT_EQ(u.ticks, (Zeiten{60, 120, 180, 240, 300, 360}));
    EXPECT_FALSE(u.h.Beendet());
}

// The window closed while a box is open ends the program, box and all.
TEST(Timer, ClosingTheWindowBehindAnOpenBoxEndsTheProgram) {
    Uhrwerk u;
    u.h.LasseFehlerboxenOffen();
    u.h.FuehreAus([&] { u.app.Fuehre([] { throw Fehler("eins"); }); });
    ASSERT_TRUE(u.h.FehlerboxOffen());
    u.h.SchliesseFenster();
    EXPECT_TRUE(u.h.Beendet());
    EXPECT_FALSE(u.h.FehlerboxOffen());
}

TEST(Timer, WithoutAnEnabledTimerTheClockPassesInOneWait) {
    Uhrwerk u;
    u.h.Vergehe(1000000);
    EXPECT_EQ(u.h.JetztMs(), 1000000);
    EXPECT_TRUE(u.ticks.empty());
}

}  // namespace
