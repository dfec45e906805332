// The tile-set chooser: the tile-set files beside the program, a gallery of the set shown and
// two arrows to step through them. Prepared at start-up; no control of the game opens it.
#pragma once

#include "platform/oberflaeche/Oberflaeche.h"

namespace screens {

class Programm;

class TSteinForm : public platform::Fenster {
public:
    explicit TSteinForm(Programm& p);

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
    Programm& p_;
};

}  // namespace screens
