// Start-up: the eight screens created in their order, each followed by its creation handler.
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

Programm::Programm(platform::Backend& backend, std::optional<std::string> pfad)
    : app(backend), pfadVorgabe(std::move(pfad)) {
    TitelForm = std::make_unique<TTitelForm>(*this);
    app.SetzeHauptfenster(*TitelForm);
    app.Fuehre([this] { TitelForm->FormCreate(); });
    SpielForm = std::make_unique<screens::TSpielForm>(*this);
    app.Fuehre([this] { SpielForm->FormCreate(); });
    RahmenForm = std::make_unique<TRahmenForm>(*this);
    AuswahlForm = std::make_unique<TAuswahlForm>(*this);
    HSForm = std::make_unique<screens::THSForm>(*this);
    HSEingabeForm = std::make_unique<screens::THSEingabeForm>(*this);
    HilfeForm = std::make_unique<THilfeForm>(*this);
    app.Fuehre([this] { HilfeForm->FormCreate(); });
    SteinForm = std::make_unique<TSteinForm>(*this);
    app.Fuehre([this] { SteinForm->FormCreate(); });
}

Programm::~Programm() = default;

void Programm::BereiteVor() {
    platform::OeffneSchriftVoraus(HinweisSchrift());
}

}  // namespace screens
