// Files as the game sees them: the program directory, names that match without regard to
// case, text files read whole and written by atomic replacement.
// Used by the level loader, the high-score list and the tile-set search.
#include "platform/Dateien.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/Fehler.h"

namespace platform {

namespace {

// Folds only the ASCII letters, whatever the locale; other bytes have to match exactly.
char Klein(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool GleichOhneFall(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (Klein(a[i]) != Klein(b[i])) {
            return false;
        }
    }
    // Both names must end together, or a mere prefix would pass as equal.
    return i == a.size() && b[i] == '\0';
}

// "*" any run of characters, "?" exactly one; letters compared without regard to case.
// Backtracks only to the last "*", which is enough for a pattern without classes.
bool PasstMuster(const std::string& name, const std::string& muster) {
    std::size_t n = 0, m = 0;
    std::size_t sternM = std::string::npos, sternN = 0;
    while (n < name.size()) {
        if (m < muster.size() && (muster[m] == '?' || Klein(muster[m]) == Klein(name[n]))) {
            ++n;
            ++m;
        } else if (m < muster.size() && muster[m] == '*') {
            // Remembers the star and first lets it stand for an empty run.
            sternM = m++;
            sternN = n;
        } else if (sternM != std::string::npos) {
            // After a mismatch the last star takes one character more and the rest is tried again.
            // For "*.bmp" and "a.b.bmp" the run grows until it covers "a.b".
            m = sternM + 1;
            n = ++sternN;
        } else {
            return false;
        }
    }
    // The name is used up; stars left at the end of the pattern match the empty run.
    while (m < muster.size() && muster[m] == '*') {
        ++m;
    }
    return m == muster.size();
}

// The directory part of a path with its "/" ("" when there is none) and the last component.
std::pair<std::string, std::string> Teile(const std::string& pfad) {
    // "daten/HISCORE.LST" gives "daten/" and "HISCORE.LST". The slash stays with the directory, so
    // joining both parts restores the path.
    const std::size_t schnitt = pfad.rfind('/');
    if (schnitt == std::string::npos) {
        return {"", pfad};
    }
    return {pfad.substr(0, schnitt + 1), pfad.substr(schnitt + 1)};
}

std::string Verzeichnisname(const std::string& verzeichnis) {
    // opendir refuses an empty name, so a path without a directory part means the current one.
    return verzeichnis.empty() ? std::string(".") : verzeichnis;
}

// Turns an errno value into the error shown to the player; a number without a text of its own is
// named, as in "E/A-Fehler 5".
Fehler DateiFehler(int nummer) {
    switch (nummer) {
        case ENOSPC:
        case EDQUOT:
            return Fehler("Festplatte voll");
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return Fehler("Zugriff verweigert");
        default:
            return Fehler("E/A-Fehler " + std::to_string(nummer));
    }
}

std::function<bool(Schreibschritt)>& SchreibFehler() {
    // Created at the first call and shared by SetzeSchreibFehler, which fills it, and Erlaubt,
    // which asks it. While it is empty, every step may go on.
    static std::function<bool(Schreibschritt)> fehler;
    return fehler;
}

// True when the step may go on; an injected failure sets errno as a real one would.
bool Erlaubt(Schreibschritt schritt) {
    if (SchreibFehler() && SchreibFehler()(schritt)) {
        errno = EIO;
        return false;
    }
    return true;
}

bool SchreibeAlles(int fd, const std::string& inhalt) {
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        // write may take fewer bytes than offered, so the loop continues behind those already
        // taken. An interruption by a signal before anything was written is simply tried again.
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string ProgrammVerzeichnis() {
    std::string pfad(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", pfad.data(), pfad.size());
    PLATFORM_PRUEFE(n > 0, "/proc/self/exe nicht lesbar");
    // readlink reports a length and adds no terminating zero, so the string is cut to it. The
    // result keeps its final slash, and file names can be appended directly.
    pfad.resize(static_cast<std::size_t>(n));
    return pfad.substr(0, pfad.rfind('/') + 1);
}

// Resolves only the last component; the directory part has to be spelled as on disk. Where nothing
// matches or the directory cannot be opened, the path comes back unchanged, so a new file gets the
// caller's spelling.
std::string LoeseAuf(const std::string& pfad) {
    const auto [verzeichnis, name] = Teile(pfad);
    if (name.empty()) {
        return pfad;
    }
    DIR* d = ::opendir(Verzeichnisname(verzeichnis).c_str());
    if (!d) {
        return pfad;
    }
    std::string bester;
    bool gefunden = false;
    while (const dirent* e = ::readdir(d)) {
        // Of several matches the smallest in byte order wins, whatever order readdir delivers:
        // "HISCORE.LST" goes before "hiscore.lst".
        if (GleichOhneFall(name, e->d_name) &&
            (!gefunden || std::strcmp(e->d_name, bester.c_str()) < 0)) {
            bester = e->d_name;
            gefunden = true;
        }
    }
    ::closedir(d);
    return gefunden ? verzeichnis + bester : pfad;
}

// "." and ".." are entries too and are listed when the pattern matches them, as the
// system whose file search this mirrors lists them.
std::vector<std::string> SucheEintraege(const std::string& verzeichnis, const std::string& muster) {
    std::vector<std::string> namen;
    DIR* d = ::opendir(Verzeichnisname(verzeichnis).c_str());
    if (!d) {
        return namen;
    }
    while (const dirent* e = ::readdir(d)) {
        if (PasstMuster(e->d_name, muster)) {
            namen.emplace_back(e->d_name);
        }
    }
    ::closedir(d);
    return namen;
}

// Reads the whole file at once and closes it, so the line functions work on memory and cannot meet
// a read error.
TextLeser::TextLeser(const std::string& pfad) {
    const std::string datei = LoeseAuf(pfad);
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            throw Fehler("Datei nicht gefunden");
        }
        throw DateiFehler(errno);
    }
    struct stat st;
    // A directory can be opened for reading too, so it is turned away here as denied access.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int nummer = S_ISDIR(st.st_mode) ? EACCES : errno;
        ::close(fd);
        throw DateiFehler(nummer);
    }
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Saved before close, which may change errno.
            const int nummer = errno;
            ::close(fd);
            throw DateiFehler(nummer);
        }
        if (n == 0) {
            break;
        }
        inhalt_.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // Byte 26 ends the text: whatever follows it is not read.
    if (const std::size_t ende = inhalt_.find('\x1A'); ende != std::string::npos) {
        inhalt_.resize(ende);
    }
}

