// The high-score list's directory: the program's own or the player's data directory, after
// the XDG base directory rules (see Ablage.h).
#include "platform/system/Ablage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/system/Dateien.h"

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

}  // namespace

std::string WaehleListenVerzeichnis(const std::string& programmVerzeichnis, bool beschreibbar,
                                    const char* xdgDataHome, const char* home) {
    if (beschreibbar)
        return programmVerzeichnis;
    auto ohneSchraegstrich = [](std::string p) {
        while (!p.empty() && p.back() == '/')
            p.pop_back();
        return p;
    };
    // A relative XDG_DATA_HOME is invalid and ignored, as the rules say.
    if (xdgDataHome && xdgDataHome[0] == '/')
        return ohneSchraegstrich(xdgDataHome) + "/mahjong/";
    if (home && home[0] == '/')
        return ohneSchraegstrich(home) + "/.local/share/mahjong/";
    return "";
}

std::string ListenVerzeichnis(const std::string& programmVerzeichnis) {
#ifdef __EMSCRIPTEN__
    // In the browser the page is the only player, and the backend keeps the list beside the
    // program in the browser's storage; without storage it makes that place read-only, and the
    // save must then fail there rather than go quietly into a home that is not kept.
    return programmVerzeichnis;
#endif
    const bool beschreibbar = ::access(programmVerzeichnis.c_str(), W_OK) == 0;
    const std::string eigenes = WaehleListenVerzeichnis(
        programmVerzeichnis, beschreibbar, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (eigenes.empty() || eigenes == programmVerzeichnis || !LegeAn(eigenes))
        return programmVerzeichnis;
    return eigenes;
}

bool DateiVorhanden(const std::string& pfad) {
    struct stat info {};
    return ::stat(LoeseAuf(pfad).c_str(), &info) == 0;
}

}  // namespace platform
