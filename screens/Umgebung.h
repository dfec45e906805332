// What a screen needs of the application: the platform's application, the units' state, the
// cues and the way to the other screens by name. Programm provides it; a screen includes this
// header and never another screen's or Programm's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "game/SpielUnit.h"
#include "highscore/HSListe.h"
#include "platform/oberflaeche/Backend.h"
#include "platform/oberflaeche/Oberflaeche.h"

namespace screens {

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

// The eight screens, in the order the application creates them.
enum class Form { Titel, Spiel, Rahmen, Auswahl, HS, HSEingabe, Hilfe, Stein };

class Umgebung {
public:
    // pfad replaces the program directory (tests run on a copy of the data).
    Umgebung(platform::Backend& backend, std::optional<std::string> pfad)
        : app(backend), pfadVorgabe(std::move(pfad)) {}
    virtual ~Umgebung() = default;
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

    platform::Anwendung app;
    std::optional<std::string> pfadVorgabe;
    TitelUnit titel;
    game::SpielUnit spiel;
    highscore::HSListe hs;
    SteinUnit stein;

    // Plays Pfad + name + ".WAV" without waiting.
    void SpieleKlang(const std::string& name) { app.backend.SpieleWav(titel.Pfad + name + ".WAV"); }

    // The screen of that name.
    virtual platform::Fenster& FensterVon(Form form) = 0;
    void Zeige(Form form) { app.Zeige(FensterVon(form)); }
    void ZeigeModal(Form form) { app.ZeigeModal(FensterVon(form)); }
};

}  // namespace screens
