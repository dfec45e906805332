// Sound cues of the SDL backend on SDL's dummy audio driver: nothing starts before the first
// frame, cues converted and played to their end, the device released once a cue has played out
// and opened again for the next, cue files read as they are on disk at each play.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/sdl/Klang.h"
#include "tests/Hilfen.h"

using platform::Klang;

namespace {

// The beep's 120 ms in the device's format.
constexpr std::size_t PieptonBytes = Klang::BytesJeSekunde * 120 / 1000;

// A wave file of the given length: 8-bit mono at 11025 Hz, so the cue must be converted; a
// square wave whose half period is `halb` samples.
std::string Welle(int ms, int halb = 16) {
    const Uint32 n = 11025 * ms / 1000;
    std::string d = "RIFF";
    auto u32 = [&d](Uint32 v) {
        for (int i = 0; i < 4; ++i)
            d += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&d](Uint16 v) {
        d += static_cast<char>(v & 0xFF);
        d += static_cast<char>(v >> 8);
    };
    u32(36 + n);
    d += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);
    u32(11025);
    u32(11025);
    u16(1);
    u16(8);
    d += "data";
    u32(n);
    for (Uint32 i = 0; i < n; ++i)
        d += static_cast<char>(i / halb % 2 ? 100 : 156);
    return d;
}

// Threads of this process, SDL's audio threads among them.
int Threads() {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

// Waits up to five seconds for the worker to reach a state.
bool WarteBis(const Klang& k, const std::function<bool(const Klang::Stand&)>& ziel) {
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < frist) {
        if (ziel(k.Beobachte()))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

bool Ausgespielt(const Klang& k, int n) {
    return WarteBis(k, [n](const Klang::Stand& s) { return s.ausgespielt >= n; });
}

bool Geschlossen(const Klang& k) {
    return WarteBis(k, [](const Klang::Stand& s) { return !s.geraetOffen; });
}

class KlangTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = testhilfe::NeuesVerzeichnis(); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    testhilfe::Umgebung treiber_{"SDL_AUDIODRIVER", "dummy"};
    std::string dir_;
};

TEST_F(KlangTest, NothingStartsBeforeTheFirstFrameThenTheWaitingCuePlays) {
    testhilfe::SchreibeDatei(dir_ + "Kurz.WAV", Welle(100));
    const int vorher = Threads();
    Klang k;
    k.Spiele(dir_ + "Kurz.WAV");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Threads(), vorher);
    EXPECT_EQ(k.Beobachte().oeffnungen, 0);
    k.Freigeben();
    EXPECT_TRUE(Ausgespielt(k, 1));
}

// SDL turns SIGTERM into a quit event only when the signal lands on the main thread, so no
// thread of the sound system may take it, or closing the game by signal would hang.
TEST_F(KlangTest, NoThreadOfTheSoundSystemTakesTheQuitSignals) {
    testhilfe::SchreibeDatei(dir_ + "Lang.WAV", Welle(1000));
    Klang k;
    k.Freigeben();
    k.Spiele(dir_ + "Lang.WAV");
    ASSERT_TRUE(WarteBis(k, [](const Klang::Stand& s) { return s.gespielteBytes > 0; }));
    const std::string selbst = std::to_string(gettid());
    int andere = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/task")) {
        if (e.path().filename() == selbst)
            continue;
        ++andere;
        const std::string status = testhilfe::LiesDatei(e.path().string() + "/status");
        const std::size_t pos = status.find("SigBlk:");
        ASSERT_NE(pos, std::string::npos);
        const unsigned long long blockiert = std::stoull(status.substr(pos + 7), nullptr, 16);
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(e.path().filename().string() + ", signal " + std::to_string(signal));
            EXPECT_TRUE(blockiert & (1ULL << (signal - 1)));
        }
    }
    EXPECT_GE(andere, 1);  // the worker at least
}

TEST_F(KlangTest, WaveFileIsConvertedToTheDeviceFormatAndPlayedToItsEnd) {
    testhilfe::SchreibeDatei(dir_ + "Kurz.WAV", Welle(200));
    Klang k;
    k.Freigeben();
    k.Spiele(dir_ + "kurz.wav");  // the name matched without regard to case
    ASSERT_TRUE(Ausgespielt(k, 1));
    const Klang::Stand s = k.Beobachte();
    ASSERT_TRUE(s.letzter);
    // 200 ms in 16-bit stereo at 44.1 kHz, give or take the resampler's edge.
    EXPECT_NEAR(static_cast<double>(s.letzter->size()), Klang::BytesJeSekunde / 5.0, 64);
    EXPECT_EQ(s.gespielteBytes, s.letzter->size());
    EXPECT_FALSE(s.stumm);
}

TEST_F(KlangTest, MissingOrBrokenFilePlaysTheShortBeep) {
    testhilfe::SchreibeDatei(dir_ + "Kaputt.WAV", "RIFF kein Klang");
    std::filesystem::create_directory(dir_ + "Ordner.WAV");
    for (const char* name : {"Fehlt.WAV", "Kaputt.WAV", "Ordner.WAV"}) {
        SCOPED_TRACE(name);
        Klang k;
        k.Freigeben();
        k.Spiele(dir_ + name);
        ASSERT_TRUE(Ausgespielt(k, 1));
        EXPECT_EQ(k.Beobachte().letzter->size(), PieptonBytes);
    }
}

