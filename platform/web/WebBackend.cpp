// The browser backend: the program runs on the page's thread and sleeps through Asyncify while
// it waits, so the nested loops of modal screens and error boxes keep their shape. Nothing runs
// between events: no animation-frame loop, only a timer for the program's next deadline. Input
// waits until the page has all its data (the title shows before the rest has arrived).
#include "platform/web/WebBackend.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/bild/Skalierung.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"
#include "platform/system/Uhr.h"
#include "platform/system/Zufall.h"

// The page's side, in the JavaScript libraries beside this file: Seite.js (canvas, input,
// waiting, frame, the canvas's label, error dialog, end, time of day, the data's arrival),
// Klang.js (cues), Speicher.js (the browser's storage) and Datum.js (the date in the page's
// language). JsWarte, JsGibFrei, JsWarteAufBilder, JsWarteAufPlatzhalter, JsFehler, JsSperre
// and JsSpeicherOeffne/Lies/Schreibe wait through Asyncify.
extern "C" {
void JsStarte(int breite, int hoehe);
void JsWarte(double ms);
void JsGibFrei();
void JsWarteAufBilder();
void JsWarteAufPlatzhalter();
void JsWecke();
void JsZeige(const std::uint8_t* rgba, int breite, int hoehe, int x, int y, int b, int h);
void JsBildschirm(const char* name);
int JsDatenDa();
int JsHoleSpaete();
void JsFehler(const char* text);
void JsEnde(const char* text);
int JsTageszeit();
void JsKlangAn();
void JsSpiele(const char* pfad);
int JsSpeicherOeffne(const char* leer, const char* beiseite);
int JsSperre();
void JsEntsperre(int geaendert);
int JsSpeicherLies();
int JsSpeicherSchreibe(const char* neu, const char* weg);
int JsListeAnderswoGeaendert();
}

namespace platform {

namespace {

class WebBackend;
WebBackend* aktiv = nullptr;

bool LiesDatei(const std::string& pfad, std::string& inhalt) {
    std::vector<unsigned char> bytes;
    const bool gut = LiesBytes(pfad, bytes);
    inhalt.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return gut;
}

bool SchreibeDatei(const std::string& pfad, const std::string& inhalt) {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    datei.close();
    return !datei.fail();
}

// A new file renamed over the old one, as the shared code saves the list: a new inode.
bool ErsetzeDatei(const std::string& pfad, const std::string& inhalt) {
    const std::string neu = pfad + ".neu";
    return SchreibeDatei(neu, inhalt) && std::rename(neu.c_str(), pfad.c_str()) == 0;
}

// Paths one a line, as the page's storage takes them.
std::string Zeilen(const std::string& verzeichnis, const std::set<std::string>& namen) {
    std::string text;
    for (const std::string& n : namen) {
        text += verzeichnis + n + "\n";
    }
    return text;
}

ino_t Inode(const std::string& pfad) {
    struct stat st;
    return stat(pfad.c_str(), &st) == 0 ? st.st_ino : 0;
}

constexpr const char* Reparaturmeldung =
    "Die Bestenliste im Speicher des Browsers war besch\xC3\xA4"
    "digt und wurde ersetzt";
constexpr const char* Sicherungsfehler =
    "Die Bestenliste kann im Speicher des Browsers nicht gesichert werden";

class WebBackend : public Backend {
public:
    explicit WebBackend(const std::string& verzeichnis)
        : verzeichnis_(verzeichnis), liste_(verzeichnis + "HISCORE.LST") {
        aktiv = this;
        // A fixed time of day from the page's address (?tageszeit=ms since midnight) seeds
        // every deal alike, so a test can compare a board with the desktop's.
        if (const int t = JsTageszeit(); t >= 0) {
            SetzeTageszeitQuelle([t] { return static_cast<std::int64_t>(t); });
        }
        JsStarte(BildschirmBreite, BildschirmHoehe);
        JsKlangAn();
        GibFrei();
        OeffneSpeicher(verzeichnis);
        // The screens made next read the title's pictures, which the page decodes meanwhile.
        JsWarteAufBilder();
    }

