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
        if (l.Eintraege[r].name != "---")
            namen.push_back(l.Eintraege[r].name + ":" + std::to_string(l.Eintraege[r].punkte));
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
    EXPECT_EQ(b.l.Eintraege[1].name, "ANNA");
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

// A player who cannot write the shared list keeps their own, which takes in the shared one's
// entries: each as often as the shared list holds it, however often it is taken in, and the
// player hears once where their entries went.
TEST(MehrereSpiele, EigeneListeNimmtDieGeteilteAuf) {
    const std::string geteilt = testhilfe::NeuesVerzeichnis();
    const std::string eigenes = testhilfe::NeuesVerzeichnis();
    // Two equal entries are two games, not one game seen twice.
    testhilfe::SchreibeDatei(geteilt + "HISCORE.LST",
                             "GAST\r\n800\r\n01.01.26\r\nGAST\r\n800\r\n01.01.26\r\n"
                             "ALT\r\n100\r\n02.01.26\r\n" +
                                 Leer().substr(3 * 18));
    testhilfe::SchreibeDatei(
        eigenes + "HISCORE.LST",
        "GAST\r\n800\r\n01.01.26\r\nICH\r\n500\r\n03.01.26\r\n" + Leer().substr(2 * 18));
    const std::string geteilteDatei = testhilfe::LiesDatei(geteilt + "HISCORE.LST");

    std::vector<std::string> meldungen;
    struct Ablauf : highscore::HSAblauf {
        std::vector<std::string>& meldungen;
        explicit Ablauf(std::vector<std::string>& m) : meldungen(m) {}
        void ZeigeTitel() override {}
        void ZeigeEingabeModal() override {}
        void ZeigeHSForm() override {}
        void MeldeFehler(const std::string& utf8) override { meldungen.push_back(utf8); }
    } ablauf(meldungen);

    HSListe l;
    l.SpielerName = "NEU";
    highscore::HSTeile(l, geteilt, eigenes);
    highscore::HSLaden(l, eigenes);
    const std::vector<std::string> soll = {"GAST:800", "GAST:800", "ICH:500", "ALT:100"};
    auto namen = [&] {
        std::vector<std::string> n;
        for (int r = 1; r <= 10; ++r)
            if (l.Eintraege[r].name != "---")
                n.push_back(l.Eintraege[r].name + ":" + std::to_string(l.Eintraege[r].punkte));
        return n;
    };
    EXPECT_EQ(namen(), soll);
    highscore::HSLaden(l, eigenes);
    EXPECT_EQ(namen(), soll);

    highscore::HSPruefen(l, eigenes, 300, ablauf);
    highscore::HSPruefen(l, eigenes, 200, ablauf);
    const std::vector<std::string> danach = {"GAST:800", "GAST:800", "ICH:500",
                                             "NEU:300",  "NEU:200",  "ALT:100"};
    EXPECT_EQ(NamenInDerDatei(eigenes), danach);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "Die gemeinsame Bestenliste " + geteilt +
                                "HISCORE.LST darf nicht geschrieben werden. Ihr Eintrag steht in " +
                                eigenes +
                                "HISCORE.LST, zusammen mit den Eintr\xC3\xA4gen der gemeinsamen "
                                "Liste.");
    EXPECT_EQ(testhilfe::LiesDatei(geteilt + "HISCORE.LST"), geteilteDatei);

    // Where there is no shared list, nothing is said.
    HSListe allein;
    highscore::HSTeile(allein, testhilfe::NeuesVerzeichnis(), eigenes);
    EXPECT_TRUE(allein.Geteilt.empty());
    EXPECT_TRUE(allein.Hinweis.empty());
}
