// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Every accessor against the media the build generated into Resources.
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include "media/media_cache.h"
#include "media_tables.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/testing/test_doubles.h"
#include "support/test_main.h"

using namespace media_test;

namespace {

// The file names exactly as the build must hold them, case included.
bool existsExactly(const QString& file) {
  // QStringList::contains compares case-sensitively, so a file that differs only in case fails
  // even on a case-insensitive file system.
  return QDir(platform::resourcesFolder()).entryList(QDir::Files).contains(file);
}

// The file each accessor must read, written out: the item name with its
// extension, and the exceptions (bare names, bonusN1 -> "bonusN.wav").
struct Expected {
  QString accessor;
  QString file;
};

// 18 listed + 4 speed + 10 digits + 12 Design + 10 bonus = 54, the count checked below.
QList<Expected> expectedPictures() {
  QList<Expected> e = {
      {"zt1p82x82", "zt1p82x82.jpg"},
      {"qorlogo82x82", "qorlogo82x82.jpg"},
      {"controlbackground", "controlbackground.jpg"},
      {"rainbowicon", "rainbowicon.jpg"},
      {"MultiIndicatorPic", "MultiIndicatorPic.jpg"},
      {"DesignRandom", "DesignRandom.jpg"},
      {"Design1", "Design1"},
      {"zt_point5", "zt_point5.png"},
      {"zt_point25", "zt_point25.png"},
      {"zt_soundchanger", "zt_soundchanger.png"},
      {"ztp1", "ztp1.png"},
      {"ztp2", "ztp2.png"},
      {"ztp4", "ztp4.png"},
      {"ZTHOFS", "ZTHOFS.jpg"},
      {"GoodOnes29", "GoodOnes29"},
      {"BadOnes29", "BadOnes29"},
      {"pref120", "pref120"},
      {"help120", "help120"},
  };
  for (int n = 1; n <= 4; ++n) e.append({QString("speed%1").arg(n), QString("speed%1.png").arg(n)});
  // d0 to d9 have bare names with no extension.
  for (int n = 0; n <= 9; ++n) e.append({QString("d%1").arg(n), QString("d%1").arg(n)});
  // Starts at 2 because Design1, a bare name, is listed above.
  for (int n = 2; n <= 13; ++n) {
    e.append({QString("Design%1").arg(n), QString("Design%1.jpg").arg(n)});
  }
  for (int n = 1; n <= 10; ++n)
    e.append({QString("bonus%1").arg(n), QString("bonus%1.png").arg(n)});
  return e;
}

// 44 numbered + 18 named + 9 bonus = 71, the count checked below.
QList<Expected> expectedSounds() {
  QList<Expected> e;
  for (int n = 1; n <= 44; ++n) e.append({QString("s%1").arg(n), QString("s%1.wav").arg(n)});
  for (const char* name :
       {"hitleftwall", "hitrightwall", "hittopwall", "hitpaddle", "point5", "point25", "doublenote",
        "BallReady", "loseball", "newball", "highscore", "panic", "ballchange", "paddlechange",
        "speedchange", "colorchange", "columnchange", "multisound"}) {
    e.append({name, QString(name) + ".wav"});
  }
  // m = 2 gives accessor "bonus21" reading "bonus2.wav"; m = 10 gives "bonus101" reading
  // "bonus10.wav". There is no bonus11.
  for (int m = 2; m <= 10; ++m)
    e.append({QString("bonus%1").arg(m) + "1", QString("bonus%1.wav").arg(m)});
  return e;
}

QList<Expected> expectedHelpTexts() {
  return {
      {"zth_programinfo", "zth_programinfo.txt"},
      {"zth_playthegame", "zth_playthegame.txt"},
      {"zth_preferences", "zth_preferences.txt"},
      {"zth_file", "zth_file.txt"},
      {"zth_speed", "zth_speed.txt"},
      {"zth_paddle", "zth_paddle.txt"},
      {"zth_ball", "zth_ball.txt"},
      {"zth_color", "zth_color.txt"},
      {"zth_sound", "zth_sound.txt"},
      {"zth_scoring", "zth_scoring.txt"},
      {"zth_hidden", "zth_hidden.txt"},
      {"zth_bugs", "zth_bugs.txt"},
  };
}

// Each row is named after its accessor, so a failure names the accessor.
void addRows(const QList<Expected>& expected) {
  QTest::addColumn<QString>("accessor");
  QTest::addColumn<QString>("file");
  for (const Expected& e : expected) QTest::newRow(qPrintable(e.accessor)) << e.accessor << e.file;
}

// Sorted, so the comparison ignores order but still shows a missing, extra or doubled name.
template <typename Result, std::size_t N>
QStringList namesOf(const Entry<Result> (&table)[N]) {
  QStringList names;
  for (const auto& e : table) names << QString::fromLatin1(e.name);
  names.sort();
  return names;
}

QStringList namesOf(const QList<Expected>& expected) {
  QStringList names;
  for (const Expected& e : expected) names << e.accessor;
  names.sort();
  return names;
}

QString resource(const QString& file) {
  return QDir(platform::resourcesFolder()).filePath(file);
}

}  // namespace

class MediaCatalogueTest : public QObject {
  Q_OBJECT

 private slots:
  // Each case starts with accessors that have loaded nothing.
  void init() { media::forgetLoadedMedia(); }