    ~WebBackend() override {
        aktiv = nullptr;
        SetzeTageszeitQuelle({});
    }

    std::int64_t JetztMs() override { return static_cast<std::int64_t>(emscripten_get_now()); }

    bool WarteAufEreignis(Ereignis& e, std::int64_t bisMs) override {
        // The program comes here after every handler: the moment to carry a new list over,
        // and to take the list another page stored before the next handler may show it.
        SichereListe();
        HoleAndereListe();
        for (;;) {
            // Input waits for the data that the screens after the title read.
            if (!schlange_.empty() && JsDatenDa() != 0) {
                if (!datenDa_) {
                    datenDa_ = true;
                    if (anschluss_.datenDa) {
                        anschluss_.datenDa();
                    }
                }
                e = schlange_.front();
                schlange_.pop_front();
                if (anschluss_.vorEreignis) {
                    anschluss_.vorEreignis(e);
                }
                return true;
            }
            const std::int64_t jetzt = JetztMs();
            if (bisMs >= 0 && jetzt >= bisMs) {
                return false;
            }
            JsWarte(bisMs < 0 ? -1.0 : static_cast<double>(bisMs - jetzt));
        }
    }

    // Only what changed goes to the canvas, and nothing when nothing did: a tick that
    // presents its frame and the loop's present after it put one frame, not two. Rows not
    // written since the same picture was last shown are as shown; the others are compared.
    void Praesentiere(const Bild& bild) override {
        if (bild.Breite() != BildschirmBreite || bild.Hoehe() != BildschirmHoehe) {
            return;
        }
        Bild::Zeilen geschrieben = bild.NimmGeschriebeneZeilen();
        if (&bild != zuletzt_ || erstes_) {
            geschrieben = {0, BildschirmHoehe - 1};
        }
        zuletzt_ = &bild;
        int oben = BildschirmHoehe, unten = -1, links = BildschirmBreite, rechts = -1;
        for (int y = std::max(geschrieben.von, 0);
             y <= std::min(geschrieben.bis, BildschirmHoehe - 1); ++y) {
            const std::uint8_t* q = bild.Zeile(y);
            const std::uint8_t* s = std::as_const(rahmen_).Zeile(y);
            const std::size_t laenge = rahmen_.Zeilenlaenge();
            if (!erstes_ && std::memcmp(q, s, laenge) == 0) {
                continue;
            }
            int x0 = 0, x1 = BildschirmBreite - 1;
            if (!erstes_) {
                while (std::memcmp(q + x0 * 3, s + x0 * 3, 3) == 0) {
                    ++x0;
                }
                while (std::memcmp(q + x1 * 3, s + x1 * 3, 3) == 0) {
                    --x1;
                }
            }
            std::memcpy(rahmen_.Zeile(y), q, laenge);
            links = std::min(links, x0);
            rechts = std::max(rechts, x1);
            oben = std::min(oben, y);
            unten = y;
        }
        erstes_ = false;
        if (anschluss_.bildschirm) {
            if (std::string name = anschluss_.bildschirm(); name != bildschirm_) {
                bildschirm_ = name;
                JsBildschirm(name.c_str());
            }
        }
        if (unten < 0) {
            return;
        }
        // The first frame ends the start-up: the canvas's pixels made, and the frame's scaling
        // and putting, are steps of their own. The canvas's size may change meanwhile (the page
        // calls SetzeFlaeche, which then shows the frame itself): the part is taken after.
        if (!gezeigt_) {
            gezeigt_ = true;
            GibFrei();
            HalteFlaeche();
            GibFrei();
        }
        Zeige(Flaechenteil(ziel_, {links, oben, rechts - links + 1, unten - oben + 1}));
        titelDa_ = true;
    }

