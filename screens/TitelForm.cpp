// The title screen: start-up of the title unit, the quit, start and high-score hot spots and
// the key T that opens the name entry screen.
#include "screens/TitelForm.h"

#include "assets/Formulare.h"
#include "platform/system/Ablage.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"
#include "screens/Hilfen.h"
#include "screens/Umgebung.h"

namespace screens {

std::string ErmittlePfad() {
    return platform::ProgrammVerzeichnis();
}

void LegeListeAn(const std::string& pfad) {
    if (!platform::DateiVorhanden(pfad + "hiscore.lst")) {
        highscore::HSListe leer;
        highscore::HSLeeren(leer, pfad);
    }
}

TTitelForm::TTitelForm(Umgebung& p, display::Spielbilder& bilder)
    : platform::Fenster(p.app, "TitelForm"),
      Image1(Baue<platform::Bildelement>(*this, assets::titel::Image1)),
      Shape1(Baue<platform::Hotspot>(*this, assets::titel::Shape1)),
      Shape2(Baue<platform::Hotspot>(*this, assets::titel::Shape2)),
      Shape3(Baue<platform::Hotspot>(*this, assets::titel::Shape3)),
      p_(p),
      bilder_(bilder) {
    BeimZeigen = [this] { FormShow(); };
    BeiTasteHoch = [this](int taste) { FormKeyUp(taste); };
    Shape1.BeiMausHoch = [this](platform::Maustaste t, int x, int y) { Shape1MouseUp(t, x, y); };
    Shape2.BeiMausHoch = [this](platform::Maustaste t, int x, int y) { Shape2MouseUp(t, x, y); };
    Shape3.BeiMausHoch = [this](platform::Maustaste t, int x, int y) { Shape3MouseUp(t, x, y); };
}

void TTitelForm::FormCreate() {
    p_.titel.Pfad = p_.pfadVorgabe ? *p_.pfadVorgabe : ErmittlePfad();
    // A player's own list is laid down on their first start; beside the program a missing list
    // stays an error, as it always was.
    p_.titel.ListenPfad = platform::ListenVerzeichnis(p_.titel.Pfad);
    if (p_.titel.ListenPfad != p_.titel.Pfad) {
        // A data directory that cannot be made (an installed game's player without a home):
        // the reading below says that the list is not there, and the start goes on.
        try {
            LegeListeAn(p_.titel.ListenPfad);
        } catch (const platform::Fehler&) {
        }
        highscore::HSTeile(p_.hs, p_.titel.Pfad, p_.titel.ListenPfad);
    }
    highscore::HSLaden(p_.hs, p_.titel.ListenPfad);
    p_.titel.SteinsatzNr = 1;
}

void TTitelForm::FormShow() {
    p_.SpieleKlang("Start");
    Image1.Lade(p_.titel.Pfad + "titelbild.bmp");
    p_.Zeige(Form::Rahmen);
}

void TTitelForm::Shape1MouseUp(platform::Maustaste, int, int) {
    // A list that cannot be saved is reported, but never keeps the player from leaving.
    try {
        highscore::HSSpeichern(p_.hs, p_.titel.ListenPfad);
    } catch (const platform::Fehler& f) {
        p_.app.MeldeFehler(f.what());
    }
    p_.app.Schliesse(*this);
}

void TTitelForm::Shape2MouseUp(platform::Maustaste, int, int) {
    platform::LadeBMP(bilder_.Steine, p_.titel.Pfad + "steine1.bmp");
    p_.Zeige(Form::Auswahl);
}

void TTitelForm::Shape3MouseUp(platform::Maustaste, int, int) {
    p_.Zeige(Form::HS);
}

void TTitelForm::FormKeyUp(int taste) {
    if (taste == assets::titel::EingabeTaste)
        p_.Zeige(Form::HSEingabe);
}

}  // namespace screens
