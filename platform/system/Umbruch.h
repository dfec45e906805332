// Text set in lines of a given width: the screens' wrapping labels and the error box break
// their texts the same way. Header only, so that the box program, which links nothing of the
// game, sets its text with it too.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The paragraphs of a text: split at CR LF, CR alone and LF alone.
inline std::vector<std::string> Absaetze(std::string_view text) {
    std::vector<std::string> aus(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            aus.back() += c;
            continue;
        }
        aus.emplace_back();
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return aus;
}

// What becomes of a word that no line holds: a label shows it whole on a line of its own, wider
// than the label; the error box, whose lines must fit its screen, breaks it between two
// characters (never inside a UTF-8 sequence), as much of it on each line as fits, one
// character at least.
enum class LangesWort { Ganz, Geteilt };

// The text in lines that each pass passt where they can: its own line breaks stay, and each
// paragraph breaks at spaces; a break at a space drops that space. Stops once it has set one
// line more than hoechstens, so that a caller with a limit sees that the text goes on, without
// setting the rest of a long text.
inline std::vector<std::string> SetzeZeilen(std::string_view text,
                                            const std::function<bool(std::string_view)>& passt,
                                            LangesWort langes,
                                            std::size_t hoechstens = static_cast<std::size_t>(-2)) {
    std::vector<std::string> aus;
    const auto gib = [&](std::string z) {
        if (aus.size() <= hoechstens)
            aus.push_back(std::move(z));
    };
    const auto folgebyte = [](std::string_view w, std::size_t i) {
        return i < w.size() && (static_cast<unsigned char>(w[i]) & 0xC0) == 0x80;
    };
    std::string zeile;
    std::size_t i = 0;
    while (i <= text.size() && aus.size() <= hoechstens) {
        const std::size_t ende = std::min(text.find_first_of(" \r\n", i), text.size());
        std::string_view wort = text.substr(i, ende - i);
        std::string kandidat = zeile.empty() ? std::string(wort) : zeile + ' ' + std::string(wort);
        if (passt(kandidat)) {
            zeile = std::move(kandidat);
        } else {
            if (!zeile.empty())
                gib(std::move(zeile));
            zeile.clear();
            while (langes == LangesWort::Geteilt && !passt(wort) && aus.size() <= hoechstens) {
                std::size_t n = 0, naechstes = 1;
                for (;;) {
                    while (folgebyte(wort, naechstes))
                        ++naechstes;
                    if (naechstes > wort.size() || !passt(wort.substr(0, naechstes)))
                        break;
                    n = naechstes++;
                }
                if (n == 0) {
                    n = 1;
                    while (folgebyte(wort, n))
                        ++n;
                }
                gib(std::string(wort.substr(0, n)));
                wort.remove_prefix(n);
            }
            zeile = std::string(wort);
        }
        std::size_t weiter = ende + 1;
        if (ende == text.size() || text[ende] != ' ') {
            gib(std::move(zeile));
            zeile.clear();
            if (ende + 1 < text.size() && text[ende] == '\r' && text[ende + 1] == '\n')
                ++weiter;
        }
        i = weiter;
    }
    return aus;
}

}  // namespace platform
