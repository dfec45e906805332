// Start-up: the eight screens created in their order, each followed by its creation handler.
#include "shell/Programm.h"

#include "game/SpielForm.h"
#include "highscore/HSEingabeForm.h"
#include "highscore/HSForm.h"
#include "shell/AuswahlForm.h"
#include "shell/HilfeForm.h"
#include "shell/RahmenForm.h"
#include "shell/SteinForm.h"
#include "shell/TitelForm.h"

namespace shell {

// The screens get *this while it is still under construction; app is set up in the initialiser
// list because their base class already needs it.
Programm::Programm(platform::Backend& backend, std::optional<std::string> pfad)
    : app(backend), pfadVorgabe(std::move(pfad)) {
    TitelForm = std::make_unique<TTitelForm>(*this);
    app.SetzeHauptfenster(*TitelForm);
    app.Fuehre([this] { TitelForm->FormCreate(); });
    SpielForm = std::make_unique<game::TSpielForm>(*this);
    app.Fuehre([this] { SpielForm->FormCreate(); });
    RahmenForm = std::make_unique<TRahmenForm>(*this);
    AuswahlForm = std::make_unique<TAuswahlForm>(*this);
    HSForm = std::make_unique<highscore::THSForm>(*this);
    HSEingabeForm = std::make_unique<highscore::THSEingabeForm>(*this);
    HilfeForm = std::make_unique<THilfeForm>(*this);
    // The handler reaches the screen through the member, so it can only run after the assignment.
    // It loads a picture from titel.Pfad, which must be set by now.
    app.Fuehre([this] { HilfeForm->FormCreate(); });
    SteinForm = std::make_unique<TSteinForm>(*this);
    app.Fuehre([this] { SteinForm->FormCreate(); });
}

// Defined here, where the includes make the screen types complete, as std::unique_ptr needs for
// deleting them.
Programm::~Programm() = default;

}  // namespace shell
