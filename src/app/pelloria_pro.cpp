#include "app/pelloria_pro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app/prefs_rules.h"
#include "app/zt_mod.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/services.h"

namespace {

// Reads up to `limit` bytes, however the device splits its reads. Throws
// platform::IOException on a read error.
QByteArray readUpTo(QIODevice& device, qint64 limit) {
  QByteArray bytes;
  while (bytes.size() < limit) {
    const QByteArray chunk = device.read(limit - bytes.size());
    if (chunk.isEmpty()) {
      if (device.atEnd()) break;
      throw platform::IOException("the preferences file could not be read");
    }
    bytes.append(chunk);
  }
  return bytes;
}

}  // namespace

PelloriaPro::PelloriaPro(int& argc, char** argv) : platform::Application(argc, argv) {}

QString PelloriaPro::prefsFilePath() const {
  return QDir(platform::preferencesFolder()).filePath(theprefname);
}

void PelloriaPro::inittheprefs() {
  ZTMod::setDefaults(ZTMod::ps);
}

bool PelloriaPro::checktheprefs() {
  // Any number of bad fields costs one beep.
  if (ZTMod::isValid(ZTMod::ps)) return true;
  inittheprefs();
  platform::alerts().beep();
  return false;
}

bool PelloriaPro::gettheprefs() {
  try {
    inittheprefs();
    const QString folder = platform::preferencesFolder();
    if (folder.isEmpty()) throw platform::NilObjectException("no preferences folder");
    const QString path = QDir(folder).filePath(theprefname);
    const QFileInfo entry(path);
    if (!entry.exists() || !entry.isReadable()) {
      inittheprefs();
      return false;
    }
    // Only a regular file: a named pipe or a device in its place would block
    // the start-up or never end.
    QFile file;  // closed when it goes out of scope, on every path
    if (!platform::openRegularFile(file, path)) {
      inittheprefs();
      return false;
    }
    ZTMod::ps.setStringValue(readUpTo(file, ZTMod::ThePrefsStruct::kSize));
    file.close();
    if (checktheprefs()) return true;
  } catch (...) {
    // Whatever went wrong, the game goes on with the defaults.
  }
  inittheprefs();
  return false;
}

bool PelloriaPro::savetheprefs() {
  try {
    const QString folder = platform::preferencesFolder();
    // A new account may have no preferences folder yet.
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
      // The image goes to a temporary file that replaces the old one only
      // once it is complete, so a failure never leaves a short file.
      QSaveFile file(QDir(folder).filePath(theprefname));
      // Unbuffered, so that a short write (a full disk) shows in write()'s
      // count: a buffered one can be lost in commit()'s final flush.
      if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QByteArray image = ZTMod::ps.stringValue();
        if (file.write(image) == image.size() && file.size() == image.size() && file.commit()) {
          return true;
        }
        // An uncommitted QSaveFile removes its temporary file.
      }
    }
  } catch (...) {
    // Fall through: a failed save is reported by the beep alone.
  }
  platform::alerts().beep();
  return false;
}

PelloriaPro* App() {
  auto* app = qobject_cast<PelloriaPro*>(QCoreApplication::instance());
  if (!app) throw platform::NilObjectException("the application object is not a PelloriaPro");
  return app;
}
