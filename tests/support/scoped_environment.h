#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace pelloria::test {

// Points the preferences folder ($XDG_CONFIG_HOME) elsewhere for the life of
// the object.
class ScopedConfigHome {
 public:
  explicit ScopedConfigHome(const QString& path) : previous_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", path.toUtf8());
  }
  ~ScopedConfigHome() { qputenv("XDG_CONFIG_HOME", previous_); }
  ScopedConfigHome(const ScopedConfigHome&) = delete;
  ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

 private:
  QByteArray previous_;
};

}  // namespace pelloria::test
