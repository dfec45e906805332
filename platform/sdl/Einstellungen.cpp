// The remembered window (see Einstellungen.h): its text, its file's place, reading and writing.
#include "platform/sdl/Einstellungen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// A settings file is a few dozen bytes; anything much larger is not ours.
constexpr std::size_t MaxGroesse = 64 * 1024;

// X11 keeps places and sizes in 16 bits; nothing beyond is a window.
constexpr int MaxKoordinate = 32767;

// The result is a view into the caller's text, so it lives no longer than that text. Stripping \r
// as well lets a file with CRLF line ends read like any other; text of blanks alone gives an empty
// view.
std::string_view Getrimmt(std::string_view text) {
    const auto anfang = text.find_first_not_of(" \t\r");
    if (anfang == std::string_view::npos)
        return {};
    return text.substr(anfang, text.find_last_not_of(" \t\r") - anfang + 1);
}

// from_chars stops at the first character that is no digit, so the check of its end pointer is
// what refuses "12px". A number that parses but lies out of range has already been written to zahl
// when this returns false.
bool LiesZahl(std::string_view text, int von, int bis, int& zahl) {
    text = Getrimmt(text);
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    return fehler == std::errc() && ende == text.data() + text.size() && zahl >= von && zahl <= bis;
}

// "x,y,breite,hoehe"
bool LiesRechteck(std::string_view text, Rechteck& r) {
    int* teile[] = {&r.x, &r.y, &r.breite, &r.hoehe};
    for (int i = 0; i < 4; ++i) {
        // The fourth part takes all that is left, so a fifth number is refused: in "1,2,3,4,5" it
        // is "4,5", where LiesZahl stops at the comma.
        const auto komma = i < 3 ? text.find(',') : text.size();
        if (komma == std::string_view::npos)
            return false;
        // A window's place may be negative, its width and height must be at least 1.
        const int von = i < 2 ? -MaxKoordinate : 1;
        if (!LiesZahl(text.substr(0, komma), von, MaxKoordinate, *teile[i]))
            return false;
        // After the last part komma equals the size, and substr throws for a start beyond the end;
        // the minimum gives an empty rest instead.
        text = text.substr(std::min(text.size(), komma + 1));
    }
    return true;
}

// Anything but the two exact words leaves wert as it was.
bool LiesJaNein(std::string_view text, bool& wert) {
    if (text == "ja" || text == "nein") {
        wert = text == "ja";
        return true;
    }
    return false;
}

