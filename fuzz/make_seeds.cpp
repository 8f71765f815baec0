// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Writes the fuzzer's starting inputs into the folder given: the defaults
// image, a few valid variants of it, and the defaults followed by more bytes.
#include <QDir>
#include <QFile>
#include <cstdio>

#include "app/prefs_rules.h"

namespace {

bool write(const QDir& dir, const char* name, const ZTMod::ThePrefsStruct& record) {
  QFile file(dir.filePath(QString::fromLatin1(name)));
  const QByteArray image = record.stringValue();
  return file.open(QIODevice::WriteOnly) && file.write(image) == image.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(dir.path())) return 1;

  ZTMod::ThePrefsStruct record;
  ZTMod::setDefaults(record);
  bool ok = write(dir, "defaults", record);

  ZTMod::ThePrefsStruct settings = record;
  settings.ballchoice = 1;
  settings.paddlechoice = 4;
  settings.speedchoice = 4;
  settings.soundon = false;
  settings.numpaddles = 4;
  settings.designchoice = 13;
  settings.throttled = false;
  settings.windowleft = 32000;
  settings.windowheight = 500;
  ok &= write(dir, "settings", settings);

  ZTMod::ThePrefsStruct scores = record;
  for (int i = 0; i < 30; ++i) {
    scores.highscore.Set(i, i == 0 ? ZTMod::ThePrefsStruct::kScoreCeiling : 1000 * (30 - i));
    scores.highballchoice.Set(i, i % 5);
    scores.highpaddlechoice.Set(i, (i + 1) % 5);
    scores.highspeedchoice.Set(i, (i + 2) % 5);
    scores.highname.Set(i, QStringLiteral("Player %1").arg(i));
  }
  scores.thedefname.Set(QStringLiteral("Zoë Ångström"));
  ok &= write(dir, "scores", scores);

  ZTMod::ThePrefsStruct phrases = record;
  phrases.numwinphrases = 50;
  phrases.numlosephrases = 1;
  for (int i = 0; i < 50; ++i) {
    phrases.winphrases.Set(i, QStringLiteral("Phrase number %1 with ünïcödé and more text").arg(i));
  }
  phrases.reserved3 = -1;
  phrases.reserved8.fill(0xa5);
  ok &= write(dir, "phrases", phrases);

  // A file longer than the record: only the record's length is read.
  QFile longer(dir.filePath(QStringLiteral("longer")));
  const QByteArray image = record.stringValue() + QByteArray(500, '\xee');
  ok &= longer.open(QIODevice::WriteOnly) && longer.write(image) == image.size();
  return ok ? 0 : 1;
}
