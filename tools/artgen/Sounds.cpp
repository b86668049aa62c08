// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sounds.h"

#include "WaveFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

// Synthesises the program's short sounds as float sample buffers at SampleRate. Each generator
// allocates silence of a fixed length and adds tones or frequency-modulated bells into it at given
// start times, so overlapping notes sum. Sounds() passes every buffer through Finish, which fades
// both ends and scales the loudest sample to a common peak, so generators need not keep their own
// sums below 1.
constexpr double tau = 2 * std::numbers::pi;
constexpr float peak = 0.7f;
// A held tone sounds louder than a decaying one of the same peak.
constexpr float heldPeak = 0.55f;

using Buffer = std::vector<float>;

// The length is truncated to whole samples: 1.5 seconds gives 66150 samples.
Buffer Silence(double seconds) {
    return Buffer(size_t(seconds * SampleRate), 0.0f);
}

// Rises over `attack` seconds, then dies away with time constant `decay`.
double Envelope(double t, double attack, double decay) {
    // A linear ramp from 0 to 1, then exponential decay: one time constant after the peak the
    // level is e^-1, about 0.37. With attack 0 the ramp branch is never taken for t >= 0.
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

// A warm tone: the fundamental with two quiet overtones.
void Tone(Buffer& out, double start, double frequency, double length, double amplitude, double attack,
          double decay) {
    const size_t first = size_t(start * SampleRate);
    // A note longer than the rest of the buffer is cut at its end. start must lie inside the
    // buffer.
    const size_t count = std::min(out.size() - first, size_t(length * SampleRate));
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / SampleRate;
        // The overtones sit at two and three times the frequency, so the sum can exceed 1 until
        // Finish rescales it.
        const double wave = std::sin(tau * frequency * t) + 0.25 * std::sin(tau * 2 * frequency * t) +
                            0.08 * std::sin(tau * 3 * frequency * t);
        out[first + i] += float(amplitude * Envelope(t, attack, decay) * wave);
    }
}

// A struck bell by frequency modulation; the modulation fades faster than the note, as metal rings clear.
void Bell(Buffer& out, double start, double frequency, double ratio, double index, double amplitude,
          double decay) {
    const size_t first = size_t(start * SampleRate);
    // A bell always rings to the end of the buffer; its envelope does the fading. The attack is a
    // fixed 4 ms.
    const size_t count = out.size() - first;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / SampleRate;
        // The modulation decays with 0.4 of the note's time constant. With decay 0.32, the index
        // falls to about 37% after 0.128 seconds.
        const double modulation =
            index * std::exp(-t / (decay * 0.4)) * std::sin(tau * ratio * frequency * t);
        out[first + i] +=
            float(amplitude * Envelope(t, 0.004, decay) * std::sin(tau * frequency * t + modulation));
    }
}

// Short fades at both ends (no clicks) and a common peak level.
Buffer Finish(Buffer samples, float level = peak) {
    // At 44100 the fades last 220 and 1102 samples, after integer division.
    const size_t fadeIn = SampleRate / 200;
    const size_t fadeOut = SampleRate / 40;
    for (size_t i = 0; i < std::min(fadeIn, samples.size()); ++i)
        samples[i] *= float(i) / fadeIn;
    for (size_t i = 0; i < std::min(fadeOut, samples.size()); ++i)
        samples[samples.size() - 1 - i] *= float(i) / fadeOut;
    // The peak is measured after fading, so the scaling is based on the faded signal.
    float loudest = 0;
    for (const float s : samples)
        loudest = std::max(loudest, std::abs(s));
    // An all-silent buffer is returned unscaled, since there is no peak to divide by.
    if (loudest > 0)
        for (float& s : samples)
            s *= level / loudest;
    return samples;
}

Buffer Connect() {
    Buffer out = Silence(0.9);
    Tone(out, 0.0, 659.26, 0.9, 0.5, 0.008, 0.20);
    Tone(out, 0.12, 987.77, 0.78, 0.45, 0.008, 0.24);
    return out;
}

Buffer Warning() {
    Buffer out = Silence(1.5);
    Bell(out, 0.0, 880.0, 2.0, 1.4, 0.5, 0.32);
    Bell(out, 0.28, 698.46, 2.0, 1.4, 0.5, 0.32);
    Bell(out, 0.56, 880.0, 2.0, 1.4, 0.5, 0.42);
    return out;
}

Buffer Alarm() {
    Buffer out = Silence(1.25);
    // Six beeps 0.19 seconds apart alternate between two pitches. The last starts at 0.95 and ends
    // at 1.06, inside 1.25.
    for (int beep = 0; beep < 6; ++beep) {
        const double start = beep * 0.19;
        Tone(out, start, beep % 2 ? 783.99 : 1046.5, 0.11, 0.5, 0.01, 0.06);
    }
    return out;
}

Buffer Chime() {
    Buffer out = Silence(1.9);
    const double notes[] = {1046.5, 1318.51, 1567.98, 2093.0};
    // Four bells start 0.15 seconds apart, and each rings to the end.
    for (int i = 0; i < 4; ++i)
        Bell(out, i * 0.15, notes[i], 3.5, 1.2, 0.35, 0.45);
    return out;
}

Buffer Siren() {
    Buffer out = Silence(1.6);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / SampleRate;
        // The pitch swings between 650 and 1100 Hz with a 0.8-second period, starting at the low
        // end.
        const double frequency = 875 - 225 * std::cos(tau * t / 0.8);
        // Phase is accumulated sample by sample, because the frequency changes continuously;
        // multiplying the current frequency by t would not follow the sweep.
        phase += tau * frequency / SampleRate;
        // The sound swells in over the first 60 ms and out over the last 80 ms.
        const double swell = std::min({1.0, t / 0.06, (1.6 - t) / 0.08});
        out[i] = float(swell * (std::sin(phase) + 0.18 * std::sin(2 * phase)));
    }
    return out;
}

Buffer BellStrike() {
    Buffer out = Silence(1.9);
    Bell(out, 0.0, 523.25, 1.4, 2.6, 0.6, 0.55);
    // A quieter second bell starts at the same moment at exactly twice the frequency.
    Bell(out, 0.0, 1046.5, 1.4, 1.0, 0.18, 0.35);
    return out;
}

} // namespace

// Siren alone uses the lower heldPeak; the others use the common peak.
std::vector<Sound> Sounds() {
    return {
        {QStringLiteral("Connect"), Finish(Connect())},       {QStringLiteral("Warning"), Finish(Warning())},
        {QStringLiteral("Alarm"), Finish(Alarm())},           {QStringLiteral("Chime"), Finish(Chime())},
        {QStringLiteral("Siren"), Finish(Siren(), heldPeak)}, {QStringLiteral("Bell"), Finish(BellStrike())},
    };
}

} // namespace artgen
