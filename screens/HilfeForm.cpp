// The help screen: the sand picture, the gallery drawn on each showing, the OK key.
#include "screens/HilfeForm.h"

#include "assets/Formulare.h"
#include "display/Anzeige.h"
#include "platform/system/Fehler.h"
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
    // Without a font the screen goes on without its text, and the player learns of it at
    // start-up as before. Sizing the label to its text needs the text engine, the largest part
    // of the program's memory that most games never use: it is measured when the screen is
    // first shown.
    p.app.Fuehre([] { platform::PruefeSchrift(HinweisSchrift()); });
    RichteHinweisEin(Label2, h::Label2Text);
    Label2.umbruch = true;
    Image2.transparent = true;
    LadeGetragen(Image2, "ok.bmp");
    BeimZeigen = [this] {
        MissLabel1();
        FormShow();
    };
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

void THilfeForm::MissLabel1() {
    if (label1Gemessen_)
        return;
    label1Gemessen_ = true;
    try {
        Label1.SetzeText(h::Label1Text);
    } catch (const platform::Fehler&) {
        // Told at start-up already; the label stays without text.
    }
}

void THilfeForm::Image2Click() {
    p_.app.Schliesse(*this);
}

}  // namespace screens
