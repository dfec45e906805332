// The process-wide random generator, seeded from the time of day (Uhr.h). The deal and the
// choice of the match animation draw from it.
#include "platform/system/Zufall.h"

#include <mutex>
#include <random>

#include "platform/system/Fehler.h"
#include "platform/system/Uhr.h"

namespace platform {

namespace {

std::mutex sperre;
std::mt19937 generator;  // default seed until the first Randomize

}  // namespace

void Randomize() {
    const std::int64_t ms = TageszeitMs();
    std::lock_guard<std::mutex> lock(sperre);
    generator.seed(static_cast<std::uint32_t>(ms));
}

int Random(int n) {
    PLATFORM_PRUEFE(n > 0, "Random braucht n > 0");
    // Rejection of the top partial block keeps every value equally likely, and unlike the
    // library's distributions it draws the same sequence on every standard library.
    const std::uint32_t bereich = static_cast<std::uint32_t>(n);
    const std::uint32_t grenze = 0xFFFFFFFFu - (0xFFFFFFFFu % bereich + 1) % bereich;
    std::lock_guard<std::mutex> lock(sperre);
    std::uint32_t wert;
    do {
        wert = static_cast<std::uint32_t>(generator());
    } while (wert > grenze);
    return static_cast<int>(wert % bereich);
}

void SetzeZufallsKeim(std::uint32_t keim) {
    std::lock_guard<std::mutex> lock(sperre);
    generator.seed(keim);
}

}  // namespace platform
