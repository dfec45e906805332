// The process-wide random generator and the time of day it is seeded from. The deal and the
// choice of the match animation draw from it; the headless backend swaps the clock.
#include "platform/Zufall.h"

#include <ctime>
#include <mutex>
#include <random>

#include "platform/Fehler.h"

namespace platform {

namespace {

std::mutex sperre;
std::mt19937 generator;  // default seed until the first Randomize
std::function<std::int64_t()> tageszeitQuelle;

std::int64_t EchteTageszeitMs() {
    timespec jetzt{};
    clock_gettime(CLOCK_REALTIME, &jetzt);
    tm ortszeit{};
    localtime_r(&jetzt.tv_sec, &ortszeit);
    const std::int64_t sekunden = ortszeit.tm_hour * 3600 + ortszeit.tm_min * 60 + ortszeit.tm_sec;
    return sekunden * 1000 + jetzt.tv_nsec / 1000000;
}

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

std::int64_t TageszeitMs() {
    std::function<std::int64_t()> quelle;
    {
        std::lock_guard<std::mutex> lock(sperre);
        quelle = tageszeitQuelle;
    }
    return quelle ? quelle() : EchteTageszeitMs();
}

void SetzeTageszeitQuelle(std::function<std::int64_t()> quelle) {
    std::lock_guard<std::mutex> lock(sperre);
    tageszeitQuelle = std::move(quelle);
}

}  // namespace platform
