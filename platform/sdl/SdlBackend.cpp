// The SDL2 backend of the real game: wires the window (SdlFenster.h), the way of showing the frame
// it allows (Praesentierer.h), the input (Eingabe.h), the process's life and the error box
// (Prozess.h) and the cues (Klang.h) into the Backend interface.
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/Eingabe.h"
#include "platform/sdl/FlaechenPraesentierer.h"
#include "platform/sdl/Klang.h"
#include "platform/sdl/Prozess.h"
#include "platform/sdl/SdlFenster.h"
#include "platform/sdl/StreifenPraesentierer.h"
#include "platform/sdl/TexturPraesentierer.h"

#ifdef MAHJONG_STARTZEIT
#include "platform/system/Startzeit.h"
#endif

namespace platform {

namespace {

// The way of showing the frame that the window allows, the window shown to suit it: on X11,
// on a black ground the server paints where it can, strips of memory shared with the server,
// else the window's own surface; otherwise (Wayland) a renderer with a texture of the frame.
std::unique_ptr<Praesentierer> WaehlePraesentierer(SdlFenster& fenster) {
    if (ZeigeMitSchwarzemGrund(fenster.Sdl())) {
        fenster.Zeige(true);
        if (auto streifen = ErzeugeStreifenPraesentierer(fenster.Sdl(), fenster.Wunsch()))
            return streifen;
        return ErzeugeFlaechenPraesentierer(fenster.Sdl(), fenster.Wunsch(), true);
    }
    fenster.Zeige(false);
    if (SDL_GetWindowSurface(fenster.Sdl()))
        return ErzeugeFlaechenPraesentierer(fenster.Sdl(), fenster.Wunsch(), false);
    return ErzeugeTexturPraesentierer(fenster.Sdl(), fenster.Wunsch(), SDL_GetError());
}

class SdlBackend : public Backend {
public:
    // In this order: the signals are the program's before SDL starts, and the sound comes
    // after the window and touches nothing before the first frame.
    SdlBackend(const std::string& titel, const Anzeige& anzeige) {
        FangeSignale();
        fenster_.emplace(titel, anzeige);
        praesentierer_ = WaehlePraesentierer(*fenster_);
        eingabe_.emplace(fenster_->Sdl(), *praesentierer_);
        klang_ = std::make_unique<Klang>();
    }

    std::int64_t JetztMs() override { return static_cast<std::int64_t>(SDL_GetTicks64()); }

    bool WarteAufEreignis(Ereignis& e, std::int64_t bisMs) override {
        // The sound rests by itself once a cue has played out, so only input and the caller's
        // deadline wake this loop.
        GibKlangFrei();
        for (;;) {
            SDL_Event ev;
            int da;
            if (bisMs < 0) {
                da = SDL_WaitEvent(&ev);
                if (!da)
                    SDL_Delay(10);  // an error of the event queue: do not spin on it
            } else {
                const std::int64_t rest = bisMs - JetztMs();
                if (rest <= 0)
                    return false;
                da = SDL_WaitEventTimeout(&ev,
                                          static_cast<int>(std::min<std::int64_t>(rest, INT_MAX)));
            }
            if (da && Verarbeite(ev, e))
                return true;
        }
    }

    void Praesentiere(const Bild& bild) override {
        if (bild.Breite() != BildschirmBreite || bild.Hoehe() != BildschirmHoehe)
            return;
        praesentierer_->Praesentiere(bild);
        PruefeAusfall();
#ifdef MAHJONG_STARTZEIT
        if (!erstesBild_) {
            erstesBild_ = true;
            std::fprintf(stderr, "erstes-bild %lld\n", MsSeitProzessstart());
        }
#endif
        if (fenster_->NachBild())
            ZeigeGanz();
        // Sound starts only now that the frame stands, so it can never hold the frame up.
        klang_->Freigeben();
        GibKlangFrei();
    }

    void ZeigeFehler(const std::string& textUtf8, const HinterDerBox& dahinter) override {
        // JetztMs is SDL_GetTicks64, the clock the box's loop waits on.
        ZeigeFehlerbox(
            fenster_->Sdl(), textUtf8,
            [this](const SDL_WindowEvent& ereignis) {
                if (VerlangtGanzesBild(ereignis))
                    ZeigeGanz();
            },
            dahinter);
    }

    void VerwirfEingaben() override {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    }

    // A cue asked for while handling an event starts once the frame of that event is on
    // screen (or the loop waits again): its thread would otherwise take the second core from
    // the X server while the press's change goes out; a later cue of the same handling replaces
    // it, as it replaces a cue the sound thread has not begun.
    void SpieleWav(const std::string& pfad) override {
        klangAuftrag_ = pfad;
    }

private:
    void GibKlangFrei() {
        if (klangAuftrag_) {
            klang_->Spiele(*klangAuftrag_);
            klangAuftrag_.reset();
        }
    }

    // SDL's event handled; true when it gave the game an event.
    bool Verarbeite(const SDL_Event& ev, Ereignis& e) {
        if (ev.type == SDL_WINDOWEVENT)
            fenster_->Beobachte(ev.window);
        switch (eingabe_->Uebersetze(ev, e)) {
            case Eingabe::Folge::Ereignis:
                return true;
            case Eingabe::Folge::GanzZeigen:
                ZeigeGanz();
                return false;
            case Eingabe::Folge::Wechseln:
                fenster_->WechsleModus();
                ZeigeGanz();
                return false;
            case Eingabe::Folge::Nichts:
                return false;
        }
        return false;
    }

    void ZeigeGanz() {
        praesentierer_->ZeigeGanz();
        PruefeAusfall();
    }

    // A presenter the server refused gives way to the window's surface, which shows the frame
    // it was showing; the game notices nothing.
    void PruefeAusfall() {
        if (!praesentierer_->Ausgefallen())
            return;
        auto ersatz = ErzeugeFlaechenPraesentierer(fenster_->Sdl(), fenster_->Wunsch(), true);
        ersatz->ZeigeGanz(praesentierer_->Stand());
        eingabe_->OrientiereAn(*ersatz);
        praesentierer_ = std::move(ersatz);
    }

    // Members end in reverse: the cues first, the window and SDL's video last.
    std::optional<SdlFenster> fenster_;
    std::unique_ptr<Praesentierer> praesentierer_;
    std::optional<Eingabe> eingabe_;
    std::unique_ptr<Klang> klang_;
    std::optional<std::string> klangAuftrag_;  // the cue to start after the next present
#ifdef MAHJONG_STARTZEIT
    bool erstesBild_ = false;
#endif
};

}  // namespace

std::unique_ptr<Backend> ErzeugeSdlBackend(const std::string& titel, const Anzeige& anzeige) {
    return std::make_unique<SdlBackend>(titel, anzeige);
}

}  // namespace platform
