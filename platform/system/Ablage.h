// Where the player's high-score list lives: on the desktop beside the program when its
// directory is writable, else in the player's own data directory. The title screen asks at
// start-up.
#pragma once

#include <string>

namespace platform {

// The directory (ending with "/") of HISCORE.LST for the program in programmVerzeichnis.
// Defined by the engine folder the program links. The desktop's (platform/desktop/): that
// directory when the player can keep the list there (ListeBeschreibbar) and the program is not
// installed (Installiert), else $XDG_DATA_HOME/mahjong/ (an absolute XDG_DATA_HOME only) or
// $HOME/.local/share/mahjong/, created when missing. Where neither can be made: the program's
// directory, but never an installed program's (there the data directory named, or one under
// /nonexistent, whose reads and saves then fail with an error). The browser's (platform/web/):
// always the program's, the page's data directory, which its backend keeps in the browser's
// storage.
std::string ListenVerzeichnis(const std::string& programmVerzeichnis);

// Whether the program in programmVerzeichnis is an installed one, which never writes into its
// own directories, whoever runs it: that directory ends with the install layout's program
// directory (programmTeil, e.g. "lib/games/mahjong") and the same prefix holds the layout's
// data directory (datenTeil, e.g. "share/games/mahjong"). A build tree or a copy of one holds
// its data beside the program and is not installed.
bool Installiert(const std::string& programmVerzeichnis, const std::string& programmTeil,
                 const std::string& datenTeil);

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
// `verzeichnis + name` (or that name with "-2", "-3", ... where it is taken). Nothing so kept is
// ever removed: it may hold the only copy of a player's entries. Returns the name given;
// raises the rename's error, leaving the file where it was.
std::string BewahreAuf(const std::string& datei, const std::string& verzeichnis,
                       const std::string& name);

}  // namespace platform