    // The canvas's size in device pixels, as the page fitted it: the frame is scaled to it
    // here, by the desktop's scaler, and shown whole again.
    void SetzeFlaeche(int breite, int hoehe) {
        breite = std::clamp(breite, 1, BildschirmBreite * 16);
        hoehe = std::clamp(hoehe, 1, BildschirmHoehe * 16);
        if (breite != ziel_.breite || hoehe != ziel_.hoehe) {
            ziel_ = {0, 0, breite, hoehe};
            flaeche_.reset();
            flaecheGroesse_ = 0;
        }
        if (!erstes_) {
            Zeige(ziel_);
        }
    }

    const Bild& Rahmen() const { return rahmen_; }

    void Verbinde(WebAnschluss anschluss) { anschluss_ = std::move(anschluss); }

    // The page's own dialog: the program waits for its OK, and no timer ticks meanwhile.
    void ZeigeFehler(const std::string& textUtf8, const HinterDerBox&) override {
        JsFehler(textUtf8.c_str());
    }

    void VerwirfEingaben() override { schlange_.clear(); }

    // The page's thread goes back to the browser for a moment once the program has held it
    // for a while (Seite.js decides): the start-up, which takes no input, comes in slices
    // short enough that the page stays responsive on a slow phone.
    // The screens made after the first frame read stand-ins of the files that come after the
    // title, which the page lays once that frame is painted: the first slice after it waits.
    void GibFrei() override {
        if (titelDa_ && !platzhalterDa_) {
            platzhalterDa_ = true;
            JsWarteAufPlatzhalter();
        }
        JsGibFrei();
    }

    void SpieleWav(const std::string& pfad) override { JsSpiele(LoeseAuf(pfad).c_str()); }

    void Schiebe(const Ereignis& e) {
        schlange_.push_back(e);
        JsWecke();
    }

private:
    // The canvas's pixels, made at the first frame at the canvas's size (the page sizes the
    // canvas before) and again when that changes.
    void HalteFlaeche() {
        if (const auto groesse = static_cast<std::size_t>(ziel_.breite) * 4 * ziel_.hoehe;
            flaecheGroesse_ != groesse) {
            // Left unfilled: only a part just scaled is ever put.
            flaeche_.reset(new std::uint8_t[groesse]);
            flaecheGroesse_ = groesse;
        }
    }

    // The canvas's pixels of a (its own coordinates) scaled anew from the frame and put.
    void Zeige(const Rechteck& a) {
        if (a.Leer()) {
            return;
        }
        const int zeilenlaenge = ziel_.breite * 4;
        HalteFlaeche();
        std::uint8_t* anfang = flaeche_.get() + static_cast<std::size_t>(a.y) * zeilenlaenge +
                               static_cast<std::size_t>(a.x) * 4;
        // The canvas's bytes are red, green, blue, alpha: opaque.
        SkaliereScharf(rahmen_, ziel_, a, anfang, zeilenlaenge, Pixelformat{0, 8, 16, 0xFF000000u});
        JsZeige(flaeche_.get(), ziel_.breite, ziel_.hoehe, a.x, a.y, a.breite, a.hoehe);
    }

    // The list kept in the browser replaces the one shipped with the page. Without storage the
    // list and its directory are made read-only, so that the save fails with the platform's
    // own error and the game goes on. A stored record that is no file the page can read is
    // replaced at once (by the list it held, where that could be read, or the shipped empty
    // list), and the player is told once. The lists that the program moved aside, unread, are
    // laid down beside the list again, so that its rules for them (a free name, only the
    // newest few) hold across visits.
    void OeffneSpeicher(const std::string& verzeichnis) {
        const int zustand = JsSpeicherOeffne(liste_.c_str(), (verzeichnis + Beiseite).c_str());
        speicher_ = zustand != 0;
        if (speicher_) {
            beiseite_ = SucheBeiseite();
        }
        std::string inhalt;
        if (speicher_ && LiesDatei(Gespeichert, inhalt)) {
            SchreibeDatei(liste_, inhalt);
        }
        if (!speicher_) {
            chmod(liste_.c_str(), 0444);
            chmod(verzeichnis.c_str(), 0555);
        }
        LiesDatei(liste_, bekannt_);
        stand_ = Inode(liste_);
        if (zustand == 2) {
            repariert_ = true;
            ZeigeFehler(Reparaturmeldung, {});
        }
    }

