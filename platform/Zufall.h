// The process-wide pseudo-random generator: uniform draws, seeded from the time of day.
// Used by the deal and by the choice of the match animation.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Seeds the generator from the time of day in milliseconds (TageszeitMs).
void Randomize();
// Uniform draw 0..n-1; n must be > 0.
int Random(int n);
// Seeds with a fixed value (tests, benchmarks).
void SetzeZufallsKeim(std::uint32_t keim);

// Milliseconds since midnight. The real clock by default; the headless backend
// replaces it with its virtual clock so that a test's deal follows the test.
std::int64_t TageszeitMs();
void SetzeTageszeitQuelle(std::function<std::int64_t()> quelle);  // empty: the real clock

}  // namespace platform
