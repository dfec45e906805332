// Files as the game sees them: the program directory, names matched without regard
// to case, text files read and written line by line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Zahlen.h"  // until every reader of numbers includes it itself

namespace platform {

// Directory of the running binary (from /proc/self/exe), ending with "/".
std::string ProgrammVerzeichnis();

// Resolves a full path whose last component is matched without regard to case:
// the directory entry that matches it (the first in byte order of the names when
// several do), or the path unchanged when none does.
std::string LoeseAuf(const std::string& pfad);

// Entries of an directory whose names match a pattern with "*" and "?", without regard
// to case, every kind of entry included, in the order the directory gives them.
std::vector<std::string> SucheEintraege(const std::string& verzeichnis, const std::string& muster);

// Reads a text file line by line: a CR ends a line, an LF right after it belongs to the
// line end, an LF alone also ends a line; byte 26 or the end of the file ends the text.
// The file is read whole when opened and closed at once.
class TextLeser {
public:
    // Raises "Datei nicht gefunden" when the file is missing, other texts on I/O errors.
    explicit TextLeser(const std::string& pfad);
    bool Ende() const;        // no more lines
    std::string LiesZeile();  // the next line without its end; "" after the end
private:
    std::string inhalt_;
    std::size_t pos_ = 0;
};

// Steps of a file write at which a test may inject a failure.
enum class Schreibschritt { Oeffnen, Schreiben, Flush, Umbenennen };
// Test hook: when set and returning true for a step, that step fails with "E/A-Fehler %d".
void SetzeSchreibFehler(std::function<bool(Schreibschritt)> fehler);

// Writes lines ending in CR LF and replaces the file atomically: a temporary file in the
// same directory, flushed to disk, then renamed over the entry that the name resolves to.
// On failure the temporary file is removed, the old file stays, and the error is raised.
// An existing target that the user may not write is refused with "Zugriff verweigert".
void SchreibeTextDatei(const std::string& pfad, const std::vector<std::string>& zeilen);

}  // namespace platform
