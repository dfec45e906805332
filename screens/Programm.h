// The application object: owns the platform's application, the state of every unit and the
// eight screens, created in their order at start-up. main() and the end-to-end tests make one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/SpielUnit.h"
#include "highscore/HSListe.h"
#include "platform/oberflaeche/Backend.h"
#include "platform/oberflaeche/Oberflaeche.h"

namespace screens {

class TSpielForm;
class THSForm;
class THSEingabeForm;
class TTitelForm;
class TRahmenForm;
class TAuswahlForm;
class THilfeForm;
class TSteinForm;

// Variables of the title unit.
struct TitelUnit {
    std::string Pfad;        // program directory, ending with "/"
    std::string ListenPfad;  // directory of HISCORE.LST, ending with "/"
    std::int32_t SteinsatzNr = 0;
};

// Variables of the tile-set chooser's unit.
struct SteinUnit {
    static constexpr int Max = 100;
    std::string Steinsaetze[Max + 1];  // index 1..100
    std::int32_t SteinsatzZahl = 0;
};

class Programm {
public:
    // Creates the screens in order and runs their creation handlers. pfad replaces the
    // program directory (tests run on a copy of the data).
    explicit Programm(platform::Backend& backend, std::optional<std::string> pfad = {});
    // Starts, before the display is opened, what the screens' creation will wait for (the
    // font of the help texts, which the help screen measures), so that it runs beside the
    // display's start instead of after it.
    static void BereiteVor();
    ~Programm();
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    // Shows the title screen and runs until it is closed.
    void Lauf() { app.Lauf(); }

    // Plays Pfad + name + ".WAV" without waiting.
    void SpieleKlang(const std::string& name) { app.backend.SpieleWav(titel.Pfad + name + ".WAV"); }

    platform::Anwendung app;
    std::optional<std::string> pfadVorgabe;
    TitelUnit titel;
    game::SpielUnit spiel;
    highscore::HSListe hs;
    SteinUnit stein;

    // The screens, in creation order.
    std::unique_ptr<TTitelForm> TitelForm;
    std::unique_ptr<screens::TSpielForm> SpielForm;
    std::unique_ptr<TRahmenForm> RahmenForm;
    std::unique_ptr<TAuswahlForm> AuswahlForm;
    std::unique_ptr<screens::THSForm> HSForm;
    std::unique_ptr<screens::THSEingabeForm> HSEingabeForm;
    std::unique_ptr<THilfeForm> HilfeForm;
    std::unique_ptr<TSteinForm> SteinForm;
};

}  // namespace screens
