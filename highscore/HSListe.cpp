// The high-score unit's routines: HISCORE.LST in and out, the rank rule, today's date.
// Called by the title screen, the end of a game and the two high-score screens.
#include "highscore/HSListe.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/system/Ablage.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"
#include "platform/system/Zahlen.h"

namespace highscore {

namespace {

constexpr int Plaetze = 10;

// The name a list that cannot be read is kept under; its date and time sort the kept lists.
std::string AufbewahrungsName() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm zeit{};
    localtime_r(&jetzt, &zeit);
    char text[40];
    std::strftime(text, sizeof text, "HISCORE.LST.unlesbar-%Y%m%d-%H%M%S", &zeit);
    return text;
}

std::vector<std::string> LeereListe() {
    std::vector<std::string> zeilen;
    for (int r = 1; r <= Plaetze; ++r) {
        zeilen.push_back("---");
        zeilen.push_back("0");
        zeilen.push_back("00.00.00");
    }
    return zeilen;
}

// The first of the variables that is set and not empty, as the C library picks the locale.
const char* GewaehltesGebietsschema(const char* lcAll, const char* lcTime, const char* lang) {
    for (const char* wert : {lcAll, lcTime, lang}) {
        if (wert && *wert)
            return wert;
    }
    return nullptr;
}

std::string KurzesDatum(const std::tm& zeit) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d.%02d.%02d", zeit.tm_mday, zeit.tm_mon + 1,
                  (zeit.tm_year + 1900) % 100);
    return text;
}

// Converts text of another codeset to UTF-8; what iconv refuses becomes "?".
std::string NachUtf8(const std::string& text, const char* codeset) {
    iconv_t cd = iconv_open("UTF-8", codeset);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::string ascii = text;
        for (char& c : ascii) {
            if (static_cast<unsigned char>(c) >= 0x80)
                c = '?';
        }
        return ascii;
    }
    std::string aus;
    std::vector<char> puffer(text.size() * 4 + 16);
    char* ein = const_cast<char*>(text.data());
    std::size_t einRest = text.size();
    while (einRest > 0) {
        char* ziel = puffer.data();
        std::size_t zielRest = puffer.size();
        std::size_t n = iconv(cd, &ein, &einRest, &ziel, &zielRest);
        aus.append(puffer.data(), ziel);
        if (n == static_cast<std::size_t>(-1) && errno != E2BIG) {
            aus += '?';
            ++ein;
            --einRest;
        }
    }
    iconv_close(cd);
    return aus;
}

HSTabelle TabelleVon(const HSListe& l) {
    return {l.HSNamen, l.HSDaten, l.HSPunkte};
}

void Uebernimm(HSListe& l, const HSTabelle& t) {
    l.HSNamen = t.namen;
    l.HSDaten = t.daten;
    l.HSPunkte = t.punkte;
}

// Entries beyond the table's tenth are left unread: the program never writes them. Ranks the
// file does not reach keep their values.
void LiesTabelle(std::array<std::string, 11>& namen, std::array<std::int32_t, 11>& punkte,
                 std::array<std::string, 11>& daten, const std::string& pfad) {
    platform::TextLeser datei(platform::LoeseAuf(pfad + "hiscore.lst"));
    for (int r = 1; r <= Plaetze && !datei.Ende(); ++r) {
        namen[r] = datei.LiesZeile();
        punkte[r] = platform::StrToInt(datei.LiesZeile());
        daten[r] = datei.LiesZeile();
    }
}

// A text no keyboard of this game can make: it came from a file written elsewhere.
bool ZuLang(const std::string& text) {
    return text.size() > LaengsterText;
}

// Every text of the table within LaengsterText, so that no list this game writes grows past
// what its reader takes (ten entries of the longest texts are a few kilobytes).
void Begrenze(std::array<std::string, 11>& namen, std::array<std::string, 11>& daten) {
    for (int r = 1; r <= Plaetze; ++r) {
        if (ZuLang(namen[r]))
            namen[r].resize(LaengsterText);
        if (ZuLang(daten[r]))
            daten[r].resize(LaengsterText);
    }
}

