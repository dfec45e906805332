// The high-score unit's state and routines: the table of ten, HISCORE.LST, the rank rule.
// The title screen, the game screen's end and the two high-score screens use it.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace highscore {

// The longest name or date a list of this game holds, in bytes (Windows-1252: characters).
// The name entry screen stops there; a longer text comes from a file written elsewhere. Ten
// entries of such texts stay far below the 1 MiB its reader takes (platform::MaxTextGroesse).
inline constexpr std::size_t LaengsterText = 255;

// The three columns of a table of ten, index 1..10; [0] unused.
struct HSTabelle {
    std::array<std::string, 11> namen{};
    std::array<std::string, 11> daten{};
    std::array<std::int32_t, 11> punkte{};
    bool operator==(const HSTabelle&) const = default;
};

struct HSEintrag {
    std::string name;
    std::int32_t punkte = 0;
    std::string datum;
};

struct HSListe {
    std::array<std::string, 11> HSNamen{};  // index 1..10; [0] unused
    std::array<std::string, 11> HSDaten{};
    std::array<std::int32_t, 11> HSPunkte{};
    std::int32_t HSPlatz = 0;
    std::string SpielerName;  // Windows-1252
    // The newest entry is only in memory: its save failed. The high-score screen then shows
    // the table as it is instead of reloading the older file; the next good save clears it.
    bool Ungesichert = false;
    // Other games may write the same file. Basis is the table as this game last read or
    // wrote it; Offen the entries this game made that are not on disk yet. A save that
    // finds the file changed since Basis keeps the file's list and adds Offen to it.
    HSTabelle Basis;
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
// Today's date as the entry's text (Windows-1252): the short date of the user's locale for
// dates, or day.month.year of two digits each where that is C, POSIX, unset or missing, or
// where its short date has characters Windows-1252 cannot hold.
std::string HeutigesDatum();
// The same for a given moment and given values of LC_ALL, LC_TIME and LANG (null: unset).
std::string HeutigesDatum(std::time_t jetzt, const char* lcAll, const char* lcTime,
                          const char* lang);
// UTF-8 to Windows-1252; characters it cannot hold, and broken sequences, become "?".
std::string Utf8ZuCp1252(const std::string& text);

}  // namespace highscore
