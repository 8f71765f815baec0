// Every accessor against the media the build generated into Resources.
#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include "media_tables.h"
#include "platform/files.h"
#include "platform/testing/test_doubles.h"
#include "support/test_main.h"

using namespace media_test;

namespace {

// The file names exactly as the build must hold them, case included.
bool existsExactly(const char* file) {
  return QDir(platform::resourcesFolder()).entryList(QDir::Files).contains(QLatin1String(file));
}

template <typename Result, std::size_t N>
void addRows(const Entry<Result> (&table)[N]) {
  QTest::addColumn<int>("index");
  for (std::size_t i = 0; i < N; ++i) QTest::newRow(table[i].name) << int(i);
}

}  // namespace

class MediaCatalogueTest : public QObject {
  Q_OBJECT

 private slots:
  void catalogueSizes() {
    QCOMPARE(std::size(kPictures), 54u);
    QCOMPARE(std::size(kSounds), 71u);
    QCOMPARE(std::size(kHelpTexts), 12u);
  }

  // The names that differ from the usual "name + extension" pattern.
  void fileNames_data() {
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<QString>("file");
    QTest::newRow("bonus21") << "bonus21"
                             << "bonus2.wav";
    QTest::newRow("bonus101") << "bonus101"
                              << "bonus10.wav";
    QTest::newRow("BallReady") << "BallReady"
                               << "BallReady.wav";
    QTest::newRow("s44") << "s44"
                         << "s44.wav";
    QTest::newRow("Design1") << "Design1"
                             << "Design1";
    QTest::newRow("Design2") << "Design2"
                             << "Design2.jpg";
    QTest::newRow("DesignRandom") << "DesignRandom"
                                  << "DesignRandom.jpg";
    QTest::newRow("d7") << "d7"
                        << "d7";
    QTest::newRow("pref120") << "pref120"
                             << "pref120";
    QTest::newRow("speed3") << "speed3"
                            << "speed3.png";
    QTest::newRow("zth_bugs") << "zth_bugs"
                              << "zth_bugs.txt";
  }
  void fileNames() {
    QFETCH(QString, accessor);
    QFETCH(QString, file);
    const char* found = nullptr;
    if (auto e = find(kPictures, accessor)) found = e->file;
    if (auto e = find(kSounds, accessor)) found = e->file;
    if (auto e = find(kHelpTexts, accessor)) found = e->file;
    QVERIFY2(found, qPrintable(accessor));
    QCOMPARE(QString::fromLatin1(found), file);
  }

  void everyPictureLoadsOnceAndIsKept_data() { addRows(kPictures); }
  void everyPictureLoadsOnceAndIsKept() {
    QFETCH(int, index);
    const auto& entry = kPictures[index];
    QVERIFY2(existsExactly(entry.file), entry.file);
    const platform::Picture picture = entry.get();
    QVERIFY(picture);
    QVERIFY(!picture->isNull());
    QCOMPARE(entry.get().get(), picture.get());
  }

  void everySoundLoadsOnceAndIsKept_data() { addRows(kSounds); }
  void everySoundLoadsOnceAndIsKept() {
    QFETCH(int, index);
    const auto& entry = kSounds[index];
    platform::testing::TestPlatform fakes;
    QVERIFY2(existsExactly(entry.file), entry.file);
    const platform::SoundRef sound = entry.get();
    QVERIFY(sound);
    QCOMPARE(QFileInfo(sound->filePath()).fileName(), QString::fromLatin1(entry.file));
    QCOMPARE(entry.get().get(), sound.get());
    QCOMPARE(fakes.audio.opened, QStringList{QString::fromLatin1(entry.file)});
    QVERIFY(fakes.audio.played.isEmpty());
  }

  void everyHelpTextLoads_data() { addRows(kHelpTexts); }
  void everyHelpTextLoads() {
    QFETCH(int, index);
    const auto& entry = kHelpTexts[index];
    QVERIFY2(existsExactly(entry.file), entry.file);
    const QString text = entry.get();
    QVERIFY(!text.trimmed().isEmpty());
    QCOMPARE(entry.get(), text);
    // Plain text, read whole and unchanged.
    QFile file(QDir(platform::resourcesFolder()).filePath(QLatin1String(entry.file)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(text, QString::fromUtf8(file.readAll()));
  }
};

PELLORIA_TEST_MAIN(MediaCatalogueTest)
#include "test_media_catalogue.moc"