// The rank rule of a new result, applied to another game's list; below all ten it drops out.
void FuegeEin(HSListe& l, const HSEintrag& e) {
    int platz = 0;
    for (int r = 1; r <= Plaetze && platz == 0; ++r) {
        if (l.HSPunkte[r] <= e.punkte)
            platz = r;
    }
    if (platz == 0)
        return;
    for (int k = Plaetze - 1; k >= platz; --k) {
        l.HSNamen[k + 1] = l.HSNamen[k];
        l.HSPunkte[k + 1] = l.HSPunkte[k];
        l.HSDaten[k + 1] = l.HSDaten[k];
    }
    l.HSNamen[platz] = e.name;
    l.HSPunkte[platz] = e.punkte;
    l.HSDaten[platz] = e.datum;
}

bool Leerstelle(const std::string& name, std::int32_t punkte) {
    return punkte == 0 && (name.empty() || name == "---");
}

// A multiset union by the rank rule: an entry of the shared list goes in as often as the
// shared list holds it more often than the table does, so that every start and every save may
// take the same list in again. An entry with a text longer than this game writes is left out
// whole: cut, it would never equal the shared one and would go in again at every start.
void NimmGeteilteAuf(HSListe& l) {
    l.GeteiltAufgenommen = false;
    if (l.Geteilt.empty())
        return;
    HSTabelle geteilt;
    try {
        LiesTabelle(geteilt.namen, geteilt.punkte, geteilt.daten, l.Geteilt);
    } catch (const platform::Fehler&) {
        return;
    }
    auto gleich = [](const std::string& n, std::int32_t p, const std::string& d,
                     const HSEintrag& e) { return n == e.name && p == e.punkte && d == e.datum; };
    for (int r = 1; r <= Plaetze; ++r) {
        const HSEintrag e{geteilt.namen[r], geteilt.punkte[r], geteilt.daten[r]};
        if (Leerstelle(e.name, e.punkte) || ZuLang(e.name) || ZuLang(e.datum))
            continue;
        int dort = 0, hier = 0;
        for (int k = 1; k <= r; ++k)
            dort += gleich(geteilt.namen[k], geteilt.punkte[k], geteilt.daten[k], e);
        for (int k = 1; k <= Plaetze; ++k)
            hier += gleich(l.HSNamen[k], l.HSPunkte[k], l.HSDaten[k], e);
        if (hier < dort)
            FuegeEin(l, e);
    }
    // Taken in now or at an earlier start; one below the player's tenth is not in the table.
    for (int r = 1; r <= Plaetze && !l.GeteiltAufgenommen; ++r) {
        if (Leerstelle(geteilt.namen[r], geteilt.punkte[r]))
            continue;
        const HSEintrag e{geteilt.namen[r], geteilt.punkte[r], geteilt.daten[r]};
        for (int k = 1; k <= Plaetze; ++k)
            l.GeteiltAufgenommen |= gleich(l.HSNamen[k], l.HSPunkte[k], l.HSDaten[k], e);
    }
}

}  // namespace

void HSLaden(HSListe& l, const std::string& pfad) {
    // What the read reached before an error is what this game has seen of the file.
    try {
        LiesTabelle(l.HSNamen, l.HSPunkte, l.HSDaten, pfad);
        Begrenze(l.HSNamen, l.HSDaten);
    } catch (const platform::Fehler& f) {
        Begrenze(l.HSNamen, l.HSDaten);
        l.Basis = TabelleVon(l);
        if (!platform::RegulaereDatei(pfad + "hiscore.lst"))
            throw;
        if (l.Aufbewahrung.empty())
            l.Aufbewahrung = AufbewahrungsName();
        throw platform::Fehler(std::string(f.what()) +
                               " Die Liste wird vor dem n\xC3\xA4"
                               "chsten Speichern als " +
                               platform::Cp1252ZuUtf8(pfad + l.Aufbewahrung) + " aufbewahrt.");
    }
    l.Basis = TabelleVon(l);
    NimmGeteilteAuf(l);
}

