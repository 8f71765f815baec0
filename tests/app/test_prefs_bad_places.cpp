// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "app/pelloria_pro.h"
#include "app/prefs_rules.h"
#include "app/zt_mod.h"
#include "platform/files.h"
#include "platform/testing/test_doubles.h"
#include "support/bytes_read.h"
#include "support/scoped_environment.h"
#include "support/test_main.h"

using pelloria::test::ScopedConfigHome;
using ZTMod::ps;

// Strange things where the preferences file or its folder should be: each
// load gives the defaults (or the file's valid record) without a hang, and
// beeps once only for a file it sets aside; each save either leaves a regular
// 6607-byte file or fails with one message box and leaves the thing in place
// alone.
namespace {

constexpr int kSize = 6607;

enum class Place {
  FolderForFile,
  NoReadPermission,
  HugeSparseFile,
  DanglingLink,
  LinkIntoMissingFolder,
  NamedPipe,
  FolderIsAFile,
};

QByteArray defaultsImage() {
  ZTMod::ThePrefsStruct r;
  ZTMod::setDefaults(r);
  return r.stringValue();
}

// A valid record that is not the defaults.
QByteArray customImage() {
  ZTMod::ThePrefsStruct r;
  ZTMod::setDefaults(r);
  r.ballchoice = 2;
  r.numpaddles = 4;
  r.highscore.Set(0, 4321);
  r.highname.Set(0, QStringLiteral("Kept"));
  return r.stringValue();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Loads as a user without rights on the file: in a child process with the
// privileges of "nobody" when the test runs as root (root reads anything).
// The beeps the load gave when it gave the defaults, as it must; else -1.
int loadWithoutReadRights(const platform::testing::TestPlatform& fakes) {
  const auto load = [&fakes] {
    const int before = fakes.alerts.beeps;
    const bool defaults = !App()->gettheprefs() && ps.stringValue() == defaultsImage();
    return defaults ? fakes.alerts.beeps - before : -1;
  };
  if (geteuid() != 0) return load();
  const pid_t child = fork();
  if (child == 0) {
    const int beeps = setgid(65534) == 0 && setuid(65534) == 0 ? load() : -1;
    _exit(beeps >= 0 && beeps < 100 ? beeps : 100);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (child <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) == 100) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

Q_DECLARE_METATYPE(Place)

class PrefsBadPlacesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // A load or save that blocks ends the test program instead of hanging it.
    alarm(60);
    ps = ZTMod::ThePrefsStruct();
  }
  void cleanup() { alarm(0); }

  void badPlaces_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<bool>("loads");  // the file's record is loaded
    QTest::addColumn<bool>("saves");  // a save succeeds
    // The load moves it aside as the rejected file, with one beep: only a
    // regular file.
    QTest::addColumn<bool>("keptAside");
    QTest::newRow("folder in place of the file") << Place::FolderForFile << false << false << false;
    QTest::newRow("file without read rights") << Place::NoReadPermission << false << true << true;
    QTest::newRow("1 GiB sparse file") << Place::HugeSparseFile << true << true << false;
    QTest::newRow("link to a missing file") << Place::DanglingLink << false << true << false;
    QTest::newRow("link into a missing folder")
        << Place::LinkIntoMissingFolder << false << false << false;
    QTest::newRow("named pipe") << Place::NamedPipe << false << true << false;
    QTest::newRow("preferences folder is a file")
        << Place::FolderIsAFile << false << false << false;
  }
  void badPlaces() {
    QFETCH(Place, place);
    QFETCH(bool, loads);
    QFETCH(bool, saves);
    QFETCH(bool, keptAside);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QString folder = root.path() + "/config";
    QVERIFY(QDir().mkpath(folder));
    if (place == Place::FolderIsAFile) {
      folder = root.path() + "/configfile";
      QVERIFY(writeFile(folder, customImage()));
    }
    ScopedConfigHome home(folder);
    const QString path = App()->prefsFilePath();
    QCOMPARE(path, folder + "/PelloriaPro2Prefs");
    platform::testing::TestPlatform fakes;

    switch (place) {
      case Place::FolderForFile:
        QVERIFY(QDir().mkpath(path));
        QVERIFY(writeFile(path + "/inner", customImage()));
        break;
      case Place::NoReadPermission:
        QVERIFY(writeFile(path, customImage()));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        // Let the unprivileged loader reach the folder and move the file.
        QVERIFY(QFile::setPermissions(root.path(), QFileDevice::Permissions(0x7755)));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7755)));
        if (geteuid() == 0) QCOMPARE(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        break;
      case Place::HugeSparseFile: {
        QVERIFY(writeFile(path, customImage()));
        QFile f(path);
        QVERIFY(f.resize(qint64(1) << 30));
        break;
      }
      case Place::DanglingLink:
        QVERIFY(QFile::link(folder + "/elsewhere", path));
        break;
      case Place::LinkIntoMissingFolder:
        QVERIFY(QFile::link(root.path() + "/missing/elsewhere", path));
        break;
      case Place::NamedPipe:
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
      case Place::FolderIsAFile:
        break;
    }

    const auto somethingThere = [&path] {
      const QFileInfo entry(path);
      return entry.exists() || entry.isSymLink();
    };
    const bool wasThere = somethingThere();

    // Load.
    const qint64 readBefore = pelloria::test::bytesReadSoFar();
    int loadBeeps = 0;
    if (place == Place::NoReadPermission) {
      loadBeeps = loadWithoutReadRights(fakes);
      QVERIFY(loadBeeps >= 0);
      App()->inittheprefs();
    } else {
      QCOMPARE(App()->gettheprefs(), loads);
      QCOMPARE(ps.stringValue(), loads ? customImage() : defaultsImage());
      loadBeeps = fakes.alerts.beeps;
    }
    if (place == Place::HugeSparseFile) {
      // Only the record's bytes are read, not the gigabyte behind them.
      QVERIFY(pelloria::test::bytesReadSoFar() - readBefore < 64 * 1024);
    }
    QCOMPARE(loadBeeps, keptAside ? 1 : 0);
    fakes.alerts.beeps = 0;
    // What is no regular file stays in its place.
    QCOMPARE(QFileInfo(path + QStringLiteral(".rejected")).isFile(), keptAside);
    QCOMPARE(somethingThere(), wasThere && !keptAside);

    // Save.
    const QFileInfo before(path);
    const bool wasFolder = before.isDir();
    QCOMPARE(App()->savetheprefs(), saves);
    QCOMPARE(fakes.alerts.beeps, 0);
    // A failed save names the file in its one box.
    QCOMPARE(fakes.alerts.messages.size(), saves ? 0 : 1);
    if (!saves) {
      QVERIFY(
          fakes.alerts.messages.first().contains(QLatin1Char('"') + path + QLatin1String("\": ")));
    }
    const QFileInfo after(path);
    if (saves) {
      QVERIFY(after.isFile());
      // A replaced file keeps the old one's permissions; let the test read it.
      QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
      QCOMPARE(after.size(), qint64(kSize));
      QFile saved(path);
      QVERIFY(saved.open(QIODevice::ReadOnly));
      QCOMPARE(saved.readAll(), ps.stringValue());
      // The next start reads it back.
      ps = ZTMod::ThePrefsStruct();
      QVERIFY(App()->gettheprefs());
    } else {
      QCOMPARE(after.isDir(), wasFolder);  // left alone
      QVERIFY(!after.isFile());
    }
    QCOMPARE(fakes.alerts.beeps, 0);
    QCOMPARE(fakes.alerts.messages.size(), saves ? 0 : 1);
  }
};

PELLORIA_TEST_MAIN_WITH_APP(PrefsBadPlacesTest, PelloriaPro)
#include "test_prefs_bad_places.moc"
