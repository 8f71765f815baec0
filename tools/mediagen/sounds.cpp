#include "sounds.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace mediagen {
namespace {

constexpr int kRate = 44100;

// Writes 16-bit mono PCM samples in -1..1 as a WAV file.
bool writeWav(const QDir& out, const QString& name, const std::vector<double>& samples) {
  QByteArray data;
  data.reserve(static_cast<qsizetype>(samples.size() * 2));
  for (double s : samples) {
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
    char le[2];
    qToLittleEndian(v, le);
    data.append(le, 2);
  }
  auto u32 = [](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
  };
  auto u16 = [](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    return QByteArray(b, 2);
  };
  QByteArray wav;
  wav += "RIFF" + u32(36 + data.size()) + "WAVE";
  wav += "fmt " + u32(16) + u16(1) + u16(1) + u32(kRate) + u32(kRate * 2) + u16(2) + u16(16);
  wav += "data" + u32(data.size()) + data;
  QFile file(out.filePath(name));
  if (file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size()) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
  return false;
}

// A soft bell: a sine with a quick fade-in and an exponential fade-out.
std::vector<double> bell(double frequency, double seconds) {
  const int n = static_cast<int>(seconds * kRate);
  std::vector<double> s(n);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    const double attack = std::min(1.0, t / 0.004);
    const double release = std::min(1.0, double(n - 1 - i) / (0.01 * kRate));
    const double decay = std::exp(-t * 18.0);
    s[i] = 0.5 * attack * release * decay *
           (std::sin(2 * std::numbers::pi * frequency * t) +
            0.25 * std::sin(4 * std::numbers::pi * frequency * t));
  }
  return s;
}

}  // namespace

bool writeSounds(const QDir& out) { return writeWav(out, QStringLiteral("s1.wav"), bell(660.0, 0.12)); }

}  // namespace mediagen
