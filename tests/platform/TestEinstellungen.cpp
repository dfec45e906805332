// What the window remembers: the file's text read and written, its place after the XDG rules,
// and a file that is missing, broken or cannot be written, which only stderr hears about.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sdl/Einstellungen.h"

using namespace platform;

namespace {

TEST(Einstellungen, ReadsEachNameAndSkipsCommentsAndUnknownNames) {
    struct Fall {
        const char* name;
        const char* text;
        FensterEinstellung einstellung;
    };
    // The expected values stand in the order full screen, maximised, window rectangle. A name
    // missing from the text keeps its default, so a file without "fenster" has no rectangle at
    // all. Unknown names such as "farbe" are passed over, while a known name with a bad value is
    // refused, as the next test shows.
    const Fall faelle[] = {
        {"empty: the defaults", "", {}},
        {"a window, maximised",
         "modus=fenster\nfenster=10,-20,900,675\nmaximiert=ja\n",
         {false, true, Rechteck{10, -20, 900, 675}}},
        {"full screen, a window to return to",
         "modus=vollbild\nfenster=0,0,640,480\n",
         {true, false, Rechteck{0, 0, 640, 480}}},
        {"CR LF, blanks around names and values, no last line end",
         "modus = fenster \r\n  maximiert=nein\r\nfenster= 1, 2, 3, 4",
         {false, false, Rechteck{1, 2, 3, 4}}},
        {"comments, blank lines and a later version's names",
         "# ein Kommentar\n\nfarbe=rot\nmodus=fenster\n",
         {false, false, std::nullopt}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string warum;
        const auto e = LiesFensterEinstellung(f.text, warum);
        ASSERT_TRUE(e) << warum;
        EXPECT_EQ(*e, f.einstellung);
    }
}

TEST(Einstellungen, ABrokenLineRefusesTheWholeFileNamingTheLine) {
    struct Fall {
        const char* name;
        const char* text;
        const char* zeile;
    };
    const Fall faelle[] = {
        {"no =", "modus=fenster\nfenster\n", "Zeile 2"},
        {"an unknown mode", "modus=halb\n", "Zeile 1"},
        {"maximised neither yes nor no", "\n\nmaximiert=1\n", "Zeile 3"},
        {"three numbers", "fenster=1,2,3\n", "Zeile 1"},
        {"five numbers", "fenster=1,2,3,4,5\n", "Zeile 1"},
        {"no width", "fenster=1,2,0,4\n", "Zeile 1"},
        {"letters", "fenster=a,b,c,d\n", "Zeile 1"},
        {"beyond X11's 16 bits", "fenster=40000,0,10,10\n", "Zeile 1"},
        {"a number with trailing text", "fenster=1,2,3,4px\n", "Zeile 1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string warum;
        // No value comes back, not a partly filled one; the reason arrives through the second
        // argument.
        EXPECT_FALSE(LiesFensterEinstellung(f.text, warum));
        EXPECT_NE(warum.find(f.zeile), std::string::npos) << warum;
    }
}

TEST(Einstellungen, WhatIsWrittenReadsBackUnchanged) {
    // The three parts are independent of each other: a missing rectangle must stay missing, a
    // negative position must keep its sign, and full screen must not drop the maximised flag or
    // the window to return to.
    const FensterEinstellung faelle[] = {
        {},
        {false, false, Rechteck{-100, 30, 1000, 700}},
        {true, true, Rechteck{5, 6, 320, 240}},
    };
    for (const FensterEinstellung& e : faelle) {
        const std::string text = FensterEinstellungText(e);
        SCOPED_TRACE(text);
        std::string warum;
        const auto gelesen = LiesFensterEinstellung(text, warum);
        ASSERT_TRUE(gelesen) << warum;
        EXPECT_EQ(*gelesen, e);
    }
}

TEST(Einstellungen, TheFileLiesWhereTheXdgRulesSay) {
    // The first argument wins only if it is an absolute path. Unset, empty and relative all fall
    // back to .config under the second, and with neither there is no path to give.
    EXPECT_EQ(EinstellungsDatei("/x/konf", "/home/p"), "/x/konf/mahjong/fenster.conf");
    EXPECT_EQ(EinstellungsDatei(nullptr, "/home/p"), "/home/p/.config/mahjong/fenster.conf");
    EXPECT_EQ(EinstellungsDatei("", "/home/p"), "/home/p/.config/mahjong/fenster.conf");
    // A relative XDG_CONFIG_HOME is to be ignored.
    EXPECT_EQ(EinstellungsDatei("konf", "/home/p"), "/home/p/.config/mahjong/fenster.conf");
    EXPECT_EQ(EinstellungsDatei(nullptr, nullptr), "");
}

// Gives each test a fresh folder under /tmp. The file's path lies two folders deeper, and neither
// of them exists yet, so a test either makes them itself or leaves that to the save.
class EinstellungsDateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the
        // X's; the path is copied only after that.
        char vorlage[] = "/tmp/mahjong-einstellung.XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        wurzel_ = vorlage;
        datei_ = wurzel_ + "/konf/mahjong/fenster.conf";
    }
    void TearDown() override { std::system(("rm -rf '" + wurzel_ + "'").c_str()); }

    // A file that cannot be opened reads as empty here, so an empty result does not prove that the
    // file exists.
    std::string Inhalt() const {
        std::ifstream in(datei_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string wurzel_, datei_;
};

TEST_F(EinstellungsDateiTest, SavedMakesItsFolderAndLoadsBack) {
    const FensterEinstellung e{false, true, Rechteck{10, 20, 900, 675}};
    // Capturing starts before the save, so both the save and the load have to be silent.
    testing::internal::CaptureStderr();
    SpeichereFensterEinstellung(datei_, e);
    EXPECT_EQ(LadeFensterEinstellung(datei_), e);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    struct stat info {};
    ASSERT_EQ(stat((wurzel_ + "/konf/mahjong").c_str(), &info), 0);
    // The folder made by the save is open to its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Nothing is left beside it from the atomic write.
    EXPECT_EQ(std::system(("test $(ls -A '" + wurzel_ + "/konf/mahjong' | wc -l) = 1").c_str()), 0);
}

TEST_F(EinstellungsDateiTest, MissingIsTheFirstStartAndSaysNothing) {
    testing::internal::CaptureStderr();
    // Same defaults as for a broken file, but without a word: having no file yet is normal.
    EXPECT_EQ(LadeFensterEinstellung(datei_), FensterEinstellung{});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(EinstellungsDateiTest, BrokenOrNoFileGivesTheDefaultsAndStderrSaysWhy) {
    // Saving first makes the folders, which the ofstream below would not do; without them it would
    // write nothing.
    SpeichereFensterEinstellung(datei_, {false, false, Rechteck{1, 2, 400, 300}});
    { std::ofstream(datei_) << "modus=fenster\nfenster=kaputt\n"; }
    testing::internal::CaptureStderr();
    EXPECT_EQ(LadeFensterEinstellung(datei_), FensterEinstellung{});
    std::string meldung = testing::internal::GetCapturedStderr();
    EXPECT_NE(meldung.find("Zeile 2"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find(datei_), std::string::npos) << meldung;

    // A folder in the file's place: not read, and not written over either.
    ASSERT_EQ(unlink(datei_.c_str()), 0);
    // A rename cannot put a file over a directory, so the save fails at its very end, with the
    // temporary file already there to be removed.
    ASSERT_EQ(mkdir(datei_.c_str(), 0700), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(LadeFensterEinstellung(datei_), FensterEinstellung{});
    SpeichereFensterEinstellung(datei_, {false, false, Rechteck{1, 2, 400, 300}});
    meldung = testing::internal::GetCapturedStderr();
    EXPECT_NE(meldung.find("keine gewöhnliche Datei"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("kann nicht nach"), std::string::npos) << meldung;
    // ls -A lists dot files as well, so a hidden leftover would be counted. The one entry allowed
    // is the folder standing in the file's place.
    EXPECT_EQ(std::system(("test $(ls -A '" + wurzel_ + "/konf/mahjong' | wc -l) = 1").c_str()), 0)
        << "the temporary file stayed";
}

TEST_F(EinstellungsDateiTest, AFileInTheFoldersPlaceKeepsTheWriteFromHappening) {
    // Only the upper folder is made; a plain file then takes the name of the lower one, so the
    // save can neither create that folder nor write inside it. It reports this on stderr and
    // returns normally.
    ASSERT_EQ(mkdir((wurzel_ + "/konf").c_str(), 0700), 0);
    { std::ofstream(wurzel_ + "/konf/mahjong") << "kein Ordner\n"; }
    testing::internal::CaptureStderr();
    SpeichereFensterEinstellung(datei_, {});
    const std::string meldung = testing::internal::GetCapturedStderr();
    EXPECT_NE(meldung.find("kann nicht nach " + datei_), std::string::npos) << meldung;
    EXPECT_EQ(Inhalt(), "");
}

}  // namespace
