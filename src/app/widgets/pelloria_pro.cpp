// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "app/pelloria_pro.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <new>

#include "app/prefs_rules.h"
#include "app/version.h"
#include "app/zt_mod.h"
#include "platform/alerts.h"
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

template <typename Error>
bool isA(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Error&) {
    return true;
  } catch (...) {
    return false;
  }
}

bool isOutOfMemory(const std::exception_ptr& error) {
  return isA<platform::OutOfMemoryException>(error) || isA<std::bad_alloc>(error);
}

// The names the last-chance message gives errors, tested in this order. The
// program raises errors of only some of these kinds; the others keep their
// place in the table without a class.
struct NamedError {
  const char* name;
  bool (*matches)(const std::exception_ptr&);
};
constexpr NamedError kErrorNames[] = {
    {"NilObjectException", isA<platform::NilObjectException>},
    {"FunctionNotFoundException", nullptr},
    {"IllegalCastException", isA<platform::IllegalCastException>},
    {"InvalidParentException", isA<platform::InvalidParentException>},
    {"IOException", isA<platform::IOException>},
    {"KeyChainException", nullptr},
    {"KeyNotFoundException", isA<platform::KeyNotFoundException>},
    {"OLEException", nullptr},
    {"OutOfBoundsException", isA<platform::OutOfBoundsException>},
    {"OutOfMemoryException", isOutOfMemory},
    {"RegExException", nullptr},
    {"RegistryAccessErrorException", nullptr},
    {"ShellNotRunningException", nullptr},
    {"SOAPException", nullptr},
    {"SpotlightException", nullptr},
    {"StackOverflowException", isA<platform::StackOverflowException>},
    {"ThreadAlreadyRunningException", nullptr},
    {"TypeMismatchException", isA<platform::TypeMismatchException>},
    {"UnsupportedFormatException", isA<platform::UnsupportedFormatException>},
    {"XMLDOMException", nullptr},
    {"XMLException", nullptr},
    {"XMLReaderException", nullptr},
};

// Runs one step of stopping the game; whatever it throws is dropped, since
// the handler must not raise again.
template <typename Step>
void guarded(const Step& step) {
  try {
    step();
  } catch (...) {
  }
}

}  // namespace

PelloriaPro::PelloriaPro(int& argc, char** argv) : platform::Application(argc, argv) {
  // No display name of its own: Qt would add it to every window title on
  // X11. Message boxes take the application's name as their title instead.
  setApplicationName(QStringLiteral("Pelloria Pro"));
  setApplicationVersion(QStringLiteral(PELLORIA_VERSION));
}

void PelloriaPro::Event_Open() {
  removeStrayTemporaryFiles();
  inittheprefs();
  QString saveFailure;
  const bool onDisk = gettheprefs() || writetheprefs(saveFailure);
  if (!fetchMainWindowAndPostPrefs) {
    throw platform::NilObjectException("no main window to apply the preferences to");
  }
  // A failed save's message waits until the window has its place and the
  // record: the window paints behind the box, and would otherwise show the
  // platform's place and empty panes.
  fetchMainWindowAndPostPrefs();
  if (!onDisk) {
    platform::alerts().showMessage(saveFailure);
    platform::alerts().beep();
  }
}

QString PelloriaPro::errorName(std::exception_ptr error) {
  for (const NamedError& entry : kErrorNames) {
    if (entry.matches && entry.matches(error)) return QString::fromLatin1(entry.name);
  }
  return QStringLiteral("Unknown");
}

QString PelloriaPro::unhandledMessage(const QString& errorName) {
  return QStringLiteral("Error: Unhandled Exception. Type: ") + errorName +
         QStringLiteral(
             ". This error should not have occurred. If you continue to get the same error, "
             "please shut down the computer, re-start it, and then try the program again. "
             "Typically, this fixes the problem. If not, please email the developer with as "
             "many details as possible. Thank You!");
}

void PelloriaPro::handleUnhandledException(std::exception_ptr error) {
  // While the box waits, the game's timer and the window's events keep
  // coming: an error that recurs must not stack boxes. The run ends with
  // this one.
  if (handlingError_) return;
  handlingError_ = true;
  for (const auto& step : haltSteps) {
    if (step) guarded(step);
  }
  guarded([] { platform::pointer().show(); });
  const QString name = errorName(error);
  // The detail, for whoever reads the program's error output.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Unhandled exception (%s): %s\n", qPrintable(name), e.what());
  } catch (...) {
    std::fprintf(stderr, "Unhandled exception (%s)\n", qPrintable(name));
  }
  platform::alerts().showMessage(unhandledMessage(name));
  // An error is a failure: the exit code says so.
  quitWithCode(1);
}

