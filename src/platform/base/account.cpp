// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/account.h"

#include <pwd.h>
#include <unistd.h>

#include <QtGlobal>
#include <vector>

namespace platform {

QString accountName() {
  passwd record{};
  passwd* found = nullptr;
  std::vector<char> text(16384);
  if (getpwuid_r(getuid(), &record, text.data(), text.size(), &found) == 0 && found) {
    // The full name is the first of the comment field's comma-separated parts.
    const QString full = QString::fromLocal8Bit(found->pw_gecos ? found->pw_gecos : "")
                             .section(QLatin1Char(','), 0, 0);
    if (!full.trimmed().isEmpty()) return full.trimmed();
    if (found->pw_name && *found->pw_name) return QString::fromLocal8Bit(found->pw_name);
  }
  // An account without a user record (a container's bare user id).
  for (const char* variable : {"USER", "LOGNAME"}) {
    const QString name = qEnvironmentVariable(variable).trimmed();
    if (!name.isEmpty()) return name;
  }
  return {};
}

}  // namespace platform
