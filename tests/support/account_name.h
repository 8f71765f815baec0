// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <pwd.h>
#include <unistd.h>

#include <QString>

namespace pelloria::test {

// The account's name as the system's user record gives it: the full name
// (the comment field's first part), else the login name.
inline QString accountName() {
  const passwd* record = getpwuid(getuid());
  if (!record) return QString::fromLocal8Bit(qgetenv("USER"));
  const QString full = QString::fromLocal8Bit(record->pw_gecos).section(QLatin1Char(','), 0, 0);
  return full.trimmed().isEmpty() ? QString::fromLocal8Bit(record->pw_name) : full.trimmed();
}

}  // namespace pelloria::test
