// Whole numbers as text and back: strict decimal in, plain decimal out. Used by the level
// loader and the high-score list, whose files hold one number a line.
#include "platform/system/Zahlen.h"

#include "platform/system/Fehler.h"

namespace platform {

std::int32_t StrToInt(const std::string& text) {
    std::size_t i = 0;
    const bool negativ = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        i = 1;
    }
    long long wert = 0;
    bool gut = i < text.size();
    for (; gut && i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            gut = false;
            break;
        }
        wert = wert * 10 + (c - '0');
        if (wert > 2147483648LL) {
            gut = false;
        }
    }
    if (gut && !negativ && wert > 2147483647LL) {
        gut = false;
    }
    if (!gut) {
        throw Fehler("'" + Cp1252ZuUtf8(text) + "' ist kein g\xC3\xBCltiger Integerwert");
    }
    return static_cast<std::int32_t>(negativ ? -wert : wert);
}

std::string IntToStr(std::int32_t wert) {
    return std::to_string(wert);
}

}  // namespace platform
