// Screens, controls, timers and the application's loop: who gets an input event, when a
// timer ticks, how the frame is composed, and where a handler's error ends up.
#include "platform/oberflaeche/Oberflaeche.h"

#include <algorithm>
#include <utility>

#include "platform/system/Fehler.h"
#include "platform/system/Speicher.h"
#include "platform/system/Umbruch.h"

namespace platform {

namespace {

template <class T>
void Entferne(std::vector<T*>& liste, const T* was) {
    liste.erase(std::remove(liste.begin(), liste.end(), was), liste.end());
}

template <class T>
bool Enthalten(const std::vector<T*>& liste, const T* was) {
    return std::find(liste.begin(), liste.end(), was) != liste.end();
}

constexpr Rechteck Bildschirm{0, 0, BildschirmBreite, BildschirmHoehe};

}  // namespace

// --- Controls -------------------------------------------------------------------------------

Element::Element(Fenster& f, std::string n, int l, int o, int b, int h)
    : fenster(f), name(std::move(n)), links(l), oben(o), breite(b), hoehe(h) {}

Bild& Bildelement::Leinwand() {
    VorDemZeigen();
    leinwandAusstehend_ = false;
    if (bild.Leer()) {
        Bild neu(std::max(breite, 0), std::max(hoehe, 0), Weiss);
        // Keep the drawing state a screen may have set up before anything was drawn.
        neu.stift = bild.stift;
        neu.pinsel = bild.pinsel;
        neu.schrift = bild.schrift;
        bild = std::move(neu);
    }
    return bild;
}

void Bildelement::LeinwandSpaeter() {
    leinwandAusstehend_ = bild.Leer();
}

void Bildelement::Leere() {
    bild = Bild();
    leinwandAusstehend_ = false;
}

void Bildelement::Lade(const std::string& pfad) {
    // Reading a picture is the longest part of a screen's making: the backend may let other
    // work run first.
    fenster.app.backend.GibFrei();
    LadeBMP(bild, pfad);
    leinwandAusstehend_ = false;
    if (autoGroesse) {
        breite = bild.Breite();
        hoehe = bild.Hoehe();
    }
}

void Bildelement::Lade(const unsigned char* daten, std::size_t groesse) {
    LadeBMP(bild, daten, groesse);
    leinwandAusstehend_ = false;
    if (autoGroesse) {
        breite = bild.Breite();
        hoehe = bild.Hoehe();
    }
}

void Bildelement::LadeBeiBedarf(const unsigned char* daten, std::size_t groesse) {
    ausstehend_ = daten;
    ausstehendGroesse_ = groesse;
}

void Bildelement::VorDemZeigen() {
    if (!ausstehend_)
        return;
    const unsigned char* daten = ausstehend_;
    ausstehend_ = nullptr;
    try {
        Lade(daten, ausstehendGroesse_);
    } catch (const Fehler&) {
    }
    GibSeitenZurueck(daten, ausstehendGroesse_);
}

const Bild* Bildelement::DecktAlles() const {
    const bool ganz = !transparent && links == 0 && oben == 0 && breite >= BildschirmBreite &&
                      hoehe >= BildschirmHoehe && bild.Breite() == BildschirmBreite &&
                      bild.Hoehe() == BildschirmHoehe;
    return ganz ? &bild : nullptr;
}

void Bildelement::Neuzeichnen() {
    fenster.app.Neuzeichnen();
}

void Bildelement::Zeichne(Bild& ziel) const {
    if (bild.Leer()) {
        if (leinwandAusstehend_)
            Fuelle(ziel, links, oben, links + std::max(breite, 0), oben + std::max(hoehe, 0),
                   Weiss);
        return;
    }
    // The visible part: the picture clipped to the control, then to the frame.
    const int x0 = std::max(links, 0), y0 = std::max(oben, 0);
    const int x1 = std::min({links + std::min(breite, bild.Breite()), ziel.Breite()});
    const int y1 = std::min({oben + std::min(hoehe, bild.Hoehe()), ziel.Hoehe()});
    if (x0 >= x1 || y0 >= y1)
        return;
    if (!transparent) {
        const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * 3;
        for (int y = y0; y < y1; ++y) {
            std::copy_n(bild.Zeile(y - oben) + (x0 - links) * 3, bytes, ziel.Zeile(y) + x0 * 3);
        }
        return;
    }
    const Farbe schluessel = bild.Pixel(0, bild.Hoehe() - 1);
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* q = bild.Zeile(y - oben) + (x0 - links) * 3;
        std::uint8_t* z = ziel.Zeile(y) + x0 * 3;
        for (int x = x0; x < x1; ++x, q += 3, z += 3) {
            if (q[0] != schluessel.r || q[1] != schluessel.g || q[2] != schluessel.b) {
                z[0] = q[0];
                z[1] = q[1];
                z[2] = q[2];
            }
        }
    }
}

