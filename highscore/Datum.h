// The two texts of an entry that come from the machine rather than from the list: today's date
// in the user's short form, and a name typed as UTF-8 in the list's code page.
#pragma once

#include <ctime>
#include <string>

namespace highscore {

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
