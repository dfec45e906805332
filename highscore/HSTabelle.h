// The list of the ten best as a value: its entries, its text in HISCORE.LST and the rank rule.
// Nothing here touches a file; where the text comes from and goes to is the caller's business.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace highscore {

inline constexpr int Plaetze = 10;

// The longest name or date a list of this game holds, in bytes (Windows-1252: characters).
// The name entry screen stops there; a longer text comes from a file written elsewhere. Ten
// entries of such texts stay far below the 1 MiB its reader takes (platform::MaxTextGroesse).
inline constexpr std::size_t LaengsterText = 255;

// Name and date in Windows-1252.
struct HSEintrag {
    std::string name;
    std::int32_t punkte = 0;
    std::string datum;
    bool operator==(const HSEintrag&) const = default;
};

// The ten ranks, index 1..10 as the screens count them; [0] unused.
using HSTabelle = std::array<HSEintrag, Plaetze + 1>;

// Fills the table rank by rank from a list's text: name, points and date, a line each, read as
// platform::ZeilenLeser reads lines. Entries beyond the tenth are left unread (the game never
// writes them); ranks the text does not reach keep their values. A line of points that is no
// number raises platform::Fehler, the ranks before it read and the name of its entry set.
void LiesHSText(const std::string& text, HSTabelle& t);
// The list's text: three lines an entry, each ended by CR LF.
std::string SchreibeHSText(const HSTabelle& t);
// The list as a new game and the emptied list hold it: "---", 0 and "00.00.00" on every rank.
HSTabelle LeereTabelle();

// The text cut to LaengsterText.
std::string Begrenzt(std::string text);
// Every name and date of the table within LaengsterText, so that no list this game writes grows
// past what its reader takes.
void BegrenzeTexte(HSTabelle& t);

// The rank rule: a result goes in above the first entry with as many points or fewer; 0 where
// it is below all ten.
int FindeRang(const HSTabelle& t, std::int32_t punkte);
// Puts the entry on the rank (1..10), moving the ranks below it down and the tenth out.
void SetzeEin(HSTabelle& t, int platz, const HSEintrag& e);
// Puts the entry where the rank rule says; one below all ten drops out.
void FuegeEin(HSTabelle& t, const HSEintrag& e);
// The list with the entries added one after the other by the rank rule: the merge of entries
// made elsewhere into a list read again.
HSTabelle Vereine(HSTabelle liste, const std::vector<HSEintrag>& neue);

// The entries of jetzt beyond those of vorher, alike entries counted one by one, the
// placeholders ("---" with 0 points) left out: what a game added to a list it had read.
std::vector<HSEintrag> NeueEintraege(const HSTabelle& vorher, const HSTabelle& jetzt);
// Takes in a shared list: each of its entries goes in by the rank rule as often as the shared
// list holds it more often than the table does, so that taking the same list in again adds
// nothing. Empty ranks, and entries with a text longer than LaengsterText (cut, such an entry
// would never equal the shared one and would go in again every time), are left out.
void NimmAuf(HSTabelle& t, const HSTabelle& geteilt);
// Whether the table holds an entry of the shared list other than its empty ranks.
bool HaeltEintragVon(const HSTabelle& t, const HSTabelle& geteilt);

}  // namespace highscore
