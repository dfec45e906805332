// The backdrop: a black screen without controls behind all others; it takes no input.
#pragma once

#include "platform/oberflaeche/Oberflaeche.h"

namespace screens {

class Programm;

class TRahmenForm : public platform::Fenster {
public:
    explicit TRahmenForm(Programm& p);
};

}  // namespace screens
