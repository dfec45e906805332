// Start-up: the eight screens created in their order, each followed by its creation handler,
// and the way from a screen's name to the screen. The one file that includes every screen.
#include "screens/Programm.h"

#include "screens/AuswahlForm.h"
#include "screens/HSEingabeForm.h"
#include "screens/HSForm.h"
#include "screens/HilfeForm.h"
#include "screens/Hilfen.h"
#include "screens/RahmenForm.h"
#include "screens/SpielForm.h"
#include "screens/SteinForm.h"
#include "screens/TitelForm.h"

namespace screens {

Programm::Programm(platform::Backend& backend, std::optional<std::string> pfad, Aufbau aufbau)
    : Umgebung(backend, std::move(pfad)) {
    // Each screen's making is a step of its own: the backend may let other work run between.
    app.backend.GibFrei();
    TitelForm = std::make_unique<TTitelForm>(*this, bilder);
    app.SetzeHauptfenster(*TitelForm);
    app.backend.GibFrei();
    app.Fuehre([this] { TitelForm->FormCreate(); });
    app.backend.GibFrei();
    if (aufbau == Aufbau::TitelZuerst) {
        // The title's show handler puts the backdrop behind it.
        RahmenForm = std::make_unique<TRahmenForm>(*this);
        app.NachDemErstenBild([this] { MacheUebrige(); });
    } else {
        MacheUebrige();
    }
}

void Programm::MacheUebrige() {
    // A step of its own where it follows the first frame: the backend may have to finish what
    // these screens read.
    app.backend.GibFrei();
    SpielForm = std::make_unique<TSpielForm>(*this, bilder);
    app.Fuehre([this] { SpielForm->FormCreate(); });
    app.backend.GibFrei();
    if (!RahmenForm)
        RahmenForm = std::make_unique<TRahmenForm>(*this);
    AuswahlForm = std::make_unique<TAuswahlForm>(*this);
    app.backend.GibFrei();
    HSForm = std::make_unique<THSForm>(*this);
    HSEingabeForm = std::make_unique<THSEingabeForm>(*this);
    app.backend.GibFrei();
    HilfeForm = std::make_unique<THilfeForm>(*this, bilder);
    app.Fuehre([this] { HilfeForm->FormCreate(); });
    app.backend.GibFrei();
    SteinForm = std::make_unique<TSteinForm>(*this, bilder);
    app.Fuehre([this] { SteinForm->FormCreate(); });
    app.backend.GibFrei();
}

Programm::~Programm() = default;

void Programm::BereiteVor() {
    platform::OeffneSchriftVoraus(HinweisSchrift());
}

platform::Fenster& Programm::FensterVon(Form form) {
    // In the order of Form, which is the order of creation.
    platform::Fenster* const formen[] = {TitelForm.get(),   SpielForm.get(), RahmenForm.get(),
                                         AuswahlForm.get(), HSForm.get(),    HSEingabeForm.get(),
                                         HilfeForm.get(),   SteinForm.get()};
    return *formen[static_cast<int>(form)];
}

void Programm::LadeSandNeu() {
    const std::string sand = titel.Pfad + "sand.bmp";
    app.Fuehre([&] { HilfeForm->Image1.Lade(sand); });
    app.Fuehre([&] { SteinForm->Image1.Lade(sand); });
}

}  // namespace screens
