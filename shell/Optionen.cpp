// The command line of the game (see Optionen.h). Long options may carry their value after "="
// or as the next argument, as getopt_long does; short options take theirs the same way.
#include "shell/Optionen.h"

#include <charconv>

#include "platform/bild/Skalierung.h"

#ifndef MAHJONG_VERSION
// Stands in when the build defines no version, so that --version then prints "mahjong 0".
#define MAHJONG_VERSION "0"
#endif

namespace shell {

namespace {

// Writes faktor only on success; a refused text leaves the caller's setting as it was. The two
// words are tested first, since the number parser below would reject them.
bool LiesFaktor(const std::string& text, int& faktor) {
    if (text == "passend") {
        faktor = platform::SkalierungPassend;
        return true;
    }
    if (text == "ganz") {
        faktor = platform::SkalierungGanz;
        return true;
    }
    int wert = 0;
    auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // std::from_chars stops at the first character that is no digit, so the end must be checked
    // too: "4x" parses as 4 but leaves the "x" and is refused. An empty text and a number too
    // large for int come back as errors; "0" and "17" fail the range.
    if (fehler != std::errc() || ende != text.data() + text.size() || wert < 1 || wert > 16)
        return false;
    faktor = wert;
    return true;
}

// Starts from a fresh record, so options read before the faulty one are dropped. The caller must
// test aktion before using anything else.
Optionen Fehlerhaft(std::string text) {
    Optionen o;
    o.aktion = Optionen::Aktion::Fehler;
    o.fehler = std::move(text) + "\n\"mahjong --help\" zeigt alle Optionen.";
    return o;
}

}  // namespace

// Reads from left to right and stops at the first help, version or error: "--help --foo" shows the
// help, "--foo --help" reports the unknown option. When an option is repeated, the last one wins,
// so "-f --vollbild" means full screen. No arguments at all give the defaults of the record.
Optionen LiesOptionen(const std::vector<std::string>& argumente) {
    Optionen o;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "-h" || a == "--help") {
            o.aktion = Optionen::Aktion::Hilfe;
            return o;
        }
        if (a == "-V" || a == "--version") {
            o.aktion = Optionen::Aktion::Version;
            return o;
        }
        if (a == "-f" || a == "--fenster") {
            o.fenster = true;
        } else if (a == "--vollbild") {
            o.fenster = false;
        } else if (a == "-s" || a == "--skalierung" || a.rfind("--skalierung=", 0) == 0) {
            std::string wert;
            // Only the long form can hold its value after "="; "--skalierung=" yields an empty
            // value, which LiesFaktor then refuses.
            if (a.size() > 2 && a[1] == '-' && a.find('=') != std::string::npos) {
                wert = a.substr(a.find('=') + 1);
            } else if (i + 1 < argumente.size()) {
                // Stepping i past the value keeps the loop from reading it as an option. It is
                // taken whatever it looks like: "-s -f" tries "-f" as the factor and ends in an
                // error.
                wert = argumente[++i];
            } else {
                return Fehlerhaft("mahjong: Die Option \"" + a + "\" braucht einen Wert.");
            }
            if (!LiesFaktor(wert, o.skalierung))
                return Fehlerhaft("mahjong: Ungültiger Vergrößerungsfaktor \"" + wert +
                                  "\" (erlaubt: passend, ganz, 1 bis 16).");
        } else {
            // Bare words and empty arguments end here too, as the game takes no operands.
            return Fehlerhaft("mahjong: Unbekannte Option \"" + a + "\".");
        }
    }
    return o;
}

std::string HilfeText() {
    return "Aufruf: mahjong [OPTION]...\n"
           "Mahjong-Solitär: Paare freier Steine vom Brett nehmen.\n"
           "\n"
           "  -f, --fenster          in einem Fenster spielen\n"
           "      --vollbild         im Vollbild spielen (beim ersten Start voreingestellt)\n"
           "  -s, --skalierung=ART   wie das Bild den Bildschirm oder das Fenster füllt:\n"
           "                         passend  so groß, wie es hineinpasst, auch um\n"
           "                                  Bruchteile vergrößert, scharf geglättet\n"
           "                                  (Voreinstellung)\n"
           "                         ganz     der größte ganze Faktor, der hineinpasst;\n"
           "                                  jeder Bildpunkt ein genaues Quadrat\n"
           "                         N        genau N-fach (1 bis 16)\n"
           "  -h, --help             diese Hilfe zeigen und beenden\n"
           "  -V, --version          die Versionsnummer zeigen und beenden\n"
           "\n"
           "Tasten im Spiel:\n"
           "  Alt+Eingabe, F11       zwischen Vollbild und Fenster wechseln\n"
           "  Strg+Q                 das Spiel sofort beenden, wie das Schließen des\n"
           "                         Fensters (ohne Eintrag in die Bestenliste)\n"
           "\n"
           "Das Fenster lässt sich beliebig vergrößern, das Bild passt sich an. Ohne\n"
           "--fenster oder --vollbild startet das Spiel so, wie es zuletzt verlassen\n"
           "wurde: im Vollbild oder im Fenster, dieses in seiner Größe, an seinem Platz\n"
           "und maximiert oder nicht (gemerkt in $XDG_CONFIG_HOME/mahjong/fenster.conf,\n"
           "ohne XDG_CONFIG_HOME in ~/.config/mahjong/fenster.conf).\n";
}

// Carries its own line end, because main() prints it with fputs, which adds none.
std::string VersionText() {
    return std::string("mahjong ") + MAHJONG_VERSION + "\n";
}

}  // namespace shell
