// The high-score screens inside the whole program: the on-screen keyboard, the drawn table,
// the way from a game's end to a new entry on disk and back after a restart, and their faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "assets/Formulare.h"
#include "highscore/Datum.h"
#include "highscore/HSListe.h"
#include "platform/bild/Bild.h"
#include "platform/system/Dateien.h"
#include "screens/HSEingabeForm.h"
#include "screens/HSForm.h"
#include "tests/Hilfen.h"
#include "tests/screens/Sitzung.h"

using Texte = std::vector<std::string>;

namespace {

using Rahmen = testhilfe::Tintenkasten;

// The box around the pixels of colour farbe in the area that differ from the bare picture.
Rahmen Tinte(const platform::Bild& bild, const platform::Bild& bar, platform::Farbe farbe,
             int links, int oben, int rechts, int unten) {
    // The pixel must also differ from bar, so a spot of the same colour in the background picture
    // does not pass for ink.
    return testhilfe::KastenUm(
        bild, [&](int x, int y) { return bild.Pixel(x, y) == farbe && bar.Pixel(x, y) != farbe; },
        links, oben, rechts, unten);
}

// Fixture for the tests of this suite. It works the program through clicks at the positions given
// in assets, so a test passes through the same hit testing as a player. It keeps no state of its
// own: the program, the backend and the data directory pfad come from Sitzung.
class Bestenliste : public Sitzung {
protected:
    // The form is fetched from the running program at each call, so its label and visibility are
    // read as they stand at that moment.
    screens::THSEingabeForm& Eingabe() { return *programm->HSEingabeForm; }
    screens::THSForm& Liste() { return *programm->HSForm; }
    // Clicks key i (0-based, the table's order) a little inside its top-left corner.
    static assets::Platz Taste(const assets::hseingabe::Taste& t) { return {"", t.Ort()}; }
    // The click goes through the backend at screen coordinates, so the name entry must be in
    // front, or another form receives it.
    void Tippe(int i) {
        const auto& t = assets::hseingabe::Tasten[i];
        Klicke(t.links + 5, t.oben + 5);
    }
    // Finds the key by its byte value, so an umlaut is given as one byte, such as "\xD6". A
    // character without a key marks the test as failed, but the test runs on with key 0, the Q.
    int Index(char zeichen) {
        for (int i = 0; i < 31; ++i) {
            if (assets::hseingabe::Tasten[i].zeichen == zeichen)
                return i;
        }
        // ADD_FAILURE instead of FAIL, because gtest's fatal assertions return without a value and
        // cannot stand in a function that returns int.
        ADD_FAILURE() << "no key " << zeichen;
        return 0;
    }
    // One click for one byte of the name. The clicks leave their sounds in the log, so tests that
    // check sounds clear the log first or count these clicks.
    void Schreibe(const std::string& name) {
        for (char c : name)
            Tippe(Index(c));
    }
    // Closes the name entry. What comes next depends on how it was opened: the title after the T
    // key, the list after the end of a game.
    void Ok() { KlickeAuf(assets::hseingabe::Shape1); }
    void Schliessen() { KlickeAuf(assets::hs::Shape1); }
    void Bestenlisteoeffnen() { KlickeAuf(assets::titel::Shape3); }
    // Loads a picture afresh from the test's data directory, as the reference for what the screen
    // looks like before text is drawn on it.
    platform::Bild Bar(const std::string& datei) {
        platform::Bild b;
        platform::LadeBMP(b, pfad + datei);
        return b;
    }
};

// Clicks on the outermost pixels of keys and on the pixels just beyond them, to pin down which
// columns and rows belong to a key.
TEST_F(Bestenliste, TastenfelderTreffenNurInnerhalbIhrerKanten) {
    Starte();
    backend.TasteHoch('T');
    ASSERT_EQ(Vorne(), "HSEingabeForm");
    EXPECT_EQ(Eingabe().Label1.text, "");
    struct Fall {
        int x, y;
        const char* dazu;  // what the click appends
    };
    using assets::hseingabe::Tasten;
    // Offsets of the last column and row that still belong to a key: one of width B covers links
    // to links + B - 1, so links + r hits and links + r + 1 misses.
    constexpr int r = assets::hseingabe::TastenBreite - 1, u = assets::hseingabe::TastenHoehe - 1;
    const auto &q = Tasten[0], &p = Tasten[9], &ue = Tasten[10], &oe = Tasten[20], &ae = Tasten[21];
    const auto &y = Tasten[22], &leer = Tasten[29];
    // Q is tried at all four corners and one pixel beyond on each side. The other keys check
    // single corners, the umlauts among them as one-byte characters, and the last two points lie
    // away from the keys.
    const Fall faelle[] = {
        {q.links, q.oben, "Q"},
        {q.links + r, q.oben, "Q"},
        {q.links, q.oben + u, "Q"},
        {q.links + r, q.oben + u, "Q"},
        {q.links + r + 1, q.oben, ""},
        {q.links, q.oben + u + 1, ""},
        {q.links - 1, q.oben, ""},
        {q.links, q.oben - 1, ""},
        {ue.links, ue.oben, "\xDC"},
        {oe.links, oe.oben, "\xD6"},
        {ae.links + r, ae.oben + u, "\xC4"},
        {ae.links + r + 1, ae.oben + u, ""},
        {y.links, y.oben, "Y"},
        {leer.links + r, leer.oben + u, " "},
        {p.links, p.oben + u - 10, "P"},
        {5, 5, ""},
        {300, 460, ""},
    };
    // The text is not cleared between cases, so each one expects the former text plus its own
    // character. The hits add ten characters in all, which must stay within
    // highscore::LaengsterText, or a hit would append nothing.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.x) + "," + std::to_string(f.y));
        const std::string vorher = Eingabe().Label1.text;
        backend.LeereProtokolle();
        Klicke(f.x, f.y);
        EXPECT_EQ(Eingabe().Label1.text, vorher + f.dazu);
        // The sound belongs to the click on the keyboard picture and not to a key: a miss such as
        // (5, 5) clicks as well.
        EXPECT_EQ(backend.Klaenge(), Texte{"Klick"});
    }
}

