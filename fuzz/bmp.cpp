// libFuzzer target for BMP loading: the input is a picture file, loaded from memory and from
// disk; a picture that loads is then drawn with in every role the game gives a loaded picture
// (tile faces, board background, digit strip, match animation), whatever its size. What
// loads must show the pixels SDL's own reader finds in the same file, where that reads it.
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "display/Anzeige.h"
#include "fuzz/Hilfen.h"
#include "game/Raster.h"
#include "game/SpielUnit.h"
#include "platform/bild/Bild.h"
#include "platform/system/Fehler.h"
#include "platform/system/Uhr.h"

namespace {

using platform::Bild;

struct Sprites {
    Bild blanko = display::ErzeugeBlanko();
    Bild blankoMaske = display::ErzeugeBlankoMaske();
    Bild schatten = display::ErzeugeSchatten();
    Bild schattenMaske = display::ErzeugeSchattenMaske();
};

const Sprites& Feste() {
    static const Sprites s;
    return s;
}

// A picture nothing could load into it by accident: a failed load must leave it alone.
Bild Vorher() {
    Bild b(3, 2, platform::Farbe{1, 2, 3});
    b.SetzePixel(2, 1, platform::Farbe{4, 5, 6});
    b.stift = {platform::Blau, 3};
    return b;
}

std::optional<Bild> Lade(const std::uint8_t* daten, std::size_t groesse, bool ausDatei) {
    Bild b = Vorher();
    try {
        if (ausDatei) {
            const std::string datei = fuzzhilfe::Verzeichnis() + "bild.bmp";
            fuzzhilfe::SchreibeDatei(datei, daten, groesse);
            platform::LadeBMP(b, datei);
        } else {
            platform::LadeBMP(b, daten, groesse);
        }
    } catch (const platform::Fehler&) {
        FUZZ_PRUEFE(b == Vorher() && b.stift.breite == 3);
        return std::nullopt;
    }
    FUZZ_PRUEFE(!b.Leer());
    FUZZ_PRUEFE(b.stift.breite == 3);  // the drawing state is the caller's
    return b;
}

// SDL's reading of the file as RGB rows, or nothing when SDL refuses it.
std::optional<Bild> LautSdl(const std::uint8_t* daten, std::size_t groesse) {
    SDL_Surface* roh = SDL_LoadBMP_RW(SDL_RWFromConstMem(daten, static_cast<int>(groesse)), 1);
    if (!roh)
        return std::nullopt;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(roh, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(roh);
    if (!rgb)
        return std::nullopt;
    Bild b(rgb->w, rgb->h);
    for (int y = 0; y < rgb->h; ++y)
        std::memcpy(b.Zeile(y), static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch,
                    b.Zeilenlaenge());
    SDL_FreeSurface(rgb);
    return b;
}

// Every layer filled as far as a full set's places reach, dealt with a seed from the input,
// one tile marked, so that every step of the redraw runs.
game::SpielUnit VolleAuslage(std::uint64_t keim) {
    game::SpielUnit s;
    int plaetze = 0;
    for (auto& ebene : s.Feld)
        for (auto& zelle : ebene)
            zelle = plaetze++ < game::Steinzahl ? 1 : 0;
    platform::SetzeTageszeitQuelle([keim] { return static_cast<std::int64_t>(keim % 86400000); });
    game::VerteileSteine(s);
    platform::SetzeTageszeitQuelle({});
    s.Punkte = static_cast<std::int32_t>(keim % 100000);
    s.GewEbene = 1;
    s.GewZeile = static_cast<int>(keim % game::Zeilen);
    s.GewSpalte = static_cast<int>(keim / 8 % game::Spalten);
    s.Gewaehlt = s.Zelle(s.GewEbene, s.GewZeile, s.GewSpalte);
    return s;
}

class StillesZiel : public display::AnimationsZiel {
public:
    void StoppeTimer() override { ++stopps; }
    void ZeichneFeld() override {}
    void Neuzeichnen() override {}
    int stopps = 0;
};

// The match animation as the game runs it: 20 frames into the boxes of a removed pair, then
// the tick that stops the timer.
void Animiere(Bild& brett, const Bild& animation, std::uint64_t keim) {
    game::SpielUnit s;
    s.AnimX1 = game::AnimX(static_cast<int>(keim % game::Spalten));
    s.AnimY1 = game::AnimY(static_cast<int>(keim / 16 % game::Zeilen));
    s.AnimX2 = game::AnimX(static_cast<int>(keim / 256 % game::Spalten));
    s.AnimY2 = game::AnimY(static_cast<int>(keim / 4096 % game::Zeilen));
    StillesZiel ziel;
    for (int tick = 0; tick <= display::AnimBilder; ++tick)
        display::Timer1Timer(brett, s, animation, ziel);
    FUZZ_PRUEFE(ziel.stopps == 1 && s.AnimBild == display::AnimBilder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::optional<Bild> ausSpeicher = Lade(daten, groesse, false);
    const std::optional<Bild> ausDatei = Lade(daten, groesse, true);
    FUZZ_PRUEFE(ausSpeicher.has_value() == ausDatei.has_value());
    if (!ausSpeicher)
        return 0;
    FUZZ_PRUEFE(*ausSpeicher == *ausDatei);
    const Bild& bild = *ausSpeicher;
    // A run-length file of a few bytes may announce the largest picture the loader takes;
    // drawing with it tests no clipping that a small one does not, and would take seconds.
    if (static_cast<long long>(bild.Breite()) * bild.Hoehe() > 1024LL * 1024)
        return 0;
    // The loader reads the game's own kind of file itself; its header check is stricter than
    // SDL's, so only a file both take is compared.
    if (const std::optional<Bild> sdl = LautSdl(daten, groesse))
        FUZZ_PRUEFE(*sdl == bild);
    const Sprites& f = Feste();
    const std::uint64_t keim = fuzzhilfe::Streuwert(daten, groesse);

    // Tile faces: every kind at a face position, the board's corners included.
    Bild schirm(640, 480);
    for (int art = 1; art <= 43; ++art) {
        const int ebene = 1 + art % game::Ebenen;
        const int zeile = art % game::Zeilen, spalte = art % game::Spalten;
        display::ZeichneStein(schirm, art, game::ZelleX(ebene, spalte), game::ZelleY(ebene, zeile),
                              f.blanko, f.blankoMaske, bild);
    }

    // A full board with the picture as background, face strip and digits at once.
    const game::SpielUnit s = VolleAuslage(keim);
    const display::Brettbilder bilder{
        bild, f.schatten, f.schattenMaske, f.blanko, f.blankoMaske, bild, bild, bild};
    Bild brett;
    display::ZeichneFeld(brett, s, bilder);
    FUZZ_PRUEFE(brett.Breite() == bild.Breite() && brett.Hoehe() == bild.Hoehe());

    // The animation on the screen-sized board and on the board the background just made.
    Animiere(schirm, bild, keim);
    Animiere(brett, bild, keim);
    return 0;
}
