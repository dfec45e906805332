// Temporary directories, file helpers, error messages, ink boxes and picture comparison for
// the tests.
#include "tests/Hilfen.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/system/Fehler.h"

namespace fs = std::filesystem;

namespace testhilfe {

namespace {
// Every test binary runs without a display and without a sound card, whatever CTest passes.
const bool treiberGesetzt = [] {
    // The last argument 0 keeps a value already in the environment, so a driver chosen by hand
    // still wins.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

// The copies of the data directory go when the test binary ends.
struct Aufraeumer {
    std::vector<std::string> verzeichnisse;
    // Uses the error_code form of remove_all, because an exception leaving a destructor would end
    // the process.
    ~Aufraeumer() {
        std::error_code ec;
        for (const auto& v : verzeichnisse)
            fs::remove_all(v, ec);
    }
};
// A local static is built on first use, so it is ready even for a call made during static
// initialisation, and is destroyed at normal exit.
Aufraeumer& Kopien() {
    static Aufraeumer a;
    return a;
}

// A game whose list cannot stay beside it keeps one in the player's data directory: in tests
// that is a directory of the test binary's own, never the home of whoever runs them.
const bool datenGesetzt = [] {
    // Here the last argument is 1: a value inherited from the player's environment must be
    // replaced, not kept.
    setenv("XDG_DATA_HOME", NeuesVerzeichnis().c_str(), 1);
    return true;
}();
}  // namespace

// The returned path ends with "/", so callers append a file name directly. The caller is
// responsible for removal; only KopiereDaten enters its directory for clean-up.
std::string NeuesVerzeichnis() {
    std::string muster = (fs::temp_directory_path() / "mahjong-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, inside the string's own buffer, and creates the
    // directory under that unique name.
    if (!mkdtemp(muster.data()))
        throw std::runtime_error("mkdtemp failed");
    return muster + "/";
}

std::string KopiereDaten() {
    std::string ziel = NeuesVerzeichnis();
    // Entered before the copying starts, so that the directory is also removed when a copy throws
    // halfway.
    Kopien().verzeichnisse.push_back(ziel);
    for (const auto& e : fs::directory_iterator(MAHJONG_BIN)) {
        // Subdirectories and the game's binary are left out; only the plain files beside it are
        // copied.
        if (e.is_regular_file() && e.path().filename() != "mahjong")
            fs::copy_file(e.path(), ziel + e.path().filename().string());
    }
    return ziel;
}

void SchreibeDatei(const std::string& pfad, const std::string& inhalt) {
    std::ofstream o(pfad, std::ios::binary);
    o << inhalt;
    // One check covers a failed open as well, since writing to an unopened stream leaves it in a
    // failed state.
    if (!o)
        throw std::runtime_error("cannot write " + pfad);
}

std::string LiesDatei(const std::string& pfad) {
    std::ifstream i(pfad, std::ios::binary);
    if (!i)
        throw std::runtime_error("cannot read " + pfad);
    std::ostringstream s;
    // For an empty file this sets the failure flag of s, not of the result: str() still returns an
    // empty string.
    s << i.rdbuf();
    return s.str();
}

std::string Quelle() {
    return std::string(MAHJONG_QUELLE) + "/";
}
std::string DatenVerzeichnis() {
    return std::string(MAHJONG_BIN) + "/";
}

// Catches platform::Fehler alone; any other exception passes through to the test.
std::string Meldung(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::Fehler& e) {
        return e.what();
    }
    return "(no error)";
}

// Ten entries of three lines with CR LF ends: 5 + 3 + 10 = 18 bytes each, 180 in all.
std::string LeereBestenliste() {
    std::string s;
    for (int i = 0; i < 10; ++i)
        s += "---\r\n0\r\n00.00.00\r\n";
    return s;
}

std::ostream& operator<<(std::ostream& o, const Tintenkasten& k) {
    if (k.Leer())
        return o << "(no ink)";
    return o << "(" << k.links << "," << k.oben << ")-(" << k.rechts << "," << k.unten << "), "
             << k.anzahl << " pixels";
}

// The search area excludes rechts and unten and is clipped to the picture, so tinte is never asked
// about a pixel outside it. The box returned includes its edges: with ink up to column 9 and
// rechts 10, k.rechts is 9.
Tintenkasten KastenUm(const platform::Bild& bild, const std::function<bool(int x, int y)>& tinte,
                      int links, int oben, int rechts, int unten) {
    Tintenkasten k;
    for (int y = std::max(oben, 0); y < std::min(unten, bild.Hoehe()); ++y) {
        for (int x = std::max(links, 0); x < std::min(rechts, bild.Breite()); ++x) {
            if (!tinte(x, y))
                continue;
            k.links = std::min(k.links, x);
            k.oben = std::min(k.oben, y);
            k.rechts = std::max(k.rechts, x);
            k.unten = std::max(k.unten, y);
            ++k.anzahl;
        }
    }
    return k;
}

namespace {
std::string Text(platform::Farbe f) {
    return "(" + std::to_string(f.r) + "," + std::to_string(f.g) + "," + std::to_string(f.b) + ")";
}
}  // namespace

::testing::AssertionResult GleicheBilder(const char* ausdruckA, const char* ausdruckB,
                                         const platform::Bild& a, const platform::Bild& b) {
    // Sizes come first because the loop below reads b at the coordinates of a.
    if (a.Breite() != b.Breite() || a.Hoehe() != b.Hoehe()) {
        return ::testing::AssertionFailure()
               << ausdruckA << " is " << a.Breite() << "x" << a.Hoehe() << ", " << ausdruckB
               << " is " << b.Breite() << "x" << b.Hoehe();
    }
    long anders = 0;
    int ex = -1, ey = -1;
    for (int y = 0; y < a.Hoehe(); ++y) {
        for (int x = 0; x < a.Breite(); ++x) {
            if (a.Pixel(x, y) == b.Pixel(x, y))
                continue;
            // The old count is tested, so only the first difference sets ex and ey while the
            // counting goes on.
            if (anders++ == 0)
                ex = x, ey = y;
        }
    }
    if (anders == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << ausdruckA << " and " << ausdruckB << " (" << a.Breite() << "x" << a.Hoehe()
           << ") differ in " << anders << " pixels; the first, in reading order, is (" << ex << ","
           << ey << "): " << Text(a.Pixel(ex, ey)) << " against " << Text(b.Pixel(ex, ey));
}

}  // namespace testhilfe