// Three characters are typed and four deletions follow, so the last one meets an empty text. The
// umlaut must vanish in one step, being a single byte.
TEST_F(Bestenliste, LoeschtasteNimmtDasLetzteZeichenUndLaesstLeeresLeer) {
    Starte();
    backend.TasteHoch('T');
    // The space after \xC4 also ends the escape; a B directly behind it would be read as a further
    // hex digit.
    Schreibe("\xC4 B");
    struct Fall {
        platform::Maustaste taste;
        const char* bleibt;
    };
    // The cases build on each other and change the mouse button: left, right and middle all delete
    // one character, and the fourth press leaves the empty text empty but still clicks.
    const Fall faelle[] = {{platform::Maustaste::Links, "\xC4 "},
                           {platform::Maustaste::Rechts, "\xC4"},
                           {platform::Maustaste::Mitte, ""},
                           {platform::Maustaste::Links, ""}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bleibt);
        backend.LeereProtokolle();
        KlickeAuf(Taste(assets::hseingabe::Tasten[30]), f.taste);  // delete
        EXPECT_EQ(Eingabe().Label1.text, f.bleibt);
        EXPECT_EQ(backend.Klaenge(), Texte{"Klick"});
    }
}

// The label and the OK field lie over the keyboard picture and must keep clicks from it. Since the
// picture sounds even on a miss, an empty sound log proves that the click did not get through.
TEST_F(Bestenliste, NamensfeldUndOkFeldErreichenDieTastaturNicht) {
    Starte();
    backend.TasteHoch('T');
    Schreibe("AB");
    backend.LeereProtokolle();
    Klicke(assets::hseingabe::Label1.ort.x + 5,
           assets::hseingabe::Label1.ort.y + 5);  // on the label
    EXPECT_EQ(Eingabe().Label1.text, "AB");
    EXPECT_TRUE(backend.Klaenge().empty());
    EXPECT_EQ(Vorne(), "HSEingabeForm");
    // The typed name shows in red inside the label's box.
    const platform::Bild bild = Bildschirm();
    const platform::Bild bar = Bar("hseingabe.bmp");
    // The whole screen is searched, so red ink outside the label would widen the box and fail the
    // limits below.
    const Rahmen rot = Tinte(bild, bar, platform::Rot, 0, 0, 640, 480);
    ASSERT_FALSE(rot.Leer());
    EXPECT_GE(rot.links, 112);
    EXPECT_LE(rot.rechts, 112 + 416);
    EXPECT_GE(rot.oben, 176);
    EXPECT_LE(rot.unten, 176 + 24);
    // The log has stayed empty since the typing, so the next check also shows that OK makes no
    // sound of its own.
    Ok();
    EXPECT_TRUE(backend.Klaenge().empty());
    EXPECT_EQ(programm->hs.SpielerName, "AB");
}

