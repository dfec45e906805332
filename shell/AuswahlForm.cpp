// The layout chooser: its carried pictures and the nine thumbnail handlers.
#include "shell/AuswahlForm.h"

#include <string>

#include "assets/Bauen.h"
#include "assets/Formulare.h"
#include "assets/Getragen.h"
#include "game/SpielForm.h"
#include "platform/Fehler.h"
#include "shell/Programm.h"

namespace shell {

void LadeGetragen(platform::Bildelement& bild, const char* name) {
    assets::GetragenesBild g = assets::Getragen(name);
    // The carried pictures come from the build; without them the control simply stays empty,
    // so this screen never raises an error.
    if (g.groesse == 0)
        return;
    try {
        bild.Lade(g.daten, g.groesse);
    } catch (const platform::Fehler&) {
    }
}

TAuswahlForm::TAuswahlForm(Programm& p)
    : platform::Fenster(p.app, "AuswahlForm", platform::Schwarz),
      Image10(assets::Baue<platform::Bildelement>(*this, assets::auswahl::Image10)),
      p_(p) {
    LadeGetragen(Image10, "auswahlkopf.bmp");
    for (int n = 1; n <= 9; ++n) {
        const assets::Platz& platz = assets::auswahl::Bilder[n - 1];
        auto& bild = assets::Baue<platform::Bildelement>(*this, platz);
        LadeGetragen(bild, ("auswahl" + std::to_string(n) + ".bmp").c_str());
        bild.BeiMausHoch = [this, n](platform::Maustaste, int, int) { ImageMouseUp(n); };
        Bilder[n] = &bild;
    }
}

void TAuswahlForm::ImageMouseUp(int nummer) {
    p_.spiel.Level = nummer;
    p_.app.Zeige(*p_.SpielForm);
}

}  // namespace shell
