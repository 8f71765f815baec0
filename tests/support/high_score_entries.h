// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtTest>
#include <cstdint>

#include "app/prefs_record.h"

// One high-score entry, all five parts, read from and written to the
// preferences record's five arrays at an index, for tables of cases.
namespace pelloria::test {

struct Entry {
  std::int32_t score;
  QString name;
  std::int32_t speed, ball, paddle;
  bool operator==(const Entry&) const = default;
};

inline char* toString(const Entry& e) {
  return QTest::toString(QStringLiteral("{%1 \"%2\" speed %3 ball %4 paddle %5}")
                             .arg(e.score)
                             .arg(e.name)
                             .arg(e.speed)
                             .arg(e.ball)
                             .arg(e.paddle));
}

inline Entry entryAt(const ZTMod::ThePrefsStruct& record, std::int32_t index) {
  return {record.highscore.Get(index), record.highname.Get(index),
          record.highspeedchoice.Get(index), record.highballchoice.Get(index),
          record.highpaddlechoice.Get(index)};
}

inline void store(ZTMod::ThePrefsStruct& record, std::int32_t index, const Entry& e) {
  record.highscore.Set(index, e.score);
  record.highname.Set(index, e.name);
  record.highspeedchoice.Set(index, e.speed);
  record.highballchoice.Set(index, e.ball);
  record.highpaddlechoice.Set(index, e.paddle);
}

}  // namespace pelloria::test
