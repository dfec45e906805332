// Two games on one HISCORE.LST: each reads the list at its start, ends with an entry or not,
// and quits, in every order; no entry of either may be lost, and the hidden reset keeps its
// old behaviour for a game alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "highscore/HSListe.h"
#include "tests/Hilfen.h"

using highscore::HSListe;

namespace {

std::string Leer() {
    std::string s;
    for (int i = 0; i < 10; ++i)
        s += "---\r\n0\r\n00.00.00\r\n";
    return s;
}

class Spiel : public highscore::HSAblauf {
public:
    Spiel(std::string pfad, std::string name) : pfad_(std::move(pfad)), name_(std::move(name)) {
        highscore::HSLaden(l, pfad_);
    }
    // The end of a game with points: the rank rule, the name entry, the save.
    void Ende(int punkte) { highscore::HSPruefen(l, pfad_, punkte, *this); }
    void Beenden() { highscore::HSSpeichern(l, pfad_); }

    void ZeigeTitel() override {}
    void ZeigeEingabeModal() override { l.SpielerName = name_; }
    void ZeigeHSForm() override {}
    void MeldeFehler(const std::string& utf8) override { ADD_FAILURE() << utf8; }

    HSListe l;

private:
    std::string pfad_, name_;
};

// The names of the file's entries in rank order, placeholders left out.
std::vector<std::string> NamenInDerDatei(const std::string& pfad) {
    HSListe l;
    highscore::HSLaden(l, pfad);
    std::vector<std::string> namen;
    for (int r = 1; r <= 10; ++r)
        if (l.HSNamen[r] != "---")
            namen.push_back(l.HSNamen[r] + ":" + std::to_string(l.HSPunkte[r]));
    return namen;
}

}  // namespace

// a, b: the end of game A or B with an entry; A, B: its quit. Each game ends before it
// quits; a game whose letter is missing only started and quit.
TEST(MehrereSpiele, JedeReihenfolgeBehaeltJedenEintrag) {
    const char* folgen[] = {"abAB", "abBA", "aAbB", "baAB", "baBA", "bBaA", "aBA", "BaA", "aAB"};
    for (const char* folge : folgen) {
        SCOPED_TRACE(folge);
        const std::string pfad = testhilfe::NeuesVerzeichnis();
        testhilfe::SchreibeDatei(pfad + "HISCORE.LST",
                                 "ALT\r\n700\r\n01.01.01\r\n" + Leer().substr(18));
        Spiel a(pfad, "ANNA"), b(pfad, "BERT");
        std::vector<std::string> soll = {"ALT:700"};
        for (const char* s = folge; *s; ++s) {
            switch (*s) {
                case 'a':
                    a.Ende(500);
                    soll.push_back("ANNA:500");
                    break;
                case 'b':
                    b.Ende(900);
                    soll.insert(soll.begin(), "BERT:900");
                    break;
                case 'A':
                    a.Beenden();
                    break;
                case 'B':
                    b.Beenden();
                    break;
            }
        }
        EXPECT_EQ(NamenInDerDatei(pfad), soll);
    }
}

// The other game's entry goes in by the rank rule: below ten better scores it drops out.
TEST(MehrereSpiele, DerRangGiltInDerListeDesAnderenSpiels) {
    const std::string pfad = testhilfe::NeuesVerzeichnis();
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", Leer());
    Spiel a(pfad, "ANNA"), b(pfad, "BERT");
    for (int i = 0; i < 10; ++i)
        a.Ende(1000 + i);
    b.Ende(5);  // rank 1 in B's own, older table
    const std::vector<std::string> namen = NamenInDerDatei(pfad);
    ASSERT_EQ(namen.size(), 10u);
    EXPECT_EQ(namen.front(), "ANNA:1009");
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "BERT:5"), 0);
    EXPECT_EQ(b.l.HSNamen[1], "ANNA");
    b.Beenden();
    EXPECT_EQ(NamenInDerDatei(pfad), namen);
}

// Alone, a reset followed by a quit still writes the table of memory back; once another
// game has written the list after the reset, the quit keeps that game's list.
TEST(MehrereSpiele, ZuruecksetzenUnterDerSperre) {
    const std::string pfad = testhilfe::NeuesVerzeichnis();
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", Leer());
    {
        Spiel a(pfad, "ANNA");
        a.Ende(500);
        const std::string mitAnna = testhilfe::LiesDatei(pfad + "HISCORE.LST");
        highscore::HSLeeren(a.l, pfad);
        EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), Leer());
        a.Beenden();
        EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), mitAnna);
    }
    {
        Spiel a(pfad, "ANNA"), b(pfad, "BERT");
        highscore::HSLeeren(a.l, pfad);
        b.Ende(300);
        a.Beenden();
        EXPECT_EQ(NamenInDerDatei(pfad), std::vector<std::string>{"BERT:300"});
    }
}
