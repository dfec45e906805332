// The screens' shared helpers (see Hilfen.h).
#include "screens/Hilfen.h"

#include "assets/Getragen.h"

namespace screens {

void LadeGetragen(platform::Bildelement& bild, const char* name) {
    assets::GetragenesBild g = assets::Getragen(name);
    // The carried pictures come from the build; without them the control simply stays empty,
    // so no screen raises an error for them.
    if (g.groesse == 0)
        return;
    bild.LadeBeiBedarf(g.daten, g.groesse);
}

platform::Schrift HinweisSchrift() {
    return platform::Schrift{"Arial", assets::HilfeSchriftHoehe, true, platform::Weiss};
}

void RichteHinweisEin(platform::Textelement& label, const char* text) {
    label.text = text;
    label.schrift = HinweisSchrift();
    label.transparent = true;
}

}  // namespace screens
