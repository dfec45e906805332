// Where the board's cells lie on the 640x480 board picture: the one place for the grid. The
// hit test, the renderer, the match animation, the tests and the fuzzer all derive from it.
#pragma once

namespace game {

// Top-left pixel of the face in layer 1, row 0, column 0.
inline constexpr int RasterX = 40, RasterY = 65;
// Each layer up lies this many pixels to the right and up, so that the stack looks raised.
inline constexpr int EbenenVersatz = 5;
// One cell: a tile face.
inline constexpr int ZellenBreite = 40, ZellenHoehe = 50;
// Top-left of the match animation's frame over row 0, column 0, whatever the layer: the
// animation ignores the layer shift, so on upper layers it stands a little off the tile.
inline constexpr int AnimRasterX = 43, AnimRasterY = 50;

// Top-left pixel of the face in layer ebene (1..4), column spalte, row zeile.
constexpr int ZelleX(int ebene, int spalte) {
    return RasterX + EbenenVersatz * (ebene - 1) + ZellenBreite * spalte;
}
constexpr int ZelleY(int ebene, int zeile) {
    return RasterY - EbenenVersatz * (ebene - 1) + ZellenHoehe * zeile;
}

// Top-left of the match animation over column spalte, row zeile.
constexpr int AnimX(int spalte) {
    return AnimRasterX + ZellenBreite * spalte;
}
constexpr int AnimY(int zeile) {
    return AnimRasterY + ZellenHoehe * zeile;
}

}  // namespace game
