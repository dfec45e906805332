// The choice of the high-score list's directory after the XDG base directory rules, files found
// without regard to case, and the place beside the list where an unreadable list is kept (see
// Ablage.h). ListenVerzeichnis itself is the engine folder's.
#include "platform/system/Ablage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"

namespace platform {

std::string WaehleListenVerzeichnis(const std::string& programmVerzeichnis, bool beschreibbar,
                                    const char* xdgDataHome, const char* home) {
    if (beschreibbar)
        return programmVerzeichnis;
    // Trailing slashes go because the caller appends a part that starts with its own: "/home/a/"
    // gives "/home/a/.local/share/mahjong/", and a bare "/" shrinks to "" and gives "/mahjong/".
    auto ohneSchraegstrich = [](std::string p) {
        while (!p.empty() && p.back() == '/')
            p.pop_back();
        return p;
    };
    // A relative XDG_DATA_HOME is invalid and ignored, as the rules say.
    if (xdgDataHome && xdgDataHome[0] == '/')
        return ohneSchraegstrich(xdgDataHome) + "/mahjong/";
    // An unset, empty or relative HOME falls through to the empty result.
    if (home && home[0] == '/')
        return ohneSchraegstrich(home) + "/.local/share/mahjong/";
    return "";
}

bool Installiert(const std::string& programmVerzeichnis, const std::string& programmTeil,
                 const std::string& datenTeil) {
    const std::string ende = "/" + programmTeil + "/";
    // The length test comes first, as the subtraction in compare would wrap around for a shorter
    // path.
    if (programmTeil.empty() || programmVerzeichnis.size() <= ende.size() ||
        programmVerzeichnis.compare(programmVerzeichnis.size() - ende.size(), ende.size(), ende) !=
            0) {
        return false;
    }
    // The + 1 keeps the slash both parts share: "/usr/lib/games/mahjong/" has 23 characters, the
    // ending 19, so the first 5 remain, "/usr/".
    const std::string praefix =
        programmVerzeichnis.substr(0, programmVerzeichnis.size() - ende.size() + 1);
    struct stat info {};
    return ::stat((praefix + datenTeil).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool DateiVorhanden(const std::string& pfad) {
    struct stat info {};
    // stat follows links, so a dangling link counts as absent, while a directory counts as
    // present.
    return ::stat(LoeseAuf(pfad).c_str(), &info) == 0;
}

bool RegulaereDatei(const std::string& pfad) {
    struct stat info {};
    try {
        // Verweisziel has already followed the chain; lstat then judges its end without following
        // a link put there since.
        return ::lstat(Verweisziel(LoeseAuf(pfad)).c_str(), &info) == 0 && S_ISREG(info.st_mode);
    } catch (const Fehler&) {
        return false;
    }
}

bool ListeBeschreibbar(const std::string& datei) {
    std::string ziel;
    try {
        ziel = Verweisziel(LoeseAuf(datei));
    } catch (const Fehler&) {
        // Refused wherever it is used: it stays to say so.
        return true;
    }
    struct stat info {};
    // A directory takes this branch too and yields false; pipes, devices and missing files go on
    // to the directory test below.
    if (::lstat(ziel.c_str(), &info) == 0 && (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)))
        return S_ISREG(info.st_mode) && ::faccessat(AT_FDCWD, ziel.c_str(), W_OK, AT_EACCESS) == 0;
    const std::size_t schnitt = ziel.rfind('/');
    const std::string verzeichnis =
        schnitt == std::string::npos ? "." : ziel.substr(0, schnitt + 1);
    // AT_EACCESS checks the effective user, whose rights decide a real write.
    return ::faccessat(AT_FDCWD, verzeichnis.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string BewahreAuf(const std::string& datei, const std::string& verzeichnis,
                       const std::string& name) {
    std::string frei = name;
    struct stat info {};
    // rename would silently replace an existing file, so a free name is sought first; lstat makes
    // even a dangling link count as taken.
    for (int n = 2; ::lstat((verzeichnis + frei).c_str(), &info) == 0; ++n)
        frei = name + "-" + std::to_string(n);
    if (::rename(datei.c_str(), (verzeichnis + frei).c_str()) != 0) {
        // Saved at once, since building the message may change errno.
        const int nummer = errno;
        throw Fehler(nummer == EACCES || nummer == EPERM ? "Zugriff verweigert"
                                                         : "E/A-Fehler " + std::to_string(nummer));
    }
    return frei;
}

}  // namespace platform
