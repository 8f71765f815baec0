// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The game when the desktop acts on it: a second start on the same
// preferences, a copy killed, and the signals of a logout, a service stop,
// Ctrl+C and a closed terminal. Every copy of the game is a process of its
// own: the program itself (pelloria-pro), or desktop_copy, which is the
// program's own run with a player who acts and says when he is done.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/prefs_record.h"
#include "desktop_copies.h"
#include "support/account_name.h"
#include "support/high_score_entries.h"
#include "support/test_main.h"

namespace {

using namespace desktop;

// The process's signal masks as the kernel has them: (ignored, caught).
std::pair<quint64, quint64> signalMasks(qint64 pid) {
  quint64 ignored = 0;
  quint64 caught = 0;
  for (const QByteArray& line : readFile(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
    if (line.startsWith("SigIgn:")) ignored = line.mid(7).trimmed().toULongLong(nullptr, 16);
    if (line.startsWith("SigCgt:")) caught = line.mid(7).trimmed().toULongLong(nullptr, 16);
  }
  return {ignored, caught};
}

quint64 bit(int signal) {
  return quint64(1) << (signal - 1);
}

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
    Copy first("desktop_copy", s.config(), s.runtime(), {.mode = "minimised"});
    QVERIFY(first.says("ready"));
    // The user's own copy, and a save killed an hour ago, which a start
    // would remove.
    writeFile(s.config() + QStringLiteral("/PelloriaPro2Prefs.backup"), "mine");
    writeFile(s.config() + QStringLiteral("/PelloriaPro2Prefs.~saving~aB3xYz"), "left", 3600);
    // A copy that has run for an hour still holds its lock.
    QFile lock(s.lock());
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                             QFileDevice::FileModificationTime));
    lock.close();
    const Contents before = contentsOf(s.config());
    QCOMPARE(before.count(QStringLiteral("PelloriaPro2Prefs")), 1u);
    // The lock names the copy's process.
    QCOMPARE(readFile(s.lock()), QByteArray::number(first.pid()) + '\n');
    // The socket lies in the runtime folder.
    const QStringList sockets = namesIn(s.runtime());
    QCOMPARE(sockets.size(), 1);
    QVERIFY2(sockets.first().startsWith(QLatin1String("pelloria-pro-")),
             qPrintable(sockets.first()));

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
    QVERIFY(QFileInfo::exists(s.lock()));
    QCOMPARE(namesIn(s.runtime()).size(), 1);

    Copy next("desktop_copy", s.config(), s.runtime(), {.mode = "minimised"});
    QVERIFY(next.says("ready"));
    Copy third("pelloria-pro", s.config(), s.runtime());
    QVERIFY(third.endsWithZero());
    QVERIFY(next.says("shown"));
    next.send(SIGTERM);
    QVERIFY(next.endsWithZero());
  }

  // Each start reaches the copy on its own folder, also when the other
  // copy began to listen later.
  void copiesOnDifferentFoldersKeepApart() {
    Scratch s;
    QVERIFY(QDir().mkpath(s.config(2)));
    Copy one("desktop_copy", s.config(1), s.runtime(), {.mode = "minimised"});
    QVERIFY(one.says("ready"));
    Copy two("desktop_copy", s.config(2), s.runtime(), {.mode = "minimised"});
    QVERIFY(two.says("ready"));
    QCOMPARE(namesIn(s.runtime()).size(), 2);
    QVERIFY(Copy("pelloria-pro", s.config(1), s.runtime()).endsWithZero());
    QVERIFY(one.says("shown"));
    QVERIFY(Copy("pelloria-pro", s.config(2), s.runtime()).endsWithZero());
    QVERIFY(two.says("shown"));
    one.send(SIGTERM);
    two.send(SIGTERM);
    QVERIFY(one.endsWithZero());
    QVERIFY(two.endsWithZero());
    QCOMPARE(readFile(s.prefs(1)).size(), 6607);
    QCOMPARE(readFile(s.prefs(2)).size(), 6607);
  }

  // Stopped (SIGSTOP), the copy that holds the file takes the request but
  // never answers: the start says so in a box and on stderr, ends with 1,
  // and leaves the folder as it was.
  void aCopyThatDoesNotAnswerIsNamed() {
    Scratch s;
    Copy first("desktop_copy", s.config(), s.runtime());
    QVERIFY(first.says("ready"));
    first.send(SIGSTOP);
    const Contents before = contentsOf(s.config());

    Copy second("desktop_copy", s.config(), s.runtime(), {.mode = "boxes", .keepErrors = true});
    const QByteArray message =
        "Pelloria Pro is already running with the preferences in \"" +
        QFile::encodeName(s.prefs()) + "\" (process " + QByteArray::number(first.pid()) +
        "), and it does not answer. Wait for it, or end it, before you start the game again.";
    QCOMPARE(second.saysStartingWith("box "), "box " + message);
    QCOMPARE(second.end(), (Copy::End{true, false, 1}));
    QVERIFY2(second.errors().contains(message + '\n'), "the message on stderr");
    QVERIFY(contentsOf(s.config()) == before);

    first.send(SIGCONT);
    first.send(SIGTERM);
    QVERIFY(first.endsWithZero());
  }

  // With no runtime folder the socket goes into a folder of the user's own
  // in the temporary folder, which other users share: only into one that
  // is the user's alone. Without one, the lock still keeps a second copy
  // out, and that start gets no answer.
  void withoutARuntimeFolderTheSocketStaysPrivate_data() {
    QTest::addColumn<QString>("planted");
    QTest::newRow("nothing there yet") << "";
    QTest::newRow("a folder open to others") << "open";
    QTest::newRow("a link to a folder") << "link";
  }
  void withoutARuntimeFolderTheSocketStaysPrivate() {
    QFETCH(QString, planted);
    Scratch s;
    const QString temporary = s.dir.filePath(QStringLiteral("tmp"));
    const QString elsewhere = s.dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(temporary));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString own = temporary + QStringLiteral("/pelloria-pro-%1").arg(::geteuid());
    if (planted == QLatin1String("open")) {
      QVERIFY(QDir().mkpath(own));
      QVERIFY(::chmod(QFile::encodeName(own).constData(), 0777) == 0);
    } else if (planted == QLatin1String("link")) {
      QVERIFY(QFile::link(elsewhere, own));
    }
    Copy first("desktop_copy", s.config(), QString(),
               {.mode = "minimised", .temporary = temporary});
    QVERIFY(first.says("ready"));

    // Directly in the temporary folder: only folders of the user's alone,
    // and what was planted.
    for (const QFileInfo& entry : QDir(temporary).entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
      if (!planted.isEmpty() && entry.fileName() == QFileInfo(own).fileName()) continue;
      struct stat info {};
      QVERIFY(::lstat(QFile::encodeName(entry.filePath()).constData(), &info) == 0);
      QVERIFY2(S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0,
               qPrintable(entry.fileName()));
    }
    if (planted.isEmpty()) {
      QCOMPARE(namesIn(own).size(), 1);
      QVERIFY(Copy("pelloria-pro", s.config(), QString(), {.temporary = temporary}).endsWithZero());
      QVERIFY(first.says("shown"));
    } else {
      QCOMPARE(namesIn(own), QStringList());
      QCOMPARE(namesIn(elsewhere), QStringList());
      Copy second("desktop_copy", s.config(), QString(), {.mode = "boxes", .temporary = temporary});
      QVERIFY(second.saysStartingWith("box ").contains("does not answer"));
      QCOMPARE(second.end(), (Copy::End{true, false, 1}));
    }
    first.send(SIGTERM);
    QVERIFY(first.endsWithZero());
    if (planted.isEmpty()) QCOMPARE(namesIn(own), QStringList());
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
                                              Options{.mode = QString::fromLatin1(cases[i].mode)}));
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

  // A logout at game over files the ended game's score under a name the
  // name dialog would take: the one typed in it, not yet confirmed; before
  // the dialog, with no name on offer, the account's name. Nothing opens
  // after the signal, and the run ends with 0.
  void aSignalAtGameOverFilesAnAcceptableName_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("name");  // empty: the account's
    QTest::newRow("in the name dialog") << "name-dialog"
                                        << "Zed";
    QTest::newRow("as Game Over shows") << "game-over"
                                        << "";
  }
  void aSignalAtGameOverFilesAnAcceptableName() {
    QFETCH(QString, mode);
    QFETCH(QString, name);
    Scratch s;
    QVERIFY(QDir().mkpath(s.config(0)));
    Copy copy("desktop_copy", s.config(0), s.runtime(), Options{.mode = mode});
    QVERIFY(copy.says("ready"));
    copy.send(SIGTERM);
    QVERIFY(copy.endsWithZero());
    const QByteArray saved = readFile(s.prefs(0));
    QCOMPARE(saved.size(), 6607);
    ZTMod::ThePrefsStruct record;
    record.setStringValue(saved);
    const pelloria::test::Entry entry = pelloria::test::entryAt(record, 0);
    QCOMPARE(entry.score, 5000);
    QCOMPARE(entry.name, name.isEmpty() ? pelloria::test::accountName() : name);
    QCOMPARE(pelloria::test::entryAt(record, 1).score, 0);
  }

  // Started under nohup, the game leaves SIGHUP ignored; otherwise it
  // catches all three. As the kernel has it for the running process.
  void theSignalsCaughtAreThoseNotIgnoredAtStart_data() {
    QTest::addColumn<bool>("underNohup");
    QTest::newRow("as a session starts it") << false;
    QTest::newRow("under nohup") << true;
  }
  void theSignalsCaughtAreThoseNotIgnoredAtStart() {
    QFETCH(bool, underNohup);
    Scratch s;
    Copy copy("desktop_copy", s.config(), s.runtime(), {.ignoreHangUp = underNohup});
    QVERIFY(copy.says("ready"));
    const auto [ignored, caught] = signalMasks(copy.pid());
    QCOMPARE(caught & (bit(SIGTERM) | bit(SIGINT)), bit(SIGTERM) | bit(SIGINT));
    QCOMPARE(bool(caught & bit(SIGHUP)), !underNohup);
    QCOMPARE(bool(ignored & bit(SIGHUP)), underNohup);
    copy.send(SIGTERM);
    QVERIFY(copy.endsWithZero());
  }

  // A folder where the preferences file goes: the start's save fails (its
  // box is answered), and so does the save at the signal's close, which
  // opens no box: one line on stderr, exit code 1, the folder untouched.
  void aFailedSaveAtAnEndSignalEndsTheRunAtOnce_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
  }
  void aFailedSaveAtAnEndSignalEndsTheRunAtOnce() {
    QFETCH(int, signal);
    Scratch s;
    QVERIFY(QDir().mkpath(s.prefs()));
    Copy copy("desktop_copy", s.config(), s.runtime(), {.mode = "boxes", .keepErrors = true});
    const QByteArray failure = "Your preferences and high scores could not be saved to \"" +
                               QFile::encodeName(s.prefs()) + "\": ";
    QVERIFY(copy.saysStartingWith("box ").startsWith("box " + failure));
    QVERIFY(copy.says("ready"));
    // The lock goes with the copy; all else stays as it was.
    Contents before = contentsOf(s.config());
    QCOMPARE(before.erase(QStringLiteral("PelloriaPro2Prefs.~running~")), 1u);
    copy.send(signal);
    QCOMPARE(copy.end(), (Copy::End{true, false, 1}));
    const QList<QByteArray> lines = copy.errors().split('\n');
    QCOMPARE(std::count_if(lines.begin(), lines.end(),
                           [&](const QByteArray& line) { return line.startsWith(failure); }),
             1);
    QCOMPARE(copy.saysStartingWith("box "), QByteArray());
    QVERIFY(contentsOf(s.config()) == before);
  }

  // The first signal's close hangs; a second signal ends the process at
  // once, by that signal.
  void aSecondSignalEndsAHungClose_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("Ctrl+C twice") << SIGINT << SIGINT;
    QTest::newRow("SIGTERM, then SIGHUP") << SIGTERM << SIGHUP;
  }
  void aSecondSignalEndsAHungClose() {
    QFETCH(int, first);
    QFETCH(int, second);
    Scratch s;
    Copy copy("desktop_copy", s.config(), s.runtime(), {.mode = "hung-close"});
    QVERIFY(copy.says("ready"));
    copy.send(first);
    QVERIFY(copy.says("closing"));
    copy.send(second);
    QCOMPARE(copy.end(), (Copy::End{true, true, second}));
  }
};

PELLORIA_TEST_MAIN(DesktopTest)
#include "test_desktop.moc"