void PelloriaPro::quitWithCode(int exitCode) {
  QCoreApplication::exit(exitCode);
}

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
  // The file once it is known to be there: when it cannot be used, it is
  // kept aside instead of being overwritten by the defaults.
  QString present;
  try {
    inittheprefs();
    const QString folder = platform::preferencesFolder();
    if (folder.isEmpty()) throw platform::NilObjectException("no preferences folder");
    const QString path = QDir(folder).filePath(theprefname);
    const QFileInfo entry(path);
    if (!entry.exists()) return false;
    present = path;
    // Only a regular file: a named pipe or a device in its place would block
    // the start-up or never end.
    QFile file;  // closed when it goes out of scope, on every path
    if (entry.isReadable() && platform::openRegularFile(file, path)) {
      ZTMod::ps.setStringValue(readUpTo(file, ZTMod::ThePrefsStruct::kSize));
      file.close();
      if (checktheprefs()) return true;
      // The check has beeped for the damaged record.
      setRejectedFileAside(present);
      inittheprefs();
      return false;
    }
  } catch (...) {
    // Whatever went wrong, the game goes on with the defaults.
  }
  // A file that could not be read costs the same one beep as a damaged one.
  if (setRejectedFileAside(present)) platform::alerts().beep();
  inittheprefs();
  return false;
}

QString PelloriaPro::runningCopyLockPath() const {
  return prefsFilePath() + QStringLiteral(".~running~");
}

QString PelloriaPro::rejectedFilePath() const {
  return prefsFilePath() + QStringLiteral(".rejected");
}

bool PelloriaPro::setRejectedFileAside(const QString& path) {
  // Nothing there, or something that is no file (a folder, a named pipe, a
  // device): there is nothing of the player's to keep, and no reason to
  // move what somebody else put there.
  if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
  // A rename, so that it works on a file the game may not read; it replaces
  // the file of an earlier rejection. Should it fail, the save that follows
  // in the same folder most likely fails too, and the file stays.
  platform::renameOver(path, rejectedFilePath());
  return true;
}

QString PelloriaPro::temporaryFileMark() {
  return QStringLiteral(".~saving~");
}

void PelloriaPro::removeStrayTemporaryFiles() {
  const QString folder = platform::preferencesFolder();
  if (folder.isEmpty()) return;
  // A younger file may be the save of another copy of the game, under way.
  const QDateTime cutOff = QDateTime::currentDateTimeUtc().addSecs(-kStrayTemporaryFileAge);
  const QDir dir(folder);
  // Only the names the game's saves give: a user's own file beside the
  // preferences ("PelloriaPro2Prefs.backup") is never touched.
  const QRegularExpression ours(
      QStringLiteral("^%1[A-Za-z0-9]{%2}$")
          .arg(QRegularExpression::escape(theprefname + temporaryFileMark()))
          .arg(platform::kTemporaryNameRandomLength));
  const QStringList strays = dir.entryList({theprefname + temporaryFileMark() + QLatin1Char('*')},
                                           QDir::Files | QDir::Hidden);
  for (const QString& name : strays) {
    if (!ours.match(name).hasMatch()) continue;
    const QFileInfo stray(dir.filePath(name));
    if (stray.lastModified().toUTC() < cutOff) QFile::remove(stray.filePath());
  }
}

bool PelloriaPro::savetheprefs() {
  QString failure;
  if (writetheprefs(failure)) return true;
  // Settings and high scores would otherwise be lost without a word.
  if (unattended_) {
    // A box would wait for a click that a logout never gives.
    std::fprintf(stderr, "%s\n", qPrintable(failure));
    unattendedSaveFailed_ = true;
    return false;
  }
  platform::alerts().showMessage(failure);
  return false;
}

bool PelloriaPro::writetheprefs(QString& failure) {
  const QString folder = platform::preferencesFolder();
  const QString path = QDir(folder).filePath(theprefname);
  QString reason;
  try {
    if (folder.isEmpty()) {
      reason = QStringLiteral("there is no folder for preferences");
    } else {
      // A new account may have no preferences folder yet. When it cannot be
      // made, opening the file below says why.
      QDir().mkpath(folder);
      // The image goes to a temporary file that replaces the old one only
      // once it is complete, so a failure never leaves a short file.
      if (platform::replaceFile(path, ZTMod::ps.stringValue(), temporaryFileMark(), reason)) {
        return true;
      }
    }
  } catch (const std::exception& e) {
    reason = QString::fromLocal8Bit(e.what());
  } catch (...) {
    reason = QStringLiteral("unknown error");
  }
  failure = saveFailedMessage(path, reason);
  return false;
}

QString PelloriaPro::saveFailedMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Your preferences and high scores could not be saved to \"%1\": %2.")
      .arg(QDir::toNativeSeparators(path), reason);
}

PelloriaPro* App() {
  auto* app = qobject_cast<PelloriaPro*>(QCoreApplication::instance());
  if (!app) throw platform::NilObjectException("the application object is not a PelloriaPro");
  return app;
}
