#include "web/Anschluss.h"

#include <map>

#include "assets/Formulare.h"
#include "highscore/HSTabelle.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"

namespace web {

namespace {

// A stored list as the game's file reader would take it: cut to its texts' bound, and refused
// where it is larger than any list file the game reads.
highscore::HSTabelle Lies(const std::string& text) {
    const std::string bisEnde = text.substr(0, text.find('\x1A'));
    if (bisEnde.size() > platform::MaxTextGroesse)
        throw platform::Fehler("Liste zu gro\xC3\x9F");
    highscore::HSTabelle t;
    highscore::LiesHSText(bisEnde, t);
    highscore::BegrenzeTexte(t);
    return t;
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
        // This page's new entries: those of its list beyond what the stored list held when
        // this page last saw it; they join the stored list by the rank rule.
        const auto neue = highscore::NeueEintraege(Lies(bekannt), Lies(eigen));
        const highscore::HSTabelle ziel = Lies(gespeichert);
        if (neue.empty())
            return gespeichert;
        return highscore::SchreibeHSText(highscore::Vereine(ziel, neue));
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
