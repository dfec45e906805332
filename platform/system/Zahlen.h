// Whole numbers as text and back, as the level files and the high-score list store them.
// Used by the level loader, the high-score list and the status labels.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Signed 32-bit decimal with an optional sign, nothing else; raises
// "'%s' ist kein gültiger Integerwert" otherwise.
std::int32_t StrToInt(const std::string& text);
std::string IntToStr(std::int32_t wert);

}  // namespace platform
