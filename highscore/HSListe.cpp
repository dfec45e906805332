// The high-score unit's routines with the files: which list is read and written, the merge with
// what another game saved meanwhile, unreadable lists kept aside, the shared list taken in.
// Called by the title screen, the end of a game and the two high-score screens.
#include "highscore/HSListe.h"

#include <ctime>

#include "highscore/Datum.h"
#include "platform/system/Ablage.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"

namespace highscore {

namespace {

// The name a list that cannot be read is kept under; its date and time sort the kept lists.
std::string AufbewahrungsName() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm zeit{};
    localtime_r(&jetzt, &zeit);
    char text[40];
    std::strftime(text, sizeof text, "HISCORE.LST.unlesbar-%Y%m%d-%H%M%S", &zeit);
    return text;
}

// Reads the list in the directory into the table; see LiesHSText for what an error leaves.
void LiesTabelle(HSTabelle& t, const std::string& pfad) {
    LiesHSText(platform::LiesTextDatei(platform::LoeseAuf(pfad + "hiscore.lst")), t);
}

void NimmGeteilteAuf(HSListe& l) {
    l.GeteiltAufgenommen = false;
    if (l.Geteilt.empty())
        return;
    HSTabelle geteilt;
    try {
        LiesTabelle(geteilt, l.Geteilt);
    } catch (const platform::Fehler&) {
        return;
    }
    NimmAuf(l.Eintraege, geteilt);
    // Taken in now or at an earlier start; one below the player's tenth is not in the table.
    l.GeteiltAufgenommen = HaeltEintragVon(l.Eintraege, geteilt);
}

}  // namespace

void HSLaden(HSListe& l, const std::string& pfad) {
    // What the read reached before an error is what this game has seen of the file.
    try {
        LiesTabelle(l.Eintraege, pfad);
        BegrenzeTexte(l.Eintraege);
    } catch (const platform::Fehler& f) {
        BegrenzeTexte(l.Eintraege);
        l.Basis = l.Eintraege;
        if (!platform::RegulaereDatei(pfad + "hiscore.lst"))
            throw;
        if (l.Aufbewahrung.empty())
            l.Aufbewahrung = AufbewahrungsName();
        throw platform::Fehler(std::string(f.what()) +
                               " Die Liste wird vor dem n\xC3\xA4"
                               "chsten Speichern als " +
                               platform::Cp1252ZuUtf8(pfad + l.Aufbewahrung) + " aufbewahrt.");
    }
    l.Basis = l.Eintraege;
    NimmGeteilteAuf(l);
}

void HSSpeichern(HSListe& l, const std::string& pfad) {
    platform::Schreibsperre sperre(pfad + "HISCORE.LST");
    HSTabelle aufPlatte = l.Basis;
    bool lesbar = true;
    try {
        LiesTabelle(aufPlatte, pfad);
    } catch (const platform::Fehler&) {
        lesbar = false;
    }
    BegrenzeTexte(aufPlatte);
    // A file this game cannot read is never written over unread: it goes aside first, under
    // the name the error at its reading gave, and stays there; it may hold the only copy of
    // the player's entries. A missing one holds nothing to keep, and a pipe or a device in its
    // place no list.
    if (!lesbar && platform::RegulaereDatei(pfad + "hiscore.lst")) {
        platform::BewahreAuf(platform::LoeseAuf(pfad + "hiscore.lst"), pfad,
                             l.Aufbewahrung.empty() ? AufbewahrungsName() : l.Aufbewahrung);
    }
    if (lesbar && aufPlatte != l.Basis) {
        l.Eintraege = Vereine(aufPlatte, l.Offen);
        l.Basis = aufPlatte;
        NimmGeteilteAuf(l);
    }
    BegrenzeTexte(l.Eintraege);
    platform::SchreibeText(pfad + "HISCORE.LST", SchreibeHSText(l.Eintraege));
    l.Basis = l.Eintraege;
    l.Aufbewahrung.clear();
    l.Offen.clear();
    l.Ungesichert = false;
}

void HSLeeren(HSListe& l, const std::string& pfad) {
    platform::Schreibsperre sperre(pfad + "HISCORE.LST");
    const HSTabelle leer = LeereTabelle();
    platform::SchreibeText(pfad + "HISCORE.LST", SchreibeHSText(leer));
    l.Basis = leer;
}

void HSEintragen(HSListe& l, const std::string& pfad, std::int32_t punkte) {
    PLATFORM_PRUEFE(l.HSPlatz >= 1 && l.HSPlatz <= Plaetze, "HSPlatz ausserhalb 1..10");
    const HSEintrag e{Begrenzt(l.SpielerName), punkte, HeutigesDatum()};
    SetzeEin(l.Eintraege, l.HSPlatz, e);
    l.Offen.push_back(e);
    l.Ungesichert = true;
    HSSpeichern(l, pfad);
}

void HSPruefen(HSListe& l, const std::string& pfad, std::int32_t punkte, HSAblauf& ablauf) {
    const int platz = FindeRang(l.Eintraege, punkte);
    if (platz == 0) {
        ablauf.ZeigeTitel();
        return;
    }
    l.HSPlatz = platz;
    ablauf.ZeigeEingabeModal();
    // A full disk must not hold the player on the game screen: the entry stays in memory for
    // the next save, and the way to the high-score screen goes on.
    try {
        HSEintragen(l, pfad, punkte);
        // Where the shared list added nothing to the player's, their list is simply theirs.
        if (!l.Hinweis.empty() && l.GeteiltAufgenommen) {
            ablauf.MeldeFehler(l.Hinweis);
            l.Hinweis.clear();
        }
    } catch (const platform::Fehler& f) {
        ablauf.MeldeFehler(f.what());
    }
    ablauf.ZeigeHSForm();
}

void HSTeile(HSListe& l, const std::string& geteilt, const std::string& eigenes) {
    if (!platform::RegulaereDatei(geteilt + "hiscore.lst"))
        return;
    l.Geteilt = geteilt;
    l.Hinweis = "Die gemeinsame Bestenliste " +
                platform::Cp1252ZuUtf8(platform::LoeseAuf(geteilt + "hiscore.lst")) +
                " darf nicht geschrieben werden. Ihr Eintrag steht in " +
                platform::Cp1252ZuUtf8(eigenes + "HISCORE.LST") +
                ", zusammen mit den Eintr\xC3\xA4gen der gemeinsamen Liste.";
}

}  // namespace highscore