// --- Labels ---------------------------------------------------------------------------------

namespace {

// The text's lines: its own line breaks, and, when wrapping, breaks at spaces so that each line
// fits the width where it can (a single word wider than the label stays on its own line).
std::vector<std::string> Zeilen(const std::string& text, const Schrift& schrift, bool umbruch,
                                int breite) {
    if (!umbruch)
        return Absaetze(text);
    return SetzeZeilen(
        text,
        [&](std::string_view zeile) { return TextBreite(schrift, std::string(zeile)) <= breite; },
        LangesWort::Ganz);
}

void SchreibeZeilen(Bild& ziel, const std::vector<std::string>& zeilen, const Schrift& schrift,
                    Ausrichtung ausrichtung) {
    ziel.schrift = schrift;
    ziel.pinsel.klar = true;
    const int zeilenHoehe = TextHoehe(schrift);
    int y = 0;
    for (const std::string& zeile : zeilen) {
        if (y >= ziel.Hoehe())
            break;
        int x = 0;
        if (ausrichtung == Ausrichtung::Zentriert)
            x = (ziel.Breite() - TextBreite(schrift, zeile)) / 2;
        if (!zeile.empty())
            TextAus(ziel, x, y, zeile);
        y += zeilenHoehe;
    }
}

}  // namespace

void Textelement::SetzeText(const std::string& neu) {
    text = neu;
    if (autoGroesse) {
        const std::vector<std::string> zeilen = Zeilen(text, schrift, false, 0);
        int b = 0;
        for (const std::string& z : zeilen)
            b = std::max(b, TextBreite(schrift, z));
        breite = b;
        hoehe = TextHoehe(schrift) * static_cast<int>(zeilen.size());
    }
}

void Textelement::Zeichne(Bild& ziel) const {
    if (breite <= 0 || hoehe <= 0)
        return;
    // Rendering TrueType text is the expensive part of a frame: keep the rendered label until
    // anything that shapes it changes.
    std::string schluessel = text;
    schluessel += '\0';
    schluessel += schrift.name;
    const int werte[] = {schrift.hoehe,
                         schrift.fett,
                         schrift.farbe.r,
                         schrift.farbe.g,
                         schrift.farbe.b,
                         transparent,
                         hintergrund.r,
                         hintergrund.g,
                         hintergrund.b,
                         static_cast<int>(ausrichtung),
                         umbruch,
                         breite,
                         hoehe};
    for (int w : werte)
        schluessel += '\0' + std::to_string(w);
    if (schluessel != zwischenText_ || zwischenBild_.Leer()) {
        // The text on black and on white: together they give each pixel's coverage, so the
        // label can be laid over any background, anti-aliased edges included.
        zwischenBild_ = Bild(breite, hoehe, transparent ? Schwarz : hintergrund);
        zwischenMaske_ = transparent ? Bild(breite, hoehe, Weiss) : Bild();
        try {
            const std::vector<std::string> zeilen = Zeilen(text, schrift, umbruch, breite);
            SchreibeZeilen(zwischenBild_, zeilen, schrift, ausrichtung);
            if (transparent)
                SchreibeZeilen(zwischenMaske_, zeilen, schrift, ausrichtung);
        } catch (const Fehler&) {
            // No font: the label stays without text. Drawing happens outside any handler,
            // so the error box comes from where the text is first measured or written.
            zwischenBild_ = Bild(breite, hoehe, transparent ? Schwarz : hintergrund);
            zwischenMaske_ = transparent ? Bild(breite, hoehe, Weiss) : Bild();
        }
        zwischenText_ = std::move(schluessel);
    }

    const int x0 = std::max(links, 0), y0 = std::max(oben, 0);
    const int x1 = std::min(links + breite, ziel.Breite());
    const int y1 = std::min(oben + hoehe, ziel.Hoehe());
    if (x0 >= x1 || y0 >= y1)
        return;
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* s = zwischenBild_.Zeile(y - oben) + (x0 - links) * 3;
        std::uint8_t* z = ziel.Zeile(y) + x0 * 3;
        if (!transparent) {
            std::copy_n(s, static_cast<std::size_t>(x1 - x0) * 3, z);
            continue;
        }
        const std::uint8_t* w = zwischenMaske_.Zeile(y - oben) + (x0 - links) * 3;
        for (int i = 0; i < (x1 - x0) * 3; ++i) {
            // on black: text x coverage; on white: that plus the background's share.
            const int anteil = std::max(w[i] - s[i], 0);
            z[i] = static_cast<std::uint8_t>(s[i] + (z[i] * anteil + 127) / 255);
        }
    }
}

