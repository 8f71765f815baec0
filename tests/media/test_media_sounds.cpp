// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The generated sounds: format, length, level and clean edges.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "support/test_main.h"

namespace {

// Header fields stay zero when no "fmt " chunk of at least 16 bytes is found, so the test's format
// checks fail for such a file. Samples are always read as little-endian 16-bit values, whatever
// bits says, and data keeps the raw data chunk bytes for hashing.
struct Wav {
  quint16 format = 0, channels = 0, bits = 0;
  quint32 rate = 0;
  std::vector<qint16> samples;
  QByteArray data;
  // Counts samples rather than frames, so this is the duration only for mono, which the test
  // checks separately; 4410 samples at 44100 Hz give 0.1 s.
  double seconds() const { return double(samples.size()) / rate; }
};

// Reads a RIFF WAV file chunk by chunk; an empty Wav when it is not one.
Wav readWav(const QString& file) {
  Wav wav;
  QFile f(QDir(QStringLiteral(PELLORIA_TEST_RESOURCES)).filePath(file));
  if (!f.open(QIODevice::ReadOnly)) return wav;
  const QByteArray all = f.readAll();
  // A RIFF file opens with "RIFF", a 4-byte size that is not checked here, and "WAVE"; the chunks
  // start at byte 12.
  if (all.size() < 12 || !all.startsWith("RIFF") || all.mid(8, 4) != "WAVE") return wav;
  // Each chunk is a 4-byte id, a little-endian 32-bit size and then the body; the loop stops once
  // fewer than 8 bytes remain for another chunk header.
  for (qsizetype at = 12; at + 8 <= all.size();) {
    const QByteArray id = all.mid(at, 4);
    const quint32 size = qFromLittleEndian<quint32>(all.constData() + at + 4);
    const char* body = all.constData() + at + 8;
    // Within the fmt body the format tag is at 0, channels at 2, the sample rate at 4 and bits per
    // sample at 14; byte rate and block align are skipped.
    if (id == "fmt " && size >= 16) {
      wav.format = qFromLittleEndian<quint16>(body);
      wav.channels = qFromLittleEndian<quint16>(body + 2);
      wav.rate = qFromLittleEndian<quint32>(body + 4);
      wav.bits = qFromLittleEndian<quint16>(body + 14);
    } else if (id == "data") {
      // mid stops at the end of the file, so a size that runs past the end keeps only the bytes
      // that are there; an odd trailing byte never becomes a sample.
      wav.data = all.mid(at + 8, size);
      for (qsizetype i = 0; i + 1 < wav.data.size(); i += 2) {
        wav.samples.push_back(qFromLittleEndian<qint16>(wav.data.constData() + i));
      }
    }
    // Chunk bodies are padded to an even length: a 9-byte chunk moves the cursor 8 + 9 + 1 = 18
    // bytes.
    at += 8 + size + (size & 1);
  }
  return wav;
}

int peakOf(const Wav& wav) {
  int peak = 0;
  // Widening to int before abs lets -32768 give 32768 without overflow; an empty sound gives 0.
  for (qint16 s : wav.samples) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

// A sound's file name and the inclusive range its length in seconds must fall within.
struct Limits {
  QByteArray file;
  double shortest, longest;  // seconds
};

QList<Limits> allSounds() {
  QList<Limits> sounds;
  for (int i = 1; i <= 44; ++i) sounds.append({"s" + QByteArray::number(i) + ".wav", 0.05, 0.15});
  // Bonus sounds start at 2, so this adds nine files.
  for (int m = 2; m <= 10; ++m) sounds.append({"bonus" + QByteArray::number(m) + ".wav", 0.3, 1.3});
  sounds.append({
      {"hitleftwall.wav", 0.02, 0.1},
      {"hitrightwall.wav", 0.02, 0.1},
      {"hittopwall.wav", 0.02, 0.1},
      {"hitpaddle.wav", 0.02, 0.1},
      {"point5.wav", 0.1, 1.0},
      {"point25.wav", 0.1, 1.0},
      {"doublenote.wav", 0.08, 0.17},
      {"BallReady.wav", 0.2, 1.0},
      {"loseball.wav", 0.2, 1.5},
      {"newball.wav", 0.2, 1.5},
      {"highscore.wav", 0.5, 1.2},
      {"panic.wav", 0.05, 0.5},
      {"ballchange.wav", 0.05, 0.4},
      {"paddlechange.wav", 0.05, 0.4},
      {"speedchange.wav", 0.05, 0.4},
      {"colorchange.wav", 0.05, 0.5},
      {"columnchange.wav", 0.05, 0.4},
      {"multisound.wav", 0.05, 0.5},
  });
  // 44 brick tones, 9 bonus sounds and 18 named ones make 71 entries.
  return sounds;
}

}  // namespace

class MediaSoundsTest : public QObject {
  Q_OBJECT