void HSSpeichern(HSListe& l, const std::string& pfad) {
    platform::Schreibsperre sperre(pfad + "HISCORE.LST");
    HSTabelle aufPlatte = l.Basis;
    bool lesbar = true;
    try {
        LiesTabelle(aufPlatte.namen, aufPlatte.punkte, aufPlatte.daten, pfad);
    } catch (const platform::Fehler&) {
        lesbar = false;
    }
    Begrenze(aufPlatte.namen, aufPlatte.daten);
    // A file this game cannot read is never written over unread: it goes aside first, under
    // the name the error at its reading gave, and stays there; it may hold the only copy of
    // the player's entries. A missing one holds nothing to keep, and a pipe or a device in its
    // place no list.
    if (!lesbar && platform::RegulaereDatei(pfad + "hiscore.lst")) {
        platform::BewahreAuf(platform::LoeseAuf(pfad + "hiscore.lst"), pfad,
                             l.Aufbewahrung.empty() ? AufbewahrungsName() : l.Aufbewahrung);
    }
    if (lesbar && aufPlatte != l.Basis) {
        Uebernimm(l, aufPlatte);
        for (const HSEintrag& e : l.Offen)
            FuegeEin(l, e);
        l.Basis = aufPlatte;
        NimmGeteilteAuf(l);
    }
    Begrenze(l.HSNamen, l.HSDaten);
    std::vector<std::string> zeilen;
    for (int r = 1; r <= Plaetze; ++r) {
        zeilen.push_back(l.HSNamen[r]);
        zeilen.push_back(platform::IntToStr(l.HSPunkte[r]));
        zeilen.push_back(l.HSDaten[r]);
    }
    platform::SchreibeTextDatei(pfad + "HISCORE.LST", zeilen);
    l.Basis = TabelleVon(l);
    l.Aufbewahrung.clear();
    l.Offen.clear();
    l.Ungesichert = false;
}

void HSLeeren(HSListe& l, const std::string& pfad) {
    platform::Schreibsperre sperre(pfad + "HISCORE.LST");
    platform::SchreibeTextDatei(pfad + "HISCORE.LST", LeereListe());
    HSTabelle leer;
    for (int r = 1; r <= Plaetze; ++r) {
        leer.namen[r] = "---";
        leer.daten[r] = "00.00.00";
    }
    l.Basis = leer;
}

void HSEintragen(HSListe& l, const std::string& pfad, std::int32_t punkte) {
    PLATFORM_PRUEFE(l.HSPlatz >= 1 && l.HSPlatz <= Plaetze, "HSPlatz ausserhalb 1..10");
    for (int k = Plaetze - 1; k >= l.HSPlatz; --k) {
        l.HSNamen[k + 1] = l.HSNamen[k];
        l.HSPunkte[k + 1] = l.HSPunkte[k];
        l.HSDaten[k + 1] = l.HSDaten[k];
    }
    std::string name = l.SpielerName;
    if (ZuLang(name))
        name.resize(LaengsterText);
    l.HSNamen[l.HSPlatz] = name;
    l.HSPunkte[l.HSPlatz] = punkte;
    l.HSDaten[l.HSPlatz] = HeutigesDatum();
    l.Offen.push_back({name, punkte, l.HSDaten[l.HSPlatz]});
    l.Ungesichert = true;
    HSSpeichern(l, pfad);
}

void HSPruefen(HSListe& l, const std::string& pfad, std::int32_t punkte, HSAblauf& ablauf) {
    int platz = 0;
    for (int r = 1; r <= Plaetze; ++r) {
        if (l.HSPunkte[r] <= punkte) {
            platz = r;
            break;
        }
    }
    if (platz == 0) {
        ablauf.ZeigeTitel();
        return;
    }
    l.HSPlatz = platz;
    ablauf.ZeigeEingabeModal();
    // A full disk must not hold the player on the game screen: the entry stays in memory for
    // the next save, and the way to the high-score screen goes on.
    try {
        HSEintragen(l, pfad, punkte);
        // Where the shared list added nothing to the player's, their list is simply theirs.
        if (!l.Hinweis.empty() && l.GeteiltAufgenommen) {
            ablauf.MeldeFehler(l.Hinweis);
            l.Hinweis.clear();
        }
    } catch (const platform::Fehler& f) {
        ablauf.MeldeFehler(f.what());
    }
    ablauf.ZeigeHSForm();
}

