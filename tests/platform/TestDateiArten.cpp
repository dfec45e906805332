// What stands in a data file's place when it is not a plain file (a pipe, a device, a
// directory, a file far too large), and what a write leaves of the file it replaces: links,
// hard links, leftovers of a killed write, the writers' lock. How soon a read of an odd file
// gives its error is measured in bench/sonderdateien.cpp.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "platform/bild/Bild.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"
#include "tests/Attrappen.h"
#include "tests/Hilfen.h"

namespace fs = std::filesystem;

namespace {

using attrappe::Art;
using testhilfe::Meldung;

std::set<std::string> Eintraege(const std::string& dir) {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(dir))
        namen.insert(e.path().filename().string());
    return namen;
}

}  // namespace

TEST(Dateiarten, TextdateienGebenSofortEinenFehler) {
    for (Art art : attrappe::AlleArten) {
        SCOPED_TRACE(attrappe::Name(art));
        const std::string dir = testhilfe::NeuesVerzeichnis();
        ASSERT_TRUE(attrappe::Lege(dir + "level1.txt", art));
        const std::string text = Meldung([&] { platform::TextLeser l(dir + "LEVEL1.TXT"); });
        EXPECT_EQ(text, art == Art::Riesig ? "Datei " + dir +
                                                 "level1.txt ist gr\xC3\xB6\xC3\x9F"
                                                 "er als 1 MiB"
                                           : "Zugriff verweigert");
    }
}

TEST(Dateiarten, BilderGebenSofortEinenFehler) {
    for (Art art : attrappe::AlleArten) {
        if (art == Art::Riesig)
            continue;  // a large picture is the header check's business
        SCOPED_TRACE(attrappe::Name(art));
        const std::string dir = testhilfe::NeuesVerzeichnis();
        ASSERT_TRUE(attrappe::Lege(dir + "steine1.bmp", art));
        platform::Bild b(2, 2, platform::Weiss);
        EXPECT_EQ(Meldung([&] { platform::LadeBMP(b, dir + "steine1.bmp"); }),
                  "Datei " + dir +
                      "steine1.bmp kann nicht ge\xC3\xB6"
                      "ffnet werden");
        EXPECT_EQ(b.Breite(), 2);
    }
}

// Exactly the bound is still a text file; the levels and the list are far below it.
TEST(Dateiarten, GrenzeSelbstIstErlaubt) {
    const std::string dir = testhilfe::NeuesVerzeichnis();
    testhilfe::SchreibeDatei(dir + "a.txt", std::string(platform::MaxTextGroesse, 'x'));
    platform::TextLeser l(dir + "a.txt");
    EXPECT_EQ(l.LiesZeile().size(), platform::MaxTextGroesse);
}

// A pipe or a device where the list belongs holds no list: the save puts a file there and
// never writes into the device.
TEST(Dateiarten, SpeichernErsetztPipeUndGeraetDurchEineDatei) {
    for (Art art : {Art::Pipe, Art::NullGeraet}) {
        SCOPED_TRACE(attrappe::Name(art));
        const std::string dir = testhilfe::NeuesVerzeichnis();
        ASSERT_TRUE(attrappe::Lege(dir + "HISCORE.LST", art));
        platform::SchreibeTextDatei(dir + "HISCORE.LST", {"neu"});
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir + "HISCORE.LST")));
        EXPECT_EQ(testhilfe::LiesDatei(dir + "HISCORE.LST"), "neu\r\n");
        EXPECT_TRUE(fs::is_character_file("/dev/zero"));
    }
}

class Identitaet : public ::testing::Test {
protected:
    std::string dir = testhilfe::NeuesVerzeichnis();
};

TEST_F(Identitaet, VerweisBleibtUndDasZielBekommtDenInhalt) {
    const std::string woanders = testhilfe::NeuesVerzeichnis();
    testhilfe::SchreibeDatei(woanders + "meine.lst", "alt\r\n");
    chmod((woanders + "meine.lst").c_str(), 0640);
    // A relative link, as "ln -s" makes them.
    fs::create_symlink(fs::relative(woanders + "meine.lst", dir), dir + "HISCORE.LST");
    platform::SchreibeTextDatei(dir + "hiscore.lst", {"neu"});
    EXPECT_TRUE(fs::is_symlink(dir + "HISCORE.LST"));
    EXPECT_EQ(testhilfe::LiesDatei(woanders + "meine.lst"), "neu\r\n");
    EXPECT_EQ(fs::status(woanders + "meine.lst").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Eintraege(dir), std::set<std::string>{"HISCORE.LST"});
    EXPECT_EQ(Eintraege(woanders), std::set<std::string>{"meine.lst"});
}

