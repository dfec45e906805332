// One way of showing the 640x480 frame in the game's window, behind one interface: the window's
// own surface (FlaechenPraesentierer.h) or a renderer's texture (TexturPraesentierer.h). It
// also decides where the frame stands in the window, which every present and every press uses.
#pragma once

#include <vector>

#include "platform/bild/Bild.h"
#include "platform/bild/Rechteck.h"
#include "platform/bild/Skalierung.h"

namespace platform {

// How large the frame is wanted: fitted to the window (SkalierungPassend), the largest whole
// factor the window holds (SkalierungGanz), or a whole factor fixed at start from the desktop
// and the player's wish. Where the frame then stands: Rahmenziel (platform/bild/Skalierung.h).
struct Vergroesserung {
    int wunsch = SkalierungPassend;
};

class Praesentierer {
public:
    explicit Praesentierer(Vergroesserung wunsch);
    virtual ~Praesentierer() = default;
    Praesentierer(const Praesentierer&) = delete;
    Praesentierer& operator=(const Praesentierer&) = delete;

    // Shows a 640x480 frame: the parts that differ from the frame on screen, or all of it
    // while nothing has been shown yet.
    void Praesentiere(const Bild& bild);

    // The whole window again, the frame on screen and black around it: after the window was
    // exposed, resized or switched between full screen and not.
    void ZeigeGanz();

    // The whole window with this frame, which another presenter has been showing: from now on
    // it is the frame on screen.
    void ZeigeGanz(const Bild& bild);

    // Where the frame stands in the window, in window pixels, as the last present that
    // measured the window found it (before the first: at the window's top left).
    const Rechteck& Ziel() const { return ziel_; }

    // The frame as it is on screen, or as it was meant to be when the presenter failed.
    const Bild& Stand() const { return stand_; }

    // True once this way of showing has failed for good (the server refused it): the backend
    // then shows Stand() another way and drops this one.
    virtual bool Ausgefallen() const { return false; }

protected:
    // The window is this large now: the frame's place follows from it.
    void Vermesse(int fensterBreite, int fensterHoehe);

    // Raises the error for a present SDL refused.
    [[noreturn]] static void Fehlgeschlagen();

private:
    // The whole window: the frame enlarged into Ziel() after Vermesse, black around it.
    virtual void SendeGanz() = 0;
    // Only these rectangles of the frame, which Stand() already holds, enlarged into Ziel().
    virtual void SendeTeile(const std::vector<Rechteck>& teile) = 0;

    Vergroesserung wunsch_;
    Rechteck ziel_;
    bool ganzNoetig_ = true;  // nothing presented yet
    Bild stand_{BildschirmBreite, BildschirmHoehe, Schwarz};
    const Bild* zuletzt_ = nullptr;  // the picture stand_ was last taken from
};

}  // namespace platform
