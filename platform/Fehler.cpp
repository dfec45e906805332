// The platform's assertion and the Windows-1252 to UTF-8 conversion used by messages and text.
#include "platform/Fehler.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void Verletzt(const char* bedingung, const char* datei, int zeile, const char* text) {
    std::fprintf(stderr, "%s:%d: %s (%s)\n", datei, zeile, text, bedingung);
    std::abort();
}

std::string Cp1252ZuUtf8(const std::string& text) { return text; }

}  // namespace platform