// A link to a file not there yet: the file comes into being where the link points.
TEST_F(Identitaet, VerweisInsLeereLegtDasZielAn) {
    const std::string woanders = testhilfe::NeuesVerzeichnis();
    fs::create_symlink(woanders + "neu.lst", dir + "HISCORE.LST");
    platform::SchreibeTextDatei(dir + "HISCORE.LST", {"a"});
    EXPECT_TRUE(fs::is_symlink(dir + "HISCORE.LST"));
    EXPECT_EQ(testhilfe::LiesDatei(woanders + "neu.lst"), "a\r\n");
}

// Who may have put a link into a directory decides whether it is followed: one made by someone
// else in a directory others may write into could aim at any file of this user's.
struct VerweisFall {
    const char* name;
    mode_t verzeichnisModus;
    bool verzeichnisGehoertMir;  // else another user's
    bool verweisGehoertMir;      // else a third user's, or the directory owner's (below)
    bool verweisDesVerzeichnisbesitzers;
    bool gefolgt;
};

TEST_F(Identitaet, VerweisInFremdBeschreibbaremVerzeichnisNurVomSpielerOderBesitzer) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to other users";
    constexpr uid_t Besitzer = 61011, Dritter = 61012;
    const VerweisFall faelle[] = {
        {"private directory, anyone's link", 0755, false, false, false, true},
        {"group-writable, a third user's link", 02775, false, false, false, false},
        {"world-writable sticky, a third user's link", 01777, false, false, false, false},
        {"world-writable, not sticky, a third user's link", 0777, false, false, false, false},
        {"group-writable, the player's own link", 02775, false, true, false, true},
        {"world-writable sticky, the directory owner's link", 01777, false, false, true, true},
    };
    for (const VerweisFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string geteilt = testhilfe::NeuesVerzeichnis();
        const std::string privat = testhilfe::NeuesVerzeichnis();
        const std::string inhalt = "Tagebuch\nnur f\xC3\xBCr mich\n";
        testhilfe::SchreibeDatei(privat + "tagebuch.txt", inhalt);
        chmod((privat + "tagebuch.txt").c_str(), 0600);
        fs::create_symlink(privat + "tagebuch.txt", geteilt + "HISCORE.LST");
        ASSERT_EQ(chown(geteilt.c_str(), f.verzeichnisGehoertMir ? geteuid() : Besitzer, 100), 0);
        ASSERT_EQ(chmod(geteilt.c_str(), f.verzeichnisModus), 0);
        const uid_t verweisBesitzer = f.verweisGehoertMir                ? geteuid()
                                      : f.verweisDesVerzeichnisbesitzers ? Besitzer
                                                                         : Dritter;
        ASSERT_EQ(lchown((geteilt + "HISCORE.LST").c_str(), verweisBesitzer, 100), 0);

        if (f.gefolgt) {
            EXPECT_EQ(platform::Verweisziel(geteilt + "HISCORE.LST"), privat + "tagebuch.txt");
            platform::TextLeser leser(geteilt + "hiscore.lst");
            EXPECT_EQ(leser.LiesZeile(), "Tagebuch");
            continue;
        }
        EXPECT_EQ(Meldung([&] { platform::Verweisziel(geteilt + "HISCORE.LST"); }),
                  "Zugriff verweigert");
        EXPECT_EQ(Meldung([&] { platform::TextLeser l(geteilt + "hiscore.lst"); }),
                  "Zugriff verweigert");
        EXPECT_EQ(Meldung([&] { platform::Schreibsperre s(geteilt + "HISCORE.LST"); }),
                  "Zugriff verweigert");
        EXPECT_EQ(Meldung([&] { platform::SchreibeTextDatei(geteilt + "HISCORE.LST", {"x"}); }),
                  "Zugriff verweigert");
        EXPECT_EQ(testhilfe::LiesDatei(privat + "tagebuch.txt"), inhalt);
        EXPECT_EQ(Eintraege(geteilt), std::set<std::string>{"HISCORE.LST"});
        EXPECT_TRUE(fs::is_symlink(geteilt + "HISCORE.LST"));
    }
}

