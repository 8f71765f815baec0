// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace pelloria::test {

// Sets an environment variable for the life of the object, then puts it back
// as it was (unset when it was unset).
class ScopedEnvironmentVariable {
 public:
  ScopedEnvironmentVariable(const char* name, const QString& value)
      : name_(name),
        previous_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
    qputenv(name_, value.toUtf8());
  }
  ~ScopedEnvironmentVariable() {
    if (previous_) {
      qputenv(name_, *previous_);
    } else {
      qunsetenv(name_);
    }
  }
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  const char* name_;
  std::optional<QByteArray> previous_;
};

// Points the preferences folder ($XDG_CONFIG_HOME) elsewhere for the life of
// the object.
class ScopedConfigHome : public ScopedEnvironmentVariable {
 public:
  explicit ScopedConfigHome(const QString& path)
      : ScopedEnvironmentVariable("XDG_CONFIG_HOME", path) {}
};

}  // namespace pelloria::test
