// The desktop's answers to what system/ leaves to the engine folder: where the high-score list
// is kept (Ablage.h, after the XDG rules; never inside an installed game) and fresh memory made
// present and a file's room reserved (Speicher.h, madvise and fallocate).
#include <fcntl.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/Ablage.h"
#include "platform/system/Speicher.h"

namespace platform {

namespace {

// mkdir -p with the mode the XDG rules ask for: only the player may enter.
bool LegeAn(const std::string& verzeichnis) {
    for (std::size_t pos = 1; pos <= verzeichnis.size(); ++pos) {
        if (pos < verzeichnis.size() && verzeichnis[pos] != '/')
            continue;
        const std::string teil = verzeichnis.substr(0, pos);
        if (::mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info {};
    return ::stat(verzeichnis.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(verzeichnis.c_str(), W_OK) == 0;
}

// The home directory the user database gives, "" where it names none.
std::string HeimAusNutzerdaten() {
    struct passwd eintrag {};
    struct passwd* gefunden = nullptr;
    std::vector<char> puffer(16384);
    if (::getpwuid_r(::geteuid(), &eintrag, puffer.data(), puffer.size(), &gefunden) != 0 ||
        !gefunden || !eintrag.pw_dir)
        return "";
    return eintrag.pw_dir;
}

}  // namespace

std::string ListenVerzeichnis(const std::string& programmVerzeichnis) {
    // A package or an install into a prefix: its directories are the administrator's, and a
    // list there would outlive the package. The player's list is theirs, root's included.
    const bool installiert =
        Installiert(programmVerzeichnis, MAHJONG_PROGRAMMVERZEICHNIS, MAHJONG_DATENVERZEICHNIS);
    const bool beschreibbar =
        !installiert && ListeBeschreibbar(programmVerzeichnis + "HISCORE.LST");
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    if (installiert && home.empty())
        home = HeimAusNutzerdaten();
    if (installiert && home.empty())
        home = "/nonexistent";
    const std::string eigenes =
        WaehleListenVerzeichnis(programmVerzeichnis, beschreibbar, std::getenv("XDG_DATA_HOME"),
                                home.empty() ? nullptr : home.c_str());
    if (eigenes == programmVerzeichnis)
        return programmVerzeichnis;
    if (!eigenes.empty() && LegeAn(eigenes))
        return eigenes;
    if (installiert)
        return eigenes.empty() ? "/nonexistent/mahjong/" : eigenes;
    return programmVerzeichnis;
}

namespace {

// The pages wholly inside [anfang, anfang + laenge), as [von, bis): the partial ones at the ends
// may hold other data in use.
std::pair<std::uintptr_t, std::uintptr_t> GanzeSeiten(const void* anfang, std::size_t laenge) {
    static const std::uintptr_t seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(anfang);
    return {(a + seite - 1) / seite * seite, (a + laenge) / seite * seite};
}

}  // namespace

void LegeSeitenAn(void* anfang, std::size_t laenge) {
    // Kernels before 5.14 and their headers know no MADV_POPULATE_WRITE: there the pages come
    // in on first touch.
#ifdef MADV_POPULATE_WRITE
    // Smaller blocks come from pages the heap already holds: not worth a system call.
    if (laenge < 128 * 1024)
        return;
    const auto [von, bis] = GanzeSeiten(anfang, laenge);
    if (bis > von)
        madvise(reinterpret_cast<void*>(von), bis - von, MADV_POPULATE_WRITE);
#else
    (void)anfang;
    (void)laenge;
#endif
}

namespace {

// True when [von, bis) lies within one mapping of a file that is mapped without write access.
bool InDateiOhneSchreibrecht(std::uintptr_t von, std::uintptr_t bis) {
    std::FILE* karte = std::fopen("/proc/self/maps", "re");
    if (!karte)
        return false;
    bool ja = false;
    char zeile[4096];
    while (std::fgets(zeile, sizeof zeile, karte)) {
        unsigned long anfang = 0, ende = 0, versatz = 0, knoten = 0;
        char rechte[5] = {}, geraet[32] = {};
        if (std::sscanf(zeile, "%lx-%lx %4s %lx %31s %lu", &anfang, &ende, rechte, &versatz, geraet,
                        &knoten) != 6 ||
            von < anfang || von >= ende)
            continue;
        ja = bis <= ende && rechte[1] == '-' && knoten != 0;
        break;
    }
    std::fclose(karte);
    return ja;
}

}  // namespace

void GibSeitenZurueck(const void* anfang, std::size_t laenge) {
    const auto [von, bis] = GanzeSeiten(anfang, laenge);
    // Only pages of a file mapped read-only come back as they were; any other memory would
    // come back as zeros.
    if (bis > von && InDateiOhneSchreibrecht(von, bis))
        madvise(reinterpret_cast<void*>(von), bis - von, MADV_DONTNEED);
}

int ReserviereRaum(int fd, off_t laenge) {
    // Keeping the length leaves the old text readable as it is until the save writes; file
    // systems without that mode get the plain reservation, which fills with zeros.
    int fehler = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, laenge) == 0 ? 0 : errno;
    if (fehler == EOPNOTSUPP || fehler == ENOSYS)
        fehler = ::posix_fallocate(fd, 0, laenge);
    return fehler;
}

}  // namespace platform
