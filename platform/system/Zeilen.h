// Lines of a text held in memory, the way every text file of the game is read.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// A CR ends a line, an LF right after it belongs to the line end, an LF alone also ends a line;
// byte 26 or the end of the text ends the text.
class ZeilenLeser {
public:
    ZeilenLeser() = default;
    explicit ZeilenLeser(std::string text);
    bool Ende() const;        // no more lines
    std::string LiesZeile();  // the next line without its end; "" after the end

protected:
    std::string inhalt_;  // up to byte 26, where the text has one

private:
    std::size_t pos_ = 0;
};

}  // namespace platform
