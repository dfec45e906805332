// The frame through a renderer (Wayland): a streaming texture holds the frame enlarged to its
// place, the parts that changed drawn into it anew; each present puts it on black.
#include "platform/sdl/TexturPraesentierer.h"

#include <cstdint>

#include "platform/bild/Skalierung.h"
#include "platform/system/Fehler.h"

namespace platform {

namespace {

class TexturPraesentierer : public Praesentierer {
public:
    TexturPraesentierer(SDL_Window* fenster, Vergroesserung wunsch, const std::string& ohneFlaeche)
        : Praesentierer(wunsch) {
        zeichner_ = SDL_CreateRenderer(fenster, -1, 0);
        if (!zeichner_)
            throw Fehler("Das Bild kann nicht gezeigt werden: " + ohneFlaeche + "; " +
                         SDL_GetError());
    }

    ~TexturPraesentierer() override {
        if (textur_)
            SDL_DestroyTexture(textur_);
        SDL_DestroyRenderer(zeichner_);
    }

private:
    void SendeGanz() override {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(zeichner_, &w, &h) != 0)
            Fehlgeschlagen();
        Vermesse(w, h);
        const Rechteck& ziel = Ziel();
        if (!textur_ || ziel.breite != texturBreite_ || ziel.hoehe != texturHoehe_) {
            if (textur_)
                SDL_DestroyTexture(textur_);
            textur_ = SDL_CreateTexture(zeichner_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, ziel.breite, ziel.hoehe);
            if (!textur_)
                Fehlgeschlagen();
            texturBreite_ = ziel.breite;
            texturHoehe_ = ziel.hoehe;
        }
        Male(ziel);
        Rendere();
    }

    void SendeTeile(const std::vector<Rechteck>& rechtecke) override {
        for (const Rechteck& r : rechtecke)
            Male(Flaechenteil(Ziel(), r));
        Rendere();
    }

    // The window's part a (within the frame's place) drawn into the texture, which holds the
    // frame enlarged to its place.
    void Male(const Rechteck& a) {
        const Rechteck& ziel = Ziel();
        const Rechteck t = a.Schnitt(ziel);
        if (t.Leer())
            return;
        const SDL_Rect teil{t.x - ziel.x, t.y - ziel.y, t.breite, t.hoehe};
        void* pixel = nullptr;
        int zeilenlaenge = 0;
        if (SDL_LockTexture(textur_, &teil, &pixel, &zeilenlaenge) != 0)
            Fehlgeschlagen();
        SkaliereScharf(Stand(), ziel, t, static_cast<std::uint8_t*>(pixel), zeilenlaenge,
                       Pixelformat{});
        SDL_UnlockTexture(textur_);
    }

    // Black, the texture at the frame's place, present.
    void Rendere() {
        const Rechteck& ziel = Ziel();
        const SDL_Rect rahmen{ziel.x, ziel.y, ziel.breite, ziel.hoehe};
        if (SDL_SetRenderDrawColor(zeichner_, 0, 0, 0, 255) != 0 ||
            SDL_RenderClear(zeichner_) != 0 ||
            SDL_RenderCopy(zeichner_, textur_, nullptr, &rahmen) != 0)
            Fehlgeschlagen();
        SDL_RenderPresent(zeichner_);
    }

    SDL_Renderer* zeichner_ = nullptr;
    SDL_Texture* textur_ = nullptr;  // the frame enlarged, made at the first whole present
    int texturBreite_ = 0, texturHoehe_ = 0;
};

}  // namespace

std::unique_ptr<Praesentierer> ErzeugeTexturPraesentierer(SDL_Window* fenster,
                                                          Vergroesserung wunsch,
                                                          const std::string& ohneFlaeche) {
    return std::make_unique<TexturPraesentierer>(fenster, wunsch, ohneFlaeche);
}

}  // namespace platform
