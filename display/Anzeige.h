// The drawing half of the game unit: the game's pictures, masked drawing, the board renderer,
// the score counter and the match animation tick. Used by the game screen, the help screen and
// the tile-set chooser.
#pragma once

#include <cstdint>

#include "game/Raster.h"
#include "game/SpielUnit.h"
#include "platform/bild/Bild.h"

namespace display {

// Sizes the drawing relies on.
inline constexpr int BlankoBreite = 54, BlankoHoehe = 64;
inline constexpr int SchattenBreite = 45, SchattenHoehe = 56;
inline constexpr int SteinBreite = game::ZellenBreite, SteinHoehe = game::ZellenHoehe;
inline constexpr int ZahlenHoehe = 43;
inline constexpr int AnimBreite = 50, AnimHoehe = 60, AnimBilder = 20;

// The carried sprites, made by code: every pixel is fixed.
platform::Bild ErzeugeBlanko();         // 54x64
platform::Bild ErzeugeBlankoMaske();    // 54x64
platform::Bild ErzeugeSchatten();       // 45x56
platform::Bild ErzeugeSchattenMaske();  // 45x56

// The digit strip and its mask from the carried pictures "zahlen.bmp", "zahlenmaske.bmp";
// a picture the build did not embed stays empty.
void LadeZahlen(platform::Bild& zahlen, platform::Bild& zahlenMaske);

// AND with the mask, then XOR with the sprite, from the same source rectangle.
void ZeichneMaskiert(platform::Bild& ziel, int x, int y, int breite, int hoehe,
                     const platform::Bild& maske, const platform::Bild& sprite, int sx, int sy);
// The body masked at (x - 12, y - 2), then the face of kind art copied to (x, y).
void ZeichneStein(platform::Bild& ziel, int art, int x, int y, const platform::Bild& blanko,
                  const platform::Bild& blankoMaske, const platform::Bild& steine);
// Every tile kind of a set, as the help screen and the tile-set chooser show it: kinds 1..34
// in four rows from y = 40, and the eight single kinds (36..43) in a row at y = reihe5.
void ZeichneGalerie(platform::Bild& ziel, const platform::Bild& blanko,
                    const platform::Bild& blankoMaske, const platform::Bild& steine, int reihe5);

// The score as "%5d" in red digits from (100, 5).
void ZeichnePunkte(platform::Bild& brett, std::int32_t punkte, const platform::Bild& zahlen,
                   const platform::Bild& zahlenMaske);
// The same on a cut-out of the board whose top-left corner lies at (dx, dy) of the board.
void ZeichnePunkte(platform::Bild& ausschnitt, int dx, int dy, std::int32_t punkte,
                   const platform::Bild& zahlen, const platform::Bild& zahlenMaske);
// Where the score may draw: x from 100, five glyphs of at most 28 pixels, y from 5.
inline constexpr int PunkteX = 100, PunkteY = 5, PunkteBreite = 5 * 28;

struct Brettbilder {  // the pictures the board is drawn from
    const platform::Bild& HG;
    const platform::Bild& Schatten;
    const platform::Bild& SchattenMaske;
    const platform::Bild& Blanko;
    const platform::Bild& BlankoMaske;
    const platform::Bild& Steine;
    const platform::Bild& Zahlen;
    const platform::Bild& ZahlenMaske;
};

// The pictures of the game, one set for the program, by the names of the picture controls
// that once held them: the application owns it and hands it to the screens that load or draw
// them (the board, the help screen's and the tile-set chooser's galleries).
struct Spielbilder {
    platform::Bild Steine;  // the tile strip of the set in play, loaded from beside the program
    platform::Bild Blanko, BlankoMaske, Schatten, SchattenMaske;
    platform::Bild HG;  // the board's background, loaded from beside the program
    platform::Bild Zahlen, ZahlenMaske;

    Brettbilder Brett() const {
        return {HG, Schatten, SchattenMaske, Blanko, BlankoMaske, Steine, Zahlen, ZahlenMaske};
    }
};
// The carried sprites made and the digits decoded; the strip and the background stay empty
// until a screen loads them.
Spielbilder ErzeugeSpielbilder();

// Replaces brett by a copy of HG with a fresh drawing state and draws score, shadows, tiles,
// mark. After a mark frame the pen stays red and 2 px wide with a clear brush.
void ZeichneFeld(platform::Bild& brett, const game::SpielUnit& s, const Brettbilder& b);

// What the board picture shows as the last drawing left it. A caller that keeps one beside
// its board picture lets the next drawing redo only the places whose tiles, mark or score
// changed; the picture comes out exactly as the full drawing above makes it. Whatever else
// draws on the board picture, or changes a picture it is drawn from, makes the next drawing a
// full one.
class BrettStand {
private:
    friend void ZeichneFeld(platform::Bild&, const game::SpielUnit&, const Brettbilder&,
                            BrettStand&);
    struct Bildstand {
        const platform::Bild* bild = nullptr;
        std::uint64_t fassung = 0;
        bool operator==(const Bildstand&) const = default;
    };
    bool gueltig_ = false;
    game::SpielUnit stand_;
    Bildstand bilder_[9];  // the board, then the pictures drawn from in Brettbilder's order
};

// ZeichneFeld, redoing only what changed since the drawing that stand remembers.
void ZeichneFeld(platform::Bild& brett, const game::SpielUnit& s, const Brettbilder& b,
                 BrettStand& stand);

// What the animation tick needs of the game screen.
class AnimationsZiel {
public:
    virtual ~AnimationsZiel() = default;
    virtual void StoppeTimer() = 0;  // disables Timer1
    virtual void ZeichneFeld() = 0;  // the full redraw
    virtual void Neuzeichnen() = 0;  // repaints the board control at once
};

// One tick of Timer1.
void Timer1Timer(platform::Bild& brett, game::SpielUnit& s, const platform::Bild& animation,
                 AnimationsZiel& ziel);

}  // namespace display
