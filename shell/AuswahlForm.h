// The layout chooser: a header and nine thumbnails; a release on one starts its layout.
#pragma once

#include <array>

#include "platform/Oberflaeche.h"

namespace shell {

class Programm;

class TAuswahlForm : public platform::Fenster {
public:
    explicit TAuswahlForm(Programm& p);

    platform::Bildelement& Image10;                   // the header
    std::array<platform::Bildelement*, 10> Bilder{};  // Image1..Image9 at [1..9]

    // Image1MouseUp .. Image9MouseUp: Level := nummer, then the game screen.
    void ImageMouseUp(int nummer);

private:
    Programm& p_;
};

// Loads a picture that the program carries; a picture the build did not embed stays empty.
void LadeGetragen(platform::Bildelement& bild, const char* name);

}  // namespace shell