// A chain is judged link by link: a trusted link leading on to a planted one is refused too.
TEST_F(Identitaet, VerweiskettePrueftJedesGlied) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to other users";
    const std::string geteilt = testhilfe::NeuesVerzeichnis();
    const std::string privat = testhilfe::NeuesVerzeichnis();
    testhilfe::SchreibeDatei(privat + "tagebuch.txt", "geheim\n");
    fs::create_symlink(privat + "tagebuch.txt", geteilt + "zwischen");
    ASSERT_EQ(lchown((geteilt + "zwischen").c_str(), 61012, 100), 0);
    ASSERT_EQ(chmod(geteilt.c_str(), 01777), 0);
    fs::create_symlink(geteilt + "zwischen", dir + "HISCORE.LST");
    EXPECT_EQ(Meldung([&] { platform::SchreibeTextDatei(dir + "HISCORE.LST", {"x"}); }),
              "Zugriff verweigert");
    EXPECT_EQ(testhilfe::LiesDatei(privat + "tagebuch.txt"), "geheim\n");
}

TEST_F(Identitaet, HarterLinkBleibtVerbunden) {
    testhilfe::SchreibeDatei(dir + "HISCORE.LST", "alt alt alt\r\n");
    fs::create_hard_link(dir + "HISCORE.LST", dir + "kopie.lst");
    platform::SchreibeTextDatei(dir + "HISCORE.LST", {"neu"});
    EXPECT_EQ(testhilfe::LiesDatei(dir + "kopie.lst"), "neu\r\n");
    EXPECT_EQ(fs::hard_link_count(dir + "HISCORE.LST"), 2u);
}

TEST_F(Identitaet, ResteEinesAbgebrochenenSchreibensVerschwinden) {
    testhilfe::SchreibeDatei(dir + "HISCORE.LST", "alt\r\n");
    for (const char* rest : {".HISCORE.LST.a1B2c3", ".HISCORE.LST.zzzzzz"})
        testhilfe::SchreibeDatei(dir + rest, "halb");
    // Names that only look alike stay.
    for (const char* fremd : {".HISCORE.LST.lang123", "HISCORE.LST.abcdef", ".level1.txt.abcdef"})
        testhilfe::SchreibeDatei(dir + fremd, "x");
    platform::SchreibeTextDatei(dir + "HISCORE.LST", {"neu"});
    EXPECT_EQ(Eintraege(dir), (std::set<std::string>{"HISCORE.LST", ".HISCORE.LST.lang123",
                                                     "HISCORE.LST.abcdef", ".level1.txt.abcdef"}));
}

TEST(Schreibsperre, ZweiteWartetBisDieErsteFreiIstUndNichtsBleibtLiegen) {
    const std::string dir = testhilfe::NeuesVerzeichnis();
    testhilfe::SchreibeDatei(dir + "HISCORE.LST", "x\r\n");
    std::atomic<bool> freigegeben{false}, zweiteHat{false};
    std::thread zweite;
    {
        platform::Schreibsperre erste(dir + "HISCORE.LST");
        zweite = std::thread([&] {
            platform::Schreibsperre s(dir + "hiscore.lst");
            zweiteHat = true;
            EXPECT_TRUE(freigegeben.load()) << "both held the lock at once";
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(zweiteHat.load());
        freigegeben = true;
    }
    zweite.join();
    EXPECT_TRUE(zweiteHat.load());
    EXPECT_EQ(Eintraege(dir), std::set<std::string>{"HISCORE.LST"});
}

// A lock file left by a killed game is taken over, and removed after.
TEST(Schreibsperre, LiegengebliebeneSperrdateiWirdUebernommen) {
    const std::string dir = testhilfe::NeuesVerzeichnis();
    testhilfe::SchreibeDatei(dir + ".HISCORE.LST.lock", "");
    { platform::Schreibsperre s(dir + "HISCORE.LST"); }
    EXPECT_TRUE(Eintraege(dir).empty());
}

// Where no lock file can be made, the list itself is locked, and a list renamed over the
// locked one is locked anew.
TEST(Schreibsperre, OhneSperrdateiDieListeSelbst) {
    const std::string dir = testhilfe::NeuesVerzeichnis();
    testhilfe::SchreibeDatei(dir + "HISCORE.LST", "x\r\n");
    fs::create_directory(dir + ".HISCORE.LST.lock");  // in the way of the lock file
    platform::Schreibsperre s(dir + "HISCORE.LST");
    const int fd = open((dir + "HISCORE.LST").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_NE(flock(fd, LOCK_EX | LOCK_NB), 0);
    close(fd);
}
