// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "synth.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace mediagen::synth {
namespace {

// Builds and writes the game's mono sounds as buffers of doubles at kRate: struck() sums decaying
// partials, glide() sweeps a tone geometrically between two pitches, noise() gives repeatable
// white noise, and the biquad filters reshape any of these in place. Parts are then combined with
// mix(), which grows the target as needed, edged with fadeEdges(), scaled by normalise() and cut
// or padded by fitTo(). writeWav() clamps each sample to -1..1 and stores it as 16-bit
// little-endian PCM in a RIFF file.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A second-order filter section with the usual audio-cookbook coefficients.
struct Biquad {
  double b0, b1, b2, a1, a2;

  // Direct form I: x1 and x2 hold the last two inputs, y1 and y2 the last two outputs, all
  // starting at zero, so each buffer is filtered from silence and no state carries over between
  // calls.
  void run(Samples& s) const {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : s) {
      const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = v;
      y2 = y1;
      y1 = y;
      v = y;
    }
  }
};

enum class Shape { Low, High, Band };

Biquad design(Shape shape, double hz, double q) {
  // The frequency is clamped to 10 Hz up to 0.45 of the rate, so w stays between 0 and 0.9π; alpha
  // sets the bandwidth from q, and the 0.7071 passed by lowPass and highPass gives a Butterworth
  // response.
  const double w = kTwoPi * std::clamp(hz, 10.0, kRate * 0.45) / kRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  const double a0 = 1.0 + alpha;
  double b0 = 0, b1 = 0, b2 = 0;
  switch (shape) {
    case Shape::Low:
      b0 = b2 = (1.0 - c) / 2.0;
      b1 = 1.0 - c;
      break;
    case Shape::High:
      b0 = b2 = (1.0 + c) / 2.0;
      b1 = -(1.0 + c);
      break;
    case Shape::Band:
      b0 = alpha;
      b2 = -alpha;
      break;
  }
  // Every coefficient is divided by a0, so the recurrence in run() needs no leading output
  // coefficient; a1 and a2 come out the same for every shape.
  return {b0 / a0, b1 / a0, b2 / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
}

QByteArray littleEndian32(quint32 v) {
  char b[4];
  qToLittleEndian(v, b);
  return QByteArray(b, 4);
}

QByteArray littleEndian16(quint16 v) {
  char b[2];
  qToLittleEndian(v, b);
  return QByteArray(b, 2);
}

}  // namespace

double noteHz(double note) {
  // Note 69 is 440 Hz and each step is a semitone: note 81 gives 880 Hz, note 60 about 261.6 Hz.
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

std::size_t sampleCount(double seconds) {
  // Negative lengths count as zero samples; the count is rounded to the nearest sample.
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kRate));
}

Samples struck(double hz, double seconds, const std::vector<Partial>& partials) {
  Samples s(sampleCount(seconds), 0.0);
  for (const Partial& p : partials) {
    const double f = hz * p.ratio;
    if (f >= kRate * 0.45) continue;  // would fold back as an unrelated tone
    for (std::size_t i = 0; i < s.size(); ++i) {
      const double t = double(i) / kRate;
      // Each partial starts at phase zero and decays by exp(-t*decay) independently of the others.
      s[i] += p.level * std::exp(-t * p.decay) * std::sin(kTwoPi * f * t);
    }
  }
  // A millisecond of attack takes the edge off the strike; the tail is
  // faded so that a note can stop in the middle of a longer sound.
  fadeEdges(s, 0.001, 0.2 * seconds);
  return s;
}

