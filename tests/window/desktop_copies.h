// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Copies of the game as processes of their own, for the tests of what the
// desktop does to it: the program itself (pelloria-pro), or desktop_copy,
// which is the program's own run with a player who acts and says when he is
// done (see desktop_copy.cpp).
#pragma once

#include <signal.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cstdint>
#include <map>
#include <utility>

namespace desktop {

// Generous: the tests share the machine with builds and other tests.
constexpr int kWaitMs = 60000;

inline QString program(const char* name) {
  return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

struct Options {
  QString mode = {};
  // Started with SIGHUP ignored, as nohup does.
  bool ignoreHangUp = false;
  // stderr kept for errors() instead of passed on to the test's own.
  bool keepErrors = false;
  // A command the copy is started through (unshare ...).
  QStringList wrapper = {};
  // The temporary folder; none: the test's own.
  QString temporary = {};
};

// A copy of the game running on one preferences folder, with its own
// runtime folder for the socket (none: no XDG_RUNTIME_DIR at all).
class Copy {
 public:
  Copy(const char* name, const QString& config, const QString& runtime,
       const Options& options = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    if (runtime.isEmpty()) {
      environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    } else {
      environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
    if (!options.temporary.isEmpty()) {
      environment.insert(QStringLiteral("TMPDIR"), options.temporary);
    }
    // Whatever the machine has, no sound reaches a device.
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(options.keepErrors ? QProcess::SeparateChannels
                                                      : QProcess::ForwardedErrorChannel);
    // The signals as a desktop's session gives them, whatever this test was
    // started with (a job in the background ignores Ctrl+C); SIGHUP ignored
    // under nohup.
    const bool ignoreHangUp = options.ignoreHangUp;
    process_.setChildProcessModifier([ignoreHangUp] {
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      for (int s : {SIGTERM, SIGINT, SIGHUP}) ::signal(s, SIG_DFL);
      if (ignoreHangUp) ::signal(SIGHUP, SIG_IGN);
    });
    QStringList arguments = options.wrapper;
    arguments.append(program(name));
    if (!options.mode.isEmpty()) arguments.append(options.mode);
    process_.start(arguments.takeFirst(), arguments);
  }
  ~Copy() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(kWaitMs);
    }
  }
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;

  // Reads the copy's lines until one that starts with `start` comes and
  // gives it; none when it ends or the time is up first.
  QByteArray saysStartingWith(const QByteArray& start) {
    QDeadlineTimer deadline(kWaitMs);
    for (;;) {
      while (process_.canReadLine()) {
        const QByteArray said = process_.readLine().trimmed();
        if (said.startsWith(start)) return said;
        qWarning("the copy said: %s", said.constData());
      }
      if (process_.state() == QProcess::NotRunning || deadline.hasExpired()) return {};
      process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
  }
  // Whether `line` comes.
  bool says(const QByteArray& line) { return saysStartingWith(line) == line; }

  qint64 pid() const { return process_.processId(); }
  void send(int signal) { ::kill(static_cast<pid_t>(process_.processId()), signal); }

  // How it ended, once it has: by itself with an exit code, or by a signal.
  struct End {
    bool ended = false;
    bool bySignal = false;
    int code = 0;  // the exit code, or the signal
    bool operator==(const End&) const = default;
  };
  End end() {
    if (!process_.waitForFinished(kWaitMs)) return {};
    return {true, process_.exitStatus() == QProcess::CrashExit, process_.exitCode()};
  }
  // Whether it ended by itself with exit code 0.
  bool endsWithZero() { return end() == End{true, false, 0}; }

  // What it wrote on stderr (Options::keepErrors), once it has ended.
  QByteArray errors() { return process_.readAllStandardError(); }

  void kill() {
    process_.kill();
    process_.waitForFinished(kWaitMs);
  }

 private:
  QProcess process_;
};

// What a folder holds: each entry's bytes and modification time.
using Contents = std::map<QString, std::pair<QByteArray, QDateTime>>;
inline Contents contentsOf(const QString& folder) {
  Contents contents;
  const QDir dir(folder);
  for (const QFileInfo& entry :
       dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    QFile file(entry.filePath());
    QByteArray bytes;
    if (entry.isFile() && file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    contents[entry.fileName()] = {bytes, entry.lastModified()};
  }
  return contents;
}

inline QStringList namesIn(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

inline void writeFile(const QString& path, const QByteArray& bytes, int ageInSeconds = 0) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  if (ageInSeconds > 0) {
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageInSeconds),
                             QFileDevice::FileModificationTime));
  }
}

inline std::int32_t int32At(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<std::int32_t>(bytes.constData() + offset);
}

inline QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Scratch folders for a test: preferences folders and a runtime folder that
// only the user may enter, as the desktop's session gives it.
struct Scratch {
  Scratch() {
    QDir().mkpath(config());
    QDir().mkpath(runtime());
    ::chmod(QFile::encodeName(runtime()).constData(), 0700);
  }
  QString config(int n = 1) const { return dir.filePath(QStringLiteral("config%1").arg(n)); }
  QString runtime() const { return dir.filePath(QStringLiteral("run")); }
  QString prefs(int n = 1) const { return config(n) + QStringLiteral("/PelloriaPro2Prefs"); }
  QString lock(int n = 1) const { return prefs(n) + QStringLiteral(".~running~"); }
  QTemporaryDir dir;
};

}  // namespace desktop
