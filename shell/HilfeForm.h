// The help screen: every tile kind of the current set over sand, two explaining lines and the
// OK key. Shown modally from the game screen. Also home of the gallery the tile-set chooser uses.
#pragma once

#include "platform/Oberflaeche.h"

namespace game {
class TSpielForm;
}

namespace shell {

class Programm;

// Draws the gallery of kinds 1..34 and 36..43 with the game screen's body, mask and face
// strip; the row of the single kinds stands at reihe5.
void ZeichneGalerie(platform::Bild& ziel, const game::TSpielForm& spiel, int reihe5);

class THilfeForm : public platform::Fenster {
public:
    explicit THilfeForm(Programm& p);

    platform::Bildelement& Image1;
    platform::Textelement& Label1;
    platform::Textelement& Label2;
    platform::Bildelement& Image2;  // OK

    void FormCreate();
    void FormShow();
    void Image2Click();

private:
    Programm& p_;
};

// Makes a label of the help screen and the tile-set chooser: Arial bold white 16 px, clear.
void RichteHinweisEin(platform::Textelement& label, const char* text);

}  // namespace shell
