// The headless backend itself: what it records, its virtual time of day, the handshake with
// the program's thread and the way a test may drive the application without that thread.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless/Headless.h"
#include "platform/oberflaeche/Oberflaeche.h"
#include "platform/system/Uhr.h"
#include "tests/Hilfen.h"

using namespace platform;

namespace {

// Exercises the headless backend in its two modes of use. Mostly Starte runs the application's
// loop on a thread of its own, and the test's input calls return once that thread has handled
// them, so results can be checked straight away without locks or sleeps. In the last but one test
// no thread exists: input is queued and the test pumps the application itself. Time is virtual
// throughout and moves only when a test lets it pass. Backend, application and window are built in
// that order, and Beende or the backend's destructor ends the program while the other two still
// exist.
TEST(Headless, CueNamesAreFileNamesWithoutTheWaveExtension) {
    struct Fall {
        const char* pfad;
        const char* name;
    };
    // Only a final .wav in any case is cut, so .WAVE stays, the dot in a directory name does no
    // harm, and a bare .WAV leaves an empty name.
    const Fall faelle[] = {
        {"/opt/spiel/Start.WAV", "Start"},
        {"/opt/spiel/Nimm.wav", "Nimm"},
        {"relativ/Klick.Wav", "Klick"},
        {"Hiscore.WAV", "Hiscore"},
        {"/a.b/Stein", "Stein"},
        {"/x/Nein.WAVE", "Nein.WAVE"},
        {"/x/.WAV", ""},
    };
    Headless h;
    for (const Fall& f : faelle)
        h.SpieleWav(f.pfad);
    std::vector<std::string> erwartet;
    for (const Fall& f : faelle)
        erwartet.push_back(f.name);
    EXPECT_EQ(h.Klaenge(), erwartet);

    // Puts an entry in the error log too, so that clearing is checked on both logs.
    h.ZeigeFehler("Datei nicht gefunden", {});
    h.LeereProtokolle();
    EXPECT_TRUE(h.Klaenge().empty());
    EXPECT_TRUE(h.Fehlermeldungen().empty());
}

TEST(Headless, ScreenIsBlackBeforeTheFirstFrameAndThenTheLastFramePresented) {
    Headless h;
    Bild vorher = h.Bildschirm();
    ASSERT_EQ(vorher.Breite(), 640);
    ASSERT_EQ(vorher.Hoehe(), 480);
    EXPECT_BILD_EQ(vorher, Bild(640, 480, Schwarz));

    Anwendung app(h);
    Fenster haupt(app, "Haupt", Blau);
    Bildelement& bild = haupt.Neu<Bildelement>("Bild", 10, 10, 5, 5);
    app.SetzeHauptfenster(haupt);
    h.Starte([&] { app.Lauf(); });
    EXPECT_EQ(h.Bildschirm().Pixel(0, 0), Blau) << "the main screen's first frame";

    // Asking for the canvas is enough to turn the element white; pixel (12, 12) lies inside its
    // 5x5 area at (10, 10).
    h.FuehreAus([&] { bild.Leinwand(); });
    EXPECT_EQ(h.Bildschirm().Pixel(12, 12), Weiss) << "a frame follows each step";
    h.Beende();
}

TEST(Headless, TimeOfDayFollowsTheVirtualClock) {
    Headless h;
    constexpr std::int64_t zehnUhr = 10LL * 3600 * 1000;
    // TageszeitMs takes no backend, so constructing Headless must already have switched it to
    // virtual time, which begins at ten o'clock.
    EXPECT_EQ(TageszeitMs(), zehnUhr);
    Anwendung app(h);
    Fenster haupt(app, "Haupt");
    app.SetzeHauptfenster(haupt);
    h.Starte([&] { app.Lauf(); });
    h.Vergehe(1234);
    EXPECT_EQ(h.JetztMs(), 1234);
    EXPECT_EQ(TageszeitMs(), zehnUhr + 1234);
    h.Beende();
}

TEST(Headless, ProgrammerErrorOnTheProgramsThreadReachesTheTest) {
    Headless h;
    Anwendung app(h);
    Fenster haupt(app, "Haupt");
    haupt.BeiTasteHoch = [](int) { throw std::out_of_range("Index 145"); };
    app.SetzeHauptfenster(haupt);
    h.Starte([&] { app.Lauf(); });

    // The exception leaves the loop on the program's thread and is rethrown here, in the call that
    // triggered it.
    EXPECT_THROW(h.TasteHoch('A'), std::out_of_range);
    EXPECT_TRUE(h.Beendet());
    h.Klicke(1, 1);  // the program has ended: returns at once
    h.Vergehe(100);
}

TEST(Headless, TasksAndHandlersRunOnTheProgramsOwnThread) {
    Headless h;
    Anwendung app(h);
    Fenster haupt(app, "Haupt");
    std::thread::id handlerFaden, auftragFaden;
    haupt.BeiTasteHoch = [&](int) { handlerFaden = std::this_thread::get_id(); };
    app.SetzeHauptfenster(haupt);
    h.Starte([&] { app.Lauf(); });
    h.TasteHoch('A');
    h.FuehreAus([&] { auftragFaden = std::this_thread::get_id(); });
    EXPECT_NE(handlerFaden, std::this_thread::get_id());
    EXPECT_EQ(handlerFaden, auftragFaden);
    h.Beende();
}

TEST(Headless, DestructorEndsAProgramStillRunning) {
    // Held in an optional so that the backend can be destroyed while the application and window
    // its thread uses are still alive.
    std::optional<Headless> h;
    h.emplace();
    Anwendung app(*h);
    Fenster haupt(app, "Haupt");
    app.SetzeHauptfenster(haupt);
    bool zuEnde = false;
    h->Starte([&] {
        app.Lauf();
        zuEnde = true;
    });
    EXPECT_FALSE(h->Beendet());
    h.reset();
    // A plain bool is enough: reset returns only after the program's function has run to its end.
    EXPECT_TRUE(zuEnde);
    EXPECT_TRUE(app.Beendet());
}

TEST(Headless, AfterBeendeAFreshProgramRunsOnTheSameClock) {
    Headless h;
    std::vector<std::string> protokoll;
    for (const char* name : {"erstes", "zweites"}) {
        SCOPED_TRACE(name);
        Anwendung app(h);
        Fenster haupt(app, "Haupt");
        haupt.BeiTasteHoch = [&](int) { protokoll.push_back(name); };
        app.SetzeHauptfenster(haupt);
        h.Starte([&] { app.Lauf(); });
        EXPECT_FALSE(h.Beendet());
        h.Vergehe(100);
        h.TasteHoch('A');
        // Must come before the end of the loop body, which destroys the application the thread is
        // running.
        h.Beende();
        EXPECT_TRUE(h.Beendet());
    }
    EXPECT_EQ(protokoll, (std::vector<std::string>{"erstes", "zweites"}));
    // Two rounds of 100 ms add up, since a new start does not reset the clock.
    EXPECT_EQ(h.JetztMs(), 200);
}

TEST(Headless, WithoutAThreadTheTestDrivesTheApplicationStepByStep) {
    Headless h;
    Anwendung app(h);
    Fenster haupt(app, "Haupt");
    std::vector<std::string> protokoll;
    Hotspot& knopf = haupt.Neu<Hotspot>("Knopf", 0, 0, 50, 50);
    knopf.BeiKlick = [&] { protokoll.push_back("klick"); };
    Timer t(app, 60);
    t.BeimTick = [&] { protokoll.push_back("tick " + std::to_string(h.JetztMs())); };
    // Shown directly because Lauf, which would otherwise bring up the main window, is not called
    // here.
    app.Zeige(haupt);

    h.Klicke(10, 10);  // only queued
    EXPECT_TRUE(protokoll.empty());
    app.PumpeEinmal();
    app.PumpeEinmal();
    EXPECT_EQ(protokoll, std::vector<std::string>{"klick"});

    t.Aktiviere();
    h.Vergehe(130);
    app.PumpeEinmal();
    app.PumpeEinmal();
    app.PumpeEinmal();  // nothing left: returns without waiting
    // Each tick sees its own due time, not the 130 reached at the end; the next would be due at
    // 180.
    EXPECT_EQ(protokoll, (std::vector<std::string>{"klick", "tick 60", "tick 120"}));
    EXPECT_EQ(h.JetztMs(), 130);
    EXPECT_FALSE(app.Beendet());
}

TEST(HeadlessDeathTest, TestSideCallFromAHandlerFailsInsteadOfHanging) {
    // This style runs the death test in a freshly started process, as a plain fork is unreliable
    // once threads are involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The handler runs on the program's thread, so a click from there would wait for the very
    // thread that is making the call; the backend has to abort with this message.
    EXPECT_DEATH(
        {
            Headless h;
            Anwendung app(h);
            Fenster haupt(app, "Haupt");
            haupt.BeiTasteHoch = [&](int) { h.Klicke(1, 1); };
            app.SetzeHauptfenster(haupt);
            h.Starte([&] { app.Lauf(); });
            h.TasteHoch('A');
        },
        "called the test side");
}

}  // namespace
