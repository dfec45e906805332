// The game screen: the board picture, the three hot spots, the match animation's strip and
// timer. It draws the board from the game's pictures it is handed, and wires the rules'
// outgoing calls to cues, the renderer and the other screens.
#pragma once

#include <string>

#include "display/Anzeige.h"
#include "game/SpielUnit.h"
#include "highscore/HSListe.h"
#include "platform/oberflaeche/Oberflaeche.h"

namespace screens {

class Umgebung;

class TSpielForm : public platform::Fenster,
                   public game::Anschluss,
                   public display::AnimationsZiel,
                   public highscore::HSAblauf {
public:
    TSpielForm(Umgebung& p, display::Spielbilder& bilder);

    // Controls in stacking order.
    platform::Bildelement& Spielfeld;
    platform::Textelement& Label1;
    platform::Hotspot& Shape1;  // end
    platform::Hotspot& Shape2;  // help
    platform::Hotspot& Shape3;  // nothing
    platform::Bildelement& Animation;
    platform::Knopf& Button1;
    platform::Memo& Memo1;
    platform::Knopf& Button2;
    platform::Knopf& Button3;
    platform::Timer Timer1;

    void FormCreate();
    void FormShow();
    void NeuesSpiel();
    void SpielfeldMouseDown(platform::Maustaste taste, int x, int y);
    void Shape1MouseUp(platform::Maustaste taste, int x, int y);
    void Shape2MouseUp(platform::Maustaste taste, int x, int y);
    // Kept because the screen definition names them, not because a player can reach them:
    // the pointer's moves and the inert hot spot do nothing, and the three buttons stay hidden.
    void SpielfeldMouseMove(int x, int y);
    void Shape3MouseUp(platform::Maustaste taste, int x, int y);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Timer1Timer();

    // The rules' calls (Anschluss) and the animation's (AnimationsZiel).
    void SpieleKlang(const std::string& name) override;
    void HSPruefen() override;
    void SchliesseSpielForm() override;
    void LadeAnimation(int nummer) override;
    void StarteTimer() override;
    void ZeichneFeld() override;
    void SetzeLabel1(const std::string& text) override;
    void StoppeTimer() override;
    void Neuzeichnen() override;

    // What the high-score check needs of the screens (HSAblauf).
    void ZeigeTitel() override;
    void ZeigeEingabeModal() override;
    void ZeigeHSForm() override;
    void MeldeFehler(const std::string& textUtf8) override;

private:
    Umgebung& p_;
    display::Spielbilder& bilder_;  // loads the background; draws the board from all of them
    // What the board picture shows, so that a press redraws only the tiles it changed.
    display::BrettStand brettStand_;
};

}  // namespace screens
