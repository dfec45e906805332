// Where HISCORE.LST lives: beside a writable program, else in the player's data directory
// after the XDG rules, created on demand.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

#include "platform/system/Ablage.h"
#include "tests/Hilfen.h"

namespace {

namespace fs = std::filesystem;

struct Fall {
    const char* name;
    bool beschreibbar;
    const char* xdg;
    const char* home;
    const char* erwartet;
};

TEST(Ablage, WahlDesVerzeichnisses) {
    const Fall faelle[] = {
        {"beschreibbar: beim Programm", true, "/x/daten", "/home/p", "/opt/spiel/"},
        {"XDG_DATA_HOME gilt", false, "/x/daten", "/home/p", "/x/daten/mahjong/"},
        {"Schrägstrich am Ende", false, "/x/daten//", "/home/p", "/x/daten/mahjong/"},
        {"ohne XDG_DATA_HOME", false, nullptr, "/home/p", "/home/p/.local/share/mahjong/"},
        {"leeres XDG_DATA_HOME", false, "", "/home/p", "/home/p/.local/share/mahjong/"},
        {"relatives XDG_DATA_HOME", false, "daten", "/home/p", "/home/p/.local/share/mahjong/"},
        {"HOME mit Schrägstrich", false, nullptr, "/home/p/", "/home/p/.local/share/mahjong/"},
        {"weder noch", false, nullptr, nullptr, ""},
        {"relatives HOME", false, nullptr, "p", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(platform::WaehleListenVerzeichnis("/opt/spiel/", f.beschreibbar, f.xdg, f.home),
                  f.erwartet);
    }
}

// Sets XDG_DATA_HOME for one test and restores it after.
class MitDatenverzeichnis : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* alt = std::getenv("XDG_DATA_HOME"))
            alt_ = alt;
        daten_ = testhilfe::NeuesVerzeichnis() + "tief/daten";
        ::setenv("XDG_DATA_HOME", daten_.c_str(), 1);
    }
    void TearDown() override {
        if (alt_)
            ::setenv("XDG_DATA_HOME", alt_->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }
    std::string daten_;
    std::optional<std::string> alt_;
};

TEST_F(MitDatenverzeichnis, BeschreibbaresProgrammverzeichnisBleibtUndLegtNichtsAn) {
    const std::string programm = testhilfe::NeuesVerzeichnis();
    EXPECT_EQ(platform::ListenVerzeichnis(programm), programm);
    EXPECT_FALSE(fs::exists(daten_));
}

