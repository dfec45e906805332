// The backdrop: black, disabled, shown once by the title screen and never again hidden.
#include "screens/RahmenForm.h"

#include "screens/Umgebung.h"

namespace screens {

TRahmenForm::TRahmenForm(Umgebung& p) : platform::Fenster(p.app, "RahmenForm", platform::Schwarz) {
    deaktiviert = true;
}

}  // namespace screens
