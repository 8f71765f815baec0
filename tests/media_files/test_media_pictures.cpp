// Every picture the game asks for is in the resources folder after a build,
// under its exact name, in the format its name says, at the size it is drawn.
#include <QDir>
#include <QFile>
#include <QtTest>
#include <cmath>

#include "platform/files.h"
#include "platform/pictures.h"
#include "support/test_main.h"

class TestMediaPictures : public QObject {
  Q_OBJECT

 private slots:
  void pictureFile_data();
  void pictureFile();
  void bonusBricksStandApartFromTheOtherSpecialBricks_data();
  void bonusBricksStandApartFromTheOtherSpecialBricks();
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

namespace {

// The mean colour of a picture: what is left of it in a brick 13 pixels wide.
QColor meanColour(const QString& fileName) {
  const platform::Picture picture =
      platform::openPicture(QDir(platform::resourcesFolder()).filePath(fileName));
  if (!picture) return {};
  const QImage image = picture->convertToFormat(QImage::Format_RGB32);
  double r = 0, g = 0, b = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      r += qRed(c);
      g += qGreen(c);
      b += qBlue(c);
    }
  }
  const double n = image.width() * image.height();
  return QColor(int(r / n), int(g / n), int(b / n));
}

double distance(const QColor& a, const QColor& b) {
  return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

}  // namespace

// Squeezed into the narrowest brick, a bonus brick must not pass for a 5- or
// 25-point brick or the sound changer: its colour stays well apart from theirs.
void TestMediaPictures::bonusBricksStandApartFromTheOtherSpecialBricks_data() {
  QTest::addColumn<QString>("bonus");
  QTest::addColumn<QString>("other");
  for (int m = 2; m <= 10; ++m) {
    for (const char* other : {"zt_point5.png", "zt_point25.png", "zt_soundchanger.png"}) {
      QTest::addRow("bonus%d vs %s", m, other) << QStringLiteral("bonus%1.png").arg(m) << other;
    }
  }
}

void TestMediaPictures::bonusBricksStandApartFromTheOtherSpecialBricks() {
  QFETCH(QString, bonus);
  QFETCH(QString, other);
  const double d = distance(meanColour(bonus), meanColour(other));
  QVERIFY2(d > 80, qPrintable(QString::number(d)));
}

PELLORIA_TEST_MAIN(TestMediaPictures)
#include "test_media_pictures.moc"