    // A new list is noticed by its inode changing, and by nothing else: after every handler
    // the inode of HISCORE.LST is compared with the one last saved. That holds because the
    // shared code (SchreibeTextDatei in platform/system/Dateien.h) saves the list as a new file
    // renamed over the old one, which always works in the page's data directory; a list written
    // in place would keep its inode and stay out of the browser's storage.
    void SichereListe() {
        if (!speicher_) {
            return;
        }
        const ino_t jetzt = Inode(liste_);
        if (jetzt == 0 || jetzt == stand_) {
            return;
        }
        stand_ = jetzt;
        std::string eigen;
        if (!LiesDatei(liste_, eigen) || !Sichere(eigen)) {
            ZeigeFehler(Sicherungsfehler, {});
            VerwirfEingaben();
        }
    }

    // As the desktop's save does under its file lock: under a lock across the browser's pages
    // (Web Locks), the stored list is read again; where another page stored one since this page
    // last saw it, this page's new entries are added to that one by the rank rule, and the
    // result is stored and becomes this page's list too.
    //
    // The lists moved aside go with it. Those this page has stored (or laid down at its start)
    // and that are gone from its directory were removed by the program and are removed from
    // the storage too; those stored by another page are not this page's business.
    bool Sichere(const std::string& eigen) {
        if (JsSperre() == 0) {
            return false;
        }
        const std::set<std::string> beiseite = SucheBeiseite();
        std::set<std::string> neu, weg;
        std::set_difference(beiseite.begin(), beiseite.end(), beiseite_.begin(), beiseite_.end(),
                            std::inserter(neu, neu.end()));
        std::set_difference(beiseite_.begin(), beiseite_.end(), beiseite.begin(), beiseite.end(),
                            std::inserter(weg, weg.end()));
        const int zustand = JsSpeicherLies();
        std::string ziel = eigen, gespeichert;
        if (zustand == 1 && LiesDatei(Gespeichert, gespeichert) && gespeichert != bekannt_ &&
            gespeichert != eigen && anschluss_.vereine) {
            ziel = anschluss_.vereine(gespeichert, bekannt_, eigen);
        }
        const bool gut = zustand >= 0 && ErsetzeDatei(Gespeichert, ziel) &&
                         JsSpeicherSchreibe(Zeilen(verzeichnis_, neu).c_str(),
                                            Zeilen(verzeichnis_, weg).c_str()) != 0;
        if (gut) {
            bekannt_ = ziel;
            beiseite_ = beiseite;
            if (ziel != eigen && ErsetzeDatei(liste_, ziel)) {
                stand_ = Inode(liste_);
            }
            if (zustand == 2 && !repariert_) {
                repariert_ = true;
                JsEntsperre(1);
                ZeigeFehler(Reparaturmeldung, {});
                return true;
            }
        }
        JsEntsperre(gut ? 1 : 0);
        return gut;
    }

    // Another page stored a list: it replaces this page's, unless this page holds entries the
    // storage has not taken yet (its last save failed); the next save merges those.
    void HoleAndereListe() {
        if (!speicher_ || JsListeAnderswoGeaendert() == 0) {
            return;
        }
        std::string eigen, gespeichert;
        if (!LiesDatei(liste_, eigen) || eigen != bekannt_ || JsSpeicherLies() != 1 ||
            !LiesDatei(Gespeichert, gespeichert) || gespeichert == eigen) {
            return;
        }
        if (ErsetzeDatei(liste_, gespeichert)) {
            stand_ = Inode(liste_);
            bekannt_ = gespeichert;
        }
    }