// Opening the name entry from the title sets the player's name for later and must touch neither
// the table in memory nor the file.
TEST_F(Bestenliste, TasteTUndOkSetzenNurDenNamen) {
    // substr(18) drops the first placeholder entry, "---", "0" and "00.00.00" with their line
    // ends: 5 + 3 + 10 = 18 bytes. Nine placeholders remain behind ANNA, which makes ten entries.
    const std::string liste =
        "ANNA\r\n900\r\n01.01.01\r\n" + testhilfe::LeereBestenliste().substr(18);
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", liste);
    Starte();
    // A copy of the table, taken before the first showing, so that changes made by the program
    // would show against it.
    const highscore::HSTabelle vorher = programm->hs.Eintraege;
    struct Fall {
        std::string name;
    };
    // Every showing starts empty; a long name is kept whole though the label cuts it.
    const Fall faelle[] = {{"OTTO"}, {""}, {std::string(40, 'W')}};
    // The second case confirms an empty name over the earlier OTTO, so SpielerName must become
    // empty and not keep the old value.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        backend.TasteHoch('T');
        ASSERT_EQ(Vorne(), "HSEingabeForm");
        EXPECT_EQ(Eingabe().Label1.text, "");
        Schreibe(f.name);
        Ok();
        EXPECT_EQ(Vorne(), "TitelForm");
        EXPECT_FALSE(Eingabe().Sichtbar());
        EXPECT_EQ(programm->hs.SpielerName, f.name);
        // Ranks count from 1 to 10, as the table is indexed by rank.
        for (int r = 1; r <= 10; ++r) {
            EXPECT_EQ(programm->hs.Eintraege[r].punkte, vorher[r].punkte);
            EXPECT_EQ(programm->hs.Eintraege[r].name, vorher[r].name);
        }
        // Compared byte for byte after each OK, so even a rewrite with other line ends would be
        // noticed.
        EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), liste);
    }
}

// The keyboard stops at the longest name the list keeps: a press past it still clicks and
// appends nothing, the delete key still takes the last letter, and the name reaches the file
// whole.
TEST_F(Bestenliste, TastaturEndetBeimLaengstenNamenDerListe) {
    Starte();
    backend.TasteHoch('T');
    // Fills the label to exactly the limit, so the next letter is the first one too many.
    Schreibe(std::string(highscore::LaengsterText, 'M'));
    backend.LeereProtokolle();
    Schreibe("XY");
    EXPECT_EQ(Eingabe().Label1.text, std::string(highscore::LaengsterText, 'M'));
    // Two refused letters still give two sounds, as the click sounds whether or not it appends.
    EXPECT_EQ(backend.Klaenge(), (Texte{"Klick", "Klick"}));
    KlickeAuf(Taste(assets::hseingabe::Tasten[30]));  // delete
    Schreibe("Z");
    const std::string name = std::string(highscore::LaengsterText - 1, 'M') + "Z";
    EXPECT_EQ(Eingabe().Label1.text, name);
    Ok();
    // No game has ended here, so the rank for the new entry is set by hand before HSEintragen
    // writes it.
    programm->hs.HSPlatz = 1;
    highscore::HSEintragen(programm->hs, programm->titel.ListenPfad, 700);
    // rfind with position 0 can match only at the start of the file, so this tests that the file
    // begins with the full name and the score.
    EXPECT_EQ(testhilfe::LiesDatei(programm->titel.ListenPfad + "HISCORE.LST")
                  .rfind(name + "\r\n700\r\n", 0),
              0u);
}

