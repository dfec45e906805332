// The backdrop: black, disabled, shown once by the title screen and never again hidden.
#include "shell/RahmenForm.h"

#include "shell/Programm.h"

namespace shell {

TRahmenForm::TRahmenForm(Programm& p) : platform::Fenster(p.app, "RahmenForm", platform::Schwarz) {
    deaktiviert = true;
}

}  // namespace shell
