// The time of day from the local clock, or from whatever source a test or the headless
// backend has set. Read by Randomize when it seeds the generator.
#include "platform/system/Uhr.h"

#include <ctime>
#include <mutex>

namespace platform {

namespace {

std::mutex sperre;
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
