// Files as the game sees them: the program directory, names matched without regard
// to case, text files read and written line by line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/system/Zeilen.h"

namespace platform {

// Directory of the running binary (from /proc/self/exe), ending with "/".
std::string ProgrammVerzeichnis();

// Resolves a full path whose last component is matched without regard to case:
// the directory entry that matches it (the first in byte order of the names when
// several do), or the path unchanged when none does.
std::string LoeseAuf(const std::string& pfad);

// What a chain of symbolic links finally names (a dangling link: its missing target; no link:
// the path itself). A link in a directory that others may write into (group- or
// world-writable, sticky or not) is followed only where it belongs to this user or to the
// directory's owner: one planted by another user raises "Zugriff verweigert". Every file the
// game opens goes through this, the last step then opened without following links.
std::string Verweisziel(const std::string& pfad);

// Entries of an directory whose names match a pattern with "*" and "?", without regard
// to case, every kind of entry included, in the order the directory gives them.
std::vector<std::string> SucheEintraege(const std::string& verzeichnis, const std::string& muster);

// A list or a level file is a few kilobytes; a text file larger than this is refused.
inline constexpr std::size_t MaxTextGroesse = 1024 * 1024;

// Opens a data file for reading without ever waiting on it, and only a regular file: a pipe,
// a device, a directory or a planted link (see Verweisziel) gives -1 with errno EACCES, as a
// file one may not read does.
// Other failures give -1 with the errno of open. The descriptor is the caller's to close.
int OeffneRegulaer(const std::string& datei);

// Reads a text file line by line, as ZeilenLeser reads a text in memory. The file is read whole
// when opened and closed at once. A file that a save in place
// (SchreibeTextDatei) left with a whole copy of the new text at its end reads as that copy,
// whatever its start holds.
class TextLeser : public ZeilenLeser {
public:
    // Raises "Datei nicht gefunden" when the file is missing, "Zugriff verweigert" when it
    // is not a regular file or may not be read, a text naming the file when it is larger
    // than MaxTextGroesse (unless a save in place is adding its copy behind a text within
    // that), other texts on I/O errors.
    explicit TextLeser(const std::string& pfad);
};

// The whole text of a file as TextLeser reads it (up to byte 26), with the same errors.
std::string LiesTextDatei(const std::string& pfad);

// A file's bytes, whole, read in pieces of 64 KiB (in the browser each read is a call into the
// page's file system, so a character at a time would cost the start-up): false when it cannot
// be opened, or a read fails (bytes then hold what came).
bool LiesBytes(const std::string& pfad, std::vector<unsigned char>& bytes);

// Steps of a file write at which a test may inject a failure. Reservieren and Ueberschreiben
// belong to a save in place only: the space taken, the start overwritten after the copy.
enum class Schreibschritt { Oeffnen, Schreiben, Flush, Umbenennen, Reservieren, Ueberschreiben };
// Test hook: when set and returning true for a step, that step fails with "E/A-Fehler %d".
void SetzeSchreibFehler(std::function<bool(Schreibschritt)> fehler);

// Writes lines ending in CR LF into the file the name finally names (symbolic links
// followed as Verweisziel allows; a planted one refuses the write before anything is
// touched) and keeps what the file is: its owner, group, mode and links. Where it can, it
// replaces the file atomically: a temporary file beside it, flushed to disk, renamed over
// it, the directory flushed after. Where a rename would change the file's owner or group,
// break a hard link, or the directory takes no new file, the content is written into the
// file in place, and as safely: the space for it is reserved first (a full disk leaves the
// file as it was), a complete copy of the new content is flushed behind the old one before
// the start is overwritten, and the file is cut to length at the end; a reader of a file so
// left by a crash reads the copy, and the next save in place finishes it. On failure the
// temporary file is removed, the old file stays, and the error is raised. A file that the user may
// not write, or a directory, is refused with "Zugriff verweigert". A pipe or a device in the file's
// place is no data: the entry becomes a regular file. Temporary files that an earlier,
// killed write left beside the file are removed first, so concurrent writers of one file
// must hold its Schreibsperre. The browser's backend notices a new high-score list only by
// its inode changing (platform/web/WebBackend.cpp): there the rename must stay the way a list
// is saved.
void SchreibeTextDatei(const std::string& pfad, const std::vector<std::string>& zeilen);
// The same for a text whose lines already end in CR LF.
void SchreibeText(const std::string& pfad, const std::string& inhalt);

// The exclusive lock of one file's writers, held for the object's life. It is an flock on a
// lock file "." + name + ".lock" beside the file the name finally names, removed again at
// the end, or, where none can be made there, on the file itself; where neither can be opened
// there is nobody to lock out and nothing is held. Waits a few seconds for another holder,
// then raises an error.
class Schreibsperre {
public:
    explicit Schreibsperre(const std::string& pfad);
    ~Schreibsperre();
    Schreibsperre(const Schreibsperre&) = delete;
    Schreibsperre& operator=(const Schreibsperre&) = delete;

private:
    int fd_ = -1;
    std::string sperrdatei_;  // empty when the file itself is locked
};

}  // namespace platform
