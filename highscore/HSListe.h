// The high-score unit's state and the routines that bring its table to and from HISCORE.LST:
// which file, kept aside when unreadable, merged with what other games saved meanwhile.
// The title screen, the game screen's end and the two high-score screens use it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "highscore/HSTabelle.h"

namespace highscore {

struct HSListe {
    HSTabelle Eintraege{};
    std::int32_t HSPlatz = 0;
    std::string SpielerName;  // Windows-1252
    // The newest entry is only in memory: its save failed. The high-score screen then shows
    // the table as it is instead of reloading the older file; the next good save clears it.
    bool Ungesichert = false;
    // Other games may write the same file. Basis is the table as this game last read or
    // wrote it; Offen the entries this game made that are not on disk yet. A save that
    // finds the file changed since Basis keeps the file's list and adds Offen to it.
    HSTabelle Basis{};
    std::vector<HSEintrag> Offen;
    // The name under which the next save keeps the list file aside, beside it, because it
    // could not be read: set by the failed HSLaden that said so, used until a save succeeds.
    std::string Aufbewahrung;
    // The directory of a shared list that this player cannot write and whose entries their own
    // list takes in (HSLaden, HSSpeichern); empty when the list is the shared one itself.
    std::string Geteilt;
    // Said once, after the next entry is saved: where it went, when that is not the shared list.
    std::string Hinweis;
    // Whether the table holds entries of the shared list: only then is the Hinweis said.
    bool GeteiltAufgenommen = false;
};

// What HSPruefen needs of the screens.
class HSAblauf {
public:
    virtual ~HSAblauf() = default;
    virtual void ZeigeTitel() = 0;
    virtual void ZeigeEingabeModal() = 0;  // returns when the name entry screen is closed
    virtual void ZeigeHSForm() = 0;
    // Reports an error that does not stop the end of the game (the new entry's save).
    virtual void MeldeFehler(const std::string& utf8) = 0;
};

// pfad: the list's directory. Where Geteilt names a shared list, its entries join the table
// read, each as often as the shared list holds it (so taking it in twice adds nothing), by
// the rank rule; a shared list that cannot be read adds nothing, nor does an entry of it with a
// name or date longer than LaengsterText. Texts of the list read are cut to LaengsterText. A
// list file that is there but cannot be read is named in the error, with the name it will be
// kept under (HISCORE.LST.unlesbar-<date>-<time>).
void HSLaden(HSListe& l, const std::string& pfad);
// Every write holds the file's writers' lock and reads the file again first: a file that
// another game changed since this one last saw it keeps that game's entries, and one that
// cannot be read is kept aside before the table is written (every list so kept stays). Every
// name and date written is cut to LaengsterText.
void HSSpeichern(HSListe& l, const std::string& pfad);
// Writes the empty list; the table in memory stays, and a save before the next HSLaden
// writes it back, as long as no other game has written the file meanwhile.
void HSLeeren(HSListe& l, const std::string& pfad);
void HSEintragen(HSListe& l, const std::string& pfad, std::int32_t punkte);
// After a saved entry, the Hinweis goes to the player once, as soon as their table holds an
// entry of the shared list.
void HSPruefen(HSListe& l, const std::string& pfad, std::int32_t punkte, HSAblauf& ablauf);
// Sets Geteilt and the Hinweis for a player whose own list in eigenes stands in for the shared
// one in geteilt, which they cannot write; does nothing where geteilt holds no list.
void HSTeile(HSListe& l, const std::string& geteilt, const std::string& eigenes);

}  // namespace highscore
