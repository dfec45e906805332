// Temporary directories and file helpers for the tests.
#include "tests/Hilfen.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace testhilfe {

namespace {
// Every test binary runs without a display and without a sound card, whatever CTest passes.
const bool treiberGesetzt = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

// The copies of the data directory go when the test binary ends.
struct Aufraeumer {
    std::vector<std::string> verzeichnisse;
    ~Aufraeumer() {
        std::error_code ec;
        for (const auto& v : verzeichnisse)
            fs::remove_all(v, ec);
    }
};
Aufraeumer& Kopien() {
    static Aufraeumer a;
    return a;
}
}  // namespace

std::string NeuesVerzeichnis() {
    std::string muster = (fs::temp_directory_path() / "mahjong-test-XXXXXX").string();
    if (!mkdtemp(muster.data()))
        throw std::runtime_error("mkdtemp failed");
    return muster + "/";
}

std::string KopiereDaten() {
    std::string ziel = NeuesVerzeichnis();
    Kopien().verzeichnisse.push_back(ziel);
    for (const auto& e : fs::directory_iterator(MAHJONG_BIN)) {
        if (e.is_regular_file() && e.path().filename() != "mahjong")
            fs::copy_file(e.path(), ziel + e.path().filename().string());
    }
    return ziel;
}

void SchreibeDatei(const std::string& pfad, const std::string& inhalt) {
    std::ofstream o(pfad, std::ios::binary);
    o << inhalt;
    if (!o)
        throw std::runtime_error("cannot write " + pfad);
}

std::string LiesDatei(const std::string& pfad) {
    std::ifstream i(pfad, std::ios::binary);
    if (!i)
        throw std::runtime_error("cannot read " + pfad);
    std::ostringstream s;
    s << i.rdbuf();
    return s.str();
}

std::string Quelle() {
    return std::string(MAHJONG_QUELLE) + "/";
}
std::string DatenVerzeichnis() {
    return std::string(MAHJONG_BIN) + "/";
}

}  // namespace testhilfe