Samples glide(double fromHz, double toHz, double seconds, double decay, double harmonics) {
  Samples s(sampleCount(seconds), 0.0);
  // n is at least 1, so i/n is defined even for an empty buffer; f moves geometrically, so halfway
  // through a sweep from 330 to 990 Hz it is about 572 Hz.
  const double n = double(std::max<std::size_t>(s.size(), 1));
  double phase = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    const double f = fromHz * std::pow(toHz / fromHz, double(i) / n);
    double v = std::sin(phase);
    if (harmonics > 0.0) {
      // Odd harmonics 3, 5 and 7 at level harmonics/k² give a softened square-like tone, and the
      // loop stops at the first one that would pass 0.45 of the rate.
      for (int k = 3; k <= 7 && f * k < kRate * 0.45; k += 2) {
        v += harmonics * std::sin(k * phase) / double(k * k);
      }
    }
    s[i] = v * std::exp(-t * decay);
    // The phase is accumulated rather than computed from f*t, so the pitch changes smoothly; fmod
    // keeps it within 0..2π.
    phase = std::fmod(phase + kTwoPi * f / kRate, kTwoPi);
  }
  return s;
}

Samples noise(double seconds, std::uint32_t seed) {
  Samples s(sampleCount(seconds));
  // A zero seed would leave xorshift stuck at zero, so it is replaced by a fixed nonzero value.
  std::uint32_t x = seed ? seed : 0x9E3779B9u;
  for (double& v : s) {
    // xorshift32: tiny and the same on every machine.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // Maps the 32-bit state onto the range from -1 up to just under 1.
    v = double(x) / 2147483648.0 - 1.0;
  }
  return s;
}

void lowPass(Samples& s, double cutoffHz) {
  design(Shape::Low, cutoffHz, 0.7071).run(s);
}

void highPass(Samples& s, double cutoffHz) {
  design(Shape::High, cutoffHz, 0.7071).run(s);
}

void bandPass(Samples& s, double centreHz, double q) {
  design(Shape::Band, centreHz, q).run(s);
}

void decayBy(Samples& s, double rate) {
  for (std::size_t i = 0; i < s.size(); ++i) s[i] *= std::exp(-rate * double(i) / kRate);
}

void mix(Samples& dst, const Samples& src, double atSeconds, double gain) {
  const std::size_t at = sampleCount(atSeconds);
  // The target only grows: mixing 0.1 s of samples at 0.22 s leaves dst at least 0.32 s long.
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0);
  for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += gain * src[i];
}

void fadeEdges(Samples& s, double inSeconds, double outSeconds) {
  const std::size_t n = s.size();
  // Ramps longer than the buffer are cut to its length, so on a short sound they can overlap and
  // both apply.
  const std::size_t in = std::min(n, sampleCount(inSeconds));
  const std::size_t out = std::min(n, sampleCount(outSeconds));
  // Both ramps reach exactly zero at the outermost sample.
  for (std::size_t i = 0; i < in; ++i) {
    s[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(in));
  }
  for (std::size_t i = 0; i < out; ++i) {
    s[n - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(out));
  }
}

void normalise(Samples& s, double peak) {
  double largest = 0.0;
  for (double v : s) largest = std::max(largest, std::abs(v));
  if (largest <= 0.0) return;
  // A silent buffer is left as it is; otherwise the loudest sample ends at exactly peak in
  // magnitude.
  for (double& v : s) v *= peak / largest;
}

void fitTo(Samples& s, double seconds) {
  // Cuts a longer buffer or pads a shorter one with silence.
  s.resize(sampleCount(seconds), 0.0);
}

bool writeWav(const QDir& out, const QString& name, const Samples& samples) {
  QByteArray data;
  data.reserve(static_cast<qsizetype>(samples.size() * 2));
  for (double v : samples) {
    const auto pcm = static_cast<qint16>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    data += littleEndian16(static_cast<quint16>(pcm));
  }
  QByteArray wav;
  // The RIFF size counts everything after itself: the 4-byte WAVE tag, the 24-byte fmt chunk and
  // the 8-byte data header make 36, plus the samples.
  wav += "RIFF" + littleEndian32(36 + data.size()) + "WAVE";
  wav += "fmt " + littleEndian32(16) + littleEndian16(1) /* PCM */ + littleEndian16(1) /* mono */ +
         littleEndian32(kRate) + littleEndian32(kRate * 2) + littleEndian16(2) + littleEndian16(16);
  wav += "data" + littleEndian32(data.size()) + data;
  QFile file(out.filePath(name));
  // A file that cannot be opened or takes only part of the bytes counts as a failure.
  if (file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size()) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
  return false;
}

}  // namespace mediagen::synth
