// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The game as a sandboxed launcher starts it: each copy in a process-id
// namespace of its own (unshare), where it is process 1 every time. Run
// through needs_tools.sh, which skips it where the host refuses such
// namespaces.
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QtTest>

#include "desktop_copies.h"
#include "support/test_main.h"

namespace {

using namespace desktop;

// The copy inside dies with unshare, should the test end first.
const QStringList kSandbox = {QStringLiteral("unshare"),         QStringLiteral("--user"),
                              QStringLiteral("--map-root-user"), QStringLiteral("--pid"),
                              QStringLiteral("--fork"),          QStringLiteral("--mount-proc"),
                              QStringLiteral("--kill-child")};

// The copy inside: the one child of unshare, which forked it.
qint64 copyInside(const Copy& sandbox) {
  const QByteArray children =
      readFile(QStringLiteral("/proc/%1/task/%1/children").arg(sandbox.pid())).trimmed();
  return children.contains(' ') ? 0 : children.toLongLong();
}

}  // namespace

class DesktopSandboxTest : public QObject {
  Q_OBJECT

 private slots:
  // A copy SIGKILLed leaves a lock file that names process 1, the number
  // every later start has too: the next start opens its window all the
  // same, and the start after it shows that one instead.
  void aStartAfterAKilledCopyOpensItsWindow() {
    Scratch s;
    Copy killed("desktop_copy", s.config(), s.runtime(), {.wrapper = kSandbox});
    QVERIFY(killed.says("ready"));
    const qint64 inside = copyInside(killed);
    QVERIFY(inside > 0);
    QVERIFY(::kill(pid_t(inside), SIGKILL) == 0);
    QCOMPARE(killed.end().ended, true);
    QCOMPARE(readFile(s.lock()), QByteArray("1\n"));

    Copy next("desktop_copy", s.config(), s.runtime(), {.mode = "minimised", .wrapper = kSandbox});
    QVERIFY(next.says("ready"));
    Copy third("pelloria-pro", s.config(), s.runtime(), {.wrapper = kSandbox});
    QVERIFY(third.endsWithZero());
    QVERIFY(next.says("shown"));
    QVERIFY(::kill(pid_t(copyInside(next)), SIGTERM) == 0);
    QVERIFY(next.endsWithZero());
    QCOMPARE(readFile(s.prefs()).size(), 6607);
  }
};

PELLORIA_TEST_MAIN(DesktopSandboxTest)
#include "test_desktop_sandbox.moc"
