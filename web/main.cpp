// The browser page's entry: the browser backend on the page's data directory, the application
// object and its loop. The backend learns the screens' names and the lists' merge; the page
// learns when the player has closed the game.
#include <cstdio>

#include "platform/system/Fehler.h"
#include "platform/web/WebBackend.h"
#include "screens/Programm.h"
#include "web/Anschluss.h"

int main() {
    // Where the page's data lies in the browser's file system (web/seite.py lays it out).
    const std::string verzeichnis = "/spiel/";
    try {
        auto backend = platform::ErzeugeWebBackend(verzeichnis);
        // The title first: the other screens are made once its frame stands.
        screens::Programm programm(*backend, verzeichnis, screens::Programm::Aufbau::TitelZuerst);
        platform::VerbindeWeb(web::Anschluss(programm));
        // The title's showing in a slice of its own (the start-up's others: the backend's).
        backend->GibFrei();
        programm.Lauf();
    } catch (const platform::Fehler& f) {
        std::fprintf(stderr, "mahjong: %s\n", f.what());
        platform::MeldeEnde(f.what());
        return 1;
    }
    platform::MeldeEnde("");
    return 0;
}
