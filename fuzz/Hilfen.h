// What the fuzz targets share: a private scratch directory for the files they feed the
// readers, a check that stops the run on a broken invariant, and a small seeded generator.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzhilfe {

// Prints the broken condition, then traps, so that libFuzzer records the input as a crash.
#define FUZZ_PRUEFE(bed)                                                             \
    do {                                                                             \
        if (!(bed)) {                                                                \
            std::fprintf(stderr, "%s:%d: verletzt: %s\n", __FILE__, __LINE__, #bed); \
            __builtin_trap();                                                        \
        }                                                                            \
    } while (0)

// One directory per process, removed when the process ends. Memory-backed where the machine
// has it: the high-score writer flushes every file to disk, which would dominate the run.
inline const std::string& Verzeichnis() {
    static const std::string pfad = [] {
        std::string muster = (std::filesystem::is_directory("/dev/shm")
                                  ? std::string("/dev/shm")
                                  : std::filesystem::temp_directory_path().string()) +
                             "/mahjong-fuzz-XXXXXX";
        if (!::mkdtemp(muster.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        static const std::string fest = muster;
        std::atexit([] {
            std::error_code egal;
            std::filesystem::remove_all(fest, egal);
        });
        return muster + "/";
    }();
    return pfad;
}

inline void SchreibeDatei(const std::string& pfad, const std::uint8_t* daten, std::size_t groesse) {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    FUZZ_PRUEFE(aus.good());
}

// FNV-1a over the input: the same input always makes the same choices.
inline std::uint64_t Streuwert(const std::uint8_t* daten, std::size_t groesse) {
    std::uint64_t h = 14695981039346656037ULL;
    for (std::size_t i = 0; i < groesse; ++i) {
        h ^= daten[i];
        h *= 1099511628211ULL;
    }
    return h;
}

// splitmix64: cheap, and good enough to spread presses over the board.
class Folge {
public:
    explicit Folge(std::uint64_t keim) : zustand_(keim) {}
    std::uint64_t Naechste() {
        std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform enough in [von, bis).
    int Zwischen(int von, int bis) {
        return von + static_cast<int>(Naechste() % static_cast<std::uint64_t>(bis - von));
    }

private:
    std::uint64_t zustand_;
};

}  // namespace fuzzhilfe
