// The tile-set chooser: gathering the "steine*.bmp" entries, loading and showing a set,
// stepping with wrap-around.
#include "screens/SteinForm.h"

#include "assets/Formulare.h"
#include "platform/system/Dateien.h"
#include "screens/Hilfen.h"
#include "screens/Umgebung.h"

namespace screens {

namespace s = assets::stein;

namespace {
// Gathers the tile-set names once, at creation, and shows one set at a time as a gallery over the
// sand. The arrows change the shared SteinsatzNr, and ZeigeSteinsatz then loads that file into the
// shared strip bilder_.Steine, from which other screens draw too. FormCreate has to run before the
// first showing, since it fills the list and loads the sand.
platform::Textelement& TextAus(platform::Fenster& f, const assets::Platz& p, const char* text) {
    auto& t = Baue<platform::Textelement>(f, p);
    RichteHinweisEin(t, text);
    t.ausrichtung = platform::Ausrichtung::Zentriert;
    return t;
}
}  // namespace

TSteinForm::TSteinForm(Umgebung& p, display::Spielbilder& bilder)
    : platform::Fenster(p.app, "SteinForm"),
      Image1(Baue<platform::Bildelement>(*this, s::Image1)),
      Image2(Baue<platform::Bildelement>(*this, s::Image2)),
      Image3(Baue<platform::Bildelement>(*this, s::Image3)),
      Image4(Baue<platform::Bildelement>(*this, s::Image4)),
      Label1(TextAus(*this, s::Label1, s::Label1Text)),
      Label2(TextAus(*this, s::Label2, s::Label2Text)),
      p_(p),
      bilder_(bilder) {
    for (platform::Bildelement* taste : {&Image2, &Image3, &Image4})
        taste->transparent = true;
    LadeGetragen(Image2, "pfeil_links.bmp");
    LadeGetragen(Image3, "pfeil_rechts.bmp");
    LadeGetragen(Image4, "ok.bmp");
    BeimZeigen = [this] { FormShow(); };
    Image2.BeiKlick = [this] { Image2Click(); };
    Image3.BeiKlick = [this] { Image3Click(); };
    Image4.BeiKlick = [this] { Image4Click(); };
}

void TSteinForm::FormCreate() {
    Image1.Lade(p_.titel.Pfad + "sand.bmp");
    SucheSteinsaetze();
}

void TSteinForm::SucheSteinsaetze() {
    SteinUnit& u = p_.stein;
    u.SteinsatzZahl = 0;
    for (const std::string& name : platform::SucheEintraege(p_.titel.Pfad, "steine*.bmp")) {
        // The list has room for a hundred; further entries are left out.
        if (u.SteinsatzZahl == SteinUnit::Max)
            break;
        // The count goes up first because the names sit at 1 to SteinsatzZahl: the first entry
        // found lands at 1, the last possible one at Max.
        u.SteinsatzZahl += 1;
        u.Steinsaetze[u.SteinsatzZahl] = name;
    }
}

void TSteinForm::ZeigeSteinsatz() {
    const SteinUnit& u = p_.stein;
    std::int32_t nr = p_.titel.SteinsatzNr;
    // Number 0 or an empty list names no set: the gallery shows the strip already loaded.
    if (nr >= 1 && nr <= u.SteinsatzZahl)
        platform::LadeBMP(bilder_.Steine, p_.titel.Pfad + u.Steinsaetze[nr]);
    display::ZeichneGalerie(Image1.Leinwand(), bilder_.Blanko, bilder_.BlankoMaske, bilder_.Steine,
                            s::EinzelReiheY);
    Image1.Neuzeichnen();
}

void TSteinForm::FormShow() {
    ZeigeSteinsatz();
}

// With 5 sets, 4 goes to 3 and 1 wraps to 5. With no sets the number becomes 0, for which
// ZeigeSteinsatz loads nothing.
void TSteinForm::Image2Click() {
    std::int32_t& nr = p_.titel.SteinsatzNr;
    if (nr <= 1)
        nr = p_.stein.SteinsatzZahl;
    else
        nr -= 1;
    ZeigeSteinsatz();
}

// With 5 sets, 4 goes to 5 and 5 wraps to 1. With no sets the number becomes 1, which lies above
// the count of 0, so again no file is loaded.
void TSteinForm::Image3Click() {
    std::int32_t& nr = p_.titel.SteinsatzNr;
    if (nr < p_.stein.SteinsatzZahl)
        nr += 1;
    else
        nr = 1;
    ZeigeSteinsatz();
}

void TSteinForm::Image4Click() {
    p_.app.Schliesse(*this);
}

}  // namespace screens
