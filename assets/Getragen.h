// The pictures that the screens carry in their definitions (digits, layout thumbnails,
// header, key pictures): BMP bytes embedded in the program by the build.
#pragma once

#include <cstddef>

namespace assets {

struct GetragenesBild {
    const unsigned char* daten;
    std::size_t groesse;  // 0 when no picture of that name was embedded
};

// By file name as the generator wrote it, e.g. "zahlen.bmp".
GetragenesBild Getragen(const char* name);

}  // namespace assets
