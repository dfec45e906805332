// The command line: what each argument list asks for.
#include <gtest/gtest.h>

#include "shell/Optionen.h"

namespace {

using A = shell::Optionen::Aktion;

struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    A aktion;
    bool fenster;
    int skalierung;
};

TEST(Optionen, JedeArgumentliste) {
    const Fall faelle[] = {
        {"keine", {}, A::Spielen, false, 0},
        {"hilfe lang", {"--help"}, A::Hilfe, false, 0},
        {"hilfe kurz nach anderem", {"-f", "-h"}, A::Hilfe, true, 0},
        {"version", {"--version"}, A::Version, false, 0},
        {"fenster", {"--fenster"}, A::Spielen, true, 0},
        {"fenster, dann vollbild", {"-f", "--vollbild"}, A::Spielen, false, 0},
        {"faktor mit =", {"--skalierung=3"}, A::Spielen, false, 3},
        {"faktor getrennt", {"--skalierung", "2"}, A::Spielen, false, 2},
        {"faktor kurz", {"-s", "1"}, A::Spielen, false, 1},
        {"faktor 0", {"--skalierung=0"}, A::Fehler, false, 0},
        {"faktor kein Zahl", {"-s", "2x"}, A::Fehler, false, 0},
        {"faktor fehlt", {"--skalierung"}, A::Fehler, false, 0},
        {"unbekannt", {"--farbe"}, A::Fehler, false, 0},
        {"Einzelwort", {"spielen"}, A::Fehler, false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        shell::Optionen o = shell::LiesOptionen(f.argumente);
        EXPECT_EQ(o.aktion, f.aktion);
        if (o.aktion == A::Fehler) {
            EXPECT_NE(o.fehler.find("mahjong: "), std::string::npos);
            continue;
        }
        EXPECT_EQ(o.fenster, f.fenster);
        EXPECT_EQ(o.skalierung, f.skalierung);
    }
}

}  // namespace
