// The choice of the high-score list's directory after the XDG base directory rules, and files
// found without regard to case (see Ablage.h). ListenVerzeichnis itself is the engine folder's.
#include "platform/system/Ablage.h"

#include <sys/stat.h>

#include "platform/system/Dateien.h"

namespace platform {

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

bool DateiVorhanden(const std::string& pfad) {
    struct stat info {};
    return ::stat(LoeseAuf(pfad).c_str(), &info) == 0;
}

}  // namespace platform
