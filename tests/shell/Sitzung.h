// Headless session fixture: the whole program on a fresh copy of the data directory, driven
// through the headless backend with clicks, key releases and a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/SpielForm.h"
#include "highscore/HSEingabeForm.h"
#include "highscore/HSForm.h"
#include "platform/Headless.h"
#include "shell/AuswahlForm.h"
#include "shell/HilfeForm.h"
#include "shell/Programm.h"
#include "shell/RahmenForm.h"
#include "shell/SteinForm.h"
#include "shell/TitelForm.h"
#include "tests/Hilfen.h"

class Sitzung : public ::testing::Test {
protected:
    void SetUp() override { pfad = testhilfe::KopiereDaten(); }

    // Creates the program (creation handlers run here) and starts its message loop.
    void Starte() {
        programm = std::make_unique<shell::Programm>(backend, pfad);
        backend.Starte([this] { programm->Lauf(); });
    }
    void Klicke(int x, int y, platform::Maustaste t = platform::Maustaste::Links) {
        backend.Klicke(x, y, t);
    }
    void Vergehe(std::int64_t ms) { backend.Vergehe(ms); }
    platform::Bild Bildschirm() { return backend.Bildschirm(); }
    std::string Vorne() {
        platform::Fenster* f = programm->app.Vorderstes();
        return f ? f->name : "";
    }
    game::SpielUnit& Spiel() { return programm->spiel; }
    game::TSpielForm& SpielForm() { return *programm->SpielForm; }

    // Title -> start -> thumbnail n: a new game of layout n.
    void StarteSpiel(int level) {
        Klicke(500, 430);  // start hot spot
        const int x[] = {12, 220, 428}, y[] = {45, 189, 333};
        Klicke(x[(level - 1) % 3] + 100, y[(level - 1) / 3] + 60);
    }
    struct Stein {
        int ebene, zeile, spalte, art;
    };
    // Tiles that a press on their face's middle takes: no tile above them in the same cell.
    std::vector<Stein> ObersteSteine() {
        std::vector<Stein> r;
        const game::SpielUnit& s = Spiel();
        for (int z = 0; z < game::Zeilen; ++z)
            for (int sp = 0; sp < game::Spalten; ++sp)
                for (int e = game::Ebenen; e >= 1; --e)
                    if (s.Zelle(e, z, sp) > 0) {
                        r.push_back({e, z, sp, s.Zelle(e, z, sp)});
                        break;
                    }
        return r;
    }
    bool Frei(const Stein& st) {
        const game::SpielUnit& s = Spiel();
        return st.spalte == 0 || st.spalte == 13 ||
               s.Zelle(st.ebene, st.zeile, st.spalte - 1) == 0 ||
               s.Zelle(st.ebene, st.zeile, st.spalte + 1) == 0;
    }
    // Two free topmost tiles that match, if there are any; the highest pair first, so that
    // covered tiles come free before their partners are used up.
    bool FindePaar(Stein& a, Stein& b) {
        auto oben = ObersteSteine();
        int beste = -1;
        for (std::size_t i = 0; i < oben.size(); ++i)
            for (std::size_t j = i + 1; j < oben.size(); ++j)
                if (Frei(oben[i]) && Frei(oben[j]) &&
                    game::PasstZusammen(oben[i].art, oben[j].art) &&
                    oben[i].ebene + oben[j].ebene > beste) {
                    a = oben[i];
                    b = oben[j];
                    beste = a.ebene + b.ebene;
                }
        return beste >= 0;
    }
    // Takes a free matching pair, first tile first; fails the test when there is none.
    void NimmPaar() {
        Stein a{}, b{};
        ASSERT_TRUE(FindePaar(a, b));
        KlickeStein(a);
        KlickeStein(b);
    }
    // A free topmost tile, and a second one that does not match it.
    bool FindeUnpassend(Stein& a, Stein& b) {
        auto oben = ObersteSteine();
        for (auto& x : oben)
            for (auto& y : oben)
                if (&x != &y && Frei(x) && Frei(y) && !game::PasstZusammen(x.art, y.art)) {
                    a = x;
                    b = y;
                    return true;
                }
        return false;
    }
    void KlickeStein(const Stein& st, platform::Maustaste t = platform::Maustaste::Links) {
        Klicke(FaceX(st.ebene, st.spalte) + 20, FaceY(st.ebene, st.zeile) + 25, t);
    }

    // Screen position of the face of a tile.
    static int FaceX(int ebene, int spalte) { return 40 + 5 * (ebene - 1) + 40 * spalte; }
    static int FaceY(int ebene, int zeile) { return 65 - 5 * (ebene - 1) + 50 * zeile; }

    std::string pfad;
    // Declared before the backend, so that the backend ends the program's thread first.
    std::unique_ptr<shell::Programm> programm;
    platform::Headless backend;
};