// Covers the conditions under which a row shows its name, score and date, then checks the shadow,
// the position and the minus sign of the drawn text.
TEST_F(Bestenliste, TabelleZeigtNurWasIhreBedingungenZulassen) {
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST",
                             "---\r\n0\r\n00.00.00\r\n"     // 1: placeholder
                             "---\r\n500\r\n01.01.01\r\n"   // 2: score only
                             "ANNA\r\n0\r\n02.02.02\r\n"    // 3: name and date
                             "\r\n300\r\n03.03.03\r\n"      // 4: empty name: score and date
                             "BERT\r\n-70\r\n04.04.04\r\n"  // 5: all three
                             "---\r\n0\r\n\r\n---\r\n0\r\n\r\n---\r\n0\r\n\r\n"
                             "--- \r\n0\r\n\r\n"  // 9: not quite a placeholder
                             "ZED\r\n100\r\n05.05.05\r\n");
    Starte();
    Bestenlisteoeffnen();
    ASSERT_EQ(Vorne(), "HSForm");
    // One sound from the start of the program and one cue from opening the list.
    EXPECT_EQ(backend.Klaenge(), (Texte{"Start", "Hiscore"}));
    // The table is read from the form's own picture, so anything the form shows on top of it does
    // not enter the measurement.
    const platform::Bild& bild = Liste().Image1.bild;
    const platform::Bild bar = Bar("hs.bmp");
    struct Fall {
        int rang;
        bool name, punkte, datum;
    };
    // Name and date depend on the name not being exactly "---", the score on not being 0. Row 2
    // therefore hides its date 01.01.01 though it shows 500, and row 3 shows a date beside a
    // hidden 0. Row 9 counts as a name because of its trailing space, but its date is empty. Rows
    // 7 and 8 repeat row 6.
    const Fall faelle[] = {
        {1, false, false, false}, {2, false, true, false}, {3, true, false, true},
        {4, false, true, true},   {5, true, true, true},   {6, false, false, false},
        {9, true, false, false},  {10, true, true, true},
    };
    using namespace assets::hs;
    // Each column up to 5 pixels before the next.
    const int spalten[3][2] = {
        {SpalteName, SpaltePunkte - 5}, {SpaltePunkte, SpalteDatum - 5}, {SpalteDatum, 640}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.rang);
        const int y = ZeileY(f.rang);
        const bool soll[3] = {f.name, f.punkte, f.datum};
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(s);
            // The window begins 5 pixels above the row's y, which leaves room for the shadow,
            // drawn 2 pixels higher than the text.
            const Rahmen weiss =
                Tinte(bild, bar, platform::Weiss, spalten[s][0], y - 5, spalten[s][1], y + 30);
            // The window is 2 pixels wider than the one for white, since the shadow reaches that
            // far beyond the text.
            const Rahmen schwarz = Tinte(bild, bar, platform::Schwarz, spalten[s][0], y - 5,
                                         spalten[s][1] + 2, y + 30);
            EXPECT_EQ(!weiss.Leer(), soll[s]);
            EXPECT_EQ(!schwarz.Leer(), soll[s]);
            // The edges are compared only where ink was expected and found; an empty box has no
            // edges that mean anything.
            if (soll[s] && !weiss.Leer()) {
                // The shadow lies 2 pixels right of and above the white text (its left and
                // lower edges may be covered by the white).
                EXPECT_EQ(schwarz.rechts, weiss.rechts + 2);
                EXPECT_EQ(schwarz.oben, weiss.oben - 2);
            }
        }
    }
    // The tenth row's score stands at its column and row, (400, 387): the same ink as "100"
    // drawn there.
    platform::Bild probe(640, 480, platform::Blau);
    // The probe needs the same font name, height and colour as the table, or its ink would not
    // have the same box.
    probe.schrift.name = "Arial";
    probe.schrift.hoehe = assets::HSSchriftHoehe;
    probe.schrift.farbe = platform::Weiss;
    probe.pinsel.klar = true;
    const int y10 = ZeileY(10);
    platform::TextAus(probe, SpaltePunkte, y10, "100");
    // The bare counterpart of the probe: its plain blue stands in for the background picture when
    // Tinte looks for white.
    const platform::Bild blau(640, 480, platform::Blau);
    // The windows differ, but the boxes hold picture coordinates, so equality means the same place
    // as well as the same size.
    EXPECT_EQ(Tinte(bild, bar, platform::Weiss, SpaltePunkte, y10 - 27, SpalteDatum - 5, y10 + 33),
              Tinte(probe, blau, platform::Weiss, 0, 0, 640, 480));
    // The minus sign of a negative score is drawn: wider than the same digits without it.
    platform::TextAus(probe, 400, 187, "70");
    // Row 5 holds -70 and the probe 70 at the same place. The window from y 180 to 215 leaves out
    // the "100" already drawn on the probe at y 387.
    const Rahmen minus = Tinte(bild, bar, platform::Weiss, 400, 180, 495, 215);
    const Rahmen ohne = Tinte(probe, blau, platform::Weiss, 400, 180, 495, 215);
    EXPECT_GT(minus.rechts - minus.links, ohne.rechts - ohne.links);
}

