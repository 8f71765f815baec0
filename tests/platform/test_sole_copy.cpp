// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// One running copy per file, in one process: the copy that claims the file,
// and later starts on threads of their own, which wait for the copy's answer
// while this event loop gives it. (test_desktop runs the game's copies as
// processes of their own.)
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <optional>
#include <thread>

#include "platform/sole_copy.h"
#include "support/scoped_environment.h"
#include "support/test_main.h"

using pelloria::test::ScopedEnvironmentVariable;
using platform::ActivationToken;
using platform::SoleCopy;

Q_DECLARE_METATYPE(ActivationToken)

namespace platform {
char* toString(const ActivationToken& token) {
  return qstrdup("startup id \"" + token.startupId + "\", Wayland token \"" + token.xdgToken + '"');
}
}  // namespace platform

namespace {

// A scratch folder with the file, and a runtime folder of the user's alone.
struct Scratch {
  Scratch() {
    QDir().mkpath(runtime());
    ::chmod(QFile::encodeName(runtime()).constData(), 0700);
  }
  QString file() const { return dir.filePath(QStringLiteral("prefs/kept")); }
  QString lock() const { return file() + QStringLiteral(".~running~"); }
  QString runtime() const { return dir.filePath(QStringLiteral("run")); }
  QStringList names(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  }
  QTemporaryDir dir;
};

// A later start on a thread of its own; its claim's outcome once it has one.
class LaterStart {
 public:
  LaterStart(const Scratch& s, ActivationToken token = {})
      : thread_([this, file = s.file(), lock = s.lock(), token] {
          SoleCopy later(file, lock, QStringLiteral("pelloria-test"));
          claim_ = int(later.claim(token));
        }) {}
  // Processes this thread's events until the start has its outcome.
  std::optional<SoleCopy::Claim> outcome() {
    if (!QTest::qWaitFor([this] { return claim_.load() >= 0; }, 2 * SoleCopy::kAnswerWaitMs)) {
      return std::nullopt;
    }
    return SoleCopy::Claim(claim_.load());
  }

 private:
  std::atomic<int> claim_{-1};
  std::jthread thread_;
};

}  // namespace

class SoleCopyTest : public QObject {
  Q_OBJECT

 private slots:
  // The token reaches the copy as it was sent; a part that holds anything
  // but printable text is dropped.
  void aLaterStartHandsOnItsToken_data() {
    QTest::addColumn<ActivationToken>("sent");
    QTest::addColumn<ActivationToken>("heard");
    const ActivationToken both{"launcher-7_TIME4242", "wl:9f2a=="};
    QTest::newRow("both") << both << both;
    QTest::newRow("the startup id alone")
        << ActivationToken{"id_TIME1", {}} << ActivationToken{"id_TIME1", {}};
    QTest::newRow("the Wayland token alone")
        << ActivationToken{{}, "wl"} << ActivationToken{{}, "wl"};
    QTest::newRow("none") << ActivationToken{} << ActivationToken{};
    QTest::newRow("blanks and quotes")
        << ActivationToken{"a \"b\" c", {}} << ActivationToken{"a \"b\" c", {}};
    QTest::newRow("a control character")
        << ActivationToken{"id\ntwo", "wl"} << ActivationToken{{}, "wl"};
  }
  void aLaterStartHandsOnItsToken() {
    QFETCH(ActivationToken, sent);
    QFETCH(ActivationToken, heard);
    Scratch s;
    ScopedEnvironmentVariable runtime("XDG_RUNTIME_DIR", s.runtime());
    SoleCopy first(s.file(), s.lock(), QStringLiteral("pelloria-test"));
    QList<ActivationToken> requests;
    first.onShowRequest = [&requests](const ActivationToken& token) { requests.append(token); };
    QCOMPARE(first.claim(), SoleCopy::Claim::Ours);
    QCOMPARE(LaterStart(s, sent).outcome(), std::optional(SoleCopy::Claim::Shown));
    QCOMPARE(requests, QList<ActivationToken>{heard});
  }