// --- Timers ---------------------------------------------------------------------------------

Timer::Timer(Anwendung& app, int intervallMs) : app_(app), intervall_(intervallMs) {
    app_.timer_.push_back(this);
}

Timer::~Timer() {
    Entferne(app_.timer_, this);
}

void Timer::Aktiviere() {
    if (aktiv_)
        return;
    aktiv_ = true;
    naechster_ = app_.backend.JetztMs() + intervall_;
}

void Timer::Deaktiviere() {
    aktiv_ = false;
}

// --- Screens --------------------------------------------------------------------------------

Fenster::Fenster(Anwendung& a, std::string n, Farbe h)
    : app(a), name(std::move(n)), hintergrund(h) {
    app.fenster_.push_back(this);
}

Fenster::~Fenster() {
    Entferne(app.fenster_, this);
    Entferne(app.reihenfolge_, this);
    Entferne(app.modalStapel_, this);
    if (app.gedruecktFenster_ == this) {
        app.gedruecktFenster_ = nullptr;
        app.gedruecktElement_ = nullptr;
    }
    if (app.haupt_ == this)
        app.haupt_ = nullptr;
}

void Fenster::Zeige() {
    app.Zeige(*this);
}
void Fenster::ZeigeModal() {
    app.ZeigeModal(*this);
}
void Fenster::Schliesse() {
    app.Schliesse(*this);
}

Element* Fenster::ElementBei(int x, int y) const {
    for (auto it = elemente_.rbegin(); it != elemente_.rend(); ++it) {
        if ((*it)->sichtbar && (*it)->Enthaelt(x, y))
            return it->get();
    }
    return nullptr;
}

const Bild* Fenster::Deckbild() const {
    for (auto it = elemente_.rbegin(); it != elemente_.rend(); ++it) {
        if ((*it)->sichtbar && !(*it)->ZeichnetNie())
            return (*it)->DecktAlles();
    }
    return nullptr;
}

void Fenster::Zeichne(Bild& ziel) const {
    if (ziel.Leer())
        return;
    std::uint8_t* erste = ziel.Zeile(0);
    for (int x = 0; x < ziel.Breite(); ++x) {
        erste[x * 3] = hintergrund.r;
        erste[x * 3 + 1] = hintergrund.g;
        erste[x * 3 + 2] = hintergrund.b;
    }
    for (int y = 1; y < ziel.Hoehe(); ++y)
        std::copy_n(erste, ziel.Zeilenlaenge(), ziel.Zeile(y));
    for (const auto& el : elemente_) {
        if (el->sichtbar)
            el->Zeichne(ziel);
    }
}

// --- The application ------------------------------------------------------------------------

Anwendung::Anwendung(Backend& b) : backend(b) {}

Anwendung::~Anwendung() = default;

void Anwendung::Zeige(Fenster& f) {
    if (!f.sichtbar_) {
        if (f.zeigtGerade_)
            return;  // its own show handler showed it: it is on its way
        f.zeigtGerade_ = true;
        // The last frame is composed afresh once this screen is in front: let it go before the
        // screen's pictures come, so that both never take memory at once.
        bildPuffer_ = Bild();
        for (const auto& element : f.elemente_)
            element->VorDemZeigen();
        // The handler runs before the screen is visible: screens it shows end up behind it.
        Fuehre(f.BeimZeigen);
        f.zeigtGerade_ = false;
        f.sichtbar_ = true;
    }
    Entferne(reihenfolge_, &f);
    reihenfolge_.push_back(&f);
}

void Anwendung::ZeigeModal(Fenster& f) {
    Zeige(f);
    modalStapel_.push_back(&f);
    ++f.modal_;
    f.schliessenAngefordert_ = false;
    Neuzeichnen();
    while (!f.schliessenAngefordert_ && !beendet_)
        PumpeEinmal();
    --f.modal_;
    // The innermost entry is this run's, should the screen be in an outer run as well.
    modalStapel_.erase(std::find(modalStapel_.rbegin(), modalStapel_.rend(), &f).base() - 1);
    f.schliessenAngefordert_ = false;
    Verberge(f);
    // A closed window ends the program at once: the handler that opened this run must not
    // go on to act on what the run left behind (a half-typed name, say).
    if (beendet_)
        throw ProgrammEnde{};
}