    // The names of the lists moved aside in the page's data directory.
    std::set<std::string> SucheBeiseite() const {
        std::set<std::string> namen;
        for (const std::string& n : SucheEintraege(verzeichnis_, std::string(Beiseite) + "*")) {
            if (n.compare(0, std::string(Beiseite).size(), Beiseite) == 0) {
                namen.insert(n);
            }
        }
        return namen;
    }

    // The stored list as the page's storage hands it over (Speicher.js), in the memory file
    // system.
    static constexpr const char* Gespeichert = "/speicher/HISCORE.LST";
    // How a list that the program could not read is named when it is moved aside before the
    // next save (HISCORE.LST.unlesbar-<date>-<time>, in the list's directory).
    static constexpr const char* Beiseite = "HISCORE.LST.unlesbar-";
    std::string verzeichnis_;
    std::string liste_;
    std::set<std::string> beiseite_;  // the lists moved aside that this page knows stored
    bool speicher_ = false;
    bool repariert_ = false;
    ino_t stand_ = 0;
    std::string bekannt_;  // the stored list as this page last read or stored it
    std::deque<Ereignis> schlange_;
    Bild rahmen_{BildschirmBreite, BildschirmHoehe, Schwarz};  // the frame as last shown
    Rechteck ziel_{0, 0, BildschirmBreite, BildschirmHoehe};   // the canvas, in device pixels
    std::unique_ptr<std::uint8_t[]> flaeche_;  // its pixels, RGBA, from the first frame on
    std::size_t flaecheGroesse_ = 0;
    const Bild* zuletzt_ = nullptr;
    bool erstes_ = true;
    bool gezeigt_ = false;  // the first frame's step taken
    bool titelDa_ = false;  // the first frame put
    bool platzhalterDa_ = false;
    bool datenDa_ = false;
    WebAnschluss anschluss_;
    std::string bildschirm_;
};

}  // namespace

std::unique_ptr<Backend> ErzeugeWebBackend(const std::string& verzeichnis) {
    return std::make_unique<WebBackend>(verzeichnis);
}

bool HoleSpaeteDaten() {
    return JsHoleSpaete() != 0;
}

void VerbindeWeb(WebAnschluss anschluss) {
    if (aktiv) {
        aktiv->Verbinde(std::move(anschluss));
    }
}

void MeldeEnde(const std::string& fehler) {
    JsEnde(fehler.c_str());
}

}  // namespace platform

// Called by the page when it has given the canvas a new size, in device pixels.
extern "C" EMSCRIPTEN_KEEPALIVE void mahjong_flaeche(int breite, int hoehe) {
    if (platform::aktiv) {
        platform::aktiv->SetzeFlaeche(breite, hoehe);
    }
}

// The frame as last shown, 640x480, three bytes a pixel, for the page's tests.
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint8_t* mahjong_rahmen() {
    return platform::aktiv ? platform::aktiv->Rahmen().Zeile(0) : nullptr;
}

// Called by the page for each input event: 0 press, 1 release, 2 key released.
extern "C" EMSCRIPTEN_KEEPALIVE void mahjong_ereignis(int art, int x, int y, int taste, int code) {
    using platform::Ereignis;
    if (!platform::aktiv) {
        return;
    }
    Ereignis e;
    e.art = art == 0   ? Ereignis::Art::MausRunter
            : art == 1 ? Ereignis::Art::MausHoch
                       : Ereignis::Art::TasteHoch;
    e.x = x;
    e.y = y;
    e.taste = taste == 1   ? platform::Maustaste::Rechts
              : taste == 2 ? platform::Maustaste::Mitte
                           : platform::Maustaste::Links;
    e.tastenCode = code;
    platform::aktiv->Schiebe(e);
}
