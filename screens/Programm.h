// The application object: owns the platform's application, the state of every unit, the
// pictures the screens share and the eight screens, created in their order at start-up.
// main() and the end-to-end tests make one; only Programm.cpp knows every screen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "display/Anzeige.h"
#include "platform/oberflaeche/Backend.h"
#include "screens/Umgebung.h"

namespace screens {

class TSpielForm;
class THSForm;
class THSEingabeForm;
class TTitelForm;
class TRahmenForm;
class TAuswahlForm;
class THilfeForm;
class TSteinForm;

class Programm : public Umgebung {
public:
    // Ganz: every screen made here. TitelZuerst: here only the title and the backdrop its
    // first frame shows; the others in Lauf, right after that frame, before any input (for the
    // browser, where the wait for the title is the wait for the page).
    enum class Aufbau { Ganz, TitelZuerst };
    // Creates the screens in order and runs their creation handlers. pfad replaces the
    // program directory (tests run on a copy of the data).
    explicit Programm(platform::Backend& backend, std::optional<std::string> pfad = {},
                      Aufbau aufbau = Aufbau::Ganz);
    // Starts, before the display is opened, what the screens' creation will wait for (the
    // font of the help texts, which the help screen measures), so that it runs beside the
    // display's start instead of after it.
    static void BereiteVor();
    ~Programm() override;

    // Shows the title screen and runs until it is closed.
    void Lauf() { app.Lauf(); }

    platform::Fenster& FensterVon(Form form) override;

    // Reads the sand again into the two screens that show it, the help and the tile-set
    // chooser, each as a step of its own: the browser brings the picture only when the help is
    // first asked for, after the screens were made.
    void LadeSandNeu();

    // The tile strip, the tile body, shadow, background and digits: loaded and drawn by the
    // title, the game screen, the help screen and the tile-set chooser, each handed them.
    display::Spielbilder bilder = display::ErzeugeSpielbilder();

    // The screens, in creation order (the backdrop second where the title comes first).
    std::unique_ptr<TTitelForm> TitelForm;
    std::unique_ptr<TSpielForm> SpielForm;
    std::unique_ptr<TRahmenForm> RahmenForm;
    std::unique_ptr<TAuswahlForm> AuswahlForm;
    std::unique_ptr<THSForm> HSForm;
    std::unique_ptr<THSEingabeForm> HSEingabeForm;
    std::unique_ptr<THilfeForm> HilfeForm;
    std::unique_ptr<TSteinForm> SteinForm;

private:
    void MacheUebrige();  // the screens after the title
};

}  // namespace screens
