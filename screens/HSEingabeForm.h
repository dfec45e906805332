// The name entry screen: an on-screen keyboard drawn in hseingabe.bmp, the red name label and
// the OK field. Created sixth by the application; opened by the end of a game and by key T.
#pragma once

#include "platform/oberflaeche/Oberflaeche.h"

namespace screens {

class Umgebung;

class THSEingabeForm : public platform::Fenster {
public:
    explicit THSEingabeForm(Umgebung& p);

    platform::Bildelement& Image1;  // background with the keys
    platform::Hotspot& Shape1;      // OK field
    platform::Textelement& Label1;  // the name being typed; its text is the name

    void FormShow();
    void Image1MouseUp(platform::Maustaste taste, int x, int y);
    void Shape1MouseUp(platform::Maustaste taste, int x, int y);

private:
    Umgebung& p_;
};

}  // namespace screens
