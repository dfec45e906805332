// The help screen: the sand picture, the gallery drawn on each showing, the OK key.
#include "shell/HilfeForm.h"

#include "assets/Bauen.h"
#include "assets/Formulare.h"
#include "display/Anzeige.h"
#include "game/SpielForm.h"
#include "shell/AuswahlForm.h"
#include "shell/Programm.h"

namespace shell {

namespace h = assets::hilfe;

void ZeichneGalerie(platform::Bild& ziel, const game::TSpielForm& spiel, int reihe5) {
    auto stein = [&](int art, int x, int y) {
        display::ZeichneStein(ziel, art, x, y, spiel.Blanko.bild, spiel.BlankoMaske.bild,
                              spiel.Steine.bild);
    };
    // Right to left, so that each face covers the left wall of its right neighbour.
    for (int n = 9; n >= 1; --n) {
        stein(n, 100 + 40 * n, 40);
        stein(n + 9, 100 + 40 * n, 100);
        stein(n + 18, 100 + 40 * n, 160);
    }
    for (int k = 34; k >= 28; --k)
        stein(k, 100 + 40 * (k - 27), 220);
    for (int k = 39; k >= 36; --k)
        stein(k, 100 + 40 * (k - 35), reihe5);
    for (int k = 43; k >= 40; --k)
        stein(k, 300 + 40 * (k - 39), reihe5);
}

void RichteHinweisEin(platform::Textelement& label, const char* text) {
    label.text = text;
    label.schrift = platform::Schrift{"Arial", assets::HilfeSchriftHoehe, true, platform::Weiss};
    label.transparent = true;
}

THilfeForm::THilfeForm(Programm& p)
    : platform::Fenster(p.app, "HilfeForm"),
      Image1(assets::Baue<platform::Bildelement>(*this, h::Image1)),
      Label1(assets::Baue<platform::Textelement>(*this, h::Label1)),
      Label2(assets::Baue<platform::Textelement>(*this, h::Label2)),
      Image2(assets::Baue<platform::Bildelement>(*this, h::Image2)),
      p_(p) {
    RichteHinweisEin(Label1, h::Label1Text);
    Label1.autoGroesse = true;
    Label1.SetzeText(h::Label1Text);
    RichteHinweisEin(Label2, h::Label2Text);
    Label2.umbruch = true;
    Image2.transparent = true;
    LadeGetragen(Image2, "ok.bmp");
    BeimZeigen = [this] { FormShow(); };
    Image2.BeiKlick = [this] { Image2Click(); };
}

void THilfeForm::FormCreate() {
    // Beside the program like every other data file, so that the working directory does not
    // matter.
    Image1.Lade(p_.titel.Pfad + "sand.bmp");
}

void THilfeForm::FormShow() {
    ZeichneGalerie(Image1.Leinwand(), *p_.SpielForm, 340);
}

void THilfeForm::Image2Click() {
    p_.app.Schliesse(*this);
}

}  // namespace shell