TEST_F(MitDatenverzeichnis, OhneSchreibrechtWirdDasDatenverzeichnisAngelegt) {
    // A directory that does not exist is not writable for anyone, root included.
    const std::string programm = testhilfe::NeuesVerzeichnis() + "fehlt/";
    EXPECT_EQ(platform::ListenVerzeichnis(programm), daten_ + "/mahjong/");
    struct stat info {};
    ASSERT_EQ(::stat((daten_ + "/mahjong").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // A second start finds it.
    EXPECT_EQ(platform::ListenVerzeichnis(programm), daten_ + "/mahjong/");
}

TEST_F(MitDatenverzeichnis, NichtAnlegbaresDatenverzeichnisFuehrtZumProgramm) {
    // A file where the data directory should be.
    fs::create_directories(fs::path(daten_).parent_path());
    testhilfe::SchreibeDatei(daten_, "kein Verzeichnis");
    const std::string programm = testhilfe::NeuesVerzeichnis() + "fehlt/";
    EXPECT_EQ(platform::ListenVerzeichnis(programm), programm);
}

// An installed game keeps no list in its own directories, whoever runs it and whatever they
// may write there: not even beside a list an administrator left there. A build tree or a copy
// of one (its data beside the program, no share/games/mahjong) keeps its list as before.
TEST_F(MitDatenverzeichnis, InstalliertesSpielSchreibtNieNebenSich) {
    const std::string praefix = testhilfe::NeuesVerzeichnis();
    const std::string programm = praefix + "lib/games/mahjong/";
    fs::create_directories(programm);
    testhilfe::SchreibeDatei(programm + "HISCORE.LST", "");
    ASSERT_TRUE(platform::ListeBeschreibbar(programm + "HISCORE.LST"));
    EXPECT_EQ(platform::ListenVerzeichnis(programm), programm) << "no data directory: a copy";
    fs::create_directories(praefix + "share/games/mahjong");
    EXPECT_EQ(platform::ListenVerzeichnis(programm), daten_ + "/mahjong/");
    fs::remove(programm + "HISCORE.LST");
    EXPECT_EQ(platform::ListenVerzeichnis(programm), daten_ + "/mahjong/");
    EXPECT_EQ(std::distance(fs::directory_iterator(programm), fs::directory_iterator()), 0);
}

TEST(Ablage, InstalliertNachDerAnordnung) {
    const std::string praefix = testhilfe::NeuesVerzeichnis();
    fs::create_directories(praefix + "lib/games/mahjong");
    fs::create_directories(praefix + "share/games/mahjong");
    fs::create_directories(praefix + "build/bin");
    struct Fall {
        const char* was;
        std::string programm;
        bool installiert;
    };
    const Fall faelle[] = {
        {"the layout", praefix + "lib/games/mahjong/", true},
        {"a build tree", praefix + "build/bin/", false},
        {"the layout's name without its data", praefix + "build/lib/games/mahjong/", false},
        {"a directory only ending alike", praefix + "lib/games/xmahjong/", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(platform::Installiert(f.programm, "lib/games/mahjong", "share/games/mahjong"),
                  f.installiert);
    }
}

TEST(Ablage, ReinesLesenDesVerzeichnisses) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere";
    const std::string programm = testhilfe::NeuesVerzeichnis();
    ::chmod(programm.c_str(), 0555);
    const std::string daten = testhilfe::NeuesVerzeichnis();
    ::setenv("XDG_DATA_HOME", daten.c_str(), 1);
    EXPECT_EQ(platform::ListenVerzeichnis(programm), daten + "mahjong/");
    ::unsetenv("XDG_DATA_HOME");
    ::chmod(programm.c_str(), 0755);
}

// The list stays beside the program where the player can keep it there: a list of another's
// that they may not write sends them to their own (what root may not write, no mode says, so
// that case runs as an ordinary user only).
TEST(Ablage, ListeBeschreibbarNachDerDateiNichtNurDemVerzeichnis) {
    struct Eintrag {
        const char* name;
        void (*lege)(const std::string& dir);
        bool beschreibbar;
    };
    const Eintrag faelle[] = {
        {"missing, directory writable", [](const std::string&) {}, true},
        {"own file", [](const std::string& d) { testhilfe::SchreibeDatei(d + "HISCORE.LST", ""); },
         true},
        {"a directory in its place",
         [](const std::string& d) { fs::create_directory(d + "HISCORE.LST"); }, false},
        {"a pipe in its place",
         [](const std::string& d) { ::mkfifo((d + "HISCORE.LST").c_str(), 0644); }, true},
        {"read-only file",
         [](const std::string& d) {
             testhilfe::SchreibeDatei(d + "hiscore.lst", "");
             ::chmod((d + "hiscore.lst").c_str(), 0444);
         },
         geteuid() == 0},
    };
    for (const Eintrag& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string dir = testhilfe::NeuesVerzeichnis();
        f.lege(dir);
        EXPECT_EQ(platform::ListeBeschreibbar(dir + "HISCORE.LST"), f.beschreibbar);
    }
}

TEST(Ablage, DateiVorhandenOhneRuecksichtAufGrossschreibung) {
    const std::string dir = testhilfe::NeuesVerzeichnis();
    EXPECT_FALSE(platform::DateiVorhanden(dir + "hiscore.lst"));
    testhilfe::SchreibeDatei(dir + "HiScore.Lst", "");
    EXPECT_TRUE(platform::DateiVorhanden(dir + "hiscore.lst"));
    EXPECT_TRUE(platform::DateiVorhanden(dir + "HISCORE.LST"));
}

}  // namespace
