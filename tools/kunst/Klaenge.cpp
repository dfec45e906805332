// Generator of the six sound cues (Start, Nimm, Stein, Nein, Hiscore, Klick .WAV), synthesised
// from sine partials, filtered noise and envelopes, each set to a loudness of its own (ITU-R
// BS.1770) and checked for length, headroom and its balance against the others.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "tools/kunst/Kunst.h"

namespace kunst {
namespace {

constexpr int Rate = 44100;

using Spur = std::vector<double>;

Spur Stille(double sekunden) {
    return Spur(std::size_t(std::lround(sekunden * Rate)), 0.0);
}

// White noise in [-1, 1) from an integer hash of seed and sample, so every build writes the
// same bytes.
double Weiss(unsigned saat, std::size_t i) {
    std::uint32_t h = saat * 0x9E3779B1u ^ std::uint32_t(i) * 0x85EBCA77u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return (h >> 8) / double(1u << 23) - 1;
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

// Scales to a peak of one and fades both ends so that nothing pops when the cue starts or is
// cut short by the next. The level a cue is heard at is set afterwards, by its loudness.
void Fertig(Spur& s, double einblenden, double ausblenden) {
    double spitze = 0;
    for (double v : s)
        spitze = std::max(spitze, std::abs(v));
    if (spitze <= 0)
        Abbruch("a sound cue came out silent");
    for (double& v : s)
        v /= spitze;
    std::size_t ein = std::size_t(einblenden * Rate), aus = std::size_t(ausblenden * Rate);
    for (std::size_t i = 0; i < ein && i < s.size(); ++i)
        s[i] *= double(i) / ein;
    for (std::size_t i = 0; i < aus && i < s.size(); ++i)
        s[s.size() - 1 - i] *= double(i) / aus;
}

double Spitze(const Spur& s) {
    double spitze = 0;
    for (double v : s)
        spitze = std::max(spitze, std::abs(v));
    return spitze;
}

// --- Loudness as ITU-R BS.1770 defines it: the signal K-weighted (a high shelf of about +4 dB
// above 1.5 kHz for the head, then a high pass near 38 Hz), its mean square over a block, in
// LUFS = -0.691 + 10 log10(mean square). The two filters are the standard's analogue
// prototypes made digital for our rate, so they match its published 48 kHz coefficients.

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

Spur KGewichtet(const Spur& s, double nachlauf) {
    double k = std::tan(M_PI * 1681.974450955533 / Rate), q = 0.7071752369554196;
    double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    Biquad regal{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                 (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(M_PI * 38.13547087602444 / Rate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    Biquad hochpass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    Spur y(s.size() + std::size_t(nachlauf * Rate), 0.0);
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = hochpass(regal(i < s.size() ? s[i] : 0.0));
    return y;
}

// The loudness of the loudest 400 ms (BS.1770's momentary loudness at its maximum). A cue
// shorter than that is measured with the silence that follows it, as a listener hears it.
double LautesteMomente(const Spur& s) {
    const std::size_t fenster = std::size_t(0.4 * Rate);
    Spur y = KGewichtet(s, 0.4);
    std::vector<double> summe(y.size() + 1, 0.0);
    for (std::size_t i = 0; i < y.size(); ++i)
        summe[i + 1] = summe[i] + y[i] * y[i];
    double hoechst = 0;
    for (std::size_t i = 0; i + fenster <= y.size(); ++i)
        hoechst = std::max(hoechst, summe[i + fenster] - summe[i]);
    return -0.691 + 10 * std::log10(std::max(hoechst / fenster, 1e-20));
}

// The meter must read a full-scale 1 kHz sine in one channel as -3.01 LUFS, as the standard
// says; otherwise every level below would be wrong.
void PruefeMesser() {
    Spur sinus(Rate);
    for (std::size_t i = 0; i < sinus.size(); ++i)
        sinus[i] = std::sin(2 * M_PI * 1000.0 * double(i) / Rate);
    sinus.resize(sinus.size() - std::size_t(0.4 * Rate));  // so the window never sees the tail
    double l = LautesteMomente(sinus);
    if (std::abs(l + 3.01) > 0.05)
        Abbruch("the loudness meter reads a full-scale 1 kHz sine as " + std::to_string(l) +
                " LUFS, not -3.01");
}

void Speichere(const Spur& s, const std::string& pfad) {
    double dauer = double(s.size()) / Rate;
    if (dauer < 0.03 || dauer > 1.5)
        Abbruch(pfad + ": a cue must last 30 ms to 1.5 s");
    if (Spitze(s) > 0.9)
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

// How loud each cue is heard, in LUFS over its loudest 400 ms. The match is the reference;
// the jingles, which replay on every showing of the title and the list, stay below -16; the
// refusal is softer than the match, the tap of a mark softer still, as it comes with every
// press. The 45 ms click is too short for the measure to mean much: it keeps its peak level.
constexpr double Treffer = -22.0;
struct Hinweis {
    const char* name;
    Spur (*baue)();
    double lufs;  // 0: set by its peak
    double spitze;
};
const Hinweis Hinweise[] = {
    {"Stein", Stein, Treffer, 0}, {"Start", Start, -18.0, 0}, {"Hiscore", Hiscore, -18.0, 0},
    {"Nimm", Nimm, -27.0, 0},     {"Nein", Nein, -26.0, 0},   {"Klick", Klick, 0, 0.7},
};

void ErzeugeKlaenge(const Ziel& ziel) {
    PruefeMesser();
    double gemessen[std::size(Hinweise)];
    for (std::size_t n = 0; n < std::size(Hinweise); ++n) {
        const Hinweis& h = Hinweise[n];
        Spur s = h.baue();
        double faktor =
            h.lufs != 0 ? std::pow(10.0, (h.lufs - LautesteMomente(s)) / 20) : h.spitze / Spitze(s);
        for (double& v : s)
            v *= faktor;
        gemessen[n] = LautesteMomente(s);
        std::printf("kunst: %-7s %6.1f LUFS (loudest 400 ms), peak %.2f\n", h.name, gemessen[n],
                    Spitze(s));
        Speichere(s, ziel.bin + h.name + ".WAV");
    }
    // The balance, checked on what was written.
    auto lufs = [&](const char* name) {
        for (std::size_t n = 0; n < std::size(Hinweise); ++n)
            if (std::string(Hinweise[n].name) == name)
                return gemessen[n];
        Abbruch(std::string("no cue named ") + name);
    };
    const double treffer = lufs("Stein");
    for (const char* jingle : {"Start", "Hiscore"})
        if (lufs(jingle) > -16.0 + 0.05)
            Abbruch(std::string(jingle) + ".WAV: a jingle louder than -16 LUFS");
    if (lufs("Nein") >= treffer)
        Abbruch("Nein.WAV: the refusal is not softer than the match");
    for (const char* name : {"Start", "Hiscore", "Nimm", "Nein"})
        if (std::abs(lufs(name) - treffer) > 10.0)
            Abbruch(std::string(name) + ".WAV: more than 10 LU from the match cue");
}

static const bool registriert = Registriere("klaenge", &ErzeugeKlaenge);

}  // namespace
}  // namespace kunst