void HSTeile(HSListe& l, const std::string& geteilt, const std::string& eigenes) {
    if (!platform::RegulaereDatei(geteilt + "hiscore.lst"))
        return;
    l.Geteilt = geteilt;
    l.Hinweis = "Die gemeinsame Bestenliste " +
                platform::Cp1252ZuUtf8(platform::LoeseAuf(geteilt + "hiscore.lst")) +
                " darf nicht geschrieben werden. Ihr Eintrag steht in " +
                platform::Cp1252ZuUtf8(eigenes + "HISCORE.LST") +
                ", zusammen mit den Eintr\xC3\xA4gen der gemeinsamen Liste.";
}

std::string HeutigesDatum() {
    return HeutigesDatum(std::time(nullptr), std::getenv("LC_ALL"), std::getenv("LC_TIME"),
                         std::getenv("LANG"));
}

std::string HeutigesDatum(std::time_t jetzt, const char* lcAll, const char* lcTime,
                          const char* lang) {
    std::tm zeit{};
    localtime_r(&jetzt, &zeit);
    const char* name = GewaehltesGebietsschema(lcAll, lcTime, lang);
    // C.UTF-8 and its kin are the C locale with another character set: no date format of a
    // region, so the list's own form serves.
    if (!name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0 ||
        std::strncmp(name, "C.", 2) == 0) {
        return KurzesDatum(zeit);
    }
    locale_t ort = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, name, static_cast<locale_t>(0));
    if (ort == static_cast<locale_t>(0))
        return KurzesDatum(zeit);
    char text[128];
    std::size_t n = strftime_l(text, sizeof text, "%x", &zeit, ort);
    std::string codeset = nl_langinfo_l(CODESET, ort);
    freelocale(ort);
    if (n == 0)
        return KurzesDatum(zeit);
    std::string datum(text, n);
    if (codeset != "UTF-8")
        datum = NachUtf8(datum, codeset.c_str());
    // A date the list's code page cannot spell ("2026年12月15日") would reach the list as
    // "2026?12?15?"; no short date holds a "?" of its own.
    const std::string liste = Utf8ZuCp1252(datum);
    if (liste.find('?') != std::string::npos)
        return KurzesDatum(zeit);
    return liste;
}

std::string Utf8ZuCp1252(const std::string& text) {
    // Code points of the bytes 0x80..0x9F; 0 where the code page leaves the byte unused.
    static constexpr char32_t Mitte[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string aus;
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        int laenge = b < 0x80             ? 1
                     : (b & 0xE0) == 0xC0 ? 2
                     : (b & 0xF0) == 0xE0 ? 3
                     : (b & 0xF8) == 0xF0 ? 4
                                          : 0;
        char32_t cp = laenge == 1   ? b
                      : laenge == 2 ? (b & 0x1F)
                      : laenge == 3 ? (b & 0x0F)
                                    : (b & 0x07);
        bool gut = laenge > 0 && i + laenge <= text.size();
        for (int k = 1; gut && k < laenge; ++k) {
            auto f = static_cast<unsigned char>(text[i + k]);
            gut = (f & 0xC0) == 0x80;
            cp = (cp << 6) | (f & 0x3F);
        }
        static constexpr char32_t Kleinstes[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (gut) {
            gut = cp >= Kleinstes[laenge] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (!gut) {
            aus += '?';
            ++i;
            continue;
        }
        i += laenge;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            aus += static_cast<char>(cp);
            continue;
        }
        char zeichen = '?';
        for (int k = 0; k < 32; ++k) {
            if (Mitte[k] != 0 && Mitte[k] == cp)
                zeichen = static_cast<char>(0x80 + k);
        }
        aus += zeichen;
    }
    return aus;
}

}  // namespace highscore
