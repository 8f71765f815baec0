// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// What the accessors do when media are missing, broken or change on disk,
// and what forgetting the loaded media gives back. Each case starts with a
// resources folder of its own and accessors that have loaded nothing.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "media/media_cache.h"
#include "media_tables.h"
#include "platform/files.h"
#include "platform/testing/test_doubles.h"
#include "support/bytes_read.h"
#include "support/test_main.h"

namespace {

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// A tiny but valid 16-bit mono WAV file.
QByteArray wavBytes() {
  QByteArray wav(
      "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0"
      "data\x08\0\0\0",
      44);
  wav.append(8, '\0');
  return wav;
}

void writePicture(const QString& path, const char* format) {
  QImage image(8, 6, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QVERIFY(image.save(path, format));
}

// A picture file of some size in the given format.
QByteArray pictureFile(const char* format) {
  QImage image(96, 64, QImage::Format_RGB32);
  QRandomGenerator noise(7);  // noise does not compress: the file keeps some size
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, noise.generate());
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

using PictureAccessor = platform::Picture (*)();

}  // namespace

class MediaFallbacksTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> folder_;
  QString path(const char* file) const {
    return QDir(folder_->path()).filePath(QLatin1String(file));
  }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    platform::setResourcesFolder(folder_->path());
    media::forgetLoadedMedia();
  }
  void cleanup() { platform::setResourcesFolder(QString()); }

  void missingResourcesFolderGivesNoneWithoutError() {
    platform::testing::TestPlatform fakes;
    platform::setResourcesFolder(folder_->path() + QStringLiteral("/no such folder"));
    for (int call = 0; call < 2; ++call) {
      QVERIFY_THROWS_NO_EXCEPTION(QVERIFY(!media::zt1p82x82()));
      QVERIFY_THROWS_NO_EXCEPTION(QVERIFY(!media::hitleftwall()));
      QVERIFY_THROWS_NO_EXCEPTION(QVERIFY(media::zth_bugs().isEmpty()));
    }
    QCOMPARE(fakes.audio.opened, QStringList{"hitleftwall.wav"});
  }

  void missingPictureIsAskedForAgainUntilFoundThenKept() {
    QVERIFY(!media::speed1());
    QVERIFY(!media::speed1());
    writePicture(path("speed1.png"), "PNG");
    const platform::Picture found = media::speed1();
    QVERIFY(found);
    QCOMPARE(found->size(), QSize(8, 6));
    QVERIFY(QFile::remove(path("speed1.png")));
    QCOMPARE(media::speed1().get(), found.get());
  }

  // A bare name is asked for as it stands: no extension is tried.
  void bareNamePictureReadsTheFileWithoutExtension() {
    writePicture(path("Design1.png"), "PNG");
    QVERIFY(!media::Design1());
    writePicture(path("Design1"), "JPG");
    QVERIFY(media::Design1());
  }

  // A picture that cannot be decoded is none, and is not read again until
  // its file changes: its pane asks for it on every repaint.
  void undecodablePictureIsReadAgainOnlyOnceItChanged_data() {
    QTest::addColumn<PictureAccessor>("accessor");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("damaged");
    const QByteArray png = pictureFile("PNG");
    QTest::newRow("PNG cut short") << &media::bonus3 << "bonus3.png" << png.left(png.size() / 2);
    QTest::newRow("bare name cut short")
        << &media::GoodOnes29 << "GoodOnes29" << png.left(png.size() / 2);
    // A JPEG cut short still decodes, grey where data is missing; one whose
    // header is wiped after its start marker does not.
    QByteArray jpeg = pictureFile("JPG");
    jpeg.replace(2, 300, QByteArray(300, '\0'));
    QTest::newRow("JPEG header wiped") << &media::Design4 << "Design4.jpg" << jpeg;
    QTest::newRow("not a picture")
        << &media::ZTHOFS << "ZTHOFS.jpg" << QByteArray(3000, 'x').prepend("not a picture at all");
  }
  void undecodablePictureIsReadAgainOnlyOnceItChanged() {
    QFETCH(PictureAccessor, accessor);
    QFETCH(QString, file);
    QFETCH(QByteArray, damaged);
    QVERIFY(damaged.size() > 2000);
    // Bytes read by the calls, counting the few hundred of /proc/self/io.
    const auto readBy = [](auto calls) {
      const qint64 before = pelloria::test::bytesReadSoFar();
      calls();
      return pelloria::test::bytesReadSoFar() - before;
    };
    const QString damagedPath = QDir(folder_->path()).filePath(file);
    writeBytes(damagedPath, damaged);
    QVERIFY(readBy([&] { QVERIFY_THROWS_NO_EXCEPTION(QVERIFY(!accessor())); }) >= damaged.size());
    QVERIFY(readBy([&] {
              for (int call = 0; call < 3; ++call) QVERIFY(!accessor());
            }) < 1000);

    // The same bytes with a later modification time count as a change.
    {
      QFile again(damagedPath);
      QVERIFY(again.open(QIODevice::ReadWrite));
      const QDateTime later = again.fileTime(QFileDevice::FileModificationTime).addSecs(5);
      QVERIFY(again.setFileTime(later, QFileDevice::FileModificationTime));
    }
    QVERIFY(readBy([&] { QVERIFY(!accessor()); }) >= damaged.size());
    QVERIFY(readBy([&] { QVERIFY(!accessor()); }) < 1000);

    // Forgetting the loaded media forgets the failed decode too.
    media::forgetLoadedMedia();
    QVERIFY(readBy([&] { QVERIFY(!accessor()); }) >= damaged.size());
    QVERIFY(readBy([&] { QVERIFY(!accessor()); }) < 1000);

    // Replaced by a good picture: found, and kept.
    writePicture(damagedPath, "PNG");
    const platform::Picture found = accessor();
    QVERIFY(found);
    QCOMPARE(found->size(), QSize(8, 6));
    QCOMPARE(accessor().get(), found.get());
  }

  void soundIsAttemptedOnceWhateverItGave() {
    platform::testing::TestPlatform fakes;
    // Missing: none, and a file added later is never looked at.
    QVERIFY(!media::hitrightwall());
    writeBytes(path("hitrightwall.wav"), wavBytes());
    QVERIFY(!media::hitrightwall());
    // Not a sound: none, without an error.
    writeBytes(path("panic.wav"), "RIFF but no sound in it");
    QVERIFY_THROWS_NO_EXCEPTION(QVERIFY(!media::panic()));
    QVERIFY(!media::panic());
    // Found: kept even when the file goes away.
    writeBytes(path("hittopwall.wav"), wavBytes());
    const platform::SoundRef found = media::hittopwall();
    QVERIFY(found);
    QVERIFY(QFile::remove(path("hittopwall.wav")));
    QCOMPARE(media::hittopwall().get(), found.get());
    QCOMPARE(fakes.audio.opened, (QStringList{"hitrightwall.wav", "panic.wav", "hittopwall.wav"}));
  }

  void bonusSoundsOpenTheFileWithoutTheTrailingOne() {
    platform::testing::TestPlatform fakes;
    writeBytes(path("bonus2.wav"), wavBytes());
    writeBytes(path("bonus10.wav"), wavBytes());
    QVERIFY(media::bonus21());
    QVERIFY(media::bonus101());
    QCOMPARE(fakes.audio.opened, (QStringList{"bonus2.wav", "bonus10.wav"}));
  }

  void helpTextIsReadWholeOnceAndKept() {
    const QByteArray content = "First line\r\n\tSecond line, caf\xc3\xa9\n\n";
    writeBytes(path("zth_scoring.txt"), content);
    QCOMPARE(media::zth_scoring(), QString::fromUtf8(content));
    writeBytes(path("zth_scoring.txt"), "changed");
    QCOMPARE(media::zth_scoring(), QString::fromUtf8(content));
  }

  void helpTextMissingEmptyOrUnreadableStaysEmpty() {
    QVERIFY(media::zth_hidden().isEmpty());
    writeBytes(path("zth_hidden.txt"), "too late");
    QVERIFY(media::zth_hidden().isEmpty());

    writeBytes(path("zth_ball.txt"), "");
    QVERIFY(media::zth_ball().isEmpty());
    writeBytes(path("zth_ball.txt"), "too late");
    QVERIFY(media::zth_ball().isEmpty());

    // A folder where the file should be cannot be read as text.
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("zth_file.txt")));
    QVERIFY_THROWS_NO_EXCEPTION(QVERIFY(media::zth_file().isEmpty()));
  }

  // Every accessor lets go of what it holds: with the build's media loaded
  // and then an empty folder, each one finds nothing.
  void forgettingReachesEveryAccessor() {
    platform::testing::TestPlatform fakes;
    platform::setResourcesFolder(QStringLiteral(PELLORIA_TEST_RESOURCES));
    for (const auto& e : media_test::kPictures) QVERIFY2(e.get(), e.name);
    for (const auto& e : media_test::kSounds) QVERIFY2(e.get(), e.name);
    for (const auto& e : media_test::kHelpTexts) QVERIFY2(!e.get().isEmpty(), e.name);

    platform::setResourcesFolder(folder_->path());
    media::forgetLoadedMedia();
    for (const auto& e : media_test::kPictures) QVERIFY2(!e.get(), e.name);
    for (const auto& e : media_test::kSounds) QVERIFY2(!e.get(), e.name);
    for (const auto& e : media_test::kHelpTexts) QVERIFY2(e.get().isEmpty(), e.name);
  }

  // The one attempt of a sound or a help text is made again after a
  // forget, also when it found nothing; what was kept is released.
  void forgettingAllowsAnotherAttempt() {
    platform::testing::TestPlatform fakes;
    QVERIFY(!media::doublenote());
    QVERIFY(media::zth_speed().isEmpty());
    writeBytes(path("doublenote.wav"), wavBytes());
    writeBytes(path("zth_speed.txt"), "Faster");
    QVERIFY(!media::doublenote());
    QVERIFY(media::zth_speed().isEmpty());

    media::forgetLoadedMedia();
    const platform::SoundRef found = media::doublenote();
    QVERIFY(found);
    QCOMPARE(media::zth_speed(), QStringLiteral("Faster"));
    QCOMPARE(fakes.audio.opened, (QStringList{"doublenote.wav", "doublenote.wav"}));

    media::forgetLoadedMedia();
    QCOMPARE(found.use_count(), 1);
  }
};

PELLORIA_TEST_MAIN(MediaFallbacksTest)
#include "test_media_fallbacks.moc"
