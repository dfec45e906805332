// Screens and input: show, show modally and close, which screen and which control take a
// mouse or key event, the pairing of press and release, and errors inside handlers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/Headless.h"
#include "platform/oberflaeche/Oberflaeche.h"
#include "platform/system/Fehler.h"

using namespace platform;

namespace {

// The letter becomes part of the log entries that the tests compare as text, so changing one here
// means changing the expected strings as well. The return after the switch covers a value outside
// the three cases.
std::string TastenName(Maustaste t) {
    switch (t) {
        case Maustaste::Links:
            return "L";
        case Maustaste::Rechts:
            return "R";
        case Maustaste::Mitte:
            return "M";
    }
    return "?";
}

// Two plain screens on a headless backend; controls log what reaches them.
class ZweiFenster : public ::testing::Test {
protected:
    // TearDown runs before the fixture's members are destroyed. The lambda started in StarteLauf
    // uses app and protokoll, so the program has to be ended while both still exist.
    void TearDown() override { h.Beende(); }

    // Runs the loop on the program's thread with the main screen shown.
    void StarteLauf() {
        // The main screen has to be set before the loop starts, because Lauf is entered from the
        // lambda with no further argument.
        app.SetzeHauptfenster(haupt);
        h.Starte([this] {
            app.Lauf();
            // Reached when Lauf returns normally; an exception leaving Lauf would skip it. Tests
            // therefore read this entry as proof of an orderly end.
            protokoll.push_back("Lauf zu Ende");
        });
    }

    // Adds a control to f whose three mouse handlers write to protokoll. A left click inside it
    // gives three entries in the order runter, klick, hoch. The name is captured by value because
    // the handlers outlive this call. The returned reference lets a test replace one handler and
    // keep the logging of the others.
    template <class T = Hotspot>
    T& Protokolliert(Fenster& f, const std::string& name, int l, int o, int b, int hh) {
        T& el = f.Neu<T>(name, l, o, b, hh);
        el.BeiMausRunter = [this, name](Maustaste t, int x, int y) {
            protokoll.push_back(name + " runter " + TastenName(t) + " " + std::to_string(x) + " " +
                                std::to_string(y));
        };
        el.BeiMausHoch = [this, name](Maustaste t, int x, int y) {
            protokoll.push_back(name + " hoch " + TastenName(t) + " " + std::to_string(x) + " " +
                                std::to_string(y));
        };
        el.BeiKlick = [this, name] { protokoll.push_back(name + " klick"); };
        return el;
    }

