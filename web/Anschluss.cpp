#include "web/Anschluss.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "assets/Formulare.h"
#include "highscore/HSListe.h"
#include "platform/system/Fehler.h"

namespace web {

namespace {

// Scratch directories of the memory file system, one a list.
constexpr const char* Arbeit = "/vereinen/";

std::string Verzeichnis(const char* name) {
    const std::string pfad = std::string(Arbeit) + name + "/";
    mkdir(Arbeit, 0777);
    mkdir(pfad.c_str(), 0777);
    return pfad;
}

void Schreibe(const std::string& pfad, const std::string& inhalt) {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

std::string Lies(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// The list read by the shared reader, from a scratch directory of its own.
highscore::HSListe Lade(const char* name, const std::string& inhalt) {
    const std::string verz = Verzeichnis(name);
    Schreibe(verz + "HISCORE.LST", inhalt);
    highscore::HSListe l;
    highscore::HSLaden(l, verz);
    return l;
}

using Schluessel = std::tuple<std::string, std::int32_t, std::string>;

bool Platzhalter(const highscore::HSListe& l, int r) {
    return l.HSPunkte[r] == 0 && l.HSNamen[r] == "---";
}

}  // namespace

std::string Bildschirmname(const std::string& fenster) {
    static const std::map<std::string, std::string> namen = {
        {"TitelForm", "Mahjong: Titelbild"},
        {"RahmenForm", "Mahjong: Auswahl des Spielfelds"},
        {"AuswahlForm", "Mahjong: Auswahl des Spielfelds"},
        {"SpielForm", "Mahjong: Spielfeld"},
        {"HilfeForm", "Mahjong: Hilfe"},
        {"SteinForm", "Mahjong: Auswahl der Steine"},
        {"HSForm", "Mahjong: Bestenliste"},
        {"HSEingabeForm", "Mahjong: Namenseingabe f\xC3\xBCr die Bestenliste"},
    };
    const auto it = namen.find(fenster);
    return it == namen.end() ? "Mahjong" : it->second;
}

std::string VereineListen(const std::string& gespeichert, const std::string& bekannt,
                          const std::string& eigen) {
    try {
        const highscore::HSListe alt = Lade("bekannt", bekannt);
        const highscore::HSListe neu = Lade("eigen", eigen);
        highscore::HSListe ziel = Lade("gespeichert", gespeichert);
        // This page's new entries: those of its list beyond what the stored list held when
        // this page last saw it, counted alike entries by entries.
        std::map<Schluessel, int> vorher;
        for (int r = 1; r <= 10; ++r) {
            if (!Platzhalter(alt, r))
                ++vorher[{alt.HSNamen[r], alt.HSPunkte[r], alt.HSDaten[r]}];
        }
        for (int r = 1; r <= 10; ++r) {
            if (Platzhalter(neu, r))
                continue;
            int& n = vorher[{neu.HSNamen[r], neu.HSPunkte[r], neu.HSDaten[r]}];
            if (n > 0) {
                --n;
                continue;
            }
            ziel.Offen.push_back({neu.HSNamen[r], neu.HSPunkte[r], neu.HSDaten[r]});
        }
        if (ziel.Offen.empty())
            return gespeichert;
        // The save finds the stored list unlike the table it last saw (none) and adds the new
        // entries to it by the rank rule.
        ziel.Basis = highscore::HSTabelle{};
        const std::string verz = std::string(Arbeit) + "gespeichert/";
        highscore::HSSpeichern(ziel, verz);
        return Lies(verz + "HISCORE.LST");
    } catch (const platform::Fehler&) {
        return eigen;
    }
}

platform::WebAnschluss Anschluss(screens::Programm& programm) {
    platform::WebAnschluss a;
    a.bildschirm = [&programm] {
        const platform::Fenster* vorn = programm.app.Vorderstes();
        return Bildschirmname(vorn ? vorn->name : "");
    };
    a.vereine = VereineListen;
    a.datenDa = FuelleGetragene;
    // The sand comes when the board's help hot spot is first pressed, before its release opens
    // the help screen; the two screens that hold it read it again then. One that did not come
    // is reported there, as a missing file at start-up is.
    a.vorEreignis = [&programm, geholt = false](const platform::Ereignis& e) mutable {
        const platform::Fenster* vorn = programm.app.Vorderstes();
        const platform::Rechteck hilfe = assets::spiel::Shape2.ort;
        if (geholt || e.art != platform::Ereignis::Art::MausRunter || !vorn ||
            vorn->name != "SpielForm" || !hilfe.Enthaelt(e.x, e.y)) {
            return;
        }
        geholt = true;
        platform::HoleSpaeteDaten();
        programm.LadeSandNeu();
    };
    return a;
}

}  // namespace web
