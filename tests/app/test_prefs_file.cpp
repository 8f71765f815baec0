// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <csignal>
#include <functional>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "platform/files.h"
#include "platform/testing/test_doubles.h"
#include "support/scoped_environment.h"
#include "support/test_main.h"

using pelloria::test::ScopedConfigHome;
using ZTMod::ps;

namespace {

constexpr int kSize = ZTMod::ThePrefsStruct::kSize;

// Byte ranges that the defaults leave alone: phrase slots 25..49 of both
// lists and the reserved fields from reserved2 on.
struct Range {
  int from;
  int to;
};
constexpr Range kUntouched[] = {{1300, 2550}, {3800, 5050}, {6031, kSize}};

QString prefsPath() {
  return QDir(platform::preferencesFolder()).filePath("PelloriaPro2Prefs");
}

QString rejectedPath() {
  return QDir(platform::preferencesFolder()).filePath("PelloriaPro2Prefs.rejected");
}

// The entries of the preferences folder, by name.
QStringList folderEntries() {
  return QDir(platform::preferencesFolder())
      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The application's open event, without a main window to apply the record to.
void startTheGame() {
  App()->fetchMainWindowAndPostPrefs = [] {};
  App()->Event_Open();
  App()->fetchMainWindowAndPostPrefs = nullptr;
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
  return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray defaultsImage() {
  ZTMod::ThePrefsStruct saved = ps;
  ps = ZTMod::ThePrefsStruct();
  App()->inittheprefs();
  const QByteArray image = ps.stringValue();
  ps = saved;
  return image;
}

// What the record holds after the defaults were set over `file` (padded).
QByteArray defaultsOver(QByteArray file) {
  file = file.left(kSize);
  file.append(kSize - file.size(), '\0');
  QByteArray expected = defaultsImage();
  for (const Range& r : kUntouched)
    expected.replace(r.from, r.to - r.from, file.mid(r.from, r.to - r.from));
  return expected;
}

void poke(QByteArray& image, int offset, int width, qint64 value) {
  if (width == 1) {
    image[offset] = static_cast<char>(value);
  } else {
    qToLittleEndian(static_cast<qint32>(value), image.data() + offset);
  }
}

// A valid record that differs from the defaults almost everywhere.
QByteArray customImage() {
  ZTMod::ThePrefsStruct saved = ps;
  App()->inittheprefs();
  ps.ballchoice = 1;
  ps.speedchoice = 4;
  ps.soundon = false;
  ps.backgroundcolorindex = 24;
  ps.numpaddles = 4;
  ps.designchoice = 13;
  ps.numwinphrases = 40;
  ps.winphrases.Set(39, QStringLiteral("Slot forty"));
  ps.losephrases.Set(49, QStringLiteral("Last slot"));
  ps.thedefname.Set(QStringLiteral("Zoë"));
  ps.highscore.Set(22, 214748366);
  ps.highname.Set(22, QStringLiteral("Top"));
  ps.highspeedchoice.Set(22, 4);
  ps.throttled = false;
  ps.windowheight = 32000;
  ps.reserved3 = -5;
  ps.reserved8[100] = 0xab;
  const QByteArray image = ps.stringValue();
  ps = saved;
  return image;
}

// The box of a save that failed for `reason`.
QString saveFailed(const QString& path, const QString& reason) {
  return QStringLiteral("Your preferences and high scores could not be saved to \"") + path +
         QStringLiteral("\": ") + reason + QLatin1Char('.');
}

// Runs `check` as a user who may not write to folders of others: in a child
// process with the privileges of "nobody" when the test runs as root (root
// writes anywhere). Its result.
bool asAnOrdinaryUser(const std::function<bool()>& check) {
  if (geteuid() != 0) return check();
  const pid_t child = fork();
  if (child == 0) {
    const bool ok = setgid(65534) == 0 && setuid(65534) == 0 && check();
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Dates a file back by that many seconds.
void age(const QString& path, int seconds) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::ReadWrite));
  QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-seconds),
                        QFileDevice::FileModificationTime));
}

}  // namespace

class PrefsFileTest : public QObject {
  Q_OBJECT

  platform::testing::TestPlatform* fakes_ = nullptr;

