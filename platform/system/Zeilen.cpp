/*
 * Splits a text held in memory into lines, keeping one position that reads move past the line and
 * its end.
 */
#include "platform/system/Zeilen.h"

#include <utility>

namespace platform {

ZeilenLeser::ZeilenLeser(std::string text) : inhalt_(std::move(text)) {
    if (const std::size_t ende = inhalt_.find('\x1A'); ende != std::string::npos) {
        inhalt_.resize(ende);
    }
}

bool ZeilenLeser::Ende() const {
    // After "a\n" is read, pos_ equals the size, so no empty last line follows.
    return pos_ >= inhalt_.size();
}

std::string ZeilenLeser::LiesZeile() {
    if (Ende()) {
        return {};
    }
    const std::size_t ende = inhalt_.find_first_of("\r\n", pos_);
    if (ende == std::string::npos) {
        std::string zeile = inhalt_.substr(pos_);
        pos_ = inhalt_.size();
        return zeile;
    }
    std::string zeile = inhalt_.substr(pos_, ende - pos_);
    pos_ = ende + 1;
    // In "a\r\nb" this moves pos_ from 2 to 3; otherwise the LF would yield an extra empty line.
    if (inhalt_[ende] == '\r' && pos_ < inhalt_.size() && inhalt_[pos_] == '\n') {
        ++pos_;
    }
    return zeile;
}

}  // namespace platform