// Ten placeholder entries must leave no ink at all, so the whole picture is compared instead of
// single boxes.
TEST_F(Bestenliste, LeereListeLaesstDasBildBar) {
    Starte();
    Bestenlisteoeffnen();
    ASSERT_EQ(Vorne(), "HSForm");
    EXPECT_BILD_EQ(Liste().Image1.bild, Bar("hs.bmp"));
    EXPECT_BILD_EQ(Bildschirm(), Bar("hs.bmp"));
    // Clicks beside the close field do nothing.
    Klicke(320, 240);
    // One pixel left of the close field at half its height: only the column is outside, so this
    // tests the left edge.
    Klicke(assets::hs::Shape1.ort.x - 1, assets::hs::Shape1.ort.MitteY());
    EXPECT_EQ(Vorne(), "HSForm");
    Schliessen();
    EXPECT_EQ(Vorne(), "TitelForm");
    EXPECT_FALSE(Liste().Sichtbar());
}

// Follows one entry all the way: end of the game, name entry, table, file, quit, and a second
// program that reads it back.
TEST_F(Bestenliste, SpielendeMitPunktenTraegtDenNamenEinUndUeberlebtDenNeustart) {
    Starte();
    StarteSpiel(1);
    ASSERT_EQ(Vorne(), "SpielForm");
    // The score is set directly instead of being played for; the end of the game takes it from
    // there.
    Spiel().Punkte = 1234;
    backend.LeereProtokolle();
    KlickeAuf(assets::spiel::Shape1);  // end of the game
    ASSERT_EQ(Vorne(), "HSEingabeForm");
    Schreibe("J\xD6RGX");
    // Key 30 is the delete key, the last one in the table. It takes back the X, so the entry must
    // carry the corrected name.
    Tippe(30);  // delete the X
    EXPECT_EQ(Eingabe().Label1.text, "J\xD6RG");
    Ok();

    // After a game OK leads straight to the list, with the game closed and the title still visible
    // behind it.
    EXPECT_EQ(Vorne(), "HSForm");
    EXPECT_FALSE(SpielForm().Sichtbar());
    EXPECT_TRUE(programm->TitelForm->Sichtbar());
    EXPECT_TRUE(backend.Fehlermeldungen().empty());
    // Five letters and one deletion give six clicks, then the list gives its cue. The field that
    // ends the game and the OK field add nothing.
    EXPECT_EQ(backend.Klaenge(),
              (Texte{"Klick", "Klick", "Klick", "Klick", "Klick", "Klick", "Hiscore"}));
    const std::string datum = highscore::HeutigesDatum();
    EXPECT_EQ(programm->hs.Eintraege[1].name, "J\xD6RG");
    EXPECT_EQ(programm->hs.Eintraege[1].punkte, 1234);
    EXPECT_EQ(programm->hs.Eintraege[1].datum, datum);
    // The file is read before the program quits: the entry is written at OK and does not wait for
    // the save at the end.
    const std::string datei = testhilfe::LiesDatei(pfad + "HISCORE.LST");
    EXPECT_EQ(datei,
              "J\xD6RG\r\n1234\r\n" + datum + "\r\n" + testhilfe::LeereBestenliste().substr(18));
    const platform::Bild gezeigt = Bildschirm();
    EXPECT_NE(gezeigt, Bar("hs.bmp"));

    Schliessen();
    EXPECT_EQ(Vorne(), "TitelForm");
    KlickeAuf(assets::titel::Shape1);  // quit
    ASSERT_TRUE(backend.Beendet());
    // Quitting must leave the file as the entry made it, neither adding the score twice nor
    // changing the order.
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), datei);

    // A second run on the same directory; the program outlives its backend's thread.
    std::unique_ptr<screens::Programm> zweites;
    // Declared after the pointer and therefore destroyed before it, which gives the order named
    // above.
    platform::Headless zweitesBackend;
    zweites = std::make_unique<screens::Programm>(zweitesBackend, pfad);
    zweitesBackend.Starte([&] { zweites->Lauf(); });
    EXPECT_EQ(zweites->hs.Eintraege[1].name, "J\xD6RG");
    zweitesBackend.Klicke(assets::titel::Shape3.ort.MitteX(), assets::titel::Shape3.ort.MitteY());
    ASSERT_EQ(zweites->app.Vorderstes(), zweites->HSForm.get());
    // The same picture as before the restart shows that name, score and date all came back from
    // the file.
    EXPECT_BILD_EQ(zweitesBackend.Bildschirm(), gezeigt);
    EXPECT_TRUE(zweitesBackend.Fehlermeldungen().empty());
}