 private slots:
  void everySoundIsCleanPcm_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    const QList<Limits> sounds = allSounds();
    // Guards the list itself, so a sound added to or dropped from allSounds shows up here.
    QCOMPARE(sounds.size(), 71);
    for (const Limits& l : sounds) {
      QTest::newRow(l.file.constData()) << QString::fromLatin1(l.file) << l.shortest << l.longest;
    }
  }
  void everySoundIsCleanPcm() {
    QFETCH(QString, file);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    // A missing file or one that is not RIFF/WAVE yields a zeroed Wav and fails the format
    // comparisons.
    const Wav wav = readWav(file);
    // Format tag 1 is uncompressed PCM.
    QCOMPARE(wav.format, quint16(1));
    QCOMPARE(wav.channels, quint16(1));
    QCOMPARE(wav.rate, quint32(44100));
    QCOMPARE(wav.bits, quint16(16));
    QVERIFY2(wav.seconds() >= shortest && wav.seconds() <= longest,
             qPrintable(QString::number(wav.seconds())));

    const int peak = peakOf(wav);
    // Out of a 32767 full scale, the peak must be loud enough to hear yet stay short of clipping.
    QVERIFY2(peak > 3000, "too quiet to hear");
    QVERIFY2(peak < 32000, "clips");
    // Faded in and out: silent at both ends, no jump in the first and last
    // tenth of a millisecond.
    const auto edge = [&](std::size_t i) { return std::abs(int(wav.samples[i])); };
    QCOMPARE(edge(0), 0);
    QCOMPARE(edge(wav.samples.size() - 1), 0);
    // Five samples at 44100 Hz last about 0.11 ms, the tenth of a millisecond checked at each end.
    for (std::size_t i = 0; i < 5; ++i) {
      QVERIFY(edge(i) < 300);
      QVERIFY(edge(wav.samples.size() - 1 - i) < 300);
    }
  }

  // The fanfare plays while the winning phrase is spoken: it must leave the
  // voice room, at least 6 dB below the loudest of the other sounds.
  void theHighScoreFanfareStaysUnderThePhrase() {
    int loudest = 0;
    for (const Limits& l : allSounds()) {
      if (l.file != "highscore.wav") loudest = std::max(loudest, peakOf(readWav(l.file)));
    }
    const int fanfare = peakOf(readWav("highscore.wav"));
    // For example, a loudest peak of 20000 and a fanfare peak of 10000 give about 6.02 dB, which
    // just passes.
    const double below = 20 * std::log10(double(loudest) / fanfare);
    QVERIFY2(below >= 6.0, qPrintable(QString::number(below) + " dB"));
  }

  void theBrickTonesAreAllDifferent() {
    QSet<QByteArray> digests;
    for (int i = 1; i <= 44; ++i) {
      const Wav wav = readWav(QStringLiteral("s%1.wav").arg(i));
      // Only the data chunk is hashed, so two files whose samples match count as the same tone
      // even if their headers differ.
      digests.insert(QCryptographicHash::hash(wav.data, QCryptographicHash::Sha1));
    }
    QCOMPARE(digests.size(), 44);
  }
};

PELLORIA_TEST_MAIN(MediaSoundsTest)
#include "test_media_sounds.moc"
