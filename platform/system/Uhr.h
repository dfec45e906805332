// The time of day, replaceable: the real clock by default, the headless backend's virtual
// clock in tests. Seeds the random generator (Zufall.h).
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds since midnight. The real clock by default; the headless backend
// replaces it with its virtual clock so that a test's deal follows the test.
std::int64_t TageszeitMs();
void SetzeTageszeitQuelle(std::function<std::int64_t()> quelle);  // empty: the real clock

}  // namespace platform
