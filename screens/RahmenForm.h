// The backdrop: a black screen without controls behind all others; it takes no input.
#pragma once

#include "platform/oberflaeche/Oberflaeche.h"

namespace screens {

class Umgebung;

class TRahmenForm : public platform::Fenster {
public:
    explicit TRahmenForm(Umgebung& p);
};

}  // namespace screens