// mkdir -p with the mode the XDG rules ask for: only the player may enter.
bool LegeVerzeichnisAn(const std::string& verzeichnis) {
    // Creates each prefix that ends before a slash, then the whole path: "/a/b" gives "/a", then
    // "/a/b". Starting at 1 skips the empty prefix before the leading slash.
    for (std::size_t pos = 1; pos <= verzeichnis.size(); ++pos) {
        if (pos < verzeichnis.size() && verzeichnis[pos] != '/')
            continue;
        if (::mkdir(verzeichnis.substr(0, pos).c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    // mkdir reports EEXIST for a plain file of that name too, so only stat tells whether a
    // directory is there.
    struct stat info {};
    if (::stat(verzeichnis.c_str(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

// The file's bytes; false with errno set (EINVAL: no regular file, EFBIG: too large).
bool LiesDatei(const std::string& datei, std::string& inhalt) {
    // Non-blocking, so that a pipe in the file's place cannot hold the start up.
    const int fd = ::open(datei.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool gut = ::fstat(fd, &info) == 0;
    if (gut && !S_ISREG(info.st_mode)) {
        errno = EINVAL;
        gut = false;
    }
    char puffer[4096];
    while (gut) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            gut = n == 0;
            break;
        }
        inhalt.append(puffer, static_cast<std::size_t>(n));
        // Checked after each block, so a file that grows while being read is stopped as well.
        if (inhalt.size() > MaxGroesse) {
            errno = EFBIG;
            gut = false;
        }
    }
    // close may change errno, which the caller needs to tell a missing file from an unreadable
    // one.
    const int fehler = errno;
    ::close(fd);
    errno = fehler;
    return gut;
}

// write may take only part of the text, so the loop carries on from the bytes already taken.
bool SchreibeAlles(int fd, const std::string& text) {
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            errno = n == 0 ? EIO : errno;
            return false;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// Names it doesn't know are skipped, names that are absent keep their defaults, and of repeated
// names the last counts. One bad value discards the whole text, with the reason in warum.
std::optional<FensterEinstellung> LiesFensterEinstellung(std::string_view text,
                                                         std::string& warum) {
    FensterEinstellung e;
    int nummer = 0;
    while (!text.empty()) {
        const auto ende = text.find('\n');
        const std::string_view zeile = Getrimmt(text.substr(0, ende));
        // Without the npos case, ende + 1 would wrap to 0 and the last line would be read again
        // forever.
        text = ende == std::string_view::npos ? std::string_view{} : text.substr(ende + 1);
        // Blank and comment lines count too, so the number in a message matches the file.
        ++nummer;
        if (zeile.empty() || zeile.front() == '#')
            continue;
        const auto gleich = zeile.find('=');
        if (gleich == std::string_view::npos) {
            warum = "Zeile " + std::to_string(nummer) + " hat kein \"=\"";
            return std::nullopt;
        }
        const std::string_view name = Getrimmt(zeile.substr(0, gleich));
        const std::string_view wert = Getrimmt(zeile.substr(gleich + 1));
        bool gut = true;
        if (name == "modus") {
            gut = wert == "vollbild" || wert == "fenster";
            e.vollbild = wert == "vollbild";
        } else if (name == "maximiert") {
            gut = LiesJaNein(wert, e.maximiert);
        } else if (name == "fenster") {
            Rechteck r;
            gut = LiesRechteck(wert, r);
            e.fenster = r;
        }
        if (!gut) {
            warum = "Zeile " + std::to_string(nummer) + ": \"" + std::string(wert) +
                    "\" ist kein Wert für \"" + std::string(name) + "\"";
            return std::nullopt;
        }
    }
    return e;
}

std::string FensterEinstellungText(const FensterEinstellung& e) {
    std::string text =
        "# Wie Mahjong zuletzt verlassen wurde; das Spiel schreibt diese Datei beim Beenden.\n";
    text += std::string("modus=") + (e.vollbild ? "vollbild" : "fenster") + "\n";
    if (e.fenster) {
        const Rechteck& r = *e.fenster;
        text += "fenster=" + std::to_string(r.x) + "," + std::to_string(r.y) + "," +
                std::to_string(r.breite) + "," + std::to_string(r.hoehe) + "\n";
    }
    text += std::string("maximiert=") + (e.maximiert ? "ja" : "nein") + "\n";
    return text;
}

// Only absolute paths count. An empty result means there is no place for the file: loading then
// gives the defaults and saving does nothing.
std::string EinstellungsDatei(const char* xdgConfigHome, const char* home) {
    if (xdgConfigHome && xdgConfigHome[0] == '/')
        return std::string(xdgConfigHome) + "/mahjong/fenster.conf";
    if (home && home[0] == '/')
        return std::string(home) + "/.config/mahjong/fenster.conf";
    return {};
}

FensterEinstellung LadeFensterEinstellung(const std::string& datei) {
    if (datei.empty())
        return {};
    std::string inhalt, warum;
    if (!LiesDatei(datei, inhalt)) {
        // No file yet is normal, as on a first start, and gets no message.
        if (errno == ENOENT)
            return {};
        warum = errno == EINVAL  ? "keine gewöhnliche Datei"
                : errno == EFBIG ? "zu groß"
                                 : std::strerror(errno);
    } else if (auto e = LiesFensterEinstellung(inhalt, warum)) {
        return *e;
    }
    std::fprintf(
        stderr,
        "mahjong: Die Fenstereinstellung %s ist nicht lesbar (%s); es gilt die Voreinstellung.\n",
        datei.c_str(), warum.c_str());
    return {};
}

// Writes a temporary file beside the target and renames it over the target, so a failed write
// leaves the earlier settings intact. Failure is only reported on stderr.
void SpeichereFensterEinstellung(const std::string& datei, const FensterEinstellung& einstellung) {
    if (datei.empty())
        return;
    const std::string verzeichnis = datei.substr(0, datei.rfind('/'));
    // mkostemp replaces the X's in place; afterwards vorlage holds the real name that rename and
    // unlink need.
    std::string vorlage = datei + ".XXXXXX";
    int fehler = 0;
    if (!LegeVerzeichnisAn(verzeichnis)) {
        fehler = errno;
    } else if (const int fd = ::mkostemp(vorlage.data(), O_CLOEXEC); fd < 0) {
        fehler = errno;
    } else {
        // Not flushed to disk: that takes a busy disk a good part of a second at every end of
        // the game, and a file that a power cut leaves empty only brings the defaults back.
        if (!SchreibeAlles(fd, FensterEinstellungText(einstellung)))
            fehler = errno;
        // close can still report a failed write, so it comes before the rename; an earlier error
        // is kept, being the cause.
        if (::close(fd) != 0 && !fehler)
            fehler = errno;
        if (!fehler && ::rename(vorlage.c_str(), datei.c_str()) != 0)
            fehler = errno;
        if (fehler)
            ::unlink(vorlage.c_str());
    }
    if (fehler)
        std::fprintf(stderr,
                     "mahjong: Die Fenstereinstellung kann nicht nach %s geschrieben werden: %s\n",
                     datei.c_str(), std::strerror(fehler));
}

}  // namespace platform