    // The order of these members matters: app is built on h and the screens on app, so they must
    // be declared in this sequence. Destruction runs the other way round, with h last.
    Headless h;
    Anwendung app{h};
    Fenster haupt{app, "Haupt"};
    Fenster zweit{app, "Zweit"};
    std::vector<std::string> protokoll;
};

using Protokoll = std::vector<std::string>;

TEST_F(ZweiFenster, ShowHandlerRunsOnlyWhenTheScreenGoesFromHiddenToVisible) {
    int aufrufe = 0;
    // Starts as true so that the later check for false passes only if the handler really ran and
    // saw the screen still hidden.
    bool sichtbarImHandler = true;
    zweit.BeimZeigen = [&] {
        ++aufrufe;
        sichtbarImHandler = zweit.Sichtbar();
    };

    app.Zeige(haupt);
    app.Zeige(zweit);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_FALSE(sichtbarImHandler) << "the show handler runs before the screen is visible";
    EXPECT_TRUE(zweit.Sichtbar());
    EXPECT_EQ(app.Vorderstes(), &zweit);

    // The main screen is already visible, so this just moves it forward. It gives the next call
    // something to change without hiding zweit in between.
    app.Zeige(haupt);
    app.Zeige(zweit);  // already visible: only to the front
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(app.Vorderstes(), &zweit);
    EXPECT_TRUE(haupt.Sichtbar()) << "the screens behind stay visible";

    app.Schliesse(zweit);
    EXPECT_FALSE(zweit.Sichtbar());
    EXPECT_EQ(app.Vorderstes(), &haupt);
    // Closing made the screen hidden again, so this show counts as a new appearance and raises the
    // count from 1 to 2.
    app.Zeige(zweit);
    EXPECT_EQ(aufrufe, 2);
}

TEST_F(ZweiFenster, ScreenShownInsideAnotherScreensShowHandlerEndsUpBehindIt) {
    Fenster rahmen(app, "Rahmen", Schwarz);
    rahmen.deaktiviert = true;
    // The handler runs while haupt is still hidden. rahmen therefore reaches the front first, and
    // haupt is put on top of it once the handler has returned.
    haupt.BeimZeigen = [&] { app.Zeige(rahmen); };

    app.Zeige(haupt);

    EXPECT_TRUE(rahmen.Sichtbar());
    EXPECT_EQ(app.Vorderstes(), &haupt);
    // A pixel in the middle of the 640x480 frame tells the two screens apart: rahmen would give
    // black, haupt gives the face colour.
    EXPECT_EQ(app.Zusammensetzen().Pixel(320, 240), Systemfarbe);
}

TEST_F(ZweiFenster, ShowHandlerErrorIsReportedAndTheScreenIsShownAllTheSame) {
    zweit.BeimZeigen = [] { throw Fehler("Datei nicht gefunden"); };
    Hotspot& knopf = haupt.Neu<Hotspot>("Knopf", 0, 0, 100, 100);
    // The screen is shown from a release handler, so the error arises two handlers deep. The entry
    // after the call to Zeige appears only if the error did not travel out through Zeige.
    knopf.BeiMausHoch = [&](Maustaste, int, int) {
        app.Zeige(zweit);
        protokoll.push_back("danach");
    };
    StarteLauf();

    h.Klicke(10, 10);

    EXPECT_EQ(h.Fehlermeldungen(), std::vector<std::string>{"Datei nicht gefunden"});
    EXPECT_TRUE(zweit.Sichtbar());
    EXPECT_EQ(app.Vorderstes(), &zweit);
    EXPECT_EQ(protokoll, Protokoll{"danach"}) << "the caller of show goes on";
}

TEST_F(ZweiFenster, ClosingTheMainScreenEndsTheProgram) {
    Hotspot& ende = haupt.Neu<Hotspot>("Ende", 0, 0, 100, 100);
    ende.BeiMausHoch = [&](Maustaste, int, int) { app.Schliesse(haupt); };
    StarteLauf();
    // Without this check a loop that had ended by itself before the click would satisfy the
    // expectations below.
    ASSERT_FALSE(h.Beendet());

    h.Klicke(10, 10);

    EXPECT_TRUE(h.Beendet());
    EXPECT_TRUE(app.Beendet());
    EXPECT_EQ(protokoll, Protokoll{"Lauf zu Ende"});
}

TEST_F(ZweiFenster, ClosingTheWindowEndsTheProgramWithoutAnyHandler) {
    Protokolliert(haupt, "A", 0, 0, 640, 480);
    haupt.BeiTasteHoch = [&](int) { protokoll.push_back("Taste"); };
    StarteLauf();
    // The press is left without its release, so the window closes while a control is still held.
    // Clearing the log afterwards removes the entry of the press, and whatever follows comes from
    // the closing.
    h.Druecke(10, 10);
    protokoll.clear();

    h.SchliesseFenster();

    EXPECT_TRUE(h.Beendet());
    EXPECT_EQ(protokoll, Protokoll{"Lauf zu Ende"});
}

TEST_F(ZweiFenster, InputGoesOnlyToTheFrontScreen) {
    Protokolliert(haupt, "hinten", 0, 0, 640, 480);
    haupt.BeiTasteHoch = [&](int c) { protokoll.push_back("hinten Taste " + std::to_string(c)); };
    Protokolliert(zweit, "vorn", 10, 10, 20, 20);
    zweit.BeiTasteHoch = [&](int c) { protokoll.push_back("vorn Taste " + std::to_string(c)); };
    // Makes zweit visible behind haupt as the program starts, in the way the show handler test
    // above describes. The later Zeige then has to bring forward a screen that is already visible.
    haupt.BeimZeigen = [&] { app.Zeige(zweit); };
    StarteLauf();
    ASSERT_EQ(app.Vorderstes(), &haupt);
    h.FuehreAus([&] { app.Zeige(zweit); });

    h.Klicke(100, 100);  // only the screen behind has a control here
    h.TasteHoch('T');
    // 84 is the character code of T. The missing entries for the click show that a point without a
    // control on the front screen does not fall through to the control behind it.
    EXPECT_EQ(protokoll, (Protokoll{"vorn Taste 84"}));

    protokoll.clear();
    h.FuehreAus([&] { zweit.deaktiviert = true; });
    // The point lies inside the control "vorn", which spans 10 to 29 on both axes, and also over
    // the control of the screen behind. An empty log thus rules out both receivers.
    h.Klicke(15, 15);
    h.TasteHoch('T');
    EXPECT_EQ(protokoll, Protokoll{}) << "a disabled front screen takes nothing";
}

TEST_F(ZweiFenster, EventsOutsideTheScreenAreaDoNothing) {
    // Both controls reach past the frame: A spans -20 to 19 on each axis, B spans 620 to 659
    // across and 460 to 499 down. A point such as -5,5 lies inside A and is refused just because
    // it is off the screen.
    Protokolliert(haupt, "A", -20, -20, 40, 40);
    Protokolliert(haupt, "B", 620, 460, 40, 40);
    StarteLauf();
    struct Fall {
        int x, y;
        bool erreicht;
    };
    // The points sit on both sides of the limits: 639,479 is the last pixel inside, while 640
    // across or 480 down is the first outside.
    const Fall faelle[] = {{-5, 5, false},    {5, -1, false},    {5, 5, true},
                           {640, 470, false}, {630, 480, false}, {639, 479, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.x) + "," + std::to_string(f.y));
        protokoll.clear();
        h.Klicke(f.x, f.y);
        // A click that arrives leaves three entries, for press, click and release.
        EXPECT_EQ(protokoll.size(), f.erreicht ? 3u : 0u);
    }
}

