// A headless player for the scripts beside it: the whole program on the headless backend,
// driven by one command a line on stdin, so that a script can run it as another user, run two
// at once on one directory, or kill it in the middle of a save.
//
//   spieler <data directory/>
//   commands: spiel N | punkte P | ende | ok | schliesse | liste | hilfe | hilfeok | beenden
//             vorne
//             speichern N   (N saves of the list in a row, the table alternating)
//             abbruch       (a copy of the running game saves the same way and is killed
//                            with SIGKILL at a random moment within 15 ms)
//             gross MS      (the same with two large lists in turn, 900 and 450 KB, written by
//                            the file writer itself, and killed within MS milliseconds)
//             inhalt        (what the game reads of the list: "inhalt A" or "inhalt B" for one
//                            of the large lists, "inhalt zerrissen" for anything else, "inhalt
//                            fehler <text>" where it cannot be read; then "roh" where the file's
//                            bytes are that list alone, "kopie" where a save's copy stands in)
//             name TEXT     (TEXT typed on the name entry screen's keyboard; capitals and
//                            the space)
// After each command: one line "fehler <text>" per error box, then "fertig <front screen>".
// Exit status 0 when the program has ended through its quit, 3 otherwise.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include "assets/Formulare.h"
#include "highscore/HSListe.h"
#include "platform/headless/Headless.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"
#include "screens/Programm.h"

namespace {

void Melde(platform::Headless& backend, screens::Programm& programm) {
    for (const std::string& f : backend.Fehlermeldungen())
        std::cout << "fehler " << f << "\n";
    backend.LeereProtokolle();
    platform::Fenster* vorne = programm.app.Vorderstes();
    std::cout << "fertig " << (vorne ? vorne->name : std::string("-")) << std::endl;
}

// One of two large lists: a long name on rank 1 (900,000 or 450,000 bytes) above nine short
// entries, so that the second is shorter and a save of it over the first must cut the file.
std::vector<std::string> GrosseListe(int welche) {
    std::vector<std::string> zeilen = {std::string(welche == 0 ? 900000 : 450000, "AB"[welche]),
                                       "900", "01.01.01"};
    for (int r = 2; r <= 10; ++r) {
        zeilen.push_back(std::string(1, "AB"[welche]) + std::to_string(r));
        zeilen.push_back(std::to_string(1000 - r));
        zeilen.push_back("02.02.02");
    }
    return zeilen;
}

std::string AlsText(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& z : zeilen)
        text += z + "\r\n";
    return text;
}

