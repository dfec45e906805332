// The command line: what each argument list asks for.
#include <gtest/gtest.h>

#include <optional>

#include "platform/bild/Skalierung.h"
#include "shell/Optionen.h"

namespace {

using A = shell::Optionen::Aktion;

// One row pairs an argument list with the result the parser must give; name serves only to label a
// failure.
struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    A aktion;
    std::optional<bool> fenster;  // none: as the game was left
    // Either a whole factor or one of the platform's constants; not compared in rows that end in
    // A::Fehler.
    int skalierung;
};

TEST(Optionen, JedeArgumentliste) {
    constexpr int P = platform::SkalierungPassend;
    // Later switches win: -f then --vollbild expects false. Help after -f still expects fenster
    // true. Factors 0 and 17 are refused, as is "2x", although it begins with a digit.
    const Fall faelle[] = {
        {"keine", {}, A::Spielen, std::nullopt, P},
        {"hilfe lang", {"--help"}, A::Hilfe, std::nullopt, P},
        {"hilfe kurz nach anderem", {"-f", "-h"}, A::Hilfe, true, P},
        {"version", {"--version"}, A::Version, std::nullopt, P},
        {"fenster", {"--fenster"}, A::Spielen, true, P},
        {"fenster, dann vollbild", {"-f", "--vollbild"}, A::Spielen, false, P},
        {"vollbild", {"--vollbild"}, A::Spielen, false, P},
        {"faktor mit =", {"--skalierung=3"}, A::Spielen, std::nullopt, 3},
        {"faktor getrennt", {"--skalierung", "2"}, A::Spielen, std::nullopt, 2},
        {"faktor kurz", {"-s", "1"}, A::Spielen, std::nullopt, 1},
        {"passend", {"--skalierung=passend"}, A::Spielen, std::nullopt, P},
        {"groesster ganzer", {"-s", "ganz"}, A::Spielen, std::nullopt, platform::SkalierungGanz},
        {"faktor 0", {"--skalierung=0"}, A::Fehler, std::nullopt, P},
        {"faktor 17", {"--skalierung=17"}, A::Fehler, std::nullopt, P},
        {"faktor kein Zahl", {"-s", "2x"}, A::Fehler, std::nullopt, P},
        {"faktor fehlt", {"--skalierung"}, A::Fehler, std::nullopt, P},
        {"unbekannt", {"--farbe"}, A::Fehler, std::nullopt, P},
        {"Einzelwort", {"spielen"}, A::Fehler, std::nullopt, P},
    };
    for (const Fall& f : faelle) {
        // All rows share the same checks, so without this trace a failure would not tell which row
        // broke.
        SCOPED_TRACE(f.name);
        shell::Optionen o = shell::LiesOptionen(f.argumente);
        EXPECT_EQ(o.aktion, f.aktion);
        // Branches on the parsed action, not the expected one; a mismatch has already been
        // reported above.
        if (o.aktion == A::Fehler) {
            // The prefix may stand anywhere in the message; the rest of the wording is left open.
            EXPECT_NE(o.fehler.find("mahjong: "), std::string::npos);
            continue;
        }
        EXPECT_EQ(o.fenster, f.fenster);
        EXPECT_EQ(o.skalierung, f.skalierung);
    }
}

}  // namespace
