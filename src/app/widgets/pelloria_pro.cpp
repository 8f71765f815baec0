#include "app/pelloria_pro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <new>

#include "app/prefs_rules.h"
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
  setApplicationVersion(QStringLiteral("2.0.5"));
}

void PelloriaPro::Event_Open() {
  inittheprefs();
  if (!gettheprefs()) {
    if (!savetheprefs()) platform::alerts().beep();
  }
  if (!fetchMainWindowAndPostPrefs) {
    throw platform::NilObjectException("no main window to apply the preferences to");
  }
  fetchMainWindowAndPostPrefs();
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
