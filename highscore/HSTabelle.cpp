/*
 * Parses, writes and merges the table of ten ranks purely in memory. FindeRang decides where a
 * result belongs and SetzeEin moves the others down; FuegeEin joins the two, and Vereine and
 * NimmAuf build their merges on it. Entries are told apart by name, points and date together, so
 * equal ones have to be counted rather than merely looked up.
 */
#include "highscore/HSTabelle.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "platform/system/Zahlen.h"
#include "platform/system/Zeilen.h"

namespace highscore {

namespace {

bool ZuLang(const std::string& text) {
    return text.size() > LaengsterText;
}

// A rank no game filled: the emptied list's "---" or the blank a short file leaves.
bool Leerstelle(const HSEintrag& e) {
    return e.punkte == 0 && (e.name.empty() || e.name == "---");
}

}  // namespace

void LiesHSText(const std::string& text, HSTabelle& t) {
    platform::ZeilenLeser zeilen(text);
    for (int r = 1; r <= Plaetze && !zeilen.Ende(); ++r) {
        t[r].name = zeilen.LiesZeile();
        // The name is already stored when StrToInt raises, so this rank then holds the new name
        // beside its former points and date.
        t[r].punkte = platform::StrToInt(zeilen.LiesZeile());
        t[r].datum = zeilen.LiesZeile();
    }
}

std::string SchreibeHSText(const HSTabelle& t) {
    std::string text;
    for (int r = 1; r <= Plaetze; ++r) {
        text += t[r].name + "\r\n" + platform::IntToStr(t[r].punkte) + "\r\n" + t[r].datum + "\r\n";
    }
    return text;
}

HSTabelle LeereTabelle() {
    HSTabelle t;
    for (int r = 1; r <= Plaetze; ++r)
        t[r] = {"---", 0, "00.00.00"};
    return t;
}

std::string Begrenzt(std::string text) {
    // Without this test resize would lengthen shorter texts with zero bytes.
    if (ZuLang(text))
        text.resize(LaengsterText);
    return text;
}

void BegrenzeTexte(HSTabelle& t) {
    for (int r = 1; r <= Plaetze; ++r) {
        t[r].name = Begrenzt(std::move(t[r].name));
        t[r].datum = Begrenzt(std::move(t[r].datum));
    }
}

int FindeRang(const HSTabelle& t, std::int32_t punkte) {
    for (int r = 1; r <= Plaetze; ++r) {
        // Equal points count as beaten, so the newer result goes above the older: 500 against 900,
        // 500, 300 gets rank 2.
        if (t[r].punkte <= punkte)
            return r;
    }
    return 0;
}

// platz has to be 1..10, so a 0 from FindeRang must be sorted out first. e must not refer to an
// entry of t, since the moves could overwrite it before it is stored.
void SetzeEin(HSTabelle& t, int platz, const HSEintrag& e) {
    // Runs from the bottom up so that each rank is copied before it is overwritten. For rank 10
    // nothing moves and the old tenth is replaced.
    for (int k = Plaetze - 1; k >= platz; --k)
        t[k + 1] = t[k];
    t[platz] = e;
}

void FuegeEin(HSTabelle& t, const HSEintrag& e) {
    if (const int platz = FindeRang(t, e.punkte); platz != 0)
        SetzeEin(t, platz, e);
}

// Works on its own copy of the list. Of added entries with equal points, the later one in neue
// ends up higher.
HSTabelle Vereine(HSTabelle liste, const std::vector<HSEintrag>& neue) {
    for (const HSEintrag& e : neue)
        FuegeEin(liste, e);
    return liste;
}

std::vector<HSEintrag> NeueEintraege(const HSTabelle& vorher, const HSTabelle& jetzt) {
    auto platzhalter = [](const HSEintrag& e) { return e.punkte == 0 && e.name == "---"; };
    using Schluessel = std::tuple<std::string, std::int32_t, std::string>;
    std::map<Schluessel, int> gesehen;
    for (int r = 1; r <= Plaetze; ++r) {
        if (!platzhalter(vorher[r]))
            ++gesehen[{vorher[r].name, vorher[r].punkte, vorher[r].datum}];
    }
    std::vector<HSEintrag> neue;
    for (int r = 1; r <= Plaetze; ++r) {
        if (platzhalter(jetzt[r]))
            continue;
        // An entry not seen before starts at 0 here. Each match uses up one count: once in vorher
        // and twice in jetzt reports the second.
        int& n = gesehen[{jetzt[r].name, jetzt[r].punkte, jetzt[r].datum}];
        if (n > 0) {
            --n;
            continue;
        }
        neue.push_back(jetzt[r]);
    }
    return neue;
}

void NimmAuf(HSTabelle& t, const HSTabelle& geteilt) {
    for (int r = 1; r <= Plaetze; ++r) {
        const HSEintrag& e = geteilt[r];
        if (Leerstelle(e) || ZuLang(e.name) || ZuLang(e.datum))
            continue;
        // Counts the copies of e from rank 1 down to r. With two in the shared list and one in the
        // table, the first copy compares 1 with 1 and is skipped, the second compares 2 with 1 and
        // goes in.
        const auto dort = std::count(geteilt.begin() + 1, geteilt.begin() + r + 1, e);
        const auto hier = std::count(t.begin() + 1, t.end(), e);
        if (hier < dort)
            FuegeEin(t, e);
    }
}

bool HaeltEintragVon(const HSTabelle& t, const HSTabelle& geteilt) {
    for (int r = 1; r <= Plaetze; ++r) {
        // Empty ranks are passed over, or two lists with a "---" entry in common would count as
        // sharing a result.
        if (!Leerstelle(geteilt[r]) && std::find(t.begin() + 1, t.end(), geteilt[r]) != t.end())
            return true;
    }
    return false;
}

}  // namespace highscore
