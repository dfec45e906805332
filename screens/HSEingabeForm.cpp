// The name entry screen: keys append capitals, umlauts and the space to the label's text (up to
// the longest name the list keeps), one key deletes, the OK field stores the name in
// SpielerName and returns to the title screen.
#include "screens/HSEingabeForm.h"

#include "assets/Formulare.h"
#include "highscore/HSListe.h"
#include "screens/Hilfen.h"
#include "screens/Umgebung.h"

namespace screens {

THSEingabeForm::THSEingabeForm(Umgebung& p)
    : platform::Fenster(p.app, "HSEingabeForm"),
      Image1(Baue<platform::Bildelement>(*this, assets::hseingabe::Image1)),
      Shape1(Baue<platform::Hotspot>(*this, assets::hseingabe::Shape1)),
      Label1(Baue<platform::Textelement>(*this, assets::hseingabe::Label1)),
      p_(p) {
    Label1.schrift.name = "Arial";
    Label1.schrift.hoehe = assets::EingabeSchriftHoehe;
    Label1.schrift.fett = false;
    Label1.schrift.farbe = platform::Rot;
    Label1.transparent = true;
    Label1.ausrichtung = platform::Ausrichtung::Zentriert;
    Label1.autoGroesse = false;
    Label1.SetzeText(assets::hseingabe::Label1Text);
    BeimZeigen = [this] { FormShow(); };
    Image1.BeiMausHoch = [this](platform::Maustaste t, int x, int y) { Image1MouseUp(t, x, y); };
    Shape1.BeiMausHoch = [this](platform::Maustaste t, int x, int y) { Shape1MouseUp(t, x, y); };
}

void THSEingabeForm::FormShow() {
    Image1.Lade(p_.titel.Pfad + "hseingabe.bmp");
    Label1.SetzeText("");
}

void THSEingabeForm::Image1MouseUp(platform::Maustaste, int x, int y) {
    p_.SpieleKlang("Klick");
    using namespace assets::hseingabe;
    for (const Taste& t : Tasten) {
        if (!t.Ort().Enthaelt(x, y))
            continue;
        std::string name = Label1.text;
        // A name stops at the longest the list keeps; its cue still answers the press.
        if (t.zeichen != 0) {
            if (name.size() < highscore::LaengsterText)
                name += t.zeichen;
        } else if (!name.empty()) {
            name.pop_back();
        }
        Label1.SetzeText(name);
        return;
    }
}

void THSEingabeForm::Shape1MouseUp(platform::Maustaste, int, int) {
    p_.hs.SpielerName = Label1.text;
    p_.app.Schliesse(*this);
    p_.Zeige(Form::Titel);
}

}  // namespace screens
