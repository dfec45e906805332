// The layout chooser: its carried pictures and the nine thumbnail handlers.
#include "screens/AuswahlForm.h"

#include <string>

#include "assets/Formulare.h"
#include "assets/Getragen.h"
#include "platform/system/Fehler.h"
#include "screens/Hilfen.h"
#include "screens/Umgebung.h"

namespace screens {

// Builds a header and nine thumbnails whose release handlers each carry their own number; that
// number becomes the game's Level, and the game screen loads a layout from the game state each
// time it is shown.
TAuswahlForm::TAuswahlForm(Umgebung& p)
    : platform::Fenster(p.app, "AuswahlForm", platform::Schwarz),
      Image10(Baue<platform::Bildelement>(*this, assets::auswahl::Image10)),
      p_(p) {
    LadeGetragen(Image10, "auswahlkopf.bmp");
    for (int n = 1; n <= 9; ++n) {
        // The definitions count from 0, levels and Bilder from 1: n = 9 reads entry 8 and fills
        // Bilder[9], while Bilder[0] stays null.
        const assets::Platz& platz = assets::auswahl::Bilder[n - 1];
        auto& bild = Baue<platform::Bildelement>(*this, platz);
        LadeGetragen(bild, ("auswahl" + std::to_string(n) + ".bmp").c_str());
        bild.BeiMausHoch = [this, n](platform::Maustaste, int, int) { ImageMouseUp(n); };
        Bilder[n] = &bild;
    }
}

void TAuswahlForm::ImageMouseUp(int nummer) {
    // Set before the game screen is shown, because its show handler loads the layout.
    p_.spiel.Level = nummer;
    p_.Zeige(Form::Spiel);
}

}  // namespace screens
