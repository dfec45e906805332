// The layout chooser: a header and nine thumbnails; a release on one starts its layout.
#pragma once

#include <array>

#include "platform/oberflaeche/Oberflaeche.h"

namespace screens {

class Umgebung;

class TAuswahlForm : public platform::Fenster {
public:
    explicit TAuswahlForm(Umgebung& p);

    platform::Bildelement& Image10;                   // the header
    std::array<platform::Bildelement*, 10> Bilder{};  // Image1..Image9 at [1..9]

    // Image1MouseUp .. Image9MouseUp: Level := nummer, then the game screen.
    void ImageMouseUp(int nummer);

private:
    Umgebung& p_;
};

}  // namespace screens
