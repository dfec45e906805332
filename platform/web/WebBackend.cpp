// The browser backend: the program runs on the page's thread and sleeps through Asyncify while
// it waits, so the nested loops of modal screens and error boxes keep their shape. Nothing runs
// between events: no animation-frame loop, only a timer for the program's next deadline.
#include "platform/web/WebBackend.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"
#include "platform/system/Uhr.h"
#include "platform/system/Zufall.h"

// The page's side, in the JavaScript libraries beside this file: Seite.js (canvas, input,
// waiting, frame, error dialog, end, time of day), Klang.js (cues) and Speicher.js (the
// browser's storage). JsWarte, JsFehler and the two JsSpeicher wait through Asyncify.
extern "C" {
void JsStarte(int breite, int hoehe);
void JsWarte(double ms);
void JsWecke();
void JsZeige(const std::uint8_t* rgba, int breite, int hoehe);
void JsFehler(const char* text);
void JsEnde(const char* text);
int JsTageszeit();
void JsKlangAn();
void JsSpiele(const char* pfad);
int JsSpeicherOeffne();
int JsSpeicherSichere();
}

namespace platform {

namespace {

class WebBackend;
WebBackend* aktiv = nullptr;

bool LiesDatei(const std::string& pfad, std::string& inhalt) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        return false;
    }
    inhalt.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    return !datei.bad();
}

bool SchreibeDatei(const std::string& pfad, const std::string& inhalt) {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    datei.close();
    return !datei.fail();
}

class WebBackend : public Backend {
public:
    explicit WebBackend(const std::string& verzeichnis)
        : liste_(verzeichnis + "HISCORE.LST"), rgba_(BildschirmBreite * BildschirmHoehe * 4, 255) {
        aktiv = this;
        // A fixed time of day from the page's address (?tageszeit=ms since midnight) seeds
        // every deal alike, so a test can compare a board with the desktop's.
        if (const int t = JsTageszeit(); t >= 0) {
            SetzeTageszeitQuelle([t] { return static_cast<std::int64_t>(t); });
        }
        JsStarte(BildschirmBreite, BildschirmHoehe);
        JsKlangAn();
        OeffneSpeicher(verzeichnis);
    }

    ~WebBackend() override {
        aktiv = nullptr;
        SetzeTageszeitQuelle({});
    }

    std::int64_t JetztMs() override { return static_cast<std::int64_t>(emscripten_get_now()); }

    bool WarteAufEreignis(Ereignis& e, std::int64_t bisMs) override {
        // The program comes here after every handler: the moment to carry a new list over.
        SichereListe();
        for (;;) {
            if (!schlange_.empty()) {
                e = schlange_.front();
                schlange_.pop_front();
                return true;
            }
            const std::int64_t jetzt = JetztMs();
            if (bisMs >= 0 && jetzt >= bisMs) {
                return false;
            }
            JsWarte(bisMs < 0 ? -1.0 : static_cast<double>(bisMs - jetzt));
        }
    }

    void Praesentiere(const Bild& bild) override {
        if (bild.Breite() != BildschirmBreite || bild.Hoehe() != BildschirmHoehe) {
            return;
        }
        std::uint8_t* z = rgba_.data();
        for (int y = 0; y < BildschirmHoehe; ++y) {
            const std::uint8_t* q = bild.Zeile(y);
            for (int x = 0; x < BildschirmBreite; ++x, q += 3, z += 4) {
                z[0] = q[0];
                z[1] = q[1];
                z[2] = q[2];
            }
        }
        JsZeige(rgba_.data(), BildschirmBreite, BildschirmHoehe);
    }

    // The page's own dialog: the program waits for its OK, and no timer ticks meanwhile.
    void ZeigeFehler(const std::string& textUtf8, const HinterDerBox&) override {
        JsFehler(textUtf8.c_str());
    }

    void VerwirfEingaben() override { schlange_.clear(); }

    void SpieleWav(const std::string& pfad) override { JsSpiele(LoeseAuf(pfad).c_str()); }

    void Schiebe(const Ereignis& e) {
        schlange_.push_back(e);
        JsWecke();
    }

private:
    // The list kept in the browser replaces the one shipped with the page. Without storage the
    // list and its directory are made read-only, so that the save fails with the platform's
    // own error and the game goes on.
    void OeffneSpeicher(const std::string& verzeichnis) {
        speicher_ = JsSpeicherOeffne() != 0;
        std::string inhalt;
        if (speicher_ && LiesDatei(Gespeichert, inhalt)) {
            SchreibeDatei(liste_, inhalt);
        }
        if (!speicher_) {
            chmod(liste_.c_str(), 0444);
            chmod(verzeichnis.c_str(), 0555);
        }
        struct stat st;
        stand_ = stat(liste_.c_str(), &st) == 0 ? st.st_ino : 0;
    }

    // A new list is noticed by its inode changing, and by nothing else: after every handler
    // the inode of HISCORE.LST is compared with the one last saved. That holds because the
    // shared code (SchreibeTextDatei in platform/system/Dateien.h) saves the list as a new file
    // renamed over the old one, which always works in the page's data directory; a list written
    // in place would keep its inode and stay out of the browser's storage. The new list is
    // copied into /speicher by the same write-and-rename, then synced.
    void SichereListe() {
        if (!speicher_) {
            return;
        }
        struct stat st;
        if (stat(liste_.c_str(), &st) != 0 || st.st_ino == stand_) {
            return;
        }
        stand_ = st.st_ino;
        std::string inhalt;
        const std::string neu = std::string(Gespeichert) + ".neu";
        const bool gut = LiesDatei(liste_, inhalt) && SchreibeDatei(neu, inhalt) &&
                         std::rename(neu.c_str(), Gespeichert) == 0 && JsSpeicherSichere() != 0;
        if (!gut) {
            ZeigeFehler("Die Bestenliste kann im Speicher des Browsers nicht gesichert werden", {});
            VerwirfEingaben();
        }
    }

    static constexpr const char* Gespeichert = "/speicher/HISCORE.LST";
    std::string liste_;
    bool speicher_ = false;
    ino_t stand_ = 0;
    std::deque<Ereignis> schlange_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace

std::unique_ptr<Backend> ErzeugeWebBackend(const std::string& verzeichnis) {
    return std::make_unique<WebBackend>(verzeichnis);
}

void MeldeEnde(const std::string& fehler) {
    JsEnde(fehler.c_str());
}

}  // namespace platform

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
