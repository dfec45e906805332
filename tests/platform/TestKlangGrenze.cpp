// The bound on sound cues: a wave file whose cue would pass Klang::GroessteSpur is refused from
// its header, before its sound is read or any buffer for it made, and plays the beep a broken
// file plays; a cue is converted in pieces, with the worker's stop asked before each.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/sdl/Klang.h"
#include "tests/Hilfen.h"

using platform::Klang;
using Ergebnis = Klang::Ergebnis;

namespace {

constexpr std::uint64_t MiB = 1024 * 1024;

// A wave file's header for PCM of the given kind, announcing `datenBytes` of sound.
std::string Kopf(Uint32 rate, Uint16 kanaele, Uint16 bits, std::uint64_t datenBytes) {
    std::string d;
    auto u32 = [&d](std::uint64_t v) {
        for (int i = 0; i < 4; ++i)
            d += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&d](Uint16 v) {
        d += static_cast<char>(v & 0xFF);
        d += static_cast<char>(v >> 8);
    };
    const Uint16 block = static_cast<Uint16>(kanaele * bits / 8);
    d += "RIFF";
    u32(std::min<std::uint64_t>(36 + datenBytes, 0xFFFFFFFF));
    d += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(kanaele);
    u32(rate);
    u32(rate * block);
    u16(block);
    u16(bits);
    d += "data";
    u32(datenBytes);
    return d;
}

// The header followed by `dateiBytes` of sound on disk: a quiet square wave for small files,
// a hole (a sparse file, nothing written) for large ones.
void SchreibeWelle(const std::string& pfad, Uint32 rate, Uint16 kanaele, Uint16 bits,
                   std::uint64_t datenBytes, std::uint64_t dateiBytes) {
    std::string d = Kopf(rate, kanaele, bits, datenBytes);
    const std::size_t kopf = d.size();
    if (dateiBytes <= 4 * MiB) {
        for (std::uint64_t i = 0; i < dateiBytes; ++i)
            d += static_cast<char>(i / 64 % 2 ? 0x70 : 0x90);
        testhilfe::SchreibeDatei(pfad, d);
    } else {
        testhilfe::SchreibeDatei(pfad, d);
        std::filesystem::resize_file(pfad, kopf + dateiBytes);
    }
}

// Bytes this thread has read from files so far.
std::uint64_t GelesenVonDiesemFaden() {
    std::ifstream io("/proc/thread-self/io");
    std::string wort;
    std::uint64_t wert = 0;
    while (io >> wort >> wert) {
        if (wort == "rchar:")
            return wert;
    }
    return 0;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool AdressraumBegrenzbar = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool AdressraumBegrenzbar = false;
#else
constexpr bool AdressraumBegrenzbar = true;
#endif
#else
constexpr bool AdressraumBegrenzbar = true;
#endif

// Reads the file in a child whose address space may grow by 64 MiB at most: a cue refused
// before any large buffer comes back as zuGross; a large allocation ends the child otherwise.
bool InEngemSpeicherAbgewiesen(const std::string& pfad) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        long seiten = 0;
        std::ifstream("/proc/self/statm") >> seiten;
        const rlim_t jetzt = static_cast<rlim_t>(seiten) * ::sysconf(_SC_PAGESIZE);
        const rlimit grenze{jetzt + 64 * MiB, jetzt + 64 * MiB};
        ::setrlimit(RLIMIT_AS, &grenze);
        try {
            const Klang::Welle w = Klang::LiesWelle(pfad, [] { return false; });
            ::_exit(w.ergebnis == Ergebnis::zuGross ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    return kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

struct Fall {
    const char* was;
    Uint32 rate;
    Uint16 kanaele, bits;
    std::uint64_t datenBytes, dateiBytes;
    Ergebnis ergebnis;
    std::size_t bytes;  // the converted cue's size when it is read
};

const Fall Faelle[] = {
    {"400 MiB at 8 kHz mono 8-bit", 8000, 1, 8, 400 * MiB, 400 * MiB, Ergebnis::zuGross, 0},
    {"400 MiB in the device's format", 44100, 2, 16, 400 * MiB, 400 * MiB, Ergebnis::zuGross, 0},
    {"400 MiB announced, 4 KiB on disk", 44100, 2, 16, 400 * MiB, 4096, Ergebnis::zuGross, 0},
    {"8 s at 8 kHz: 64 kB on disk, 1.4 MB converted", 8000, 1, 8, 64000, 64000, Ergebnis::zuGross,
     0},
    {"5.9 s in the device's format, just inside", 44100, 2, 16, Klang::GroessteSpur,
     Klang::GroessteSpur, Ergebnis::gut, Klang::GroessteSpur},
    {"1 s at 8 kHz mono 8-bit", 8000, 1, 8, 8000, 8000, Ergebnis::gut, Klang::BytesJeSekunde},
};

class KlangGrenze : public ::testing::Test {
protected:
    void SetUp() override { dir_ = testhilfe::NeuesVerzeichnis(); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Lege(const Fall& f) {
        const std::string pfad = dir_ + "Stein.WAV";
        SchreibeWelle(pfad, f.rate, f.kanaele, f.bits, f.datenBytes, f.dateiBytes);
        return pfad;
    }
    testhilfe::Umgebung treiber_{"SDL_AUDIODRIVER", "dummy"};
    std::string dir_;
};

TEST_F(KlangGrenze, ZuGrosseWelleWirdAmKopfAbgewiesen) {
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.was);
        const std::string pfad = Lege(f);
        const std::uint64_t vorher = GelesenVonDiesemFaden();
        const Klang::Welle w = Klang::LiesWelle(pfad, [] { return false; });
        const std::uint64_t gelesen = GelesenVonDiesemFaden() - vorher;
        EXPECT_EQ(w.ergebnis, f.ergebnis);
        if (f.ergebnis == Ergebnis::gut) {
            // The resampler may leave a few frames at the edge.
            EXPECT_NEAR(static_cast<double>(w.daten.size()), static_cast<double>(f.bytes), 64);
            EXPECT_LE(w.daten.size(), Klang::GroessteSpur);
        } else {
            EXPECT_TRUE(w.daten.empty());
            EXPECT_LT(gelesen, 64u * 1024) << "a refused file is read no further than its header";
            if (AdressraumBegrenzbar) {
                EXPECT_TRUE(InEngemSpeicherAbgewiesen(pfad));
            }
        }
    }
}

// The worker's stop is asked before the file is read and before each piece; whenever it
// comes, the reading ends there with nothing.
TEST_F(KlangGrenze, HaltBeendetDasWandelnVorDemNaechstenStueck) {
    const std::string pfad = Lege(Faelle[4]);
    int fragen = 0;
    const Klang::Welle ganz = Klang::LiesWelle(pfad, [&fragen] { return ++fragen < 0; });
    ASSERT_EQ(ganz.ergebnis, Ergebnis::gut);
    // One question before reading, then one for each piece of 4096 frames.
    const int stuecke = static_cast<int>((Klang::GroessteSpur / 4 + 4095) / 4096);
    EXPECT_EQ(fragen, 1 + stuecke);
    for (int halt : {1, 2, stuecke / 2, stuecke + 1}) {
        SCOPED_TRACE("stop at question " + std::to_string(halt));
        int n = 0;
        const Klang::Welle w = Klang::LiesWelle(pfad, [&n, halt] { return ++n >= halt; });
        EXPECT_EQ(w.ergebnis, Ergebnis::abgebrochen);
        EXPECT_TRUE(w.daten.empty());
        EXPECT_EQ(n, halt);
    }
}

// What the game plays then is what it plays for a broken file: the short beep; the refusal is
// counted, nothing escapes the worker, and the end of the game does not wait for the file.
TEST_F(KlangGrenze, AbgewieseneWelleSpieltDenPiepton) {
    for (const Fall& f : Faelle) {
        if (f.ergebnis != Ergebnis::zuGross)
            continue;
        SCOPED_TRACE(f.was);
        const std::string pfad = Lege(f);
        Klang k;
        k.Freigeben();
        k.Spiele(pfad);
        const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (k.Beobachte().ausgespielt < 1 && std::chrono::steady_clock::now() < frist)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const Klang::Stand s = k.Beobachte();
        ASSERT_EQ(s.ausgespielt, 1);
        EXPECT_EQ(s.abgewiesen, 1);
        ASSERT_TRUE(s.letzter);
        EXPECT_EQ(s.letzter->size(), std::size_t{Klang::BytesJeSekunde} * 120 / 1000);
        // Asked again, the file is refused again and not kept as a cue.
        k.Spiele(pfad);
        while (k.Beobachte().ausgespielt < 2 && std::chrono::steady_clock::now() < frist)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_EQ(k.Beobachte().abgewiesen, 2);
    }
}

}  // namespace
