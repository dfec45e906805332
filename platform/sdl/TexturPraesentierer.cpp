// The frame through a renderer (Wayland): the changed rectangles go into a streaming texture,
// which each present draws enlarged on black.
#include "platform/sdl/TexturPraesentierer.h"

#include "platform/system/Fehler.h"

namespace platform {

namespace {

class TexturPraesentierer : public Praesentierer {
public:
    TexturPraesentierer(SDL_Window* fenster, Vergroesserung wunsch, const std::string& ohneFlaeche)
        : Praesentierer(wunsch) {
        zeichner_ = SDL_CreateRenderer(fenster, -1, 0);
        if (zeichner_) {
            textur_ =
                SDL_CreateTexture(zeichner_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                  BildschirmBreite, BildschirmHoehe);
        }
        if (!textur_) {
            const std::string grund = SDL_GetError();
            if (zeichner_)
                SDL_DestroyRenderer(zeichner_);
            throw Fehler("Das Bild kann nicht gezeigt werden: " + ohneFlaeche + "; " + grund);
        }
    }

    ~TexturPraesentierer() override {
        SDL_DestroyTexture(textur_);
        SDL_DestroyRenderer(zeichner_);
    }

private:
    void SendeGanz() override {
        const Bild& bild = Stand();
        if (SDL_UpdateTexture(textur_, nullptr, bild.Zeile(0),
                              static_cast<int>(bild.Zeilenlaenge())) != 0)
            Fehlgeschlagen();
        Rendere();
    }

    void SendeTeile(const std::vector<Rechteck>& rechtecke) override {
        const Bild& bild = Stand();
        for (const Rechteck& r : rechtecke) {
            const SDL_Rect teil{r.x, r.y, r.breite, r.hoehe};
            if (SDL_UpdateTexture(textur_, &teil, bild.Zeile(r.y) + r.x * 3,
                                  static_cast<int>(bild.Zeilenlaenge())) != 0)
                Fehlgeschlagen();
        }
        Rendere();
    }

    // Black, the frame's texture enlarged into its place, present.
    void Rendere() {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(zeichner_, &w, &h) != 0)
            Fehlgeschlagen();
        Vermesse(w, h);
        const Rechteck& ziel = Ziel();
        const SDL_Rect rahmen{ziel.x, ziel.y, ziel.breite, ziel.hoehe};
        if (SDL_SetRenderDrawColor(zeichner_, 0, 0, 0, 255) != 0 ||
            SDL_RenderClear(zeichner_) != 0 ||
            SDL_RenderCopy(zeichner_, textur_, nullptr, &rahmen) != 0)
            Fehlgeschlagen();
        SDL_RenderPresent(zeichner_);
    }

    SDL_Renderer* zeichner_ = nullptr;
    SDL_Texture* textur_ = nullptr;
};

}  // namespace

std::unique_ptr<Praesentierer> ErzeugeTexturPraesentierer(SDL_Window* fenster,
                                                          Vergroesserung wunsch,
                                                          const std::string& ohneFlaeche) {
    return std::make_unique<TexturPraesentierer>(fenster, wunsch, ohneFlaeche);
}

}  // namespace platform
