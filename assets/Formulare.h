// The screen definitions: every control's name, place, size and caption, as the screens are
// designed, and the places the screens draw at. The screens build their controls from these
// tables; the art generator and the real-window test scripts (through tools/formulare) read them.
#pragma once

#include "platform/bild/Rechteck.h"

namespace assets {

struct Platz {
    const char* name;
    platform::Rechteck ort;  // in the screen's 640x480 frame
};

namespace titel {  // TTitelForm
inline constexpr Platz Image1{"Image1", {0, 0, 640, 480}};
inline constexpr Platz Shape1{"Shape1", {8, 400, 209, 65}};    // quit
inline constexpr Platz Shape2{"Shape2", {384, 400, 249, 65}};  // start
inline constexpr Platz Shape3{"Shape3", {87, 272, 450, 65}};   // high scores
inline constexpr int EingabeTaste = 84;  // the key code of T, which opens the name entry
}  // namespace titel

// TSpielForm, in stacking order. The pictures the board is drawn from (Steine, Blanko,
// BlankoMaske, Schatten, HG, SchattenMaske, ZahlenMaske, Zahlen) are no controls of it: they
// are display::Spielbilder, which the application shares with the help screen, the tile-set
// chooser and the title.
namespace spiel {
inline constexpr Platz Spielfeld{"Spielfeld", {0, 0, 640, 480}};
inline constexpr Platz Label1{"Label1", {112, 64, 32, 13}};
inline constexpr const char* Label1Text = "Label1";
inline constexpr Platz Shape1{"Shape1", {520, 6, 105, 41}};  // end the game
inline constexpr Platz Shape2{"Shape2", {384, 6, 105, 41}};  // help
inline constexpr Platz Shape3{"Shape3", {264, 6, 105, 41}};  // no action
inline constexpr Platz Animation{"Animation", {0, 0, 105, 105}};
inline constexpr Platz Button1{"Button1", {192, 448, 75, 25}};
inline constexpr const char* Button1Text = "Abbruch";
inline constexpr Platz Memo1{"Memo1", {404, 108, 185, 285}};
inline constexpr const char* Memo1Text = "Memo1";
inline constexpr Platz Button2{"Button2", {32, 448, 75, 25}};
inline constexpr const char* Button2Text = "Neu zeichnen";
inline constexpr Platz Button3{"Button3", {112, 448, 75, 25}};
inline constexpr const char* Button3Text = "Clear";
inline constexpr int Timer1Intervall = 60;
}  // namespace spiel

namespace auswahl {  // TAuswahlForm
inline constexpr Platz Image10{"Image10", {116, 4, 418, 39}};
inline constexpr Platz Bilder[9] = {
    {"Image1", {12, 45, 200, 135}},   {"Image2", {220, 45, 200, 135}},
    {"Image3", {428, 45, 200, 135}},  {"Image4", {12, 189, 200, 135}},
    {"Image5", {220, 189, 200, 135}}, {"Image6", {428, 189, 200, 135}},
    {"Image7", {12, 333, 200, 135}},  {"Image8", {220, 333, 200, 135}},
    {"Image9", {428, 333, 200, 135}},
};
}  // namespace auswahl

namespace hs {  // THSForm
inline constexpr Platz Image1{"Image1", {0, 0, 640, 480}};
inline constexpr Platz Shape1{"Shape1", {536, 400, 89, 65}};  // close
inline constexpr Platz Button1{"Button1", {107, 436, 75, 25}};
inline constexpr const char* Button1Text = "Reset";
// The table written over the picture: rank i's row from y = ZeileY(i), each in three columns.
inline constexpr int ZeilenOben = 27, ZeilenAbstand = 40;
inline constexpr int SpalteName = 133, SpaltePunkte = 400, SpalteDatum = 500;
constexpr int ZeileY(int rang) {
    return ZeilenOben + ZeilenAbstand * (rang - 1);
}
}  // namespace hs

namespace hseingabe {  // THSEingabeForm
inline constexpr Platz Image1{"Image1", {0, 0, 640, 480}};
inline constexpr Platz Shape1{"Shape1", {536, 400, 65, 65}};  // OK
inline constexpr Platz Label1{"Label1", {112, 176, 417, 25}};
inline constexpr const char* Label1Text = "Label1";
inline constexpr int TastenBreite = 45, TastenHoehe = 55;
struct Taste {
    int links, oben;
    char zeichen;  // Windows-1252; 0 for the delete key
    constexpr platform::Rechteck Ort() const { return {links, oben, TastenBreite, TastenHoehe}; }
};
inline constexpr Taste Tasten[31] = {
    {26, 223, 'Q'},         {78, 223, 'W'},         {132, 223, 'E'},        {184, 223, 'R'},
    {236, 223, 'T'},        {290, 223, 'Z'},        {342, 223, 'U'},        {393, 223, 'I'},
    {443, 223, 'O'},        {494, 223, 'P'},        {546, 223, char(0xDC)},  // Ü
    {56, 290, 'A'},         {108, 290, 'S'},        {160, 290, 'D'},        {213, 290, 'F'},
    {265, 290, 'G'},        {318, 290, 'H'},        {371, 290, 'J'},        {423, 290, 'K'},
    {472, 290, 'L'},        {523, 290, char(0xD6)},  // Ö
    {575, 290, char(0xC4)},                          // Ä
    {30, 358, 'Y'},         {82, 358, 'X'},         {135, 358, 'C'},        {189, 358, 'V'},
    {240, 358, 'B'},        {294, 358, 'N'},        {346, 358, 'M'},        {398, 358, ' '},
    {450, 358, 0},  // delete
};
}  // namespace hseingabe

namespace hilfe {  // THilfeForm
inline constexpr Platz Image1{"Image1", {0, 0, 640, 480}};
inline constexpr Platz Label1{"Label1", {24, 8, 601, 19}};
inline constexpr const char* Label1Text =
    "Diese Steine sind jeweils viermal vorhanden. Nur gleiche Steine heben sich auf.";
inline constexpr Platz Label2{"Label2", {16, 288, 579, 49}};
inline constexpr const char* Label2Text =
    "Diese Steine sind nur jeweils einmal vorhanden. Sie k\xF6nnen sich nur in den jeweiligen "
    "Gruppen gegeneinander aufl\xF6sen.";
inline constexpr Platz Image2{"Image2", {268, 412, 80, 67}};  // OK key
inline constexpr int EinzelReiheY = 340;  // the gallery's row of the eight single kinds
}  // namespace hilfe

namespace stein {  // TSteinForm
inline constexpr Platz Image1{"Image1", {0, 0, 640, 480}};
inline constexpr Platz Image2{"Image2", {80, 408, 80, 67}};   // previous set
inline constexpr Platz Image3{"Image3", {496, 408, 80, 67}};  // next set
inline constexpr Platz Image4{"Image4", {288, 408, 80, 67}};  // OK
inline constexpr Platz Label1{"Label1", {24, 8, 609, 19}};
inline constexpr const char* Label1Text =
    "Bitte w\xE4hle das gew\xFCnschte Muster mittels der Pfeiltasten aus.";
inline constexpr Platz Label2{"Label2", {15, 368, 609, 19}};
inline constexpr const char* Label2Text =
    "Du kannst das Muster auch sp\xE4ter durch das Men\xFC \"Steine\" \xE4ndern.";
inline constexpr int EinzelReiheY = 280;  // the gallery's row of the eight single kinds
}  // namespace stein

// Fonts of the labels.
inline constexpr int HilfeSchriftHoehe = 16;    // Arial bold, white
inline constexpr int HSSchriftHoehe = 21;       // Arial 16 points at 96 dpi
inline constexpr int EingabeSchriftHoehe = 19;  // Arial, red

}  // namespace assets
