// Throughput of the rectangle transfers on a full 640 x 480 picture, next to a plain memcpy
// of the same bytes: the board redraw is made of nothing else.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/bild/Bild.h"

namespace {

// Each benchmark repeats one full-picture operation on buffers built before timing starts, and
// reports bytes per second. The three picture variants share one loop and differ only in the
// transfer mode, while the memcpy loop moves the same byte count as a yardstick.
constexpr int Breite = 640, Hoehe = 480;
constexpr std::size_t Bytes = static_cast<std::size_t>(Breite) * Hoehe * 3;

// The cast keeps the sum modulo 256: with anfang 101, byte 30 of row 0 is 101 + 210 = 311, stored
// as 55.
platform::Bild Muster(std::uint8_t anfang) {
    platform::Bild b(Breite, Hoehe);
    for (int y = 0; y < Hoehe; ++y) {
        std::uint8_t* z = b.Zeile(y);
        for (std::size_t i = 0; i < b.Zeilenlaenge(); ++i) {
            z[i] = static_cast<std::uint8_t>(anfang + i * 7 + y);
        }
    }
    return b;
}

// ziel is not reset between iterations, so AND settles after the first pass and XOR alternates
// between two pictures.
void Transfer(benchmark::State& state, platform::Transfer op) {
    platform::Bild ziel = Muster(3);
    const platform::Bild quelle = Muster(101);
    for (auto _ : state) {
        platform::Uebertrage(ziel, 0, 0, Breite, Hoehe, quelle, 0, 0, op);
        // Letting the pointer escape and then clobbering memory forces the compiler to keep the
        // writes.
        benchmark::DoNotOptimize(ziel.Zeile(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * Bytes);
}

void BM_Kopieren(benchmark::State& state) {
    Transfer(state, platform::Transfer::Kopieren);
}
void BM_Und(benchmark::State& state) {
    Transfer(state, platform::Transfer::Und);
}
void BM_Xor(benchmark::State& state) {
    Transfer(state, platform::Transfer::Xor);
}

void BM_Memcpy(benchmark::State& state) {
    std::vector<std::uint8_t> ziel(Bytes, 3), quelle(Bytes, 101);
    for (auto _ : state) {
        std::memcpy(ziel.data(), quelle.data(), Bytes);
        benchmark::DoNotOptimize(ziel.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * Bytes);
}

BENCHMARK(BM_Memcpy);
BENCHMARK(BM_Kopieren);
BENCHMARK(BM_Und);
BENCHMARK(BM_Xor);

}  // namespace

BENCHMARK_MAIN();
