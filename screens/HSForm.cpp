// The high-score screen: reloads the list on every showing and draws it as three columns of
// shadowed white text into the loaded picture.
#include "screens/HSForm.h"

#include "assets/Formulare.h"
#include "highscore/HSListe.h"
#include "platform/system/Zahlen.h"
#include "screens/Hilfen.h"
#include "screens/Umgebung.h"

namespace screens {

namespace {

// The three texts of rank i in one colour, shifted by (dx, dy) from the white text's place.
void ZeichneZeile(platform::Bild& bild, const highscore::HSListe& l, int i, platform::Farbe farbe,
                  int dx, int dy) {
    bild.schrift.farbe = farbe;
    using namespace assets::hs;
    const int y = ZeileY(i) + dy;
    const highscore::HSEintrag& e = l.Eintraege[i];
    const bool platzhalter = e.name == "---";
    if (!platzhalter)
        platform::TextAus(bild, SpalteName + dx, y, e.name);
    if (e.punkte != 0)
        platform::TextAus(bild, SpaltePunkte + dx, y, platform::IntToStr(e.punkte));
    if (!platzhalter)
        platform::TextAus(bild, SpalteDatum + dx, y, e.datum);
}

}  // namespace

THSForm::THSForm(Umgebung& p)
    : platform::Fenster(p.app, "HSForm"),
      Image1(Baue<platform::Bildelement>(*this, assets::hs::Image1)),
      Shape1(Baue<platform::Hotspot>(*this, assets::hs::Shape1)),
      Button1(Baue<platform::Knopf>(*this, assets::hs::Button1)),
      p_(p) {
    Button1.beschriftung = assets::hs::Button1Text;
    Button1.sichtbar = false;
    BeimZeigen = [this] { FormShow(); };
    Shape1.BeiMausHoch = [this](platform::Maustaste t, int x, int y) { Shape1MouseUp(t, x, y); };
    Button1.BeiKlick = [this] { Button1Click(); };
}

void THSForm::FormShow() {
    Image1.Lade(p_.titel.Pfad + "hs.bmp");
    p_.SpieleKlang("Hiscore");
    // An entry whose save failed lives only in memory; the file would show the list without it.
    if (!p_.hs.Ungesichert)
        HSLaden(p_.hs, p_.titel.ListenPfad);
    HSZeichnen();
}

void THSForm::Shape1MouseUp(platform::Maustaste, int, int) {
    p_.app.Schliesse(*this);
    p_.Zeige(Form::Titel);
}

void THSForm::Button1Click() {
    highscore::HSLeeren(p_.hs, p_.titel.ListenPfad);
}

void THSForm::HSZeichnen() {
    platform::Bild& bild = Image1.Leinwand();
    bild.schrift.name = "Arial";
    bild.schrift.hoehe = assets::HSSchriftHoehe;
    bild.schrift.fett = false;
    bild.pinsel.klar = true;
    for (int i = 1; i <= 10; ++i) {
        ZeichneZeile(bild, p_.hs, i, platform::Schwarz, 2, -2);  // shadow
        ZeichneZeile(bild, p_.hs, i, platform::Weiss, 0, 0);
    }
}

}  // namespace screens
