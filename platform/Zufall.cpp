// The process-wide random generator and the time of day it is seeded from.
#include "platform/Zufall.h"

#include <random>

namespace platform {

namespace {
std::mt19937 generator;
}

void Randomize() { generator.seed(static_cast<std::uint32_t>(TageszeitMs())); }
int Random(int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); }
void SetzeZufallsKeim(std::uint32_t keim) { generator.seed(keim); }
std::int64_t TageszeitMs() { return 0; }
void SetzeTageszeitQuelle(std::function<std::int64_t()>) {}

}  // namespace platform