TEST_F(ZweiFenster, MouseGoesToTheTopmostVisibleControlOnly) {
    Protokolliert(haupt, "unten", 0, 0, 640, 480);
    haupt.Neu<Textelement>("Label", 0, 0, 100, 100);  // no handler, still takes the mouse
    haupt.Neu<Hotspot>("Leer", 100, 0, 100, 100);     // likewise
    // Hidden after creation, so a click at 250,50 has to pass through to "unten".
    Protokolliert(haupt, "versteckt", 200, 0, 100, 100).sichtbar = false;
    Protokolliert(haupt, "oben", 300, 0, 100, 100);
    // Created after "oben" and half as wide, so it covers x from 300 to 349 and leaves 350 to 399
    // to "oben".
    Protokolliert<Bildelement>(haupt, "darueber", 300, 0, 50, 100);
    StarteLauf();
    struct Fall {
        int x, y;
        const char* erwartet;  // control that takes the click, "" for none
    };
    const Fall faelle[] = {{50, 50, ""},          {150, 50, ""},     {250, 50, "unten"},
                           {320, 50, "darueber"}, {370, 50, "oben"}, {500, 300, "unten"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.x) + "," + std::to_string(f.y));
        protokoll.clear();
        h.Klicke(f.x, f.y);
        if (*f.erwartet == '\0') {
            EXPECT_EQ(protokoll, Protokoll{});
        } else {
            ASSERT_EQ(protokoll.size(), 3u);
            // The entry starts with the control's name, followed by a space; cutting at the first
            // space leaves the name. Names used here must not contain spaces.
            EXPECT_EQ(protokoll[0].substr(0, protokoll[0].find(' ')), f.erwartet);
        }
    }
}

