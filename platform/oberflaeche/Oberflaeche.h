// Screens, their controls and timers, and the application that shows them: show, show
// modally, close, the message loop and the top-level error box. Every screen builds on it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/bild/Bild.h"
#include "platform/bild/Rechteck.h"
#include "platform/oberflaeche/Backend.h"

namespace platform {

class Anwendung;
class Fenster;

// A control: a rectangle in its screen's client coordinates, in stacking order.
class Element {
public:
    Element(Fenster& fenster, std::string name, int links, int oben, int breite, int hoehe);
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    Fenster& fenster;
    std::string name;
    int links, oben, breite, hoehe;
    bool sichtbar = true;  // hidden controls draw nothing and take no input

    // Handlers; x and y are in the control's own coordinates.
    std::function<void(Maustaste, int x, int y)> BeiMausRunter;
    std::function<void(Maustaste, int x, int y)> BeiMausHoch;
    std::function<void()> BeiKlick;  // left press and release on this control

    bool Enthaelt(int x, int y) const {  // screen coordinates
        return Rechteck{links, oben, breite, hoehe}.Enthaelt(x, y);
    }
    virtual void Zeichne(Bild& ziel) const = 0;  // into the screen's 640x480 frame
    // Called when its screen is about to be shown, before the screen's show handler.
    virtual void VorDemZeigen() {}
    // True for controls that never draw anything (hot spots, the hidden push buttons).
    virtual bool ZeichnetNie() const { return false; }
    // The picture this control shows over the whole 640x480 frame, opaque and unclipped;
    // nullptr for any other control.
    virtual const Bild* DecktAlles() const { return nullptr; }
};

// A picture control: shows its picture unscaled at its top-left corner, clipped to its size.
class Bildelement : public Element {
public:
    using Element::Element;
    Bild bild;
    bool transparent = false;  // the colour of the picture's lower-left pixel is not drawn
    bool autoGroesse = false;  // the control takes the size of each picture loaded

    // The picture to draw on; one that has never held anything becomes blank white of the
    // control's size.
    Bild& Leinwand();
    // For a picture that is drawn on only later: until then the control shows the blank white
    // that Leinwand would make, without its memory. The drawing state set on bild meanwhile is
    // kept.
    void LeinwandSpaeter();
    // Empties the picture: nothing shows where the control stands.
    void Leere();
    // Loads a BMP file into the picture (LadeBMP); on failure nothing changes.
    void Lade(const std::string& pfad);
    void Lade(const unsigned char* daten, std::size_t groesse);
    // The same for a BMP the program carries, left in the program file until its screen is
    // first shown or the picture is drawn on: screens the player never opens cost nothing.
    // A picture that does not decode leaves the control empty, without an error.
    void LadeBeiBedarf(const unsigned char* daten, std::size_t groesse);
    // Shows what was drawn into the picture at once.
    void Neuzeichnen();
    void Zeichne(Bild& ziel) const override;
    void VorDemZeigen() override;
    const Bild* DecktAlles() const override;

private:
    bool leinwandAusstehend_ = false;            // shows blank white, made on first use
    const unsigned char* ausstehend_ = nullptr;  // the carried picture not yet decoded
    std::size_t ausstehendGroesse_ = 0;
};

// An invisible hot spot: draws nothing, takes the mouse.
class Hotspot : public Element {
public:
    using Element::Element;
    void Zeichne(Bild&) const override {}
    bool ZeichnetNie() const override { return true; }
};

enum class Ausrichtung { Links, Zentriert };

// A text label, clipped at its edges.
class Textelement : public Element {
public:
    using Element::Element;
    std::string text;  // Windows-1252
    Schrift schrift;
    bool transparent = true;
    Farbe hintergrund = Systemfarbe;  // when not transparent
    Ausrichtung ausrichtung = Ausrichtung::Links;
    bool umbruch = false;      // wraps at word boundaries within its width
    bool autoGroesse = false;  // takes the size of its text (single line)
    void SetzeText(const std::string& neu);
    void Zeichne(Bild& ziel) const override;

private:
    mutable std::string zwischenText_;
    mutable Bild zwischenBild_, zwischenMaske_;
};

// Controls that exist but are never shown (push buttons, a text box).
class Knopf : public Element {
public:
    using Element::Element;
    std::string beschriftung;
    void Zeichne(Bild&) const override {}
    bool ZeichnetNie() const override { return true; }
};
class Memo : public Element {
public:
    using Element::Element;
    std::vector<std::string> zeilen;
    void Zeichne(Bild&) const override {}
    bool ZeichnetNie() const override { return true; }
};

// A window-message timer: ticks between input events on the program's thread.
class Timer {
public:
    Timer(Anwendung& app, int intervallMs);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> BeimTick;
    void Aktiviere();  // enabling an enabled timer keeps its rhythm
    void Deaktiviere();
    bool Aktiv() const { return aktiv_; }
    int Intervall() const { return intervall_; }

private:
    friend class Anwendung;
    Anwendung& app_;
    int intervall_;
    bool aktiv_ = false;
    std::int64_t naechster_ = 0;
};

// A screen: 640x480, created hidden, shown centred.
class Fenster {
public:
    Fenster(Anwendung& app, std::string name, Farbe hintergrund = Systemfarbe);
    virtual ~Fenster();
    Fenster(const Fenster&) = delete;
    Fenster& operator=(const Fenster&) = delete;

