// The high-score list in the player's data directory: the first start lays down the empty
// list, a later one keeps the player's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "platform/system/Ablage.h"
#include "screens/TitelForm.h"
#include "tests/Hilfen.h"

namespace {

namespace fs = std::filesystem;

std::string LeereListe() {
    std::string s;
    for (int i = 0; i < 10; ++i)
        s += "---\r\n0\r\n00.00.00\r\n";
    return s;
}

class ListenPfad : public ::testing::Test {
protected:
    void SetUp() override {
        daten_ = testhilfe::NeuesVerzeichnis();
        ::setenv("XDG_DATA_HOME", daten_.c_str(), 1);
    }
    void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }
    std::string daten_;
};

TEST_F(ListenPfad, ErsterStartLegtDieLeereListeImDatenverzeichnisAn) {
    // A directory that does not exist is not writable for anyone, root included.
    const std::string programm = testhilfe::NeuesVerzeichnis() + "nicht-beschreibbar/";
    const std::string pfad = platform::ListenVerzeichnis(programm);
    ASSERT_EQ(pfad, daten_ + "mahjong/");
    screens::LegeListeAn(pfad);
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), LeereListe());
    // A later start keeps the player's list, whatever the case of its name.
    fs::rename(pfad + "HISCORE.LST", pfad + "hiscore.lst");
    testhilfe::SchreibeDatei(pfad + "hiscore.lst", "ANNA\r\n900\r\n01.02.03\r\n");
    EXPECT_EQ(platform::ListenVerzeichnis(programm), pfad);
    screens::LegeListeAn(pfad);
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "hiscore.lst"), "ANNA\r\n900\r\n01.02.03\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(pfad), fs::directory_iterator()), 1);
}

}  // namespace
