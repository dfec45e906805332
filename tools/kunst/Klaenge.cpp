// Generator of the six sound cues (Start, Nimm, Stein, Nein, Hiscore, Klick .WAV), synthesised
// from sine partials, filtered noise and envelopes; each is checked for length and headroom.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/kunst/Kunst.h"
#include "tools/kunst/TastenMalen.h"

namespace kunst {
namespace {

constexpr int Rate = 44100;
constexpr double Pegel = 0.7;  // peak after normalising: moderate, well under clipping

using Spur = std::vector<double>;

Spur Stille(double sekunden) {
    return Spur(std::size_t(std::lround(sekunden * Rate)), 0.0);
}

// White noise from the generator's fixed hash, so every build writes the same bytes.
double Weiss(unsigned saat, std::size_t i) {
    return schmuck::Rauschen(saat, int(i & 0xffff), int(i >> 16)) * 2 - 1;
}

// A decaying partial added at `ab` seconds: frequency, level, decay time, and an optional
// glide of the frequency by `gleit` per second.
void Teilton(Spur& s, double ab, double freq, double pegel, double abkling, double gleit = 0) {
    std::size_t start = std::size_t(ab * Rate);
    double phase = 0;
    for (std::size_t i = start; i < s.size(); ++i) {
        double t = double(i - start) / Rate;
        double h = pegel * std::exp(-t / abkling);
        if (h < 1e-5)
            break;
        double f = freq * (1 + gleit * t);
        phase += 2 * M_PI * f / Rate;
        // A quick attack of 2 ms keeps the partial from clicking in.
        double an = std::min(1.0, t / 0.002);
        s[i] += h * an * std::sin(phase);
    }
}

// A bell-like note: a fundamental with a few inharmonic partials that die away faster.
void Glocke(Spur& s, double ab, double freq, double pegel, double laenge) {
    Teilton(s, ab, freq, pegel, laenge);
    Teilton(s, ab, freq * 2.01, pegel * 0.45, laenge * 0.55);
    Teilton(s, ab, freq * 3.02, pegel * 0.22, laenge * 0.35);
    Teilton(s, ab, freq * 4.17, pegel * 0.1, laenge * 0.2);
}

// A short burst of noise through a two-pole resonator: the body of a knock or a click.
void Schlag(Spur& s, double ab, double freq, double guete, double pegel, double abkling,
            unsigned saat) {
    std::size_t start = std::size_t(ab * Rate);
    double w = 2 * M_PI * freq / Rate, r = std::exp(-M_PI * freq / (guete * Rate));
    double a1 = 2 * r * std::cos(w), a2 = -r * r, y1 = 0, y2 = 0;
    double norm = (1 - r) * 2;
    for (std::size_t i = start; i < s.size(); ++i) {
        double t = double(i - start) / Rate;
        double anregung = t < 0.004 ? Weiss(saat, i) * (1 - t / 0.004) : 0;
        double y = norm * anregung + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        s[i] += pegel * y * std::exp(-t / abkling);
        if (t > 0.01 && std::abs(y) < 1e-6)
            break;
    }
}

// A brass-like note for the fanfare: odd and even harmonics falling off, a soft swell and a
// touch of vibrato.
void Horn(Spur& s, double ab, double freq, double pegel, double dauer) {
    std::size_t start = std::size_t(ab * Rate),
                ende = std::min(s.size(), start + std::size_t((dauer + 0.12) * Rate));
    double phase = 0;
    for (std::size_t i = start; i < ende; ++i) {
        double t = double(i - start) / Rate;
        double huelle = std::min(1.0, t / 0.025) *
                        (t < dauer ? 1.0 - 0.25 * t / dauer : 0.75 * std::exp(-(t - dauer) / 0.04));
        phase += 2 * M_PI * freq * (1 + 0.004 * std::sin(2 * M_PI * 5.5 * t)) / Rate;
        double v = 0;
        for (int k = 1; k <= 7; ++k)
            v += std::sin(k * phase) / (k * k * 0.6 + 0.4);
        s[i] += pegel * huelle * v;
    }
}

// Scales to the common peak and fades both ends so that nothing pops when the cue starts or is
// cut short by the next.
void Fertig(Spur& s, double einblenden, double ausblenden) {
    double spitze = 0;
    for (double v : s)
        spitze = std::max(spitze, std::abs(v));
    if (spitze <= 0)
        Abbruch("a sound cue came out silent");
    for (double& v : s)
        v *= Pegel / spitze;
    std::size_t ein = std::size_t(einblenden * Rate), aus = std::size_t(ausblenden * Rate);
    for (std::size_t i = 0; i < ein && i < s.size(); ++i)
        s[i] *= double(i) / ein;
    for (std::size_t i = 0; i < aus && i < s.size(); ++i)
        s[s.size() - 1 - i] *= double(i) / aus;
}

void Speichere(const Spur& s, const std::string& pfad) {
    double dauer = double(s.size()) / Rate, spitze = 0;
    for (double v : s)
        spitze = std::max(spitze, std::abs(v));
    if (dauer < 0.03 || dauer > 1.5)
        Abbruch(pfad + ": a cue must last 30 ms to 1.5 s");
    if (spitze > 0.9)
        Abbruch(pfad + ": too loud, it would clip");
    SpeichereWAV(s, Rate, pfad);
}

// Start: a short rising chime, four bell notes up a major arpeggio.
Spur Start() {
    Spur s = Stille(1.3);
    const double noten[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i)
        Glocke(s, 0.09 * i, noten[i], i == 3 ? 1.0 : 0.8, i == 3 ? 0.45 : 0.3);
    Fertig(s, 0.002, 0.15);
    return s;
}

// Nimm: a soft wooden tap, a low knock with little ring.
Spur Nimm() {
    Spur s = Stille(0.14);
    Schlag(s, 0, 720, 9, 1.0, 0.03, 101);
    Schlag(s, 0, 1650, 14, 0.35, 0.015, 102);
    Teilton(s, 0, 240, 0.15, 0.02);
    Fertig(s, 0.001, 0.04);
    return s;
}

// Stein: two tiles clack together, then a brief high shimmer.
Spur Stein() {
    Spur s = Stille(0.55);
    for (int i = 0; i < 2; ++i) {
        double ab = 0.045 * i;
        Schlag(s, ab, 2400 - 300 * i, 40, 1.0, 0.022, 201 + i);
        Schlag(s, ab, 3900, 30, 0.5, 0.012, 211 + i);
        Schlag(s, ab, 1100, 15, 0.4, 0.02, 221 + i);
    }
    const double funkeln[] = {2637.0, 3135.96, 3951.07, 5274.04};
    for (int i = 0; i < 4; ++i)
        Teilton(s, 0.06 + 0.03 * i, funkeln[i], 0.018, 0.11);
    Fertig(s, 0.001, 0.12);
    return s;
}

// Nein: a low muted thud that sinks in pitch.
Spur Nein() {
    Spur s = Stille(0.32);
    Teilton(s, 0, 120, 1.0, 0.09, -0.9);
    Teilton(s, 0, 180, 0.35, 0.05, -0.9);
    Schlag(s, 0, 300, 4, 0.6, 0.04, 301);
    Fertig(s, 0.002, 0.08);
    return s;
}

// Hiscore: a bright little fanfare, three quick notes and a held one with a bell on top.
Spur Hiscore() {
    Spur s = Stille(1.4);
    const struct {
        double ab, freq, dauer;
    } noten[] = {{0, 392.0, 0.1}, {0.13, 523.25, 0.1}, {0.26, 659.25, 0.1}, {0.39, 783.99, 0.7}};
    for (auto& n : noten)
        Horn(s, n.ab, n.freq, 1.0, n.dauer);
    Horn(s, 0.39, 523.25, 0.5, 0.7);
    Glocke(s, 0.39, 1567.98, 0.35, 0.5);
    Fertig(s, 0.003, 0.2);
    return s;
}

// Klick: a crisp key click, a tick of bright noise with a short high ring.
Spur Klick() {
    Spur s = Stille(0.045);
    Schlag(s, 0, 4200, 8, 1.0, 0.006, 401);
    Schlag(s, 0, 2100, 12, 0.5, 0.008, 402);
    Fertig(s, 0.0005, 0.01);
    return s;
}

void ErzeugeKlaenge(const Ziel& ziel) {
    Speichere(Start(), ziel.bin + "Start.WAV");
    Speichere(Nimm(), ziel.bin + "Nimm.WAV");
    Speichere(Stein(), ziel.bin + "Stein.WAV");
    Speichere(Nein(), ziel.bin + "Nein.WAV");
    Speichere(Hiscore(), ziel.bin + "Hiscore.WAV");
    Speichere(Klick(), ziel.bin + "Klick.WAV");
}

static const bool registriert = Registriere("klaenge", &ErzeugeKlaenge);

}  // namespace
}  // namespace kunst
