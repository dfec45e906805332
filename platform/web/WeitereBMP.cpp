// The browser's answer to the BMP kinds beyond the game's own (see WeitereBMP.h): none. The
// page ships only the game's own plain 24-bit pictures, which LadeBMP reads itself, so any
// other kind is refused as invalid and the program carries no BMP decoder for it.
#include "platform/bild/WeitereBMP.h"

namespace platform {

bool LadeWeiteresBMP(Bild&, const unsigned char*, std::size_t) {
    return false;
}

bool LadeWeiteresBMP(Bild&, std::FILE*) {
    return false;
}

}  // namespace platform
