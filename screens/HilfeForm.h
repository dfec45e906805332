// The help screen: every tile kind of the current set over sand, two explaining lines and the
// OK key. Shown modally from the game screen.
#pragma once

#include "display/Anzeige.h"
#include "platform/oberflaeche/Oberflaeche.h"

namespace screens {

class Umgebung;

class THilfeForm : public platform::Fenster {
public:
    THilfeForm(Umgebung& p, const display::Spielbilder& bilder);

    platform::Bildelement& Image1;
    platform::Textelement& Label1;
    platform::Textelement& Label2;
    platform::Bildelement& Image2;  // OK

    void FormCreate();
    void FormShow();
    void Image2Click();

private:
    void MissLabel1();  // sizes Label1 to its text, once

    Umgebung& p_;
    const display::Spielbilder& bilder_;
    bool label1Gemessen_ = false;
};

}  // namespace screens