void Anwendung::Schliesse(Fenster& f) {
    if (f.modal_ > 0) {
        f.schliessenAngefordert_ = true;
    } else if (&f == haupt_) {
        beendet_ = true;
    } else {
        Verberge(f);
    }
}

void Anwendung::Verberge(Fenster& f) {
    f.sichtbar_ = false;
    Entferne(reihenfolge_, &f);
}

void Anwendung::Lauf() {
    try {
        if (haupt_)
            Zeige(*haupt_);
        // The first screen's showing and its first frame are two steps of the start-up.
        backend.GibFrei();
        if (!beendet_)
            Neuzeichnen();
        if (auto schritt = std::exchange(nachDemErstenBild_, {}); schritt && !beendet_)
            schritt();
        while (!beendet_)
            PumpeEinmal();
    } catch (const ProgrammEnde&) {
    }
}

std::int64_t Anwendung::NaechsteFrist() const {
    std::int64_t frist = -1;
    for (const Timer* t : timer_) {
        if (t->aktiv_ && t->intervall_ > 0 && (frist < 0 || t->naechster_ < frist))
            frist = t->naechster_;
    }
    return frist;
}

void Anwendung::PumpeEinmal() {
    if (beendet_)
        return;
    Ereignis e;
    if (backend.WarteAufEreignis(e, NaechsteFrist()))
        Verteile(e);
    if (beendet_)
        return;
    TimerFaellig();
    if (beendet_)
        return;
    Neuzeichnen();
}

void Anwendung::TimerFaellig() {
    const std::int64_t jetzt = backend.JetztMs();
    std::vector<Timer*> faellig;
    for (Timer* t : timer_) {
        if (t->aktiv_ && t->intervall_ > 0 && t->naechster_ <= jetzt)
            faellig.push_back(t);
    }
    std::stable_sort(faellig.begin(), faellig.end(),
                     [](const Timer* a, const Timer* b) { return a->naechster_ < b->naechster_; });
    for (Timer* t : faellig) {
        if (beendet_)
            return;
        // An earlier tick may have destroyed or stopped this one.
        if (!Enthalten(timer_, t) || !t->aktiv_ || t->naechster_ > jetzt)
            continue;
        // Deadlines stay on the timer's own grid, so a slow tick does not shift the rhythm.
        t->naechster_ += t->intervall_;
        Fuehre(t->BeimTick);
        if (!Enthalten(timer_, t))
            continue;
        // After a long handler the missed ticks are dropped, not fired in a burst: the rhythm
        // starts afresh from now. (Behind an error box the timers tick on.)
        const std::int64_t danach = backend.JetztMs();
        if (t->naechster_ < danach)
            t->naechster_ = danach + t->intervall_;
    }
}

std::int64_t Anwendung::HinterDerBox() {
    if (beendet_)
        return -1;
    const std::int64_t frist = NaechsteFrist();
    if (frist >= 0 && frist <= backend.JetztMs()) {
        TimerFaellig();
        if (!beendet_)
            Neuzeichnen();
    }
    return beendet_ ? -1 : NaechsteFrist();
}

bool Anwendung::NimmtEingabe(const Fenster* f) const {
    if (!f || f->deaktiviert)
        return false;
    return modalStapel_.empty() || modalStapel_.back() == f;
}