TEST_F(ZweiFenster, PressAndReleaseBelongTogether) {
    Protokolliert(haupt, "A", 0, 0, 100, 100);
    Protokolliert(haupt, "B", 100, 0, 100, 100);
    StarteLauf();
    struct Fall {
        const char* name;
        int x1, y1;
        Maustaste t1;
        int x2, y2;
        Maustaste t2;
        Protokoll erwartet;
    };
    const auto L = Maustaste::Links, R = Maustaste::Rechts, M = Maustaste::Mitte;
    // Each row holds a press, a release and the expected log. Coordinates in the log are relative
    // to the control: B starts at x 100, so a press at 150 is logged as 50 and a release at 160 as
    // 60. The rows with a release elsewhere show that neither click nor release reaches the
    // control under the pointer unless it also took the press.
    const Fall faelle[] = {
        {"left click", 10, 20, L, 30, 40, L, {"A runter L 10 20", "A klick", "A hoch L 30 40"}},
        {"control-relative",
         150,
         20,
         L,
         160,
         5,
         L,
         {"B runter L 50 20", "B klick", "B hoch L 60 5"}},
        {"right button", 10, 20, R, 10, 20, R, {"A runter R 10 20", "A hoch R 10 20"}},
        {"middle button", 10, 20, M, 10, 20, M, {"A runter M 10 20", "A hoch M 10 20"}},
        {"left press, right release", 10, 20, L, 10, 20, R, {"A runter L 10 20", "A hoch R 10 20"}},
        {"release over another control", 10, 20, L, 150, 20, L, {"A runter L 10 20"}},
        {"release over nothing", 10, 20, L, 300, 300, L, {"A runter L 10 20"}},
        {"release outside the screen", 10, 20, L, -1, 20, L, {"A runter L 10 20"}},
        {"press over nothing", 300, 300, L, 10, 20, L, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        protokoll.clear();
        h.Druecke(f.x1, f.y1, f.t1);
        h.Loslasse(f.x2, f.y2, f.t2);
        EXPECT_EQ(protokoll, f.erwartet);
    }
    protokoll.clear();
    h.Loslasse(10, 20);
    EXPECT_EQ(protokoll, Protokoll{}) << "a second release has no press";
}

TEST_F(ZweiFenster, ReleaseDoesNothingWhenThePressedScreenIsNoLongerInFront) {
    Hotspot& a = Protokolliert(haupt, "A", 0, 0, 100, 100);
    // Replaces the logging press handler, so the first click has no press entry. The release then
    // falls on Z, which took no press, and stays unlogged too. The second click starts and ends on
    // Z and gives the full set.
    a.BeiMausRunter = [&](Maustaste, int, int) { app.Zeige(zweit); };
    Protokolliert(zweit, "Z", 0, 0, 100, 100);
    StarteLauf();

    h.Klicke(10, 10);
    EXPECT_EQ(protokoll, Protokoll{});

    h.Klicke(10, 10);
    EXPECT_EQ(protokoll, (Protokoll{"Z runter L 10 10", "Z klick", "Z hoch L 10 10"}));
}

TEST_F(ZweiFenster, ErrorInHandlerIsReportedAndTheProgramGoesOn) {
    Hotspot& a = Protokolliert(haupt, "A", 0, 0, 100, 100);
    bool scheitern = true;
    // Just the press handler is replaced; click and release still log. Their absence after the
    // error, and their return in the second half, show that the failed press leaves no state
    // behind.
    a.BeiMausRunter = [&](Maustaste, int, int) {
        protokoll.push_back("A runter");
        // The flag lets the same handler fail once and succeed later, so the second click tests
        // recovery and not a different control.
        if (scheitern)
            throw Fehler("Bitmap ist ung\xC3\xBCltig");
        protokoll.push_back("A runter zu Ende");
    };
    StarteLauf();

    h.Klicke(10, 10);
    EXPECT_EQ(h.Fehlermeldungen(), std::vector<std::string>{"Bitmap ist ung\xC3\xBCltig"});
    EXPECT_EQ(protokoll, Protokoll{"A runter"}) << "the handler stops; the release after the "
                                                   "error box belongs to no press";
    EXPECT_FALSE(h.Beendet());

    scheitern = false;
    protokoll.clear();
    h.Klicke(10, 10);
    EXPECT_EQ(protokoll, (Protokoll{"A runter", "A runter zu Ende", "A klick", "A hoch L 10 10"}));
    EXPECT_EQ(h.Fehlermeldungen().size(), 1u);
}

TEST_F(ZweiFenster, KeyGoesToTheFrontScreensHandlerWithItsCode) {
    haupt.BeiTasteHoch = [&](int c) { protokoll.push_back(std::to_string(c)); };
    StarteLauf();
    h.TasteHoch('T');
    h.TasteHoch(0x0D);
    EXPECT_EQ(protokoll, (Protokoll{"84", "13"}));
}

// A screen shown modally from a click on the main screen; its hot spot closes it.
class Modal : public ZweiFenster {
protected:
    // Sets up the handlers of all three screens first and starts the loop last, so that a derived
    // test can begin with a click straight away.
    void SetUp() override {
        Hotspot& oeffnen = haupt.Neu<Hotspot>("Oeffnen", 0, 0, 100, 100);
        oeffnen.BeiMausHoch = [this](Maustaste, int, int) {
            // Starting the timer in the click keeps ticks at zero until the modal run is about to
            // begin.
            timer.Aktiviere();
            protokoll.push_back("vor");
            // This call returns when the modal run is over. While the dialog is open the log
            // therefore ends at "vor", and the entry below also records whether the dialog was
            // hidden by then.
            app.ZeigeModal(dialog);
            protokoll.push_back(std::string("nach, Dialog ") +
                                (dialog.Sichtbar() ? "sichtbar" : "verborgen"));
        };
        Protokolliert(haupt, "Haupt", 200, 0, 100, 100);
        Hotspot& zu = dialog.Neu<Hotspot>("Zu", 0, 0, 100, 100);
        zu.BeiMausHoch = [this](Maustaste, int, int) {
            app.Schliesse(dialog);
            // Logged after Schliesse has returned and before the "nach" entry: closing lets the
            // dialog's handler finish first, and then the caller of ZeigeModal continues.
            protokoll.push_back("zu");
        };
        Protokolliert(zweit, "Zweit", 0, 0, 640, 480);
        timer.BeimTick = [this] { ++ticks; };
        StarteLauf();
    }

    Fenster dialog{app, "Dialog"};
    Timer timer{app, 60};
    int ticks = 0;
};

TEST_F(Modal, RunsUntilClosedWhileTimersTickAndOtherScreensTakeNoInput) {
    h.Klicke(10, 10);
    EXPECT_EQ(protokoll, Protokoll{"vor"});
    EXPECT_EQ(app.Vorderstes(), &dialog);

    h.Klicke(250, 50);  // the main screen's control, behind the dialog
    h.FuehreAus([&] { app.Zeige(zweit); });
    h.Klicke(10, 10);  // a screen in front of the dialog takes nothing either
    h.TasteHoch('A');
    EXPECT_EQ(protokoll, Protokoll{"vor"});

    h.Vergehe(180);
    // The timer was created with 60 and 180 passes, which makes three ticks, delivered although
    // the opening handler has not returned yet.
    EXPECT_EQ(ticks, 3);

    // zweit covers the whole frame in front of the dialog, so the dialog must come forward again
    // before its hot spot can take the closing click.
    h.FuehreAus([&] { app.Zeige(dialog); });
    h.Klicke(10, 10);
    EXPECT_EQ(protokoll, (Protokoll{"vor", "zu", "nach, Dialog verborgen"}));
    EXPECT_FALSE(dialog.Sichtbar());

    // zweit is still visible and would take the next click, so it has to go before the main screen
    // can be tested.
    h.FuehreAus([&] { app.Schliesse(zweit); });
    h.Klicke(250, 50);
    EXPECT_EQ(protokoll.back(), "Haupt hoch L 50 50")
        << "after the run the main screen takes input";
}

TEST_F(Modal, ClosingTheWindowEndsTheModalRunAndTheProgramWithoutTheRestOfItsHandler) {
    h.Klicke(10, 10);
    h.SchliesseFenster();
    EXPECT_TRUE(h.Beendet());
    // The missing "nach" entry shows that the opening handler is not resumed after ZeigeModal,
    // while Lauf itself still returns normally.
    EXPECT_EQ(protokoll, (Protokoll{"vor", "Lauf zu Ende"}));
}

TEST_F(Modal, ShowHandlerErrorStillRunsTheModalScreen) {
    dialog.BeimZeigen = [] { throw Fehler("Datei nicht gefunden"); };
    h.Klicke(10, 10);
    EXPECT_EQ(h.Fehlermeldungen(), std::vector<std::string>{"Datei nicht gefunden"});
    EXPECT_EQ(app.Vorderstes(), &dialog);
    // The same point opened the dialog before; now it meets the dialog's own hot spot, which
    // closes it as usual despite the earlier error.
    h.Klicke(10, 10);
    EXPECT_EQ(protokoll, (Protokoll{"vor", "zu", "nach, Dialog verborgen"}));
}

TEST_F(ZweiFenster, OtherExceptionsReachTheTestAsProgrammerErrors) {
    Hotspot& a = haupt.Neu<Hotspot>("A", 0, 0, 100, 100);
    a.BeiKlick = [] { throw std::logic_error("Fehler im Programm"); };
    StarteLauf();
    // Unlike a Fehler, which ends up in the list of messages, this exception comes out of the call
    // that delivered the click, and the program is over afterwards.
    EXPECT_THROW(h.Klicke(10, 10), std::logic_error);
    EXPECT_TRUE(h.Beendet());
    EXPECT_TRUE(h.Fehlermeldungen().empty());
}

}  // namespace
