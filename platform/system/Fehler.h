// The platform's error: carries the German message that the error box shows.
// Raised by file, picture and conversion routines; caught only by the application.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// what() is UTF-8, ready for the message box. A NUL byte in the text (a list saved as UTF-16
// names its bad line with one) would end what() there and cut the reason off: it is kept as
// U+FFFD, a visible mark.
class Fehler : public std::runtime_error {
public:
    explicit Fehler(const std::string& textUtf8) : std::runtime_error(OhneNul(textUtf8)) {}

private:
    static std::string OhneNul(const std::string& text);
};

// Programmer errors: one assertion with a message, active in every build.
[[noreturn]] void Verletzt(const char* bedingung, const char* datei, int zeile, const char* text);
#define PLATFORM_PRUEFE(bed, text) \
    ((bed) ? (void)0 : ::platform::Verletzt(#bed, __FILE__, __LINE__, (text)))

// Windows-1252 bytes to UTF-8 (for messages and drawing); every byte maps.
std::string Cp1252ZuUtf8(const std::string& text);

}  // namespace platform
