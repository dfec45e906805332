// The tile-set chooser: the tile-set files beside the program, a gallery of the set shown and
// two arrows to step through them. Prepared at start-up; no control of the game opens it.
#pragma once

#include "display/Anzeige.h"
#include "platform/oberflaeche/Oberflaeche.h"

namespace screens {

class Umgebung;

class TSteinForm : public platform::Fenster {
public:
    TSteinForm(Umgebung& p, display::Spielbilder& bilder);

    platform::Bildelement& Image1;
    platform::Bildelement& Image2;  // previous set
    platform::Bildelement& Image3;  // next set
    platform::Bildelement& Image4;  // OK
    platform::Textelement& Label1;
    platform::Textelement& Label2;

    void FormCreate();
    void FormShow();
    void SucheSteinsaetze();
    void ZeigeSteinsatz();
    void Image2Click();
    void Image3Click();
    void Image4Click();

private:
    Umgebung& p_;
    display::Spielbilder& bilder_;  // loads the strip of the set shown
};

}  // namespace screens
