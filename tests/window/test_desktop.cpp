// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The game when the desktop acts on it: a second start on the same
// preferences, a copy killed, and the signals of a logout, a service stop,
// Ctrl+C and a closed terminal. Every copy of the game is a process of its
// own: the program itself (pelloria-pro), or desktop_copy, which is the
// program's own run with a player who acts and says when he is done.
#include <signal.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <map>
#include <memory>
#include <vector>

#include "support/test_main.h"

namespace {

// Generous: the tests share the machine with builds and other tests.
constexpr int kWaitMs = 60000;

QString program(const char* name) {
  return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

// A copy of the game running on one preferences folder, with its own
// runtime folder for the socket.
class Copy {
 public:
  Copy(const char* name, const QString& config, const QString& runtime,
       const QString& mode = QString()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // Whatever the machine has, no sound reaches a device.
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The signals as a desktop's session gives them, whatever this test was
    // started with (a job in the background ignores Ctrl+C).
    process_.setChildProcessModifier([] {
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      for (int s : {SIGTERM, SIGINT, SIGHUP}) ::signal(s, SIG_DFL);
    });
    process_.start(program(name), mode.isEmpty() ? QStringList() : QStringList{mode});
  }
  ~Copy() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(kWaitMs);
    }
  }
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;

  // Reads the copy's lines until `line` comes; false when it ends or the
  // time is up first.
  bool says(const QByteArray& line) {
    QDeadlineTimer deadline(kWaitMs);
    for (;;) {
      while (process_.canReadLine()) {
        const QByteArray said = process_.readLine().trimmed();
        if (said == line) return true;
        qWarning("the copy said: %s", said.constData());
      }
      if (process_.state() == QProcess::NotRunning || deadline.hasExpired()) return false;
      process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
  }

  void send(int signal) { ::kill(static_cast<pid_t>(process_.processId()), signal); }

  // Whether it ended by itself with exit code 0.
  bool endsWithZero() {
    if (!process_.waitForFinished(kWaitMs)) return false;
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
  }

  void kill() {
    process_.kill();
    process_.waitForFinished(kWaitMs);
  }

 private:
  QProcess process_;
};

// What a folder holds: each entry's bytes and modification time.
using Contents = std::map<QString, std::pair<QByteArray, QDateTime>>;
Contents contentsOf(const QString& folder) {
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

QStringList namesIn(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void writeFile(const QString& path, const QByteArray& bytes, int ageInSeconds = 0) {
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

std::int32_t int32At(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<std::int32_t>(bytes.constData() + offset);
}

QByteArray readFile(const QString& path) {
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
  QTemporaryDir dir;
};

}  // namespace

class DesktopTest : public QObject {
  Q_OBJECT

 private slots:
  void aSecondStartShowsTheFirstAndChangesNothing_data() {
    QTest::addColumn<bool>("throughALink");
    QTest::newRow("the same folder") << false;
    QTest::newRow("the folder through a link") << true;
  }
  void aSecondStartShowsTheFirstAndChangesNothing() {
    QFETCH(bool, throughALink);
    Scratch s;
    Copy first("desktop_copy", s.config(), s.runtime(), QStringLiteral("minimised"));
    QVERIFY(first.says("ready"));
    // The user's own copy, and a save killed an hour ago, which a start
    // would remove.
    writeFile(s.config() + QStringLiteral("/PelloriaPro2Prefs.backup"), "mine");
    writeFile(s.config() + QStringLiteral("/PelloriaPro2Prefs.~saving~aB3xYz"), "left", 3600);
    // A copy that has run for an hour still holds its lock.
    QFile lock(s.prefs() + QStringLiteral(".~running~"));
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                             QFileDevice::FileModificationTime));
    lock.close();
    const Contents before = contentsOf(s.config());
    QCOMPARE(before.count(QStringLiteral("PelloriaPro2Prefs")), 1u);
    // The socket is the user's alone, in the runtime folder.
    const QStringList sockets = namesIn(s.runtime());
    QCOMPARE(sockets.size(), 1);
    QVERIFY2(sockets.first().startsWith(QLatin1String("pelloria-pro-")),
             qPrintable(sockets.first()));
    const QFileInfo socket(s.runtime() + QLatin1Char('/') + sockets.first());
    QCOMPARE(socket.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                     QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());

    QString config = s.config();
    if (throughALink) {
      config = s.dir.filePath(QStringLiteral("link"));
      QVERIFY(QFile::link(s.config(), config));
    }
    Copy second("pelloria-pro", config, s.runtime());
    QVERIFY(second.endsWithZero());

    QVERIFY(contentsOf(s.config()) == before);
    QVERIFY(first.says("shown"));
    first.send(SIGTERM);
    QVERIFY(first.endsWithZero());
    // The lock and the socket go with the copy that had them.
    QCOMPARE(namesIn(s.config()), (QStringList{"PelloriaPro2Prefs", "PelloriaPro2Prefs.backup",
                                               "PelloriaPro2Prefs.~saving~aB3xYz"}));
    QCOMPARE(namesIn(s.runtime()), QStringList());
  }

  // A copy killed leaves its lock and its socket behind; the next start
  // takes both over, and the start after that finds it.
  void aKilledCopyLeavesNoObstacle() {
    Scratch s;
    Copy killed("desktop_copy", s.config(), s.runtime());
    QVERIFY(killed.says("ready"));
    killed.kill();
    QVERIFY(QFileInfo::exists(s.prefs() + QStringLiteral(".~running~")));
    QCOMPARE(namesIn(s.runtime()).size(), 1);

    Copy next("desktop_copy", s.config(), s.runtime(), QStringLiteral("minimised"));
    QVERIFY(next.says("ready"));
    Copy third("pelloria-pro", s.config(), s.runtime());
    QVERIFY(third.endsWithZero());
    QVERIFY(next.says("shown"));
    next.send(SIGTERM);
    QVERIFY(next.endsWithZero());
  }

  void copiesOnDifferentFoldersBothRun() {
    Scratch s;
    QVERIFY(QDir().mkpath(s.config(2)));
    Copy one("desktop_copy", s.config(1), s.runtime());
    Copy two("desktop_copy", s.config(2), s.runtime());
    QVERIFY(one.says("ready"));
    QVERIFY(two.says("ready"));
    one.send(SIGTERM);
    two.send(SIGTERM);
    QVERIFY(one.endsWithZero());
    QVERIFY(two.endsWithZero());
    QCOMPARE(readFile(s.prefs(1)).size(), 6607);
    QCOMPARE(readFile(s.prefs(2)).size(), 6607);
  }

  // The player clicked the speed pane (Fast to Faster) and moved the
  // window; the file holds what the start wrote until the signal closes the
  // window. The copies run side by side, each on a folder of its own; those
  // that act early come first, so that their signal is likely to come while
  // the start's animation still waits.
  void anEndSignalSavesAsQuitDoes() {
    struct Case {
      const char* name;
      int signal;
      const char* mode;
    };
    const Case cases[] = {
        {"SIGTERM in the start's animation", SIGTERM, "changed-early"},
        {"SIGTERM", SIGTERM, "changed"},
        {"SIGINT", SIGINT, "changed"},
        {"SIGHUP", SIGHUP, "changed"},
        {"SIGTERM, Preferences open", SIGTERM, "preferences"},
        {"SIGHUP, Preferences open", SIGHUP, "preferences"},
        {"SIGINT, a message box open", SIGINT, "message"},
    };
    Scratch s;
    std::vector<std::unique_ptr<Copy>> copies;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      QVERIFY(QDir().mkpath(s.config(int(i))));
      copies.push_back(std::make_unique<Copy>("desktop_copy", s.config(int(i)), s.runtime(),
                                              QString::fromLatin1(cases[i].mode)));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      QVERIFY2(copies[i]->says("ready"), cases[i].name);
      QVERIFY2(int32At(readFile(s.prefs(int(i))), 12) == 3, cases[i].name);  // Fast
      copies[i]->send(cases[i].signal);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      QVERIFY2(copies[i]->endsWithZero(), cases[i].name);
      const QByteArray saved = readFile(s.prefs(int(i)));
      QVERIFY2(saved.size() == 6607, cases[i].name);
      const std::pair<int, std::int32_t> fields[] = {
          {12, 4},      // speedchoice: Faster
          {6015, 40},   // windowleft
          {6019, 720},  // windowwidth
          {6023, 60},   // windowtop
          {6027, 600},  // windowheight
      };
      for (const auto& [offset, value] : fields) {
        QVERIFY2(int32At(saved, offset) == value, qPrintable(QStringLiteral("%1: %2 at %3")
                                                                 .arg(QLatin1String(cases[i].name))
                                                                 .arg(int32At(saved, offset))
                                                                 .arg(offset)));
      }
    }
  }
};

PELLORIA_TEST_MAIN(DesktopTest)
#include "test_desktop.moc"
