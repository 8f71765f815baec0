// Every picture the game asks for is in the resources folder after a build,
// under its exact name, in the format its name says, at the size it is drawn.
#include <QDir>
#include <QFile>
#include <QtTest>

#include "platform/files.h"
#include "platform/pictures.h"
#include "support/test_main.h"

class TestMediaPictures : public QObject {
  Q_OBJECT

 private slots:
  void pictureFile_data();
  void pictureFile();
};

void TestMediaPictures::pictureFile_data() {
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<QSize>("size");
  auto row = [](const QString& name, int width, int height) {
    QTest::newRow(qPrintable(name)) << name << QSize(width, height);
  };
  row("zt1p82x82.jpg", 82, 82);
  row("qorlogo82x82.jpg", 82, 82);
  row("controlbackground.jpg", 358, 105);
  row("rainbowicon.jpg", 23, 30);
  row("MultiIndicatorPic.jpg", 23, 30);
  for (int n = 1; n <= 4; ++n) row(QStringLiteral("speed%1.png").arg(n), 30, 18);
  for (int n = 0; n <= 9; ++n) row(QStringLiteral("d%1").arg(n), 22, 20);
  row("DesignRandom.jpg", 67, 30);
  row("Design1", 67, 30);
  for (int n = 2; n <= 13; ++n) row(QStringLiteral("Design%1.jpg").arg(n), 67, 30);
  for (int n = 1; n <= 10; ++n) row(QStringLiteral("bonus%1.png").arg(n), 50, 69);
  row("zt_point5.png", 38, 18);
  row("zt_point25.png", 38, 18);
  row("zt_soundchanger.png", 38, 18);
  row("ztp1.png", 32, 32);
  row("ztp2.png", 32, 32);
  row("ztp4.png", 32, 32);
  row("ZTHOFS.jpg", 408, 29);
  row("GoodOnes29", 29, 29);
  row("BadOnes29", 29, 29);
  row("pref120", 120, 120);
  row("help120", 120, 120);
}

void TestMediaPictures::pictureFile() {
  QFETCH(QString, fileName);
  QFETCH(QSize, size);
  const QDir resources(platform::resourcesFolder());
  // The exact name, case included, must be in the folder.
  QVERIFY2(resources.entryList(QDir::Files).contains(fileName), qPrintable(fileName));

  QFile file(resources.filePath(fileName));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray head = file.read(8);
  if (fileName.endsWith(QStringLiteral(".jpg"))) {
    QVERIFY2(head.startsWith("\xff\xd8\xff"), "not a JPEG");
  } else {
    QVERIFY2(head == QByteArray("\x89PNG\r\n\x1a\n", 8), "not a PNG");
  }

  const platform::Picture picture = platform::openPicture(file.fileName());
  QVERIFY2(picture != nullptr, "does not decode");
  QCOMPARE(picture->size(), size);
}

PELLORIA_TEST_MAIN(TestMediaPictures)
#include "test_media_pictures.moc"
