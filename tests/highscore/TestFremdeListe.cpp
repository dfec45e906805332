// A list written elsewhere meets the player's own: texts longer than the game's keyboard makes
// never reach a file this game writes, however the shared list changes between starts, and the
// player hears about the shared list only where their list holds some of its entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "highscore/HSListe.h"
#include "platform/system/Dateien.h"
#include "tests/Hilfen.h"

namespace fs = std::filesystem;
using highscore::HSListe;
using highscore::LaengsterText;

namespace {

std::string Eintrag(const std::string& name, int punkte, const std::string& datum) {
    return name + "\r\n" + std::to_string(punkte) + "\r\n" + datum + "\r\n";
}

// The entries given above enough placeholders to make ten.
std::string Liste(const std::vector<std::string>& eintraege) {
    std::string s;
    for (const std::string& e : eintraege)
        s += e;
    for (std::size_t i = eintraege.size(); i < 10; ++i)
        s += Eintrag("---", 0, "00.00.00");
    return s;
}

class Ablauf : public highscore::HSAblauf {
public:
    void ZeigeTitel() override {}
    void ZeigeEingabeModal() override {}
    void ZeigeHSForm() override {}
    void MeldeFehler(const std::string& utf8) override { meldungen.push_back(utf8); }
    std::vector<std::string> meldungen;
};

// A start of the player's game as the title screen makes it: the shared list named, the own
// list read (it takes the shared one in); then a game with an entry and the quit.
std::vector<std::string> Start(const std::string& geteilt, const std::string& eigenes, int punkte) {
    HSListe l;
    highscore::HSTeile(l, geteilt, eigenes);
    highscore::HSLaden(l, eigenes);
    Ablauf ablauf;
    l.SpielerName = "ICH";
    if (punkte > 0)
        highscore::HSPruefen(l, eigenes, punkte, ablauf);
    highscore::HSSpeichern(l, eigenes);
    return ablauf.meldungen;
}

bool Enthaelt(const std::string& liste, const std::string& eintrag) {
    return liste.find(eintrag) != std::string::npos;
}

}  // namespace

// The other player gives their entry a new name of a megabyte before each of the player's
// starts: the player's list takes in their short entry and none of the long ones, stays small
// and keeps the player's entry; nothing is ever kept aside.
TEST(FremdeListe, WachsendeGeteilteListeBleibtDraussen) {
    const std::string geteilt = testhilfe::NeuesVerzeichnis();
    const std::string eigenes = testhilfe::NeuesVerzeichnis();
    testhilfe::SchreibeDatei(eigenes + "HISCORE.LST", Liste({}));
    for (int start = 1; start <= 6; ++start) {
        SCOPED_TRACE(start);
        const std::string lang(1000000, static_cast<char>('A' + start));
        testhilfe::SchreibeDatei(
            geteilt + "HISCORE.LST",
            Liste({Eintrag(lang, 900, "01.01.26"), Eintrag("ANDERER", 700, "02.01.26")}));
        Start(geteilt, eigenes, start == 1 ? 500 : 0);
        const std::string datei = testhilfe::LiesDatei(eigenes + "HISCORE.LST");
        EXPECT_LT(datei.size(), 10u * (2 * LaengsterText + 20));
        EXPECT_TRUE(Enthaelt(datei, "ANDERER\r\n700\r\n02.01.26\r\n")) << datei.substr(0, 200);
        EXPECT_TRUE(Enthaelt(datei, "\r\nICH\r\n500\r\n")) << datei.substr(0, 200);
        EXPECT_FALSE(Enthaelt(datei, std::string(LaengsterText, static_cast<char>('A' + start))));
    }
    for (const auto& e : fs::directory_iterator(eigenes))
        EXPECT_EQ(e.path().filename().string(), "HISCORE.LST");
}

// The player's own list holds texts longer than the game writes (an older game's list, or one
// edited by hand): the next save cuts them, a second save finds nothing changed, and a name
// set longer than the keyboard makes is cut when entered.
TEST(FremdeListe, UeberlangeTexteWerdenBeimSpeichernGekuerzt) {
    const std::string pfad = testhilfe::NeuesVerzeichnis();
    const std::string name(LaengsterText + 100, 'N'), datum(LaengsterText + 1, 'D');
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", Liste({Eintrag(name, 900, datum)}));
    HSListe l;
    highscore::HSLaden(l, pfad);
    l.SpielerName = std::string(3 * LaengsterText, 'S');
    l.HSPlatz = 2;
    highscore::HSEintragen(l, pfad, 500);
    const std::string soll =
        Liste({Eintrag(name.substr(0, LaengsterText), 900, datum.substr(0, LaengsterText)),
               Eintrag(std::string(LaengsterText, 'S'), 500, l.Eintraege[2].datum)});
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), soll);
    ASSERT_EQ(l.Offen.size(), 0u);
    highscore::HSSpeichern(l, pfad);
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), soll);
}

// The first entry says where it went only where the player's table holds entries of the shared
// list: not for an empty shared list (a fresh install's), nor for one whose entries all rank
// below the player's ten; but once one of them stands in the table.
TEST(FremdeListe, HinweisNurWennDieGeteilteListeEtwasBeitraegt) {
    struct Fall {
        const char* was;
        std::string geteilt;
        bool hinweis;
    };
    std::vector<std::string> zehnHohe;
    for (int r = 1; r <= 10; ++r)
        zehnHohe.push_back(Eintrag("HOCH", 5000 - r, "03.01.26"));
    const Fall faelle[] = {
        {"an empty shared list", Liste({}), false},
        {"a shared list below the player's ten", Liste({Eintrag("TIEF", 100, "01.01.26")}), false},
        {"a shared entry with a name no keyboard makes",
         Liste({Eintrag(std::string(LaengsterText + 1, 'L'), 4998, "01.01.26")}), false},
        {"a shared entry that ranks", Liste({Eintrag("GAST", 4998, "01.01.26")}), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const std::string geteilt = testhilfe::NeuesVerzeichnis();
        const std::string eigenes = testhilfe::NeuesVerzeichnis();
        testhilfe::SchreibeDatei(geteilt + "HISCORE.LST", f.geteilt);
        testhilfe::SchreibeDatei(eigenes + "HISCORE.LST", Liste(zehnHohe));
        const std::vector<std::string> meldungen = Start(geteilt, eigenes, 4995);
        EXPECT_EQ(meldungen.size(), f.hinweis ? 1u : 0u);
        if (!meldungen.empty()) {
            EXPECT_EQ(meldungen[0].rfind("Die gemeinsame Bestenliste ", 0), 0u) << meldungen[0];
        }
    }
}