 private slots:
  void init() {
    fakes_ = new platform::testing::TestPlatform;
    for (const QString& name : folderEntries()) {
      QFile::remove(QDir(platform::preferencesFolder()).filePath(name));
    }
    ps = ZTMod::ThePrefsStruct();
  }
  void cleanup() {
    delete fakes_;
    fakes_ = nullptr;
  }

  void fileLivesInTheConfigFolder() {
    QCOMPARE(App()->theprefname, QStringLiteral("PelloriaPro2Prefs"));
    QCOMPARE(App()->prefsFilePath(),
             QString::fromUtf8(qgetenv("XDG_CONFIG_HOME")) + "/PelloriaPro2Prefs");
  }

  void noFileAtFirstLoad() {
    QVERIFY(!App()->gettheprefs());
    QCOMPARE(ps.stringValue(), defaultsImage());
    QVERIFY(App()->savetheprefs());
    QCOMPARE(readFile(prefsPath()), defaultsImage());
    QCOMPARE(fakes_->alerts.beeps, 0);
  }

  void validFileLoadsAsItStands() {
    writeFile(prefsPath(), customImage());
    QVERIFY(App()->gettheprefs());
    QCOMPARE(ps.stringValue(), customImage());
    QCOMPARE(ps.thedefname.Get(), QStringLiteral("Zoë"));
    QCOMPARE(fakes_->alerts.beeps, 0);
  }

  void validation_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<bool>("accepted");

