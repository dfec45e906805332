// Sound cues of the SDL backend on SDL's dummy audio driver: wave files converted and
// queued, a missing file replaced by the short beep, a new cue cutting the one before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Klang.h"
#include "tests/Hilfen.h"

using platform::Klang;

namespace {

// The beep's 120 ms in the device's format.
constexpr Uint32 PieptonBytes = Klang::BytesJeSekunde * 120 / 1000;

// A wave file of the given length: 8-bit mono at 11025 Hz, so the cue must be converted.
std::string Welle(int ms) {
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
        d += static_cast<char>(i % 32 < 16 ? 100 : 156);
    return d;
}

class KlangTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* alt = std::getenv("SDL_AUDIODRIVER");
        alterTreiber_ = alt ? alt : "";
        hatteTreiber_ = alt != nullptr;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir_ = testhilfe::NeuesVerzeichnis();
    }
    void TearDown() override {
        if (hatteTreiber_) {
            setenv("SDL_AUDIODRIVER", alterTreiber_.c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    std::string dir_, alterTreiber_;
    bool hatteTreiber_ = false;
};

TEST_F(KlangTest, WaveFileIsConvertedToTheDeviceFormatAndQueued) {
    testhilfe::SchreibeDatei(dir_ + "Lang.WAV", Welle(2000));
    Klang k;
    ASSERT_FALSE(k.Stumm());
    k.Spiele(dir_ + "Lang.WAV");
    // Two seconds in 16-bit stereo at 44.1 kHz; the dummy device may have taken a little.
    EXPECT_GT(k.Wartend(), Klang::BytesJeSekunde * 3 / 2);
    EXPECT_LE(k.Wartend(), Klang::BytesJeSekunde * 2 + 64);
}

TEST_F(KlangTest, MissingOrBrokenFilePlaysTheShortBeep) {
    testhilfe::SchreibeDatei(dir_ + "Kaputt.WAV", "RIFF kein Klang");
    for (const char* name : {"Fehlt.WAV", "Kaputt.WAV"}) {
        SCOPED_TRACE(name);
        Klang k;
        k.Spiele(dir_ + name);
        EXPECT_GT(k.Wartend(), 0u);
        EXPECT_LE(k.Wartend(), PieptonBytes);
    }
}

TEST_F(KlangTest, NewCueCutsThePreviousOneShort) {
    testhilfe::SchreibeDatei(dir_ + "Lang.WAV", Welle(2000));
    Klang k;
    k.Spiele(dir_ + "Lang.WAV");
    k.Spiele(dir_ + "Fehlt.WAV");
    EXPECT_LE(k.Wartend(), PieptonBytes);
    k.Spiele(dir_ + "Lang.WAV");  // again, from the kept conversion
    EXPECT_GT(k.Wartend(), Klang::BytesJeSekunde * 3 / 2);
}

TEST_F(KlangTest, TheDeviceRestsOnlyOnceItsQueueHasPlayedOut) {
    testhilfe::SchreibeDatei(dir_ + "Lang.WAV", Welle(2000));
    Klang k;
    EXPECT_FALSE(k.Laeuft());
    k.Spiele(dir_ + "Lang.WAV");
    EXPECT_TRUE(k.Laeuft());
    k.RuheWennLeer();  // two seconds still queued
    EXPECT_TRUE(k.Laeuft());
    EXPECT_GT(k.Wartend(), 0u);
}

TEST_F(KlangTest, WithoutAnAudioDeviceTheRunIsSilent) {
    setenv("SDL_AUDIODRIVER", "kein-solcher-treiber", 1);
    Klang k;
    EXPECT_TRUE(k.Stumm());
    k.Spiele(dir_ + "Fehlt.WAV");
    EXPECT_EQ(k.Wartend(), 0u);
    EXPECT_FALSE(k.Laeuft());
}

}  // namespace