// Closing the window is no OK: the score of 1234 would reach the list, but without a confirmed
// name nothing is entered.
TEST_F(Bestenliste, GeschlossenesFensterInDerNamenseingabeTraegtNichtsEin) {
    // Written out first so that the file's content is known whatever the program does on its way
    // out.
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", testhilfe::LeereBestenliste());
    Starte();
    StarteSpiel(1);
    Spiel().Punkte = 1234;
    KlickeAuf(assets::spiel::Shape1);  // end of the game
    ASSERT_EQ(Vorne(), "HSEingabeForm");
    Schreibe("ANNA");

    backend.SchliesseFenster();
    EXPECT_TRUE(backend.Beendet());
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), testhilfe::LeereBestenliste());
    // The table in memory stays empty too, so a save on closing has no entry to write.
    EXPECT_EQ(programm->hs.Eintraege[1].punkte, 0);
    EXPECT_TRUE(backend.Fehlermeldungen().empty());
}

// A save that fails must not stop the way to the list, and the entry must survive in memory until
// a later save succeeds.
TEST_F(Bestenliste, MisslungenesSpeichernAmSpielendeMeldetUndZeigtDieListe) {
    Starte();
    StarteSpiel(1);
    Spiel().Punkte = 700;
    KlickeAuf(assets::spiel::Shape1);
    ASSERT_EQ(Vorne(), "HSEingabeForm");
    Schreibe("EVA");
    // Makes the flush fail, a late step of writing, so the test shows that the old file is still
    // whole after an attempt that had already begun.
    platform::SetzeSchreibFehler(
        [](platform::Schreibschritt s) { return s == platform::Schreibschritt::Flush; });
    Ok();
    // The fault stays set until it is taken back, and the save on quitting further down has to
    // succeed.
    platform::SetzeSchreibFehler(nullptr);

    ASSERT_EQ(backend.Fehlermeldungen().size(), 1u);
    EXPECT_EQ(backend.Fehlermeldungen()[0].rfind("E/A-Fehler", 0), 0u);
    EXPECT_EQ(Vorne(), "HSForm");
    EXPECT_FALSE(SpielForm().Sichtbar());
    // The failed attempt leaves the former list in place, neither cut short nor mixed with the new
    // entry.
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), testhilfe::LeereBestenliste());
    // The screen shows the entry that only memory holds.
    EXPECT_EQ(programm->hs.Eintraege[1].name, "EVA");
    EXPECT_NE(Liste().Image1.bild, Bar("hs.bmp"));

    Schliessen();
    KlickeAuf(assets::titel::Shape1);  // quit: the next save writes the entry
    EXPECT_TRUE(backend.Beendet());
    // "EVA" and "700" with their line ends make 5 + 5 = 10 bytes, the start of the first entry.
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST").substr(0, 10), "EVA\r\n700\r\n");
}

