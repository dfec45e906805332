// Shared by the tests of damaged data files (TestDatenFehler*.cpp): the kinds of damage and how
// a file is given one, the error texts, and the session fixture with the roads back to a quit.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "assets/Formulare.h"
#include "platform/bild/Bild.h"
#include "platform/system/Dateien.h"
#include "tests/Hilfen.h"
#include "tests/screens/Sitzung.h"

namespace datenfehler {

namespace fs = std::filesystem;
using Texte = std::vector<std::string>;

enum class Schaden {
    Fehlt,  // no such file
    Leer,   // 0 bytes
    Halb,   // the first half of the file's bytes
    Kopf,   // a picture whose header announces a bit depth that does not exist
    Muell,  // the header kept, random bytes after it; for text, a character made invalid
    Klein,  // a valid picture of the upper left quarter of the original
};

inline const char* Name(Schaden s) {
    switch (s) {
        case Schaden::Fehlt:
            return "Fehlt";
        case Schaden::Leer:
            return "Leer";
        case Schaden::Halb:
            return "Halb";
        case Schaden::Kopf:
            return "Kopf";
        case Schaden::Muell:
            return "Muell";
        case Schaden::Klein:
            return "Klein";
    }
    return "?";
}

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
inline void PrintTo(Schaden s, std::ostream* o) {
    *o << Name(s);
}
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

inline std::uint32_t Lies32(const std::string& s, std::size_t at) {
    return std::uint32_t(std::uint8_t(s[at])) | std::uint32_t(std::uint8_t(s[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(s[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(s[at + 3])) << 24;
}

// Random bytes after the first kopf bytes; the same bytes for every file of equal length.
inline std::string Verrausche(std::string inhalt, std::size_t kopf) {
    std::mt19937 zufall(4711);
    for (std::size_t i = kopf; i < inhalt.size(); ++i)
        inhalt[i] = char(zufall() & 0xFF);
    return inhalt;
}

inline platform::Bild Lade(const std::string& datei) {
    platform::Bild b;
    platform::LadeBMP(b, datei);
    return b;
}

// Damages a BMP or WAV file (for text files the tests write their damage themselves).
inline void Beschaedige(const std::string& datei, Schaden s) {
    const bool bmp = datei.ends_with(".bmp");
    switch (s) {
        case Schaden::Fehlt:
            ASSERT_TRUE(fs::remove(datei)) << datei;
            return;
        case Schaden::Leer:
            testhilfe::SchreibeDatei(datei, "");
            return;
        case Schaden::Halb: {
            const std::string inhalt = testhilfe::LiesDatei(datei);
            testhilfe::SchreibeDatei(datei, inhalt.substr(0, inhalt.size() / 2));
            return;
        }
        case Schaden::Kopf: {
            std::string inhalt = testhilfe::LiesDatei(datei);
            ASSERT_TRUE(bmp);
            inhalt[28] = 7;  // bits per pixel
            inhalt[29] = 0;
            testhilfe::SchreibeDatei(datei, inhalt);
            return;
        }
        case Schaden::Muell: {
            const std::string inhalt = testhilfe::LiesDatei(datei);
            // Pixel data starts where the BMP header says; a RIFF wave header is 44 bytes.
            const std::size_t kopf = bmp ? Lies32(inhalt, 10) : 44;
            testhilfe::SchreibeDatei(datei, Verrausche(inhalt, kopf));
            return;
        }
        case Schaden::Klein: {
            ASSERT_TRUE(bmp);
            const platform::Bild ganz = Lade(datei);
            platform::Bild viertel(ganz.Breite() / 2, ganz.Hoehe() / 2);
            platform::Uebertrage(viertel, 0, 0, viertel.Breite(), viertel.Hoehe(), ganz, 0, 0,
                                 platform::Transfer::Kopieren);
            platform::SpeichereBMP(viertel, datei);
            return;
        }
    }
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
