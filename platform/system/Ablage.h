// Where the player's high-score list lives: on the desktop beside the program when its
// directory is writable, else in the player's own data directory. The title screen asks at
// start-up.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// The directory (ending with "/") of HISCORE.LST for the program in programmVerzeichnis.
// Defined by the engine folder the program links. The desktop's (platform/desktop/): that
// directory when the player can keep the list there (ListeBeschreibbar), else
// $XDG_DATA_HOME/mahjong/ (an absolute XDG_DATA_HOME only) or $HOME/.local/share/mahjong/, created
// when missing; the program's directory when neither can be made. The browser's (platform/web/):
// always the program's, the page's data directory, which its backend keeps in the browser's
// storage.
std::string ListenVerzeichnis(const std::string& programmVerzeichnis);

// The choice alone, from given facts: whether the program's directory is writable and the
// values of XDG_DATA_HOME and HOME (null: unset). "" when no data directory can be named.
std::string WaehleListenVerzeichnis(const std::string& programmVerzeichnis, bool beschreibbar,
                                    const char* xdgDataHome, const char* home);

// Whether a file exists whose name matches the path's last component without regard to case.
bool DateiVorhanden(const std::string& pfad);

// Whether the path (last component matched without regard to case) names a regular file,
// following only the links Verweisziel (Dateien.h) follows.
bool RegulaereDatei(const std::string& pfad);

// Whether this user can keep a list in the file the path names: an existing file only when
// they may write it (the game keeps a list's owner; it never replaces another's file), a
// missing one when they may create it in its directory. A pipe or a device in the file's place
// counts as missing, a planted link as writable: the save there is refused with a message,
// not moved elsewhere in silence.
bool ListeBeschreibbar(const std::string& datei);

// Moves a file that could not be read out of the way of the next write: renamed to
// `verzeichnis + name` (or that name with "-2", "-3", ... where it is taken). Of the entries
// matching `muster` (as SucheEintraege) that one stays with the `behalten` - 1 last of the
// others by name, so names that carry their date and time sort oldest first. Returns the name
// given; raises the rename's error, leaving the file where it was.
std::string BewahreAuf(const std::string& datei, const std::string& verzeichnis,
                       const std::string& name, const std::string& muster, std::size_t behalten);

}  // namespace platform
