#include "app/pelloria_pro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app/zt_mod.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/services.h"

namespace {

bool inRange(std::int32_t value, std::int32_t low, std::int32_t high) {
  return value >= low && value <= high;
}

bool isFlag(ZTMod::PrefsBool value) {
  return value == 0 || value == 1;
}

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
  ZTMod::ThePrefsStruct& ps = ZTMod::ps;
  ps.prefsversion = 200;
  ps.ballchoice = 3;
  ps.paddlechoice = 3;
  ps.speedchoice = 3;
  ps.soundon = true;
  ps.ballcolorindex = 0;
  ps.paddlecolorindex = 0;
  ps.pelloriacolorindex = 2;
  ps.backgroundcolorindex = 5;
  ps.numpaddles = 1;
  ps.multicolorflag = true;
  ps.designchoice = 1;
  ps.numwinphrases = 25;
  ps.numlosephrases = 25;
  // Slots 25..49 keep whatever the player or the last file left there.
  for (int i = 0; i < ZTMod::kDefaultPhraseCount; ++i) ps.winphrases.Set(i, ZTMod::defgoodones[i]);
  for (int i = 0; i < ZTMod::kDefaultPhraseCount; ++i) ps.losephrases.Set(i, ZTMod::defbadones[i]);
  ps.thedeflocation.Set(QString());
  ps.thedefname.Set(QString());
  ps.reserved1 = 0;
  for (int i = 0; i < 30; ++i) {
    ps.highscore.Set(i, 0);
    ps.highballchoice.Set(i, 0);
    ps.highpaddlechoice.Set(i, 0);
    ps.highspeedchoice.Set(i, 0);
    ps.highname.Set(i, QString());
  }
  ps.throttled = true;
  ps.windowleft = 5;
  ps.windowtop = 50;
  ps.windowwidth = 700;
  ps.windowheight = 580;
}

bool PelloriaPro::checktheprefs() {
  const ZTMod::ThePrefsStruct& ps = ZTMod::ps;
  // Every test runs, so that any number of bad fields costs one beep.
  bool ok = true;
  ok &= ps.prefsversion == 200;
  ok &= inRange(ps.ballchoice, 1, 4);
  ok &= inRange(ps.paddlechoice, 1, 4);
  ok &= inRange(ps.speedchoice, 1, 4);
  ok &= isFlag(ps.soundon);
  ok &= inRange(ps.ballcolorindex, 0, 24);
  ok &= inRange(ps.paddlecolorindex, 0, 24);
  ok &= inRange(ps.pelloriacolorindex, 0, 24);
  ok &= inRange(ps.backgroundcolorindex, 0, 24);
  ok &= ps.numpaddles == 1 || ps.numpaddles == 2 || ps.numpaddles == 4;
  ok &= isFlag(ps.multicolorflag);
  ok &= inRange(ps.designchoice, 0, 13);
  ok &= inRange(ps.numwinphrases, 1, 50);
  ok &= inRange(ps.numlosephrases, 1, 50);
  for (int i = 0; i < 30; ++i) {
    ok &= inRange(ps.highscore.Get(i), 0, ZTMod::ThePrefsStruct::kScoreCeiling);
    ok &= inRange(ps.highballchoice.Get(i), 0, 4);
    ok &= inRange(ps.highpaddlechoice.Get(i), 0, 4);
    ok &= inRange(ps.highspeedchoice.Get(i), 0, 4);
  }
  ok &= isFlag(ps.throttled);
  ok &= inRange(ps.windowtop, 0, 32000);
  ok &= inRange(ps.windowleft, 0, 32000);
  ok &= inRange(ps.windowwidth, 400, 32000);
  ok &= inRange(ps.windowheight, 500, 32000);
  if (ok) return true;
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
    QFile file(path);  // closed when it goes out of scope, on every path
    if (!file.open(QIODevice::ReadOnly)) {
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
