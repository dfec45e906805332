// The title screen: the main window with its three hot spots and the key T, and the title
// unit's helpers. Created first by the application; never hidden while the program runs.
#pragma once

#include <string>

#include "display/Anzeige.h"
#include "platform/oberflaeche/Oberflaeche.h"

namespace screens {

class Umgebung;

// The program's directory from the running binary's path, cut after its last "/".
std::string ErmittlePfad();
// Lays down the empty high-score list in the directory pfad where none exists (any case).
void LegeListeAn(const std::string& pfad);

class TTitelForm : public platform::Fenster {
public:
    TTitelForm(Umgebung& p, display::Spielbilder& bilder);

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
    Umgebung& p_;
    display::Spielbilder& bilder_;  // the start loads the first tile strip
};

}  // namespace screens
