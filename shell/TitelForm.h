// The title screen: the main window with its three hot spots and the key T, and the title
// unit's helpers. Created first by the application; never hidden while the program runs.
#pragma once

#include "platform/Oberflaeche.h"

namespace shell {

class Programm;

// True when (x, y) lies in the rectangle; its right column and bottom row lie outside.
inline bool ImRechteck(int x, int y, int links, int oben, int breite, int hoehe) {
    return links <= x && x < links + breite && oben <= y && y < oben + hoehe;
}

// The program's directory from the running binary's path, cut after its last "/".
std::string ErmittlePfad();

class TTitelForm : public platform::Fenster {
public:
    explicit TTitelForm(Programm& p);

    platform::Bildelement& Image1;
    platform::Hotspot& Shape1;  // quit
    platform::Hotspot& Shape2;  // start
    platform::Hotspot& Shape3;  // high scores

    void FormCreate();
    void FormShow();
    void Shape1MouseUp(platform::Maustaste taste, int x, int y);
    void Shape2MouseUp(platform::Maustaste taste, int x, int y);
    void Shape3MouseUp(platform::Maustaste taste, int x, int y);
    void FormKeyUp(int taste);

private:
    Programm& p_;
};

}  // namespace shell
