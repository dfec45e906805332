// The high-score screen: the ten entries drawn over hs.bmp, and the close field back to the
// title screen. Created fifth by the application; shown from the title screen and after an entry.
#pragma once

#include "platform/oberflaeche/Oberflaeche.h"

namespace screens {

class Umgebung;

class THSForm : public platform::Fenster {
public:
    explicit THSForm(Umgebung& p);

    platform::Bildelement& Image1;
    platform::Hotspot& Shape1;  // close field
    platform::Knopf& Button1;   // "Reset", never shown

    void FormShow();
    void Shape1MouseUp(platform::Maustaste taste, int x, int y);
    // Kept because the screen definition names it: its button is never shown.
    void Button1Click();
    // Draws the table into Image1's picture.
    void HSZeichnen();

private:
    Umgebung& p_;
};

}  // namespace screens
