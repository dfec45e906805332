// The X display the box appears on, seen over a connection of the box program's own: how
// much text fits the screen in the font SDL draws its box with, and the keyboard for the box.
// Without X (no libX11, no display, Wayland alone) it knows no screen and does nothing.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string_view>
#include <thread>

namespace platform::fehlerbox {

class Bildschirm {
public:
    // Opens the connection and loads the box's font set; call before SDL shows the box, and
    // before any thread runs.
    Bildschirm();
    ~Bildschirm();
    Bildschirm(const Bildschirm&) = delete;
    Bildschirm& operator=(const Bildschirm&) = delete;

    // Whether a line of the box, as wide as this text in the box's font, stays on the screen.
    bool Passt(std::string_view zeile) const;
    // Lines of text a box that stays on the screen holds.
    std::size_t Zeilen() const;
    // Whether the box's font has a glyph for U+FFFD: X draws a character the font set lacks
    // as some other character set's glyph, never as a mark of its own.
    bool ZeigtErsatzzeichen() const;

    // Until GibFokusZurueck: watches for the box's window and gives it the keyboard once it
    // is on screen. Without a window manager nobody else does, and Return and Escape went to
    // the game's window behind it.
    void HoleFokusFuerDieBox();
    // Once the box has gone: the keyboard back where it was, should it have fallen to the
    // root window with the box.
    void GibFokusZurueck();

private:
    struct Xlib;
    void Beobachte();

    std::unique_ptr<Xlib> x_;
    std::thread waechter_;
    std::atomic<bool> fertig_{false};
};

}  // namespace platform::fehlerbox
