// The game screen: a new game on every showing, presses on the board to the rules, the end and
// help hot spots, the animation timer, and the real calls behind the rules' interface.
#include "screens/SpielForm.h"

#include "assets/Formulare.h"
#include "screens/Hilfen.h"
#include "screens/Umgebung.h"

namespace screens {

namespace {
// Joins the rules, the renderer and the other screens around one board picture. Each showing reads
// the background and deals a new game; a press on the board goes to the rules' FeldKlick, which is
// handed this screen to call back for sounds, drawing and the timer. Ticks of Timer1 go to the
// display's animation code, which gets the same object as its target. The game state lives in the
// shared Umgebung, while the board picture and the record of what it shows belong to this screen.
template <class T>
T& Platziere(platform::Fenster& f, const assets::Platz& p, bool sichtbar = false) {
    T& el = Baue<T>(f, p);
    el.sichtbar = sichtbar;
    return el;
}
}  // namespace

namespace a = assets::spiel;

// Platziere hides a control unless told otherwise, so only the board and the three hot spots start
// visible. The controls are built in the order in which the header declares them, whatever the
// order here, and that order decides the stacking.
TSpielForm::TSpielForm(Umgebung& p, display::Spielbilder& bilder)
    : platform::Fenster(p.app, "SpielForm", platform::Schwarz),
      Spielfeld(Platziere<platform::Bildelement>(*this, a::Spielfeld, true)),
      Label1(Platziere<platform::Textelement>(*this, a::Label1)),
      Shape1(Platziere<platform::Hotspot>(*this, a::Shape1, true)),
      Shape2(Platziere<platform::Hotspot>(*this, a::Shape2, true)),
      Shape3(Platziere<platform::Hotspot>(*this, a::Shape3, true)),
      Animation(Platziere<platform::Bildelement>(*this, a::Animation)),
      Button1(Platziere<platform::Knopf>(*this, a::Button1)),
      Memo1(Platziere<platform::Memo>(*this, a::Memo1)),
      Button2(Platziere<platform::Knopf>(*this, a::Button2)),
      Button3(Platziere<platform::Knopf>(*this, a::Button3)),
      Timer1(p.app, a::Timer1Intervall),
      p_(p),
      bilder_(bilder) {
    Animation.autoGroesse = true;
    Label1.text = a::Label1Text;
    Button1.beschriftung = a::Button1Text;
    Button2.beschriftung = a::Button2Text;
    Button3.beschriftung = a::Button3Text;
    Memo1.zeilen = {a::Memo1Text};

    BeimZeigen = [this] { FormShow(); };
    Spielfeld.BeiMausRunter = [this](platform::Maustaste t, int x, int y) {
        SpielfeldMouseDown(t, x, y);
    };
    Shape1.BeiMausHoch = [this](platform::Maustaste t, int x, int y) { Shape1MouseUp(t, x, y); };
    Shape2.BeiMausHoch = [this](platform::Maustaste t, int x, int y) { Shape2MouseUp(t, x, y); };
    Shape3.BeiMausHoch = [this](platform::Maustaste t, int x, int y) { Shape3MouseUp(t, x, y); };
    Button1.BeiKlick = [this] { Button1Click(); };
    Button2.BeiKlick = [this] { Button2Click(); };
    Button3.BeiKlick = [this] { Button3Click(); };
    Timer1.BeimTick = [this] { Timer1Timer(); };
}

void TSpielForm::FormCreate() {
    // The blank board is made when the board is first drawn, not at start-up.
    Spielfeld.LeinwandSpaeter();
    platform::Bild& brett = Spielfeld.bild;
    brett.pinsel.klar = true;
    brett.stift.farbe = platform::Rot;
}

void TSpielForm::FormShow() {
    // Read before NeuesSpiel, whose last step draws the board from these shared pictures.
    platform::LadeBMP(bilder_.HG, p_.titel.Pfad + "hg1.bmp");
    p_.spiel.Rest = game::Steinzahl;
    NeuesSpiel();
}

// The steps work on the same p_.spiel: the layout is loaded, the tiles are dealt, then the play
// state is reset. Drawing comes last so that the board shows the result of all three.
void TSpielForm::NeuesSpiel() {
    LadeLevel(p_.spiel, p_.titel.Pfad, *this);
    VerteileSteine(p_.spiel);
    SpielZuruecksetzen(p_.spiel);
    ZeichneFeld();
}

void TSpielForm::SpielfeldMouseDown(platform::Maustaste, int x, int y) {
    FeldKlick(p_.spiel, *this, x, y);
}

void TSpielForm::SpielfeldMouseMove(int, int) {}

// With points, the high-score check runs before this screen closes and reaches the following
// screens through the HSAblauf methods below, so no title is asked for here. With 0 points the
// check is skipped and the title follows directly.
void TSpielForm::Shape1MouseUp(platform::Maustaste, int, int) {
    if (p_.spiel.Punkte > 0) {
        HSPruefen();
        p_.app.Schliesse(*this);
    } else {
        p_.app.Schliesse(*this);
        ZeigeTitel();
    }
}

void TSpielForm::Shape2MouseUp(platform::Maustaste, int, int) {
    p_.ZeigeModal(Form::Hilfe);
}

void TSpielForm::Shape3MouseUp(platform::Maustaste, int, int) {}

void TSpielForm::Button1Click() {
    p_.app.Schliesse(*this);
    ZeigeTitel();
}

void TSpielForm::Button2Click() {
    Spielfeld.Leere();
    ZeichneFeld();
}

void TSpielForm::Button3Click() {
    Spielfeld.Leere();
}

void TSpielForm::Timer1Timer() {
    display::Timer1Timer(Spielfeld.bild, p_.spiel, Animation.bild, *this);
}

void TSpielForm::SpieleKlang(const std::string& name) {
    p_.SpieleKlang(name);
}

void TSpielForm::HSPruefen() {
    // The qualifier is needed: inside the class the bare name finds this method, which takes no
    // arguments. The same holds for ZeichneFeld and Timer1Timer.
    highscore::HSPruefen(p_.hs, p_.titel.ListenPfad, p_.spiel.Punkte, *this);
}

void TSpielForm::SchliesseSpielForm() {
    p_.app.Schliesse(*this);
}

void TSpielForm::LadeAnimation(int nummer) {
    // Number 3 reads anim3.bmp from the data directory.
    Animation.Lade(p_.titel.Pfad + "anim" + std::to_string(nummer) + ".bmp");
}

void TSpielForm::StarteTimer() {
    Timer1.Aktiviere();
}

void TSpielForm::ZeichneFeld() {
    // brettStand_ outlives the call and carries what the last drawing left on the board over to
    // the next one, so it belongs to this one picture.
    display::ZeichneFeld(Spielfeld.Leinwand(), p_.spiel, bilder_.Brett(), brettStand_);
}

void TSpielForm::SetzeLabel1(const std::string& text) {
    Label1.SetzeText(text);
}

void TSpielForm::StoppeTimer() {
    Timer1.Deaktiviere();
}

void TSpielForm::Neuzeichnen() {
    Spielfeld.Neuzeichnen();
}

void TSpielForm::ZeigeTitel() {
    p_.Zeige(Form::Titel);
}

// The entry screen leaves the typed name in p_.hs.SpielerName, in the same list that HSPruefen was
// handed.
void TSpielForm::ZeigeEingabeModal() {
    p_.ZeigeModal(Form::HSEingabe);
}

void TSpielForm::ZeigeHSForm() {
    p_.Zeige(Form::HS);
}

void TSpielForm::MeldeFehler(const std::string& textUtf8) {
    p_.app.MeldeFehler(textUtf8);
}

}  // namespace screens