  // The lock file left by a copy that is gone is taken at once, whatever
  // process it names; from then on it names this one, and it goes with the
  // copy. A start while it is held does not run.
  void aLockLeftBehindIsTakenAtOnce_data() {
    QTest::addColumn<QByteArray>("left");
    QTest::newRow("none") << QByteArray();
    QTest::newRow("naming process 1") << QByteArray("1\n");
    QTest::newRow("naming this process") << QByteArray::number(qint64(::getpid())) + '\n';
    QTest::newRow("empty") << QByteArray("");
  }
  void aLockLeftBehindIsTakenAtOnce() {
    QFETCH(QByteArray, left);
    Scratch s;
    ScopedEnvironmentVariable runtime("XDG_RUNTIME_DIR", s.runtime());
    if (!left.isNull()) {
      QVERIFY(QDir().mkpath(QFileInfo(s.lock()).absolutePath()));
      QFile file(s.lock());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(left);
    }
    {
      SoleCopy first(s.file(), s.lock(), QStringLiteral("pelloria-test"));
      QCOMPARE(first.claim(), SoleCopy::Claim::Ours);
      const QByteArray pid = QByteArray::number(qint64(::getpid()));
      QFile lock(s.lock());
      QVERIFY(lock.open(QIODevice::ReadOnly));
      QCOMPARE(lock.readAll(), pid + '\n');
      QCOMPARE(first.holder(), qint64(::getpid()));
      // Held for the open file, by the kernel.
      QVERIFY(::flock(lock.handle(), LOCK_EX | LOCK_NB) != 0);
      QCOMPARE(LaterStart(s).outcome(), std::optional(SoleCopy::Claim::Shown));
      QCOMPARE(s.names(s.runtime()).size(), 1);
    }
    QVERIFY(!QFileInfo::exists(s.lock()));
    QCOMPARE(s.names(s.runtime()), QStringList());
  }

  // Where no lock can be made, a copy that listens keeps the file; the first
  // one runs.
  void whereNoLockCanBeMadeTheSocketDecides_data() {
    QTest::addColumn<QString>("inThePlace");
    QTest::newRow("a named pipe") << "pipe";
    QTest::newRow("a folder") << "folder";
  }
  void whereNoLockCanBeMadeTheSocketDecides() {
    QFETCH(QString, inThePlace);
    Scratch s;
    ScopedEnvironmentVariable runtime("XDG_RUNTIME_DIR", s.runtime());
    QVERIFY(QDir().mkpath(QFileInfo(s.lock()).absolutePath()));
    if (inThePlace == QLatin1String("pipe")) {
      QVERIFY(::mkfifo(QFile::encodeName(s.lock()).constData(), 0600) == 0);
    } else {
      QVERIFY(QDir().mkpath(s.lock()));
    }
    SoleCopy first(s.file(), s.lock(), QStringLiteral("pelloria-test"));
    QCOMPARE(first.claim(), SoleCopy::Claim::Ours);
    QCOMPARE(LaterStart(s).outcome(), std::optional(SoleCopy::Claim::Shown));
  }

  // The session's runtime folder when it is the user's alone; otherwise a
  // folder of the user's own, mode 0700, in the temporary folder.
  void theSocketLiesInAFolderOfTheUsersAlone_data() {
    QTest::addColumn<QString>("runtimeFolder");
    QTest::addColumn<bool>("inRuntime");
    QTest::newRow("the runtime folder") << "private" << true;
    QTest::newRow("a runtime folder others may enter") << "open" << false;
    QTest::newRow("no runtime folder") << "" << false;
  }
  void theSocketLiesInAFolderOfTheUsersAlone() {
    QFETCH(QString, runtimeFolder);
    QFETCH(bool, inRuntime);
    Scratch s;
    const QString temporary = s.dir.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temporary));
    ScopedEnvironmentVariable tmp("TMPDIR", temporary);
    if (runtimeFolder == QLatin1String("open")) {
      QVERIFY(::chmod(QFile::encodeName(s.runtime()).constData(), 0755) == 0);
    }
    ScopedEnvironmentVariable runtime("XDG_RUNTIME_DIR", s.runtime());
    if (runtimeFolder.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");

    SoleCopy first(s.file(), s.lock(), QStringLiteral("pelloria-test"));
    QCOMPARE(first.claim(), SoleCopy::Claim::Ours);
    const QString own = temporary + QStringLiteral("/pelloria-test-%1").arg(::geteuid());
    const QString folder = inRuntime ? s.runtime() : own;
    QCOMPARE(s.names(folder).size(), 1);
    QVERIFY(s.names(folder).first().startsWith(QLatin1String("pelloria-test-")));
    if (!inRuntime) {
      QCOMPARE(s.names(s.runtime()), QStringList());
      QCOMPARE(s.names(temporary), QStringList{QFileInfo(own).fileName()});
      QCOMPARE(QFileInfo(own).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                 QFileDevice::WriteUser | QFileDevice::ExeUser);
    }
  }
};

PELLORIA_TEST_MAIN(SoleCopyTest)
#include "test_sole_copy.moc"
