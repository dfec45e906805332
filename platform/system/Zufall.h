// The process-wide pseudo-random generator: uniform draws, seeded from the time of day.
// Used by the deal and by the choice of the match animation.
#pragma once

#include <cstdint>

namespace platform {

// Seeds the generator from the time of day in milliseconds (TageszeitMs in Uhr.h).
void Randomize();
// Uniform draw 0..n-1; n must be > 0.
int Random(int n);
// Seeds with a fixed value (tests, benchmarks).
void SetzeZufallsKeim(std::uint32_t keim);

}  // namespace platform