void Anwendung::Verteile(const Ereignis& e) {
    switch (e.art) {
        case Ereignis::Art::Beenden:
            beendet_ = true;
            return;

        case Ereignis::Art::TasteHoch: {
            Fenster* vorn = Vorderstes();
            if (!NimmtEingabe(vorn) || !vorn->BeiTasteHoch)
                return;
            const int code = e.tastenCode;
            Fuehre([vorn, code] { vorn->BeiTasteHoch(code); });
            return;
        }

        case Ereignis::Art::MausRunter: {
            gedruecktFenster_ = nullptr;
            gedruecktElement_ = nullptr;
            if (!Bildschirm.Enthaelt(e.x, e.y))
                return;
            Fenster* vorn = Vorderstes();
            if (!NimmtEingabe(vorn))
                return;
            Element* el = vorn->ElementBei(e.x, e.y);
            if (!el)
                return;
            gedruecktFenster_ = vorn;
            gedruecktElement_ = el;
            gedruecktTaste_ = e.taste;
            if (el->BeiMausRunter) {
                const Ereignis k = e;
                Fuehre([el, k] { el->BeiMausRunter(k.taste, k.x - el->links, k.y - el->oben); });
            }
            return;
        }

        case Ereignis::Art::MausHoch: {
            Fenster* fenster = gedruecktFenster_;
            Element* el = gedruecktElement_;
            const bool klick = gedruecktTaste_ == Maustaste::Links && e.taste == Maustaste::Links;
            gedruecktFenster_ = nullptr;
            gedruecktElement_ = nullptr;
            if (!el || !Bildschirm.Enthaelt(e.x, e.y))
                return;
            // The press's screen must still be the one in front and still take input, and the
            // release must be over the very control that took the press.
            Fenster* vorn = Vorderstes();
            if (vorn != fenster || !NimmtEingabe(vorn))
                return;
            if (vorn->ElementBei(e.x, e.y) != el)
                return;
            const Ereignis k = e;
            Fuehre([el, k, klick] {
                if (klick && el->BeiKlick)
                    el->BeiKlick();
                if (el->BeiMausHoch)
                    el->BeiMausHoch(k.taste, k.x - el->links, k.y - el->oben);
            });
            return;
        }
    }
}

void Anwendung::Fuehre(const std::function<void()>& handler) {
    if (!handler)
        return;
    try {
        handler();
    } catch (const Fehler& f) {
        MeldeFehler(f.what());
    }
}

void Anwendung::MeldeFehler(const std::string& textUtf8) {
    // A timer behind the open box failed: its text waits for that box to go rather than open
    // a box inside the box's own wait, which could nest without end. Text already waiting is
    // not queued twice, so a timer that fails on every tick adds one box, not one per tick.
    if (fehlerboxOffen_) {
        if (std::find(wartendeFehler_.begin(), wartendeFehler_.end(), textUtf8) ==
            wartendeFehler_.end())
            wartendeFehler_.push_back(textUtf8);
        return;
    }
    struct Offen {
        Anwendung& app;
        explicit Offen(Anwendung& a) : app(a) { app.fehlerboxOffen_ = true; }
        ~Offen() { app.fehlerboxOffen_ = false; }
    } offen(*this);
    std::string text = textUtf8;
    for (;;) {
        backend.ZeigeFehler(text, [this] { return HinterDerBox(); });
        if (wartendeFehler_.empty())
            break;
        text = std::move(wartendeFehler_.front());
        wartendeFehler_.erase(wartendeFehler_.begin());
    }
    // Input given while the box was open is not meant for the screens behind it, and a
    // release after the box belongs to no press.
    backend.VerwirfEingaben();
    gedruecktFenster_ = nullptr;
    gedruecktElement_ = nullptr;
}

Fenster* Anwendung::Vorderstes() const {
    return reihenfolge_.empty() ? nullptr : reihenfolge_.back();
}

void Anwendung::ZusammensetzenIn(Bild& bild) const {
    if (bild.Breite() != BildschirmBreite || bild.Hoehe() != BildschirmHoehe) {
        bild = Bild(BildschirmBreite, BildschirmHoehe, Schwarz);
    }
    // Every screen is a full 640x480 and paints its whole area, so the front one hides all
    // those behind it.
    if (Fenster* vorn = Vorderstes()) {
        vorn->Zeichne(bild);
    } else {
        for (int y = 0; y < bild.Hoehe(); ++y)
            std::fill_n(bild.Zeile(y), bild.Zeilenlaenge(), 0);
    }
}

Bild Anwendung::Zusammensetzen() const {
    Bild bild;
    ZusammensetzenIn(bild);
    return bild;
}

void Anwendung::Neuzeichnen() {
    // A screen that is one whole picture (the title, the board) is presented as it is: no
    // frame of its own to fill, and no memory for one.
    const Fenster* vorn = Vorderstes();
    if (const Bild* ganz = vorn ? vorn->Deckbild() : nullptr) {
        bildPuffer_ = Bild();
        backend.Praesentiere(*ganz);
        return;
    }
    // Otherwise one frame buffer while such screens are shown: a present is frequent, an
    // allocation needless.
    ZusammensetzenIn(bildPuffer_);
    backend.Praesentiere(bildPuffer_);
}

}  // namespace platform
