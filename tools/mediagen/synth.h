// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QString>
#include <cstdint>
#include <vector>

// Small, deterministic building blocks for the game's sounds. Everything is
// mono at 44.1 kHz with samples in -1..1; the same inputs always give the
// same samples (noise comes from a seeded generator of our own).
namespace mediagen::synth {

constexpr int kRate = 44100;
using Samples = std::vector<double>;

// The frequency of a note numbered like MIDI (69 = A 440 Hz, 60 = middle C).
double noteHz(double note);

// Samples needed for a span of time.
std::size_t sampleCount(double seconds);

// One mode of a struck bar or bell: its frequency as a multiple of the
// fundamental, its starting level and how fast it dies away (1/e per 1/decay s).
struct Partial {
  double ratio;
  double level;
  double decay;
};

// A struck tone: every partial starts at once and fades at its own rate; the
// last fifth of the length fades to silence.
Samples struck(double hz, double seconds, const std::vector<Partial>& partials);

// A sine whose pitch moves exponentially from one frequency to another over
// the whole length; harmonics adds odd overtones at 1/n^2 (a soft, hollow
// tone) when above zero.
Samples glide(double fromHz, double toHz, double seconds, double decay, double harmonics = 0.0);

// White noise from a fixed seed.
Samples noise(double seconds, std::uint32_t seed);

// Filters, in place.
void lowPass(Samples& s, double cutoffHz);
void highPass(Samples& s, double cutoffHz);
void bandPass(Samples& s, double centreHz, double q);

// Multiplies by exp(-t * rate).
void decayBy(Samples& s, double rate);

// Adds src into dst starting at the given time, growing dst as needed.
void mix(Samples& dst, const Samples& src, double atSeconds, double gain = 1.0);

// Raised-cosine fade in and fade out, so that a sound starts and ends at zero.
void fadeEdges(Samples& s, double inSeconds, double outSeconds);

// Scales so that the largest magnitude is exactly peak.
void normalise(Samples& s, double peak);

// Cuts or pads with silence to the given length.
void fitTo(Samples& s, double seconds);

// Writes 16-bit mono PCM at 44.1 kHz; false (with a message) when it fails.
bool writeWav(const QDir& out, const QString& name, const Samples& samples);

}  // namespace mediagen::synth
