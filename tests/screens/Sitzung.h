// Headless session fixture: the whole program on a fresh copy of the data directory, driven
// through the headless backend with clicks, key releases and a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/Formulare.h"
#include "platform/headless/Headless.h"
#include "screens/AuswahlForm.h"
#include "screens/HSEingabeForm.h"
#include "screens/HSForm.h"
#include "screens/HilfeForm.h"
#include "screens/Programm.h"
#include "screens/RahmenForm.h"
#include "screens/SpielForm.h"
#include "screens/SteinForm.h"
#include "screens/TitelForm.h"
#include "tests/Brettlage.h"
#include "tests/Hilfen.h"

class Sitzung : public ::testing::Test {
protected:
    void SetUp() override { pfad = testhilfe::KopiereDaten(); }

    // Creates the program (creation handlers run here, the later screens' after the first frame
    // where the title comes first) and starts its message loop.
    void Starte(screens::Programm::Aufbau aufbau = screens::Programm::Aufbau::Ganz) {
        programm = std::make_unique<screens::Programm>(backend, pfad, aufbau);
        backend.Starte([this] { programm->Lauf(); });
    }
    void Klicke(int x, int y, platform::Maustaste t = platform::Maustaste::Links) {
        backend.Klicke(x, y, t);
    }
    // A press in the middle of a control of the screen definitions (assets/Formulare.h).
    void KlickeAuf(const assets::Platz& p, platform::Maustaste t = platform::Maustaste::Links) {
        Klicke(p.ort.MitteX(), p.ort.MitteY(), t);
    }
    void Vergehe(std::int64_t ms) { backend.Vergehe(ms); }
    platform::Bild Bildschirm() { return backend.Bildschirm(); }
    std::string Vorne() {
        platform::Fenster* f = programm->app.Vorderstes();
        return f ? f->name : "";
    }
    game::SpielUnit& Spiel() { return programm->spiel; }
    screens::TSpielForm& SpielForm() { return *programm->SpielForm; }

    // Title -> start -> thumbnail n: a new game of layout n.
    void StarteSpiel(int level) {
        KlickeAuf(assets::titel::Shape2);  // start
        KlickeAuf(assets::auswahl::Bilder[level - 1]);
    }
    using Stein = brettlage::Stein;
    std::vector<Stein> ObersteSteine() { return brettlage::ObersteSteine(Spiel()); }
    bool Frei(const Stein& st) { return brettlage::Frei(Spiel(), st); }
    bool FindePaar(Stein& a, Stein& b) { return brettlage::FindePaar(Spiel(), a, b); }
    bool FindeUnpassend(Stein& a, Stein& b) { return brettlage::FindeUnpassend(Spiel(), a, b); }
    // Takes a free matching pair, first tile first; fails the test when there is none.
    void NimmPaar() {
        Stein a{}, b{};
        ASSERT_TRUE(FindePaar(a, b));
        KlickeStein(a);
        KlickeStein(b);
    }
    void KlickeStein(const Stein& st, platform::Maustaste t = platform::Maustaste::Links) {
        Klicke(st.X(), st.Y(), t);
    }

    // Screen position of the face of a tile.
    static int FaceX(int ebene, int spalte) { return game::ZelleX(ebene, spalte); }
    static int FaceY(int ebene, int zeile) { return game::ZelleY(ebene, zeile); }

    std::string pfad;
    // Declared before the backend, so that the backend ends the program's thread first.
    std::unique_ptr<screens::Programm> programm;
    platform::Headless backend;
};
