// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

// Kills a process that saves the preferences in a loop, at random moments,
// and checks after every kill that the file on disk is a whole record: the
// one that was there before or a newer one, never a torn or short one.
// Shared by the ordinary test (about 100 kills) and `make stress` (1000).

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>
#include <cstdint>

#include "app/pelloria_pro.h"
#include "app/prefs_rules.h"
#include "app/zt_mod.h"
#include "platform/files.h"

namespace pelloria::stress {

// A valid record numbered `generation` whose bytes differ from those of the
// neighbouring generations from start to end, so that a file mixed from two
// of them or cut short matches neither.
inline ZTMod::ThePrefsStruct generationRecord(std::int32_t generation) {
  ZTMod::ThePrefsStruct r;
  ZTMod::setDefaults(r);
  r.ballchoice = 1 + generation % 4;
  r.designchoice = generation % 14;
  r.numwinphrases = 1 + generation % 50;
  for (int i = 0; i < 50; ++i) {
    r.winphrases.Set(i, QStringLiteral("win %1 of generation %2").arg(i).arg(generation));
    r.losephrases.Set(i, QStringLiteral("lose %1 of generation %2").arg(i).arg(generation));
  }
  for (int i = 0; i < 30; ++i) {
    r.highscore.Set(i, generation * 30 + i);
    r.highname.Set(i, QStringLiteral("g%1 #%2").arg(generation).arg(i));
  }
  r.windowleft = generation % 32001;
  r.reserved8.fill(static_cast<std::uint8_t>(generation));
  r.reserved8.back() = static_cast<std::uint8_t>(generation >> 8);
  return r;
}

struct KillReport {
  int kills = 0;
  int oldRecord = 0;  // the kill came before a newer record was in place
  int newRecord = 0;  // a newer record was in place
  int damaged = 0;    // anything else: must stay 0
  // Other entries left in the folder: a save killed between placing its
  // finished temporary file and renaming it leaves that file behind.
  int leftovers = 0;
  // What of them a start more than a minute later leaves: must stay 0.
  int leftoversAfterALaterStart = 0;
  QString firstFault;
};

// The file must hold generation `from` or a later one, whole. Returns the
// generation found, or -1.
inline std::int32_t generationOnDisk(const QString& path, std::int32_t from, std::int32_t to,
                                     QString* fault) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *fault = QStringLiteral("the file is gone");
    return -1;
  }
  const QByteArray bytes = file.readAll();
  if (bytes.size() != ZTMod::ThePrefsStruct::kSize) {
    *fault = QStringLiteral("the file has %1 bytes").arg(bytes.size());
    return -1;
  }
  // The generation is in highscore(0) / 30; the whole image must then match.
  ZTMod::ThePrefsStruct read;
  read.setStringValue(bytes);
  const std::int32_t generation = read.highscore.Get(0) / 30;
  if (generation < from || generation > to || !ZTMod::isValid(read) ||
      generationRecord(generation).stringValue() != bytes) {
    *fault = QStringLiteral("the file is no whole record of generations %1..%2").arg(from).arg(to);
    return -1;
  }
  return generation;
}

// Runs `kills` rounds. The preferences folder and the application object
// (a PelloriaPro) must be set up by the caller.
inline KillReport killDuringSave(int kills, quint32 seed) {
  KillReport report;
  QRandomGenerator random(seed);
  const QString path = App()->prefsFilePath();
  std::int32_t generation = 1;
  ZTMod::ps = generationRecord(generation);
  if (!App()->savetheprefs()) {
    report.firstFault = QStringLiteral("the first save failed");
    ++report.damaged;
    return report;
  }
  // How long the saver runs before the kill, in microseconds: from before its
  // first save (a save syncs to disk and takes some milliseconds) to several
  // saves in.
  const int longest = 30000;
  for (int round = 0; round < kills; ++round) {
    const std::int32_t first = generation + 1;
    const pid_t child = fork();
    if (child == 0) {
      for (std::int32_t g = first;; ++g) {
        ZTMod::ps = generationRecord(g);
        App()->savetheprefs();
      }
    }
    if (child < 0) {
      report.firstFault = QStringLiteral("fork failed");
      ++report.damaged;
      return report;
    }
    usleep(static_cast<useconds_t>(random.bounded(longest)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ++report.kills;

    QString fault;
    const std::int32_t found = generationOnDisk(path, generation, first + 100000, &fault);
    if (found < 0) {
      ++report.damaged;
      if (report.firstFault.isEmpty())
        report.firstFault = QStringLiteral("kill %1: %2").arg(round + 1).arg(fault);
      // Start the next round from a whole file again.
      ZTMod::ps = generationRecord(generation);
      App()->savetheprefs();
      continue;
    }
    if (found == generation) {
      ++report.oldRecord;
    } else {
      ++report.newRecord;
    }
    generation = found;
  }
  const QDir folder = QFileInfo(path).dir();
  const auto others = [&folder] {
    return static_cast<int>(
        folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size() - 1);
  };
  report.leftovers = others();
  // The next start, more than a minute after the last kill: the files are
  // dated back instead of waiting.
  const QDateTime longAgo =
      QDateTime::currentDateTimeUtc().addSecs(-2 * PelloriaPro::kStrayTemporaryFileAge);
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::ReadWrite))
      file.setFileTime(longAgo, QFileDevice::FileModificationTime);
  }
  App()->removeStrayTemporaryFiles();
  report.leftoversAfterALaterStart = others();
  return report;
}

}  // namespace pelloria::stress