void MeldeInhalt(const std::string& datei) {
    std::string gelesen;
    try {
        platform::TextLeser leser(datei);
        std::vector<std::string> zeilen;
        while (!leser.Ende())
            zeilen.push_back(leser.LiesZeile());
        gelesen = AlsText(zeilen);
    } catch (const platform::Fehler& f) {
        std::cout << "inhalt fehler " << f.what() << "\n";
        return;
    }
    std::ifstream ein(datei, std::ios::binary);
    const std::string roh((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    for (int welche = 0; welche < 2; ++welche) {
        if (gelesen == AlsText(GrosseListe(welche))) {
            std::cout << "inhalt "
                      << "AB"[welche] << (roh == gelesen ? " roh" : " kopie") << "\n";
            return;
        }
    }
    std::cout << "inhalt zerrissen\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: spieler <data directory/>\n";
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::Headless backend;
    screens::Programm programm(backend, std::string(argv[1]));
    backend.Starte([&] { programm.Lauf(); });
    auto Klicke = [&](const assets::Platz& p) { backend.Klicke(p.ort.MitteX(), p.ort.MitteY()); };
    Melde(backend, programm);

    std::string zeile;
    while (!backend.Beendet() && std::getline(std::cin, zeile)) {
        std::istringstream ein(zeile);
        std::string befehl;
        long long zahl = 0;
        ein >> befehl >> zahl;
        if (befehl == "spiel") {
            Klicke(assets::titel::Shape2);
            Klicke(assets::auswahl::Bilder[static_cast<int>(zahl) - 1]);
        } else if (befehl == "punkte") {
            backend.FuehreAus([&] { programm.spiel.Punkte = static_cast<std::int32_t>(zahl); });
        } else if (befehl == "ende") {
            Klicke(assets::spiel::Shape1);
        } else if (befehl == "ok") {
            Klicke(assets::hseingabe::Shape1);
        } else if (befehl == "schliesse") {
            Klicke(assets::hs::Shape1);
        } else if (befehl == "liste") {
            Klicke(assets::titel::Shape3);
        } else if (befehl == "hilfe") {
            Klicke(assets::spiel::Shape2);
        } else if (befehl == "hilfeok") {
            Klicke(assets::hilfe::Image2);
        } else if (befehl == "beenden") {
            Klicke(assets::titel::Shape1);
        } else if (befehl == "speichern") {
            // Two complete lists in turn: a kill during any of these saves must leave one of
            // them on disk.
            backend.FuehreAus([&] {
                programm.app.Fuehre([&] {
                    for (long long i = 0; i < zahl; ++i) {
                        programm.hs.Eintraege[1].name = i % 2 ? "ALT" : "NEU";
                        highscore::HSSpeichern(programm.hs, programm.titel.Pfad);
                    }
                });
            });
        } else if (befehl == "abbruch") {
            // A fork is the game as it stands, without the cost of starting one per kill.
            backend.FuehreAus([&] {
                static std::mt19937 zufall(std::random_device{}());
                const pid_t kind = fork();
                if (kind == 0) {
                    for (long long i = 0;; ++i) {
                        programm.hs.Eintraege[1].name = i % 2 ? "ALT" : "NEU";
                        try {
                            highscore::HSSpeichern(programm.hs, programm.titel.Pfad);
                        } catch (const platform::Fehler&) {
                        }
                    }
                }
                usleep(static_cast<useconds_t>(zufall() % 15000));
                kill(kind, SIGKILL);
                waitpid(kind, nullptr, 0);
            });
        } else if (befehl == "gross") {
            backend.FuehreAus([&] {
                static std::mt19937 zufall(std::random_device{}());
                const std::string datei = programm.titel.ListenPfad + "HISCORE.LST";
                const pid_t kind = fork();
                if (kind == 0) {
                    for (int i = 0;; ++i) {
                        try {
                            platform::Schreibsperre sperre(datei);
                            platform::SchreibeTextDatei(datei, GrosseListe(i % 2));
                        } catch (const platform::Fehler&) {
                        }
                    }
                }
                usleep(static_cast<useconds_t>(zufall() % (std::max<long long>(zahl, 1) * 1000)));
                kill(kind, SIGKILL);
                waitpid(kind, nullptr, 0);
            });
        } else if (befehl == "inhalt") {
            MeldeInhalt(programm.titel.ListenPfad + "HISCORE.LST");
        } else if (befehl == "name") {
            // Typed key by key on the on-screen keyboard, as a player does.
            for (const char c : zeile.substr(std::min<std::size_t>(zeile.size(), 5))) {
                for (const assets::hseingabe::Taste& t : assets::hseingabe::Tasten) {
                    if (t.zeichen == c)
                        backend.Klicke(t.Ort().MitteX(), t.Ort().MitteY());
                }
            }
        } else if (befehl != "vorne") {
            std::cout << "unbekannt " << befehl << "\n";
        }
        if (!backend.Beendet())
            Melde(backend, programm);
    }
    const bool beendet = backend.Beendet();
    if (beendet) {
        for (const std::string& f : backend.Fehlermeldungen())
            std::cout << "fehler " << f << "\n";
        std::cout << "beendet" << std::endl;
    }
    return beendet ? 0 : 3;
}
