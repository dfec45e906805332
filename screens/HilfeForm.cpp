// The help screen: the sand picture, the gallery drawn on each showing, the OK key.
#include "screens/HilfeForm.h"

#include "assets/Formulare.h"
#include "display/Anzeige.h"
#include "screens/Hilfen.h"
#include "screens/Umgebung.h"

namespace screens {

namespace h = assets::hilfe;

THilfeForm::THilfeForm(Umgebung& p, const display::Spielbilder& bilder)
    : platform::Fenster(p.app, "HilfeForm"),
      Image1(Baue<platform::Bildelement>(*this, h::Image1)),
      Label1(Baue<platform::Textelement>(*this, h::Label1)),
      Label2(Baue<platform::Textelement>(*this, h::Label2)),
      Image2(Baue<platform::Bildelement>(*this, h::Image2)),
      p_(p),
      bilder_(bilder) {
    RichteHinweisEin(Label1, h::Label1Text);
    Label1.autoGroesse = true;
    // Sizing the label measures its text: without a font that is an error box at start-up,
    // and the screen goes on without the text.
    p.app.Fuehre([this] { Label1.SetzeText(h::Label1Text); });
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
    display::ZeichneGalerie(Image1.Leinwand(), bilder_.Blanko, bilder_.BlankoMaske, bilder_.Steine,
                            h::EinzelReiheY);
}

void THilfeForm::Image2Click() {
    p_.app.Schliesse(*this);
}

}  // namespace screens
