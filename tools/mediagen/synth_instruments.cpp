// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "synth_instruments.h"

#include <cmath>
#include <numbers>

namespace mediagen::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The soft thump of a mallet or finger at the start of a struck tone.
Samples strike(double brightnessHz, double level, std::uint32_t seed) {
  Samples s = noise(0.012, seed);
  lowPass(s, brightnessHz);
  decayBy(s, 500.0);
  for (double& v : s) v *= level;
  return s;
}

// The seed of a voice's noise: the pitch, so every note is the same on every run.
std::uint32_t seedOf(double hz) {
  return static_cast<std::uint32_t>(std::lround(hz * 1000.0)) | 1u;
}

}  // namespace

Samples marimba(double hz, double seconds) {
  // Most of the level should be gone by the end of the note.
  const double k = 2.8 / seconds;
  Samples s = struck(hz, seconds, {{1.0, 1.0, k}, {3.93, 0.28, 3.5 * k}, {9.2, 0.07, 7.0 * k}});
  mix(s, strike(hz * 2.5, 0.25, seedOf(hz)), 0.0);
  return s;
}

Samples vibraphone(double hz, double seconds) {
  const double k = 2.4 / seconds;
  return struck(hz, seconds, {{1.0, 1.0, k}, {4.0, 0.42, 2.5 * k}, {10.0, 0.1, 5.0 * k}});
}

Samples glockenspiel(double hz, double seconds) {
  const double k = 2.6 / seconds;
  return struck(
      hz, seconds,
      {{1.0, 1.0, k}, {2.76, 0.32, 1.8 * k}, {5.40, 0.16, 2.8 * k}, {8.93, 0.07, 4.0 * k}});
}

Samples kalimba(double hz, double seconds) {
  const double k = 2.7 / seconds;
  Samples s =
      struck(hz, seconds,
             {{1.0, 1.0, k}, {2.0, 0.1, 1.5 * k}, {6.27, 0.22, 6.0 * k}, {17.55, 0.05, 12.0 * k}});
  mix(s, strike(hz * 4.0, 0.15, seedOf(hz)), 0.0);
  return s;
}

Samples bell(double hz, double seconds) {
  const double k = 3.2 / seconds;
  return struck(hz, seconds,
                {{1.0, 1.0, k},
                 {2.0, 0.45, 1.3 * k},
                 {3.0, 0.22, 1.8 * k},
                 {4.16, 0.16, 2.4 * k},
                 {5.43, 0.09, 3.0 * k},
                 {0.5, 0.12, 0.9 * k}});
}

Samples knock(double hz, double seconds, std::uint32_t seed) {
  const double k = 4.5 / seconds;
  Samples s(sampleCount(seconds), 0.0);
  double body = 0.0, overtone = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    // The pitch starts high and settles within a few milliseconds, like a
    // hollow body hit hard.
    const double f = hz * (1.0 + 0.7 * std::exp(-t / 0.005));
    s[i] = std::exp(-t * k) * std::sin(body) + 0.3 * std::exp(-t * 2.5 * k) * std::sin(overtone);
    body = std::fmod(body + kTwoPi * f / kRate, kTwoPi);
    overtone = std::fmod(overtone + kTwoPi * 2.35 * f / kRate, kTwoPi);
  }
  Samples click = noise(0.008, seed);
  bandPass(click, 2400.0, 1.3);
  lowPass(click, 6000.0);
  decayBy(click, 700.0);
  mix(s, click, 0.0, 1.6);
  fadeEdges(s, 0.0005, 0.2 * seconds);
  return s;
}

Samples flute(double fromHz, double toHz, double seconds) {
  Samples s(sampleCount(seconds), 0.0);
  const double n = double(s.size());
  double phase = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    const double x = double(i) / n;
    const double vibrato = 1.0 + 0.006 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.15);
    const double f = fromHz * std::pow(toHz / fromHz, x) * vibrato;
    const double swell = 1.0 - 0.35 * x;
    s[i] = swell * (std::sin(phase) + 0.22 * std::sin(2.0 * phase) + 0.08 * std::sin(3.0 * phase));
    phase = std::fmod(phase + kTwoPi * f / kRate, kTwoPi);
  }
  Samples breath = noise(seconds, seedOf(fromHz));
  bandPass(breath, fromHz * 2.0, 2.0);
  mix(s, breath, 0.0, 0.05);
  // Tone and breath swell in together and die away over the last third.
  fadeEdges(s, 0.03, 0.3 * seconds);
  return s;
}

Samples pad(double hz, double seconds) {
  Samples s(sampleCount(seconds), 0.0);
  double phase = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    const double f = hz * (1.0 + 0.004 * std::sin(kTwoPi * 5.0 * t));
    double v = 0.0;
    for (int h = 1; h <= 6 && hz * h < kRate * 0.45; ++h) {
      v += std::sin(h * phase) / std::pow(double(h), 1.6);
    }
    s[i] = v * std::min(1.0, t / 0.04);
    phase = std::fmod(phase + kTwoPi * f / kRate, kTwoPi);
  }
  lowPass(s, hz * 5.0);
  fadeEdges(s, 0.0, 0.3 * seconds);
  return s;
}

}  // namespace mediagen::synth
