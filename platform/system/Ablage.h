// Where the player's high-score list lives: on the desktop beside the program when its
// directory is writable, else in the player's own data directory. The title screen asks at
// start-up.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// The directory (ending with "/") of HISCORE.LST for the program in programmVerzeichnis.
// Defined by the engine folder the program links. The desktop's (platform/desktop/): that
// directory when the player may write into it, else $XDG_DATA_HOME/mahjong/ (an absolute
// XDG_DATA_HOME only) or $HOME/.local/share/mahjong/, created when missing; the program's
// directory when neither can be made. The browser's (platform/web/): always the program's,
// the page's data directory, which its backend keeps in the browser's storage.
std::string ListenVerzeichnis(const std::string& programmVerzeichnis);

// The choice alone, from given facts: whether the program's directory is writable and the
// values of XDG_DATA_HOME and HOME (null: unset). "" when no data directory can be named.
std::string WaehleListenVerzeichnis(const std::string& programmVerzeichnis, bool beschreibbar,
                                    const char* xdgDataHome, const char* home);

// Whether a file exists whose name matches the path's last component without regard to case.
bool DateiVorhanden(const std::string& pfad);

// Whether the path (last component matched without regard to case) names a regular file.
bool RegulaereDatei(const std::string& pfad);

// Moves a file that could not be read out of the way of the next write: renamed to
// `verzeichnis + name` (or that name with "-2", "-3", ... where it is taken). Of the entries
// matching `muster` (as SucheEintraege) that one stays with the `behalten` - 1 last of the
// others by name, so names that carry their date and time sort oldest first. Returns the name
// given; raises the rename's error, leaving the file where it was.
std::string BewahreAuf(const std::string& datei, const std::string& verzeichnis,
                       const std::string& name, const std::string& muster, std::size_t behalten);

}  // namespace platform