TEST_F(KlangTest, NewCueCutsThePreviousOneShort) {
    testhilfe::SchreibeDatei(dir_ + "Lang.WAV", Welle(2000));
    Klang k;
    k.Freigeben();
    k.Spiele(dir_ + "Lang.WAV");
    ASSERT_TRUE(WarteBis(k, [](const Klang::Stand& s) { return s.gespielteBytes > 0; }));
    k.Spiele(dir_ + "Fehlt.WAV");
    ASSERT_TRUE(Ausgespielt(k, 1));
    const Klang::Stand s = k.Beobachte();
    EXPECT_EQ(s.letzter->size(), PieptonBytes);
    // The long cue was left after its first second at the most.
    EXPECT_LT(s.gespielteBytes, Klang::BytesJeSekunde + PieptonBytes);
}

TEST_F(KlangTest, TheDeviceIsReleasedOnceACueHasPlayedOutAndOpenedForTheNext) {
    testhilfe::SchreibeDatei(dir_ + "Lang.WAV", Welle(600));
    testhilfe::SchreibeDatei(dir_ + "Kurz.WAV", Welle(100));
    const int vorher = Threads();
    Klang k;
    k.Freigeben();
    k.Spiele(dir_ + "Lang.WAV");
    ASSERT_TRUE(WarteBis(k, [](const Klang::Stand& s) { return s.gespielteBytes > 0; }));
    // While the cue plays, the device stays open.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(k.Beobachte().geraetOffen);
    EXPECT_EQ(k.Beobachte().ausgespielt, 0);

    ASSERT_TRUE(Ausgespielt(k, 1));
    ASSERT_TRUE(Geschlossen(k));
    // Only the worker is left, asleep: SDL's audio thread has ended.
    EXPECT_EQ(Threads(), vorher + 1);

    k.Spiele(dir_ + "Kurz.WAV");
    ASSERT_TRUE(Ausgespielt(k, 2));
    const Klang::Stand s = k.Beobachte();
    EXPECT_EQ(s.oeffnungen, 2);
    EXPECT_EQ(s.gespielteBytes - s.letzter->size(), Klang::BytesJeSekunde * 6 / 10);
    ASSERT_TRUE(Geschlossen(k));
    EXPECT_EQ(Threads(), vorher + 1);
}

TEST_F(KlangTest, CueFileIsPlayedAsItIsOnDiskAtEachPlay) {
    struct Fall {
        const char* was;
        std::function<void(const std::string&)> aendere;
        bool piepton;
    };
    const Fall faelle[] = {
        {"deleted", [](const std::string& p) { std::filesystem::remove(p); }, true},
        {"replaced by a longer cue",
         [](const std::string& p) { testhilfe::SchreibeDatei(p, Welle(300)); }, false},
        {"rewritten with the same size",
         [](const std::string& p) { testhilfe::SchreibeDatei(p, Welle(100, 5)); }, false},
        {"replaced by a file renamed over it",
         [](const std::string& p) {
             testhilfe::SchreibeDatei(p + ".neu", Welle(100, 7));
             std::filesystem::rename(p + ".neu", p);
         },
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const std::string pfad = dir_ + "Stein.WAV";
        testhilfe::SchreibeDatei(pfad, Welle(100));
        Klang k;
        k.Freigeben();
        k.Spiele(pfad);
        ASSERT_TRUE(Ausgespielt(k, 1));
        const std::vector<Uint8> erst = *k.Beobachte().letzter;

        f.aendere(pfad);
        k.Spiele(pfad);
        ASSERT_TRUE(Ausgespielt(k, 2));
        const std::vector<Uint8> dann = *k.Beobachte().letzter;
        EXPECT_NE(dann, erst);
        EXPECT_EQ(dann.size() == PieptonBytes, f.piepton);

        // Whatever is on disk the next time, read afresh.
        testhilfe::SchreibeDatei(pfad, Welle(100));
        k.Spiele(pfad);
        ASSERT_TRUE(Ausgespielt(k, 3));
        EXPECT_EQ(*k.Beobachte().letzter, erst);
        std::filesystem::remove(pfad);
    }
}

TEST_F(KlangTest, WithoutAnAudioDeviceTheRunIsSilent) {
    setenv("SDL_AUDIODRIVER", "kein-solcher-treiber", 1);
    Klang k;
    k.Freigeben();
    k.Spiele(dir_ + "Fehlt.WAV");
    ASSERT_TRUE(WarteBis(k, [](const Klang::Stand& s) { return s.stumm; }));
    k.Spiele(dir_ + "Fehlt.WAV");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const Klang::Stand s = k.Beobachte();
    EXPECT_EQ(s.oeffnungen, 0);
    EXPECT_EQ(s.gespielteBytes, 0u);
}

}  // namespace