  void theCataloguesHoldExactlyTheseAccessors() {
    // The counts guard against duplicates in the expected lists, which the sorted comparison alone
    // would not notice if a table held the same duplicate.
    QCOMPARE(std::size(kPictures), 54u);
    QCOMPARE(std::size(kSounds), 71u);
    QCOMPARE(std::size(kHelpTexts), 12u);
    QCOMPARE(namesOf(kPictures), namesOf(expectedPictures()));
    QCOMPARE(namesOf(kSounds), namesOf(expectedSounds()));
    QCOMPARE(namesOf(kHelpTexts), namesOf(expectedHelpTexts()));
  }

  // Each accessor against the picture decoded from its own file.
  void everyPictureComesFromItsFile_data() { addRows(expectedPictures()); }
  void everyPictureComesFromItsFile() {
    QFETCH(QString, accessor);
    QFETCH(QString, file);
    // find gives nullptr for an unknown name, and QVERIFY then fails the row.
    const auto* entry = find(kPictures, accessor);
    QVERIFY(entry);
    QVERIFY2(existsExactly(file), qPrintable(file));
    // The accessor loads on first call, since init has made every accessor forget what it loaded.
    const platform::Picture picture = entry->get();
    QVERIFY(picture);
    QVERIFY(!picture->isNull());
    const platform::Picture fromFile = platform::openPicture(resource(file));
    QVERIFY(fromFile);
    // Compares decoded pixels. This only proves the right file because noTwoPictureFilesAreAlike
    // holds.
    QVERIFY2(*picture == *fromFile, "reads another file");
    // Kept: the second call hands out the same picture.
    QCOMPARE(entry->get().get(), picture.get());
  }

  // Without this the comparison above could not tell two files apart.
  void noTwoPictureFilesAreAlike() {
    QList<QImage> images;
    for (const Expected& e : expectedPictures()) {
      const platform::Picture p = platform::openPicture(resource(e.file));
      QVERIFY2(p, qPrintable(e.file));
      for (int i = 0; i < images.size(); ++i) {
        // images is filled in list order, so index i names the earlier file it matches.
        QVERIFY2(images[i] != *p, qPrintable(expectedPictures()[i].file + " looks like " + e.file));
      }
      images << *p;
    }
  }

  void everySoundOpensItsFile_data() { addRows(expectedSounds()); }
  void everySoundOpensItsFile() {
    QFETCH(QString, accessor);
    QFETCH(QString, file);
    const auto* entry = find(kSounds, accessor);
    QVERIFY(entry);
    // Created before the accessor is called, so the open is recorded in the fake audio.
    platform::testing::TestPlatform fakes;
    QVERIFY2(existsExactly(file), qPrintable(file));
    const platform::SoundRef sound = entry->get();
    QVERIFY(sound);
    // The fake records bare file names, and exactly one of them.
    QCOMPARE(fakes.audio.opened, QStringList{file});
    QCOMPARE(QFileInfo(sound->filePath()).fileName(), file);
    QCOMPARE(entry->get().get(), sound.get());
    // The second call returned the kept sound without opening the file again.
    QCOMPARE(fakes.audio.opened.size(), 1);
    // Getting a sound never plays it.
    QVERIFY(fakes.audio.played.isEmpty());
  }

  void everyHelpTextIsItsFileWhole_data() { addRows(expectedHelpTexts()); }
  void everyHelpTextIsItsFileWhole() {
    QFETCH(QString, accessor);
    QFETCH(QString, file);
    const auto* entry = find(kHelpTexts, accessor);
    QVERIFY(entry);
    QVERIFY2(existsExactly(file), qPrintable(file));
    const QString text = entry->get();
    // Rejects a text that is empty or only whitespace.
    QVERIFY(!text.trimmed().isEmpty());
    QCOMPARE(entry->get(), text);
    // Plain text, read whole and unchanged.
    QFile f(resource(file));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The accessor's text must equal the whole file decoded as UTF-8, line endings included.
    QCOMPARE(text, QString::fromUtf8(f.readAll()));
  }

  void noTwoHelpTextsAreAlike() {
    QSet<QByteArray> contents;
    for (const Expected& e : expectedHelpTexts()) {
      QFile f(resource(e.file));
      QVERIFY(f.open(QIODevice::ReadOnly));
      contents.insert(f.readAll());
    }
    // Twelve distinct contents for twelve files means no two texts are equal.
    QCOMPARE(contents.size(), 12);
  }

  // The build fills the version it is configured with into the texts that
  // name it.
  void theHelpTextsNameThisVersion_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line");
    // The version macro comes from the build configuration.
    const QString version = QStringLiteral(PELLORIA_TEST_VERSION);
    QTest::newRow("program info") << "zth_programinfo.txt"
                                  << "Pelloria Pro, version " + version + ", is";
    QTest::newRow("bugs") << "zth_bugs.txt"
                          << "Pelloria Pro " + version + " has";
  }
  void theHelpTextsNameThisVersion() {
    QFETCH(QString, file);
    QFETCH(QString, line);
    QFile f(resource(file));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // On failure, the first 300 characters are shown.
    QVERIFY2(text.contains(line), qPrintable(text.left(300)));
  }

  void noHelpTextKeepsAPlaceholder() {
    // Matches letters and underscores between two at signs, the form of a name the build was meant
    // to fill in.
    const QRegularExpression placeholder(QStringLiteral("@[A-Za-z_]+@"));
    for (const Expected& e : expectedHelpTexts()) {
      QFile f(resource(e.file));
      QVERIFY(f.open(QIODevice::ReadOnly));
      QVERIFY2(!QString::fromUtf8(f.readAll()).contains(placeholder), qPrintable(e.file));
    }
  }
};

PELLORIA_TEST_MAIN(MediaCatalogueTest)
#include "test_media_catalogue.moc"