    auto range = [](const char* name, int offset, int width, qint64 low, qint64 high) {
      QTest::addRow("%s %lld", name, low) << offset << width << low << true;
      QTest::addRow("%s %lld", name, high) << offset << width << high << true;
      QTest::addRow("%s %lld", name, low - 1) << offset << width << low - 1 << false;
      QTest::addRow("%s %lld", name, high + 1) << offset << width << high + 1 << false;
    };
    QTest::newRow("prefsversion 200") << 0 << 4 << qint64(200) << true;
    QTest::newRow("prefsversion 199") << 0 << 4 << qint64(199) << false;
    QTest::newRow("prefsversion 201") << 0 << 4 << qint64(201) << false;
    range("ballchoice", 4, 4, 1, 4);
    range("paddlechoice", 8, 4, 1, 4);
    range("speedchoice", 12, 4, 1, 4);
    range("soundon", 16, 1, 0, 1);
    QTest::newRow("soundon 255") << 16 << 1 << qint64(255) << false;
    range("ballcolorindex", 17, 4, 0, 24);
    range("paddlecolorindex", 21, 4, 0, 24);
    range("pelloriacolorindex", 25, 4, 0, 24);
    range("backgroundcolorindex", 29, 4, 0, 24);
    for (int n : {1, 2, 4}) QTest::addRow("numpaddles %d", n) << 33 << 4 << qint64(n) << true;
    for (int n : {0, 3, 5}) QTest::addRow("numpaddles %d", n) << 33 << 4 << qint64(n) << false;
    range("multicolorflag", 37, 1, 0, 1);
    range("designchoice", 38, 4, 0, 13);
    range("numwinphrases", 42, 4, 1, 50);
    range("numlosephrases", 46, 4, 1, 50);
    range("highscore[0]", 5084, 4, 0, 214748366);
    range("highscore[29]", 5084 + 4 * 29, 4, 0, 214748366);
    QTest::newRow("highscore[7] int max") << 5084 + 28 << 4 << qint64(2147483647) << false;
    range("highballchoice[0]", 5204, 4, 0, 4);
    range("highpaddlechoice[15]", 5324 + 60, 4, 0, 4);
    range("highspeedchoice[29]", 5444 + 116, 4, 0, 4);
    range("throttled", 6014, 1, 0, 1);
    range("windowleft", 6015, 4, 0, 32000);
    range("windowwidth", 6019, 4, 400, 32000);
    range("windowtop", 6023, 4, 0, 32000);
    range("windowheight", 6027, 4, 500, 32000);
    // Not validated.
    QTest::newRow("reserved1") << 5080 << 4 << qint64(-7) << true;
    QTest::newRow("thedefname bytes") << 5050 << 4 << qint64(-1) << true;
    QTest::newRow("winphrase slot 40") << 50 + 50 * 40 << 4 << qint64(-1) << true;
    QTest::newRow("reserved2") << 6031 << 1 << qint64(0xff) << true;
  }
  void validation() {
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(qint64, value);
    QFETCH(bool, accepted);
    QByteArray image = defaultsImage();
    poke(image, offset, width, value);
    ps.setStringValue(image);
    QCOMPARE(App()->checktheprefs(), accepted);
    QCOMPARE(fakes_->alerts.beeps, accepted ? 0 : 1);
    QCOMPARE(ps.stringValue(), accepted ? image : defaultsImage());
  }

  void fiveBadFieldsBeepOnce() {
    QByteArray image = customImage();
    poke(image, 0, 4, 199);
    poke(image, 16, 1, 2);
    poke(image, 33, 4, 3);
    poke(image, 5444 + 4 * 3, 4, 5);
    poke(image, 6019, 4, 399);
    writeFile(prefsPath(), image);
    QVERIFY(!App()->gettheprefs());
    QCOMPARE(fakes_->alerts.beeps, 1);
    QCOMPARE(ps.stringValue(), defaultsOver(image));
  }

  void rejectedFileKeepsUntouchedBytes() {
    QByteArray image = customImage();
    for (const Range& r : kUntouched) {
      for (int i = r.from; i < r.to; ++i) image[i] = static_cast<char>('a' + i % 26);
    }
    poke(image, 6027, 4, 499);
    writeFile(prefsPath(), image);
    QVERIFY(!App()->gettheprefs());
    QCOMPARE(ps.stringValue(), defaultsOver(image));
    QCOMPARE(ps.winphrases.Get(40).toLatin1(), image.mid(50 + 50 * 40, 50));
    // The start-up then writes the defaults with those bytes back.
    QVERIFY(App()->savetheprefs());
    QCOMPARE(readFile(prefsPath()), defaultsOver(image));
  }

  void longerFileLoadsItsFirstBytes() {
    writeFile(prefsPath(), customImage() + QByteArray(500, '\x7f'));
    QVERIFY(App()->gettheprefs());
    QCOMPARE(ps.stringValue(), customImage());
    QVERIFY(App()->savetheprefs());
    QCOMPARE(readFile(prefsPath()), customImage());
  }

  void shortFile_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("ends in the phrases") << 2000 << false;
    QTest::newRow("ends before the window height") << 6027 << false;
    QTest::newRow("ends after the window bounds") << 6031 << true;
    QTest::newRow("ends in the reserved bytes") << 6300 << true;
    QTest::newRow("one byte short") << kSize - 1 << true;
  }
  void shortFile() {
    QFETCH(int, length);
    QFETCH(bool, accepted);
    const QByteArray file = customImage().left(length);
    writeFile(prefsPath(), file);
    QCOMPARE(App()->gettheprefs(), accepted);
    QByteArray padded = file;
    padded.append(kSize - length, '\0');
    QCOMPARE(ps.stringValue(), accepted ? padded : defaultsOver(file));
    QCOMPARE(fakes_->alerts.beeps, accepted ? 0 : 1);
  }

  void twoSavesGiveIdenticalFiles() {
    ps.setStringValue(customImage());
    QVERIFY(App()->savetheprefs());
    const QByteArray first = readFile(prefsPath());
    QVERIFY(App()->savetheprefs());
    QCOMPARE(readFile(prefsPath()), first);
    QCOMPARE(first, customImage());
    QCOMPARE(ps.stringValue(), customImage());
    // Only the file itself is left in the folder.
    QCOMPARE(QDir(platform::preferencesFolder()).entryList(QDir::Files),
             QStringList{"PelloriaPro2Prefs"});
  }

  void saveCreatesAMissingFolder() {
    QTemporaryDir root;
    ScopedConfigHome home(root.path() + "/not/yet/there");
    QCOMPARE(platform::preferencesFolder(), root.path() + "/not/yet/there");
    App()->inittheprefs();
    QVERIFY(!App()->gettheprefs());  // a missing folder reads as no file
    QVERIFY(App()->savetheprefs());
    QCOMPARE(readFile(root.path() + "/not/yet/there/PelloriaPro2Prefs"), defaultsImage());
    QCOMPARE(fakes_->alerts.beeps, 0);
  }

  void saveWhereNoFolderCanBeMade() {
    QTemporaryDir root;
    writeFile(root.path() + "/plainfile", "x");
    ScopedConfigHome home(root.path() + "/plainfile/config");
    App()->inittheprefs();
    QVERIFY(!App()->gettheprefs());
    QCOMPARE(fakes_->alerts.beeps, 0);
    QVERIFY(!App()->savetheprefs());
    QCOMPARE(fakes_->alerts.messages,
             QStringList{saveFailed(root.path() + "/plainfile/config/PelloriaPro2Prefs",
                                    "Not a directory")});
    QCOMPARE(fakes_->alerts.beeps, 0);
    QCOMPARE(ps.stringValue(), defaultsImage());
  }

  // One box names the file and the system's reason; the old file stays
  // whole and no temporary file is left.
  void failedSaveKeepsThePreviousFile_data() {
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("disk full part-way") << false << "File too large";
    QTest::newRow("read-only folder") << true << "Permission denied";
  }
  void failedSaveKeepsThePreviousFile() {
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, reason);
    // A folder that the user running the save may read but not write.
    QTemporaryDir root;
    const QString folder = root.path() + "/config";
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(root.path(), QFileDevice::Permissions(0x7755)));
    ScopedConfigHome home(folder);
    writeFile(prefsPath(), customImage());
    QVERIFY(QFile::setPermissions(prefsPath(), QFileDevice::Permissions(0x6644)));
    App()->inittheprefs();
    const auto failsWithOneBox = [&] {
      return !App()->savetheprefs() &&
             fakes_->alerts.messages == QStringList{saveFailed(prefsPath(), reason)} &&
             fakes_->alerts.beeps == 0;
    };
    bool saved = true;
    if (readOnlyFolder) {
      // The folder and the file are the user's own; only the folder's
      // rights forbid the save.
      if (geteuid() == 0) {
        QCOMPARE(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        QCOMPARE(chown(QFile::encodeName(prefsPath()).constData(), 65534, 65534), 0);
      }
      QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x5555)));
      saved = !asAnOrdinaryUser(failsWithOneBox);
      QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7755)));
    } else {
      // A file-size limit makes the write fail after 1000 bytes, as a full
      // disk would.
      rlimit previous{};
      getrlimit(RLIMIT_FSIZE, &previous);
      auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
      rlimit small = previous;
      small.rlim_cur = 1000;
      setrlimit(RLIMIT_FSIZE, &small);
      saved = !failsWithOneBox();
      setrlimit(RLIMIT_FSIZE, &previous);
      std::signal(SIGXFSZ, previousHandler);
      if (saved) qWarning() << fakes_->alerts.messages;
    }
    QVERIFY(!saved);
    QCOMPARE(readFile(prefsPath()), customImage());
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"PelloriaPro2Prefs"});
    QCOMPARE(ps.stringValue(), defaultsImage());
  }

  void unreadableEntryGivesTheDefaults() {
    QVERIFY(QDir().mkpath(prefsPath()));  // a folder where the file should be
    writeFile(prefsPath() + "/inner", customImage());
    QVERIFY(!App()->gettheprefs());
    QCOMPARE(ps.stringValue(), defaultsImage());
    QCOMPARE(fakes_->alerts.beeps, 0);
    QVERIFY(!App()->savetheprefs());
    QCOMPARE(fakes_->alerts.messages.size(), 1);
    QVERIFY(
        fakes_->alerts.messages.first().startsWith(saveFailed(prefsPath(), QString()).chopped(1)));
    QVERIFY(QDir(prefsPath()).removeRecursively());
  }

  // The temporary file of a save killed before it could replace the file is
  // removed at the next start once it is a minute old; a younger one may be
  // another copy's save under way. Nothing else is touched, whatever its
  // name or age.
  void startRemovesOldStrayTemporaryFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("seconds");  // its age
    QTest::addColumn<bool>("removed");
    QTest::newRow("a save's, an hour old") << "PelloriaPro2Prefs.~saving~aB3xYz" << 3600 << true;
    QTest::newRow("a save's, two minutes old") << "PelloriaPro2Prefs.~saving~Qw9eR0" << 120 << true;
    QTest::newRow("a save's, half a minute old")
        << "PelloriaPro2Prefs.~saving~Qw9eRt" << 30 << false;
    QTest::newRow("the user's backup") << "PelloriaPro2Prefs.backup" << 3600 << false;
    QTest::newRow("the user's old123") << "PelloriaPro2Prefs.old123" << 3600 << false;
    QTest::newRow("the user's copy") << "PelloriaPro2Prefs.copy" << 3600 << false;
    QTest::newRow("six characters") << "PelloriaPro2Prefs.aB3xYz" << 3600 << false;
    QTest::newRow("the rejected file") << "PelloriaPro2Prefs.rejected" << 3600 << false;
    QTest::newRow("the running copy's lock") << "PelloriaPro2Prefs.~running~" << 3600 << false;
    QTest::newRow("the lock's helper") << "PelloriaPro2Prefs.~running~.rmlock" << 3600 << false;
    QTest::newRow("five after the mark") << "PelloriaPro2Prefs.~saving~aB3xY" << 3600 << false;
    QTest::newRow("seven after the mark") << "PelloriaPro2Prefs.~saving~aB3xYzz" << 3600 << false;
    QTest::newRow("a dot after the mark") << "PelloriaPro2Prefs.~saving~aB.xYz" << 3600 << false;
    QTest::newRow("text before the name") << "xPelloriaPro2Prefs.~saving~aB3xYz" << 3600 << false;
    QTest::newRow("another file's") << "Other.~saving~aB3xYz" << 3600 << false;
  }
  void startRemovesOldStrayTemporaryFiles() {
    QFETCH(QString, name);
    QFETCH(int, seconds);
    QFETCH(bool, removed);
    const QString path = QDir(platform::preferencesFolder()).filePath(name);
    writeFile(path, customImage());
    age(path, seconds);
    startTheGame();
    QCOMPARE(QFile::exists(path), !removed);
    QCOMPARE(readFile(prefsPath()), defaultsImage());
  }

  // A save killed part-way (here by the file-size limit's signal) leaves its
  // temporary file and the previous record whole; a start an hour later
  // removes the one and loads the other.
  void anInterruptedSaveLeavesWhatTheNextStartRemoves() {
    writeFile(prefsPath(), customImage());
    const pid_t child = fork();
    if (child == 0) {
      rlimit none{};
      setrlimit(RLIMIT_CORE, &none);
      rlimit small{};
      getrlimit(RLIMIT_FSIZE, &small);
      small.rlim_cur = 1000;
      setrlimit(RLIMIT_FSIZE, &small);
      std::signal(SIGXFSZ, SIG_DFL);
      ps.setStringValue(defaultsImage());
      App()->savetheprefs();
      _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    const QStringList entries = folderEntries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.first(), QStringLiteral("PelloriaPro2Prefs"));
    const QString leftover = QDir(platform::preferencesFolder()).filePath(entries.last());
    QVERIFY2(entries.last().startsWith("PelloriaPro2Prefs.~saving~"), qPrintable(entries.last()));
    QCOMPARE(QFileInfo(leftover).size(), 1000);
    QCOMPARE(readFile(prefsPath()), customImage());

    age(leftover, 3600);
    startTheGame();
    QCOMPARE(folderEntries(), QStringList{"PelloriaPro2Prefs"});
    QCOMPARE(ps.stringValue(), customImage());
    QCOMPARE(fakes_->alerts.beeps, 0);
  }

  // A file the start-up rejects is kept, byte for byte, as the rejected copy
  // (the last one only), and the defaults take its place with one beep.
  void aRejectedFileIsKeptAside() {
    // A newer version's file, with its high scores.
    QByteArray newer = customImage();
    poke(newer, 0, 4, 201);
    writeFile(prefsPath(), newer);
    startTheGame();
    QCOMPARE(readFile(rejectedPath()), newer);
    QCOMPARE(readFile(prefsPath()), defaultsOver(newer));
    QCOMPARE(ps.stringValue(), defaultsOver(newer));
    QCOMPARE(fakes_->alerts.beeps, 1);

    // The next rejection replaces it.
    QByteArray narrow = customImage();
    poke(narrow, 6019, 4, 399);
    writeFile(prefsPath(), narrow);
    startTheGame();
    QCOMPARE(readFile(rejectedPath()), narrow);
    QCOMPARE(readFile(prefsPath()), defaultsOver(narrow));
    QCOMPARE(folderEntries(), (QStringList{"PelloriaPro2Prefs", "PelloriaPro2Prefs.rejected"}));
    QCOMPARE(fakes_->alerts.beeps, 2);

    // A valid file stays where it is, and so does the rejected copy.
    writeFile(prefsPath(), customImage());
    startTheGame();
    QCOMPARE(readFile(rejectedPath()), narrow);
    QCOMPARE(readFile(prefsPath()), customImage());
  }

  void aMissingFileMovesNothing() {
    startTheGame();
    QCOMPARE(folderEntries(), QStringList{"PelloriaPro2Prefs"});
    QCOMPARE(readFile(prefsPath()), defaultsImage());
    QCOMPARE(fakes_->alerts.beeps, 0);
  }

  // The file is moved by name, so that even one the game may not read is
  // kept, and the start beeps once for it, as for a damaged one. Run as a
  // user other than root, who reads anything.
  void anUnreadableFileIsKeptAside() {
    QTemporaryDir root;
    QVERIFY(QFile::setPermissions(root.path(), QFileDevice::Permissions(0x7755)));
    const QString folder = root.path() + "/config";
    QVERIFY(QDir().mkpath(folder));
    ScopedConfigHome home(folder);
    writeFile(prefsPath(), customImage());
    QVERIFY(QFile::setPermissions(prefsPath(), QFileDevice::Permissions()));
    if (geteuid() == 0) {
      QCOMPARE(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
      QCOMPARE(chown(QFile::encodeName(prefsPath()).constData(), 65534, 65534), 0);
    }
    QVERIFY(asAnOrdinaryUser([this] {
      const bool moved = !App()->gettheprefs() && ps.stringValue() == defaultsImage() &&
                         !QFile::exists(prefsPath()) && fakes_->alerts.beeps == 1;
      // A whole start with the file put back: one beep in all, and the
      // defaults saved in its place.
      QFile::rename(rejectedPath(), prefsPath());
      fakes_->alerts.beeps = 0;
      startTheGame();
      return moved && fakes_->alerts.beeps == 1 && fakes_->alerts.messages.isEmpty() &&
             readFile(prefsPath()) == defaultsImage();
    }));
    QVERIFY(QFile::setPermissions(rejectedPath(), QFileDevice::ReadOwner));
    QCOMPARE(readFile(rejectedPath()), customImage());
  }

  // Random, truncated and mutated files: each load ends with the file's own
  // valid content or with the defaults, never a crash.
  void robustAgainstDamagedFiles() {
    QRandomGenerator random(20240611);
    const QByteArray valid = customImage();
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
      QByteArray file;
      switch (round % 3) {
        case 0: {
          file.resize(random.bounded(kSize + 400));
          for (char& c : file) c = static_cast<char>(random.bounded(256));
          break;
        }
        case 1:
          file = valid.left(random.bounded(kSize + 1));
          break;
        default: {
          file = valid;
          const int changes = 1 + random.bounded(4);
          for (int i = 0; i < changes; ++i) file[random.bounded(kSize)] = char(random.bounded(256));
          break;
        }
      }
      writeFile(prefsPath(), file);
      const int beepsBefore = fakes_->alerts.beeps;
      const bool loaded = App()->gettheprefs();
      QByteArray padded = file.left(kSize);
      padded.append(kSize - padded.size(), '\0');
      if (loaded) {
        ++accepted;
        QCOMPARE(ps.stringValue(), padded);
        QCOMPARE(fakes_->alerts.beeps, beepsBefore);
      } else {
        QCOMPARE(ps.stringValue(), defaultsOver(file));
        QVERIFY(fakes_->alerts.beeps - beepsBefore <= 1);
      }
    }
    // Both outcomes were exercised.
    QVERIFY(accepted > 0);
    QVERIFY(accepted < 3000);
  }
};

PELLORIA_TEST_MAIN_WITH_APP(PrefsFileTest, PelloriaPro)
#include "test_prefs_file.moc"
