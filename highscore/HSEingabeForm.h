// The name entry screen: an on-screen keyboard drawn in hseingabe.bmp, the red name label and
// the OK field. Created sixth by the application; opened by the end of a game and by key T.
#pragma once

#include "platform/Oberflaeche.h"

namespace shell {
class Programm;
}

namespace highscore {

class THSEingabeForm : public platform::Fenster {
public:
    explicit THSEingabeForm(shell::Programm& p);

    platform::Bildelement& Image1;  // background with the keys
    platform::Hotspot& Shape1;      // OK field
    platform::Textelement& Label1;  // the name being typed; its text is the name

    void FormShow();
    void Image1MouseUp(platform::Maustaste taste, int x, int y);
    void Shape1MouseUp(platform::Maustaste taste, int x, int y);

private:
    shell::Programm& p_;
};

}  // namespace highscore