// The name is asked for only when the score earns a place, so a score too low for the list goes
// back to the title at once.
TEST_F(Bestenliste, PunkteUnterDerListeFuehrenZumTitel) {
    std::string liste;
    // Builds a full list from 10000 down to 1000, so the 999 below falls short of the last rank by
    // a single point.
    for (int r = 10; r >= 1; --r)
        liste += "N\r\n" + std::to_string(r * 1000) + "\r\nd\r\n";
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", liste);
    Starte();
    StarteSpiel(1);
    Spiel().Punkte = 999;
    KlickeAuf(assets::spiel::Shape1);
    EXPECT_EQ(Vorne(), "TitelForm");
    EXPECT_FALSE(SpielForm().Sichtbar());
    EXPECT_FALSE(Eingabe().Sichtbar());
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), liste);
}

// Without its background picture a screen reports one error when shown, yet its fields must still
// react so that the player can leave it.
TEST_F(Bestenliste, FehlendeBilderMeldenUndDieFelderArbeitenWeiter) {
    // Removed before Starte, so the program never has these pictures at hand.
    std::filesystem::remove(pfad + "hs.bmp");
    std::filesystem::remove(pfad + "hseingabe.bmp");
    Starte();
    backend.LeereProtokolle();

    backend.TasteHoch('T');
    EXPECT_EQ(backend.Fehlermeldungen().size(), 1u);
    // The error ends the showing before the text is emptied, so the label still has its initial
    // text and the letters typed next are added to it.
    EXPECT_EQ(Eingabe().Label1.text, "Label1");  // the label is not cleared
    Tippe(0);
    EXPECT_EQ(Eingabe().Label1.text, "Label1Q");
    Ok();
    EXPECT_EQ(Vorne(), "TitelForm");
    EXPECT_EQ(programm->hs.SpielerName, "Label1Q");

    backend.LeereProtokolle();
    Bestenlisteoeffnen();
    EXPECT_EQ(Vorne(), "HSForm");
    EXPECT_EQ(backend.Fehlermeldungen().size(), 1u);
    // The error comes before the cue and the drawing, so both are left out for this showing.
    EXPECT_TRUE(backend.Klaenge().empty());  // no cue, no table
    Schliessen();
    EXPECT_EQ(Vorne(), "TitelForm");
}

// The reset works on the file alone; the table in memory and the picture on the screen stay until
// the list is opened again.
TEST_F(Bestenliste, ResetSchreibtDieLeereListeUndLaesstDieAnzeige) {
    testhilfe::SchreibeDatei(pfad + "HISCORE.LST", "ANNA\r\n900\r\n01.01.01\r\n");
    Starte();
    Bestenlisteoeffnen();
    EXPECT_FALSE(Liste().Button1.sichtbar);
    EXPECT_EQ(Liste().Button1.beschriftung, "Reset");
    const platform::Bild vorher = Liste().Image1.bild;
    // The button is hidden and cannot be clicked on the screen, so its handler is called directly.
    Liste().Button1.BeiKlick();
    EXPECT_EQ(testhilfe::LiesDatei(pfad + "HISCORE.LST"), testhilfe::LeereBestenliste());
    EXPECT_BILD_EQ(Liste().Image1.bild, vorher);
    EXPECT_EQ(programm->hs.Eintraege[1].name, "ANNA");
    // The next showing reloads the emptied list.
    Schliessen();
    // ANNA was still in memory a moment ago, so a bare picture now proves that opening the list
    // reads the file again.
    Bestenlisteoeffnen();
    EXPECT_BILD_EQ(Liste().Image1.bild, Bar("hs.bmp"));
}

}  // namespace
