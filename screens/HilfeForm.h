// The help screen: every tile kind of the current set over sand, two explaining lines and the
// OK key. Shown modally from the game screen.
#pragma once

#include "platform/oberflaeche/Oberflaeche.h"

namespace screens {

class TSpielForm;
class Programm;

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

}  // namespace screens
