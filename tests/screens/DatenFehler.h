// Shared by the tests of damaged data files (TestDatenFehler*.cpp): the kinds of damage and how
// a file is given one, the error texts, and the session fixture with the roads back to a quit.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "assets/Formulare.h"
#include "platform/bild/Bild.h"
#include "platform/system/Dateien.h"
#include "tests/Hilfen.h"
#include "tests/Schaeden.h"
#include "tests/screens/Sitzung.h"

namespace datenfehler {

namespace fs = std::filesystem;
using Texte = std::vector<std::string>;

// The error box a damaged picture gives.
enum class Meldung { Keine, Oeffnen, Ungueltig };

struct Bildfall {
    Schaden schaden;
    Meldung meldung;
};

inline std::string BildfallName(const ::testing::TestParamInfo<Bildfall>& i) {
    return Name(i.param.schaden);
}

// Readable parameters in failure messages.
inline void PrintTo(const Bildfall& f, std::ostream* o) {
    *o << Name(f.schaden);
}

inline const std::string Ungueltig = "Bitmap ist ung\xC3\xBCltig";
inline std::string NichtZuOeffnen(const std::string& datei) {
    return "Datei " + datei +
           " kann nicht ge\xC3\xB6"
           "ffnet werden";
}
inline std::string KeinInteger(const std::string& text) {
    return "'" + text + "' ist kein g\xC3\xBCltiger Integerwert";
}

inline int BesetzteZellen(const game::SpielUnit& s) {
    int n = 0;
    for (const auto& ebene : s.Feld)
        n += int(std::count_if(ebene.begin(), ebene.end(), [](int v) { return v != 0; }));
    return n;
}

// The first entry given, then nine of the placeholders (18 bytes each).
inline std::string ListeMit(const std::string& erste) {
    return erste + testhilfe::LeereBestenliste().substr(18);
}

class DatenFehler : public Sitzung {
protected:
    void TearDown() override {
        platform::SetzeSchreibFehler(nullptr);
        backend.Beende();
        fs::remove_all(pfad);
    }

    // The quit hot spot ends the program: the last step of every road here.
    void Verlasse() {
        ASSERT_EQ(Vorne(), "TitelForm");
        KlickeAuf(assets::titel::Shape1);
        EXPECT_TRUE(backend.Beendet());
    }
    void EndeSpiel() { KlickeAuf(assets::spiel::Shape1); }
    void Ok() { KlickeAuf(assets::hseingabe::Shape1); }
    void SchliesseListe() { KlickeAuf(assets::hs::Shape1); }
    void ZeigeListe() { KlickeAuf(assets::titel::Shape3); }
    void Schreibe(const std::string& name) {
        for (char c : name) {
            const auto& tasten = assets::hseingabe::Tasten;
            auto t = std::find_if(std::begin(tasten), std::end(tasten),
                                  [c](const auto& t) { return t.zeichen == c; });
            ASSERT_NE(t, std::end(tasten)) << c;
            Klicke(t->links + 5, t->oben + 5);
        }
    }
    Texte Erwartet(Meldung m, const std::string& datei, int mal = 1) {
        if (m == Meldung::Keine)
            return {};
        return Texte(mal, m == Meldung::Oeffnen ? NichtZuOeffnen(pfad + datei) : Ungueltig);
    }
};

}  // namespace datenfehler