// A line break at the very end starts no further line: "a\r\n" holds one line.
bool TextLeser::Ende() const {
    return pos_ >= inhalt_.size();
}

// CR, LF and the pair CR LF each end a line. At the end of the text the result is empty, just as
// for an empty line, so only Ende tells the two apart.
std::string TextLeser::LiesZeile() {
    if (Ende()) {
        return {};
    }
    const std::size_t ende = inhalt_.find_first_of("\r\n", pos_);
    if (ende == std::string::npos) {
        std::string zeile = inhalt_.substr(pos_);
        pos_ = inhalt_.size();
        return zeile;
    }
    std::string zeile = inhalt_.substr(pos_, ende - pos_);
    pos_ = ende + 1;
    // The pair counts as one break; otherwise each CR LF would yield an additional empty line.
    if (inhalt_[ende] == '\r' && pos_ < inhalt_.size() && inhalt_[pos_] == '\n') {
        ++pos_;
    }
    return zeile;
}

void SetzeSchreibFehler(std::function<bool(Schreibschritt)> fehler) {
    SchreibFehler() = std::move(fehler);
}

// Writes a temporary file beside the target and renames it over the target once it is complete. A
// failure before the rename leaves the old file as it was.
void SchreibeTextDatei(const std::string& pfad, const std::vector<std::string>& zeilen) {
    const std::string ziel = LoeseAuf(pfad);
    const auto [verzeichnis, name] = Teile(ziel);

    // root passes this test whatever the mode says; the fault hook covers that case in tests.
    mode_t modus = 0644;
    struct stat st;
    if (::stat(ziel.c_str(), &st) == 0) {
        // rename asks for rights on the directory, not on the file it replaces, so a
        // write-protected file has to be refused here.
        if (S_ISDIR(st.st_mode) || ::access(ziel.c_str(), W_OK) != 0) {
            throw Fehler("Zugriff verweigert");
        }
        modus = st.st_mode & 07777;
    }

    std::string inhalt;
    for (const std::string& z : zeilen) {
        inhalt += z;
        inhalt += "\r\n";
    }

    // In the target's own directory, because rename does not work across file systems.
    std::string temp = verzeichnis + "." + name + ".XXXXXX";
    int fd = -1;
    // Takes errno first, since close and unlink may change it, then removes the temporary file and
    // throws. It captures by reference and so sees the name mkstemp filled in and the current fd.
    auto scheitere = [&]() {
        const int nummer = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        ::unlink(temp.c_str());
        throw DateiFehler(nummer);
    };
    // No temporary file exists yet, so this failure and that of mkstemp throw directly, without
    // the cleanup.
    if (!Erlaubt(Schreibschritt::Oeffnen)) {
        throw DateiFehler(errno);
    }
    fd = ::mkstemp(temp.data());
    if (fd < 0) {
        throw DateiFehler(errno);
    }
    // mkstemp creates the file with mode 0600; fchmod gives it the old file's mode, or 0644 for a
    // new one, regardless of the umask.
    if (::fchmod(fd, modus) != 0) {
        scheitere();
    }
    if (!Erlaubt(Schreibschritt::Schreiben) || !SchreibeAlles(fd, inhalt)) {
        scheitere();
    }
    // The content has to reach the disk before the rename, or a crash could leave the final name
    // on an incomplete file.
    if (!Erlaubt(Schreibschritt::Flush) || ::fsync(fd) != 0) {
        scheitere();
    }
    const int geschlossen = ::close(fd);
    // Cleared before the result is checked, so that scheitere does not close the descriptor a
    // second time.
    fd = -1;
    if (geschlossen != 0) {
        scheitere();
    }
    if (!Erlaubt(Schreibschritt::Umbenennen) || ::rename(temp.c_str(), ziel.c_str()) != 0) {
        scheitere();
    }
}

}  // namespace platform
