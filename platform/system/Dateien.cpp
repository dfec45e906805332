// Files as the game sees them: the program directory, names that match without regard to
// case, data files opened only when regular, text files read whole within a bound and
// written so that the file keeps what it is, and the writers' lock.
// Used by the level loader, the high-score list and the tile-set search.
#include "platform/system/Dateien.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/system/Fehler.h"
#include "platform/system/Speicher.h"

namespace platform {

namespace {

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
            sternM = m++;
            sternN = n;
        } else if (sternM != std::string::npos) {
            m = sternM + 1;
            n = ++sternN;
        } else {
            return false;
        }
    }
    while (m < muster.size() && muster[m] == '*') {
        ++m;
    }
    return m == muster.size();
}

// The directory part of a path with its "/" ("" when there is none) and the last component.
std::pair<std::string, std::string> Teile(const std::string& pfad) {
    const std::size_t schnitt = pfad.rfind('/');
    if (schnitt == std::string::npos) {
        return {"", pfad};
    }
    return {pfad.substr(0, schnitt + 1), pfad.substr(schnitt + 1)};
}

std::string Verzeichnisname(const std::string& verzeichnis) {
    return verzeichnis.empty() ? std::string(".") : verzeichnis;
}

Fehler DateiFehler(int nummer) {
    switch (nummer) {
        case ENOSPC:
        case EDQUOT:
            return Fehler("Festplatte voll");
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ELOOP:  // a link put in place of a file after it was looked at
            return Fehler("Zugriff verweigert");
        default:
            return Fehler("E/A-Fehler " + std::to_string(nummer));
    }
}

