// Helpers shared by all tests: fresh temporary directories, copies of the data beside the
// binary, whole-file reads and writes, the message of a raised error, the empty high-score
// file, the box around a picture's ink, and a picture comparison that says where it fails.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "platform/bild/Bild.h"

namespace testhilfe {

// A fresh empty directory under the system's temporary directory, ending with "/".
std::string NeuesVerzeichnis();

// Sets an environment variable for its own lifetime and puts back what was there before (or
// nothing), so that a fixture cannot leak its setting into the next test.
class Umgebung {
public:
    Umgebung(const char* name, const char* wert) : name_(name) {
        if (const char* alt = std::getenv(name))
            alt_ = alt;
        setenv(name, wert, 1);
    }
    ~Umgebung() {
        if (alt_)
            setenv(name_, alt_->c_str(), 1);
        else
            unsetenv(name_);
    }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

private:
    const char* name_;
    std::optional<std::string> alt_;
};

// A fresh copy of the built data directory (build/bin), ending with "/".
std::string KopiereDaten();
void SchreibeDatei(const std::string& pfad, const std::string& inhalt);
std::string LiesDatei(const std::string& pfad);
// The committed source tree and the build's data directory, ending with "/".
std::string Quelle();
std::string DatenVerzeichnis();

// The message of the platform::Fehler that f raises, or "(no error)".
std::string Meldung(const std::function<void()>& f);

// HISCORE.LST as the build first writes it: ten placeholder entries.
std::string LeereBestenliste();

// The smallest box around the pixels that count as ink, edges included, and their number.
struct Tintenkasten {
    int links = INT_MAX, oben = INT_MAX, rechts = -1, unten = -1, anzahl = 0;
    bool Leer() const { return anzahl == 0; }
    friend bool operator==(const Tintenkasten&, const Tintenkasten&) = default;
};
std::ostream& operator<<(std::ostream& o, const Tintenkasten& k);
// Looks at the pixels of bild inside (links, oben)-(rechts, unten), right and bottom excluded,
// clipped to the picture; tinte(x, y) says whether the pixel at (x, y) is ink.
Tintenkasten KastenUm(const platform::Bild& bild, const std::function<bool(int x, int y)>& tinte,
                      int links = 0, int oben = 0, int rechts = INT_MAX, int unten = INT_MAX);

// Whole-picture comparison for EXPECT_BILD_EQ: on a difference it names both sizes, or the
// first differing pixel with both colours and the number of differing pixels.
::testing::AssertionResult GleicheBilder(const char* ausdruckA, const char* ausdruckB,
                                         const platform::Bild& a, const platform::Bild& b);

}  // namespace testhilfe

#define EXPECT_BILD_EQ(a, b) EXPECT_PRED_FORMAT2(::testhilfe::GleicheBilder, a, b)
#define ASSERT_BILD_EQ(a, b) ASSERT_PRED_FORMAT2(::testhilfe::GleicheBilder, a, b)