    Anwendung& app;
    std::string name;
    Farbe hintergrund;
    bool deaktiviert = false;  // takes no input (the backdrop)

    std::function<void()> BeimZeigen;  // runs only when the screen goes from hidden to visible
    std::function<void(int code)> BeiTasteHoch;

    // Creates a control on top of those created before.
    template <class T>
    T& Neu(std::string name, int links, int oben, int breite, int hoehe) {
        auto el = std::make_unique<T>(*this, std::move(name), links, oben, breite, hoehe);
        T& ref = *el;
        elemente_.push_back(std::move(el));
        return ref;
    }

    void Zeige();
    void ZeigeModal();
    void Schliesse();
    bool Sichtbar() const { return sichtbar_; }

    Element* ElementBei(int x, int y) const;  // topmost visible control at a screen point
    void Zeichne(Bild& ziel) const;           // background, then the visible controls
    // The picture that is this screen's whole frame when its topmost drawing control covers
    // everything with it (then Zeichne would give exactly that picture); otherwise nullptr.
    const Bild* Deckbild() const;
    const std::vector<std::unique_ptr<Element>>& Elemente() const { return elemente_; }

private:
    friend class Anwendung;
    std::vector<std::unique_ptr<Element>> elemente_;
    bool sichtbar_ = false;
    bool schliessenAngefordert_ = false;
    bool zeigtGerade_ = false;  // its show handler is running
    int modal_ = 0;
};

// Thrown out of a modal run when the window has been closed meanwhile: it unwinds the
// handlers on the way up to Anwendung::Lauf, so none of them carries on.
struct ProgrammEnde {};

class Anwendung {
public:
    explicit Anwendung(Backend& backend);
    ~Anwendung();
    Anwendung(const Anwendung&) = delete;
    Anwendung& operator=(const Anwendung&) = delete;

    Backend& backend;

    // The first screen of the run; closing it ends the program.
    void SetzeHauptfenster(Fenster& f) { haupt_ = &f; }
    // Runs once Lauf has presented the main screen's first frame, before any input is handled
    // (the screens that frame does not show can be made then, where the start-up is waited on).
    void NachDemErstenBild(std::function<void()> schritt) {
        nachDemErstenBild_ = std::move(schritt);
    }

    // Shows the screen in front; its show handler runs (errors reported) if it was hidden.
    void Zeige(Fenster& f);
    // Shows the screen in front and returns when it has been closed; timers keep ticking,
    // other screens take no input meanwhile. Throws ProgrammEnde when the window was closed.
    void ZeigeModal(Fenster& f);
    // Ends a modal run, ends the program for the main screen, hides any other screen.
    void Schliesse(Fenster& f);

    // Shows the main screen and handles input until it is closed or the window is closed.
    void Lauf();
    // Handles one input event or timer deadline.
    void PumpeEinmal();
    bool Beendet() const { return beendet_; }

    // Runs a handler; a Fehler it raises stops it and shows its text in the error box.
    void Fuehre(const std::function<void()>& handler);
    // The error box; returns once the player has dismissed it. Timers keep ticking behind it
    // and the frames they draw are shown, but no screen takes input. An error raised behind
    // an open box gets a box of its own once that one is dismissed.
    void MeldeFehler(const std::string& textUtf8);

    // The 640x480 frame the player sees: the front screen alone, since every screen fills the
    // whole area and hides those behind it; black while no screen is visible.
    Bild Zusammensetzen() const;
    void Neuzeichnen();  // composes and presents now
    Fenster* Vorderstes() const;

private:
    friend class Fenster;
    friend class Timer;
    void Verteile(const Ereignis& e);
    void TimerFaellig();
    std::int64_t HinterDerBox();  // what runs while an error box is open
    void Verberge(Fenster& f);
    std::int64_t NaechsteFrist() const;         // nearest timer deadline, -1: none
    bool NimmtEingabe(const Fenster* f) const;  // the front screen may take input now
    void ZusammensetzenIn(Bild& bild) const;

    Fenster* haupt_ = nullptr;
    std::function<void()> nachDemErstenBild_;
    std::vector<Fenster*> fenster_;      // every screen, in creation order
    std::vector<Fenster*> reihenfolge_;  // visible screens, back to front
    std::vector<Timer*> timer_;
    std::vector<Fenster*> modalStapel_;
    bool beendet_ = false;
    Fenster* gedruecktFenster_ = nullptr;
    Element* gedruecktElement_ = nullptr;
    Maustaste gedruecktTaste_ = Maustaste::Links;
    Bild bildPuffer_;  // the frame last composed
    bool fehlerboxOffen_ = false;
    std::vector<std::string> wartendeFehler_;  // raised behind the open box, not yet shown
};

}  // namespace platform