std::function<bool(Schreibschritt)>& SchreibFehler() {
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

// A link in a directory that others may write into may have been put there by one of them,
// aimed at a file of this user's: it is followed only where it belongs to this user or to the
// directory's owner. This is the kernel's protected_symlinks rule for sticky directories,
// held here for every shared one, sticky or not. The link is judged by a descriptor of its
// own, so that a link swapped in after the check is not the one read.
bool LiesVertrautenVerweis(const std::string& pfad, std::string& ziel) {
    const int fd = ::open(pfad.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat verweis, verzeichnis;
    bool vertraut = ::fstat(fd, &verweis) == 0 && S_ISLNK(verweis.st_mode) &&
                    ::stat(Verzeichnisname(Teile(pfad).first).c_str(), &verzeichnis) == 0;
    if (vertraut && (verzeichnis.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        vertraut = verweis.st_uid == ::geteuid() || verweis.st_uid == verzeichnis.st_uid;
    }
    ziel.assign(PATH_MAX, '\0');
    const ssize_t n = vertraut ? ::readlinkat(fd, "", ziel.data(), ziel.size()) : -1;
    ::close(fd);
    if (n <= 0) {
        return false;
    }
    ziel.resize(static_cast<std::size_t>(n));
    return true;
}

// A save in place first puts a complete copy of the new text behind the old one, and ends with
// this mark: the copy's length and sum, so that a copy cut off by a kill is told from a whole
// one. The old text is ended with byte 26 and Anfangsmarke, so that every reader sees the old
// text until the copy is whole, and the copy from then on, while the text at the file's start
// is overwritten (see SchreibeAnOrt).
constexpr char Anfangsmarke[] = "KOPIE\r\n";
constexpr std::size_t AnfangsmarkeLaenge = sizeof Anfangsmarke - 1;
constexpr std::size_t SchlussLaenge = 42;  // "\x1AKOPIE " + 16 hex + " " + 16 hex + "\r\n"

std::uint64_t Pruefsumme(const std::string& text) {
    std::uint64_t summe = 1469598103934665603ULL;  // FNV-1a
    for (const char c : text) {
        summe ^= static_cast<unsigned char>(c);
        summe *= 1099511628211ULL;
    }
    return summe;
}

std::string Schlussmarke(const std::string& text) {
    char marke[SchlussLaenge + 1];
    std::snprintf(marke, sizeof marke,
                  "\x1A"
                  "KOPIE %016llx %016llx\r\n",
                  static_cast<unsigned long long>(text.size()),
                  static_cast<unsigned long long>(Pruefsumme(text)));
    return std::string(marke, SchlussLaenge);
}

bool LiesAb(int fd, off_t ab, std::size_t laenge, std::string& aus) {
    aus.assign(laenge, '\0');
    std::size_t gelesen = 0;
    while (gelesen < laenge) {
        const ssize_t n =
            ::pread(fd, aus.data() + gelesen, laenge - gelesen, ab + static_cast<off_t>(gelesen));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            aus.resize(gelesen);
            return false;
        }
        gelesen += static_cast<std::size_t>(n);
    }
    return true;
}

// The whole copy at the end of a file of this size, if there is one.
bool LiesKopie(int fd, off_t groesse, std::string& kopie) {
    if (groesse < static_cast<off_t>(SchlussLaenge)) {
        return false;
    }
    std::string schluss;
    if (!LiesAb(fd, groesse - static_cast<off_t>(SchlussLaenge), SchlussLaenge, schluss) ||
        schluss.compare(0, 7,
                        "\x1A"
                        "KOPIE ") != 0) {
        return false;
    }
    unsigned long long laenge = 0, summe = 0;
    char rest[3] = {};
    if (std::sscanf(schluss.c_str() + 7, "%16llx %16llx%2c", &laenge, &summe, rest) != 3 ||
        std::string(rest, 2) != "\r\n" || laenge > MaxTextGroesse ||
        static_cast<off_t>(laenge + SchlussLaenge) > groesse) {
        return false;
    }
    const off_t ab = groesse - static_cast<off_t>(SchlussLaenge + laenge);
    return LiesAb(fd, ab, static_cast<std::size_t>(laenge), kopie) &&
           Schlussmarke(kopie) == schluss && Pruefsumme(kopie) == summe;
}

}  // namespace

std::string Verweisziel(const std::string& pfad) {
    std::string weg = pfad;
    for (int schritt = 0; schritt < 40; ++schritt) {
        struct stat st;
        if (::lstat(weg.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return weg;
        }
        std::string ziel;
        if (!LiesVertrautenVerweis(weg, ziel)) {
            throw Fehler("Zugriff verweigert");
        }
        weg = ziel[0] == '/' ? ziel : Teile(weg).first + ziel;
    }
    throw DateiFehler(ELOOP);
}

std::string ProgrammVerzeichnis() {
    std::string pfad(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", pfad.data(), pfad.size());
    PLATFORM_PRUEFE(n > 0, "/proc/self/exe nicht lesbar");
    pfad.resize(static_cast<std::size_t>(n));
    return pfad.substr(0, pfad.rfind('/') + 1);
}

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

int OeffneRegulaer(const std::string& datei) {
    std::string ziel;
    try {
        ziel = Verweisziel(datei);
    } catch (const Fehler&) {
        errno = EACCES;
        return -1;
    }
    // Without O_NONBLOCK, opening a pipe waits for a writer that never comes. The last step
    // follows no link: the chain was judged link by link above.
    const int fd = ::open(ziel.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

TextLeser::TextLeser(const std::string& pfad) {
    const std::string datei = LoeseAuf(pfad);
    const int fd = OeffneRegulaer(datei);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            throw Fehler("Datei nicht gefunden");
        }
        throw DateiFehler(errno);
    }
    auto zuGross = [&]() {
        ::close(fd);
        return Fehler("Datei " + Cp1252ZuUtf8(datei) +
                      " ist gr\xC3\xB6\xC3\x9F"
                      "er als 1 MiB");
    };
    struct stat st;
    const bool groesseBekannt = ::fstat(fd, &st) == 0;
    // A save in place that was cut off: its copy is the text, wherever the overwriting of the
    // old text stopped.
    if (groesseBekannt && LiesKopie(fd, st.st_size, inhalt_)) {
        ::close(fd);
        if (const std::size_t ende = inhalt_.find('\x1A'); ende != std::string::npos) {
            inhalt_.resize(ende);
        }
        return;
    }
    inhalt_.clear();
    if (groesseBekannt && static_cast<std::size_t>(st.st_size) > MaxTextGroesse) {
        // Only an old text whose copy was still being written: ended by byte 26 and the mark.
        std::string anfang;
        LiesAb(fd, 0, MaxTextGroesse + 1 + AnfangsmarkeLaenge, anfang);
        const std::size_t ende = anfang.find('\x1A');
        if (ende == std::string::npos || ende > MaxTextGroesse ||
            anfang.compare(ende + 1, AnfangsmarkeLaenge, Anfangsmarke) != 0) {
            throw zuGross();
        }
        ::close(fd);
        inhalt_ = anfang.substr(0, ende);
        return;
    }
    if (groesseBekannt) {
        inhalt_.reserve(static_cast<std::size_t>(st.st_size));
    }
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int nummer = errno;
            ::close(fd);
            throw DateiFehler(nummer);
        }
        if (n == 0) {
            break;
        }
        inhalt_.append(puffer, static_cast<std::size_t>(n));
        // What follows byte 26 is never read: a save in place may be adding its copy there.
        if (std::find(puffer, puffer + n, '\x1A') != puffer + n) {
            break;
        }
        // The file may grow while it is read.
        if (inhalt_.size() > MaxTextGroesse) {
            throw zuGross();
        }
    }
    ::close(fd);
    // Byte 26 ends the text: whatever follows it is not read.
    if (const std::size_t ende = inhalt_.find('\x1A'); ende != std::string::npos) {
        inhalt_.resize(ende);
    }
}

std::string LiesTextDatei(const std::string& pfad) {
    // The text a reader holds, taken rather than split into lines.
    struct Leser : TextLeser {
        using TextLeser::TextLeser;
        std::string Nimm() { return std::move(inhalt_); }
    };
    return Leser(pfad).Nimm();
}

bool LiesBytes(const std::string& pfad, std::vector<unsigned char>& bytes) {
    bytes.clear();
    std::FILE* datei = std::fopen(pfad.c_str(), "rb");
    if (!datei) {
        return false;
    }
    std::vector<unsigned char> puffer(1 << 16);
    for (std::size_t n; (n = std::fread(puffer.data(), 1, puffer.size(), datei)) > 0;) {
        bytes.insert(bytes.end(), puffer.data(), puffer.data() + n);
    }
    const bool gut = !std::ferror(datei);
    std::fclose(datei);
    return gut;
}

void SetzeSchreibFehler(std::function<bool(Schreibschritt)> fehler) {
    SchreibFehler() = std::move(fehler);
}

namespace {

// The file a write goes to: what the entry finally names, or the entry itself where that is
// a pipe or a device, which holds no data to keep and must never be written into.
std::string Schreibziel(const std::string& pfad) {
    const std::string eintrag = LoeseAuf(pfad);
    const std::string ziel = Verweisziel(eintrag);
    struct stat st;
    if (::lstat(ziel.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        return eintrag;
    }
    return ziel;
}

std::string Temporaermuster(const std::string& verzeichnis, const std::string& name) {
    return verzeichnis + "." + name + ".XXXXXX";
}

// A write killed between creating its temporary file and the rename leaves the file behind;
// the caller holds the writers' lock, so every such file is a leftover.
void RaeumeAuf(const std::string& verzeichnis, const std::string& name) {
    DIR* d = ::opendir(Verzeichnisname(verzeichnis).c_str());
    if (!d) {
        return;
    }
    const std::string anfang = "." + name + ".";
    while (const dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n.size() != anfang.size() + 6 || n.compare(0, anfang.size(), anfang) != 0) {
            continue;
        }
        bool zufall = true;
        for (std::size_t i = anfang.size(); i < n.size(); ++i) {
            const char c = n[i];
            zufall = zufall &&
                     ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
        }
        if (zufall) {
            ::unlinkat(::dirfd(d), e->d_name, 0);
        }
    }
    ::closedir(d);
}

// The rename is durable only once the directory itself is on disk.
void SyncVerzeichnis(const std::string& verzeichnis) {
    const int fd = ::open(Verzeichnisname(verzeichnis).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool OhneSchreibrecht(int nummer) {
    return nummer == EACCES || nummer == EPERM || nummer == EROFS;
}

// Temporary file, flush, rename. False, with nothing changed, where the replacement could
// not keep the old file's owner, group or links, or the directory takes no new file.
bool ErsetzeAtomar(const std::string& ziel, const struct stat* alt, const std::string& inhalt) {
    if (alt && (alt->st_nlink > 1 || (alt->st_uid != ::geteuid() && ::geteuid() != 0))) {
        return false;
    }
    const auto [verzeichnis, name] = Teile(ziel);
    std::string temp = Temporaermuster(verzeichnis, name);
    int fd = -1;
    auto scheitere = [&]() {
        const int nummer = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        ::unlink(temp.c_str());
        throw DateiFehler(nummer);
    };
    if (!Erlaubt(Schreibschritt::Oeffnen)) {
        throw DateiFehler(errno);
    }
    fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (alt && OhneSchreibrecht(errno)) {
            return false;
        }
        throw DateiFehler(errno);
    }
    if (alt && (alt->st_uid != ::geteuid() || alt->st_gid != ::getegid()) &&
        ::fchown(fd, alt->st_uid, alt->st_gid) != 0) {
        // A group the user does not belong to.
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    if (::fchmod(fd, alt ? alt->st_mode & 07777 : 0644) != 0) {
        scheitere();
    }
    if (!Erlaubt(Schreibschritt::Schreiben) || !SchreibeAlles(fd, inhalt)) {
        scheitere();
    }
    if (!Erlaubt(Schreibschritt::Flush) || ::fsync(fd) != 0) {
        scheitere();
    }
    const int geschlossen = ::close(fd);
    fd = -1;
    if (geschlossen != 0) {
        scheitere();
    }
    if (!Erlaubt(Schreibschritt::Umbenennen) || ::rename(temp.c_str(), ziel.c_str()) != 0) {
        scheitere();
    }
    SyncVerzeichnis(verzeichnis);
    return true;
}

// A copy of an earlier save in place that was cut off is written where it belongs: the text
// at the start, the file cut to its length. Returns the file's length after.
off_t Vollende(int fd, off_t groesse) {
    std::string kopie;
    if (!LiesKopie(fd, groesse, kopie)) {
        return groesse;
    }
    if (::pwrite(fd, kopie.data(), kopie.size(), 0) != static_cast<ssize_t>(kopie.size()) ||
        ::fsync(fd) != 0 || ::ftruncate(fd, static_cast<off_t>(kopie.size())) != 0 ||
        ::fsync(fd) != 0) {
        throw DateiFehler(errno);
    }
    return static_cast<off_t>(kopie.size());
}

bool SchreibeAb(int fd, off_t ab, const std::string& text) {
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::pwrite(fd, text.data() + geschrieben, text.size() - geschrieben,
                                   ab + static_cast<off_t>(geschrieben));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

// The space for the whole save, taken before anything is written: where the disk is full, the
// file stays as it was. Returns the error number, 0 on success.
int Reserviere(int fd, off_t alt, off_t gesamt) {
    if (!Erlaubt(Schreibschritt::Reservieren)) {
        return errno;
    }
    const int fehler = ReserviereRaum(fd, gesamt);
    struct stat st;
    if (fehler != 0 && ::fstat(fd, &st) == 0 && st.st_size != alt) {
        ::ftruncate(fd, alt);
    }
    return fehler;
}

// A file that cannot be replaced gets its new text in place, and a crash or a full disk must
// still leave one whole list: the space is reserved first; byte 26 and a mark end the old text
// and a copy of the new one follows it, flushed; only then is the start overwritten and the
// file cut to the new length. Killed before the copy is whole, the file reads as the old list;
// after, as the new one (TextLeser reads the copy), and the next save in place finishes the
// job (Vollende).
void SchreibeAnOrt(const std::string& ziel, const std::string& inhalt) {
    if (!Erlaubt(Schreibschritt::Oeffnen)) {
        throw DateiFehler(errno);
    }
    int fd = ::open(ziel.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        // A list the player may write but not read: no earlier copy can be finished then.
        fd = ::open(ziel.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0) {
        throw DateiFehler(errno);
    }
    auto scheitere = [&](int nummer) {
        ::close(fd);
        throw DateiFehler(nummer);
    };
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        scheitere(errno);
    }
    if (!S_ISREG(st.st_mode)) {
        scheitere(EACCES);
    }
    off_t alt = st.st_size;
    try {
        alt = Vollende(fd, alt);
    } catch (const Fehler&) {
        ::close(fd);
        throw;
    }
    const std::string marke = std::string("\x1A") + Anfangsmarke;
    const std::string kopie = inhalt + Schlussmarke(inhalt);
    const off_t kopieAb =
        std::max(alt + static_cast<off_t>(marke.size()), static_cast<off_t>(inhalt.size()) + 1);
    if (const int fehler = Reserviere(fd, alt, kopieAb + static_cast<off_t>(kopie.size()))) {
        scheitere(fehler);
    }
    const bool kopiert = Erlaubt(Schreibschritt::Schreiben) && SchreibeAb(fd, alt, marke) &&
                         SchreibeAb(fd, kopieAb, kopie) && Erlaubt(Schreibschritt::Flush) &&
                         ::fsync(fd) == 0;
    if (!kopiert) {
        const int nummer = errno;
        if (::ftruncate(fd, alt) == 0) {
            ::fsync(fd);
        }
        scheitere(nummer);
    }
    // The list is saved: the copy stands for it. Where the rest fails, the next reader takes
    // the copy and the next save in place finishes it.
    if (Erlaubt(Schreibschritt::Ueberschreiben) && SchreibeAb(fd, 0, inhalt + "\x1A") &&
        ::fsync(fd) == 0 && ::ftruncate(fd, static_cast<off_t>(inhalt.size())) == 0) {
        ::fsync(fd);
    }
    ::close(fd);
}

}  // namespace

void SchreibeTextDatei(const std::string& pfad, const std::vector<std::string>& zeilen) {
    std::string inhalt;
    for (const std::string& z : zeilen) {
        inhalt += z;
        inhalt += "\r\n";
    }
    SchreibeText(pfad, inhalt);
}

void SchreibeText(const std::string& pfad, const std::string& inhalt) {
    const std::string ziel = Schreibziel(pfad);

    // The name is the chain's end: a link found there now was put in since, and is replaced
    // by the new file rather than followed.
    struct stat st;
    const bool vorhanden = ::lstat(ziel.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (!vorhanden && ::lstat(ziel.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        throw Fehler("Zugriff verweigert");
    }
    // root passes this test whatever the mode says; the fault hook covers that case in tests.
    if (vorhanden && ::faccessat(AT_FDCWD, ziel.c_str(), W_OK, AT_EACCESS) != 0) {
        throw Fehler("Zugriff verweigert");
    }
    const auto [verzeichnis, name] = Teile(ziel);
    RaeumeAuf(verzeichnis, name);
    if (!ErsetzeAtomar(ziel, vorhanden ? &st : nullptr, inhalt)) {
        SchreibeAnOrt(ziel, inhalt);
    }
}

Schreibsperre::Schreibsperre(const std::string& pfad) {
    const std::string ziel = Schreibziel(pfad);
    const auto [verzeichnis, name] = Teile(ziel);
    const std::string sperrdatei = verzeichnis + "." + name + ".lock";
    constexpr int WarteMs = 5000, SchrittMs = 2;
    for (int versuch = 0; versuch < 1000; ++versuch) {
        int fd = ::open(sperrdatei.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC,
                        0666);
        if (fd < 0) {
            // Made by another player: flock takes a descriptor open for reading too.
            fd = ::open(sperrdatei.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        }
        struct stat st;
        if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(fd);
            fd = -1;
        }
        const bool aufDatei = fd < 0;
        const std::string& gesperrt = aufDatei ? ziel : sperrdatei;
        if (aufDatei) {
            fd = OeffneRegulaer(ziel);
        }
        if (fd < 0) {
            return;
        }
        int gewartet = 0;
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                ::close(fd);
                return;
            }
            if (gewartet >= WarteMs) {
                ::close(fd);
                throw Fehler("Datei " + Cp1252ZuUtf8(ziel) + " ist gesperrt");
            }
            ::usleep(SchrittMs * 1000);
            gewartet += SchrittMs;
        }
        // The holder before us removed the lock file, or renamed a new list over the one we
        // locked: our lock guards a file nobody else will look at. Lock what the name is now.
        struct stat jetzt;
        if (::fstat(fd, &st) != 0 || ::stat(gesperrt.c_str(), &jetzt) != 0 ||
            st.st_ino != jetzt.st_ino || st.st_dev != jetzt.st_dev) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        if (!aufDatei) {
            sperrdatei_ = sperrdatei;
        }
        return;
    }
}

// The lock file goes while the lock is still held, so that the directory looks as before;
// whoever waited on it notices that the name is gone and locks afresh.
Schreibsperre::~Schreibsperre() {
    if (fd_ >= 0) {
        if (!sperrdatei_.empty()) {
            ::unlink(sperrdatei_.c_str());
        }
        ::close(fd_);
    }
}

}  // namespace platform
