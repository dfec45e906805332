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

namespace platform {

namespace {

// clang-format off

// Sleeps until the deadline (ms < 0: none) or until the page wakes the program with input.
EM_ASYNC_JS(void, JsWarte, (double ms), {
    await new Promise((fertig) => {
        let uhr = 0;
        const wach = () => { clearTimeout(uhr); Module.mahjongWecker = null; fertig(); };
        Module.mahjongWecker = wach;
        if (ms >= 0) uhr = setTimeout(wach, ms);
    });
});

EM_JS(void, JsWecke, (), {
    if (Module.mahjongWecker) Module.mahjongWecker();
});

// Input from the page: presses on the page (the canvas's coordinates, which may lie outside
// it, as the desktop's margins do), releases anywhere, keys released. The error dialog keeps
// its own clicks.
EM_JS(void, JsHoere, (), {
    const leinwand = Module.canvas;
    const lage = (e) => {
        const r = leinwand.getBoundingClientRect();
        return [Math.floor((e.clientX - r.left) * 640 / r.width),
                Math.floor((e.clientY - r.top) * 480 / r.height)];
    };
    const taste = (b) => (b === 0 ? 0 : b === 2 ? 1 : b === 1 ? 2 : -1);
    const maus = (art) => (e) => {
        const t = taste(e.button);
        if (t < 0 || (e.target.closest && e.target.closest('dialog'))) return;
        if (e.target === leinwand) e.preventDefault();
        const [x, y] = lage(e);
        Module._mahjong_ereignis(art, x, y, t, 0);
    };
    document.addEventListener('mousedown', maus(0));
    document.addEventListener('mouseup', maus(1));
    leinwand.addEventListener('contextmenu', (e) => e.preventDefault());
    window.addEventListener('keyup', (e) => {
        if (document.querySelector('dialog[open]')) return;
        Module._mahjong_ereignis(2, 0, 0, 0, e.keyCode | 0);
    });
});

EM_JS(void, JsZeige, (const std::uint8_t* rgba), {
    if (!Module.mahjongKontext) Module.mahjongKontext = Module.canvas.getContext('2d');
    const pixel = new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4);
    Module.mahjongKontext.putImageData(new ImageData(pixel, 640, 480), 0, 0);
    // For the page's measurements: when the first and the latest frame stood.
    Module.mahjongLetztesBild = performance.now();
    if (!Module.mahjongBilder) Module.mahjongErstesBild = Module.mahjongLetztesBild;
    Module.mahjongBilder = (Module.mahjongBilder || 0) + 1;
});

// The page's modal dialog; the program waits for its OK.
EM_ASYNC_JS(void, JsFehler, (const char* text), {
    const t = UTF8ToString(text);
    if (Module.zeigeFehler) {
        await Module.zeigeFehler(t);
    } else {
        console.error('Mahjong: ' + t);
    }
});

// Web Audio: each cue decoded once, a new cue cutting the last one short, a short beep for a
// missing file. Browsers hold sound back until the first click anyway, and opening the audio
// device takes long: the context is made just after the first press or key, never on the
// program's way, and cues before it stay silent. Nothing waits for it.
EM_JS(void, JsKlangAn, (), {
    let ktx = null, laufend = null, nummer = 0;
    const puffer = new Map();
    const K = window.AudioContext || window.webkitAudioContext;
    const kontext = () => {
        if (ktx && ktx.state === 'suspended') ktx.resume().catch(() => {});
        return ktx;
    };
    const oeffne = () => {
        removeEventListener('mousedown', oeffne, true);
        removeEventListener('keyup', oeffne, true);
        setTimeout(() => { if (K && !ktx) { try { ktx = new K(); } catch (e) {} } }, 0);
    };
    addEventListener('mousedown', oeffne, true);
    addEventListener('keyup', oeffne, true);
    const spiele = (k, b) => {
        if (laufend) { try { laufend.stop(); } catch (e) {} }
        const q = k.createBufferSource();
        q.buffer = b;
        q.connect(k.destination);
        q.start();
        laufend = q;
    };
    const piep = (k) => {
        if (laufend) { try { laufend.stop(); } catch (e) {} }
        const o = k.createOscillator(), g = k.createGain();
        o.frequency.value = 880;
        g.gain.value = 0.1;
        o.connect(g).connect(k.destination);
        o.start();
        o.stop(k.currentTime + 0.08);
        laufend = o;
    };
    Module.mahjongKlang = (pfad) => {
        const k = kontext();
        if (!k) return;
        const meine = ++nummer;
        if (puffer.has(pfad)) {
            const b = puffer.get(pfad);
            b ? spiele(k, b) : piep(k);
            return;
        }
        let daten;
        try { daten = FS.readFile(pfad); } catch (e) { puffer.set(pfad, null); piep(k); return; }
        k.decodeAudioData(daten.slice().buffer).then(
            (b) => { puffer.set(pfad, b); if (meine === nummer) spiele(k, b); },
            () => { puffer.set(pfad, null); if (meine === nummer) piep(k); });
    };
});

EM_JS(void, JsSpiele, (const char* pfad), {
    Module.mahjongKlang(UTF8ToString(pfad));
});

// IndexedDB under /speicher. False when the browser gives no storage (private mode, blocked,
// or no answer within three seconds).
EM_ASYNC_JS(int, JsSpeicherOeffne, (), {
    const sync = (hin) => new Promise((gut, schlecht) => {
        const uhr = setTimeout(() => schlecht(new Error('keine Antwort')), 3000);
        FS.syncfs(hin, (f) => { clearTimeout(uhr); f ? schlecht(f) : gut(); });
    });
    Module.mahjongSync = sync;
    // IDBFS aborts the whole program when it finds no IndexedDB at all, so that is asked first.
    if (typeof indexedDB === 'undefined' || !indexedDB) {
        console.warn('Mahjong: kein Speicher im Browser');
        return 0;
    }
    try {
        FS.mkdir('/speicher');
        FS.mount(IDBFS, {}, '/speicher');
        await sync(true);
        return 1;
    } catch (e) {
        console.warn('Mahjong: kein Speicher im Browser: ' + e);
        return 0;
    }
});

// Writes /speicher to IndexedDB in one transaction: the stored list is the old or the new one.
EM_ASYNC_JS(int, JsSpeicherSichere, (), {
    try {
        await Module.mahjongSync(false);
        Module.mahjongGesichert = (Module.mahjongGesichert || 0) + 1;
        return 1;
    } catch (e) {
        console.warn('Mahjong: Speichern im Browser misslungen: ' + e);
        return 0;
    }
});

EM_JS(int, JsTageszeit, (), {
    const t = new URLSearchParams(location.search).get('tageszeit');
    return t !== null && /^[0-9]+$/.test(t) ? Number(t) : -1;
});

// clang-format on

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
        JsHoere();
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
        JsZeige(rgba_.data());
    }

    void ZeigeFehler(const std::string& textUtf8) override { JsFehler(textUtf8.c_str()); }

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

    // The desktop replaces HISCORE.LST by renaming a new file over it, so a new inode marks a
    // new list. It is copied into /speicher by the same write-and-rename, then synced.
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
            ZeigeFehler("Die Bestenliste kann im Speicher des Browsers nicht gesichert werden");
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
