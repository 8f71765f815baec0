// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Every picture the game asks for is in the resources folder after a build,
// under its exact name, in the format its name says, at the size it is drawn.
#include <QDir>
#include <QFile>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/pictures.h"
#include "support/test_main.h"

class TestMediaPictures : public QObject {
  Q_OBJECT

 private slots:
  void pictureFile_data();
  void pictureFile();
  void jpegKeepsFullColourDetail_data();
  void jpegKeepsFullColourDetail();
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

// What a JPEG's headers say about how it was coded.
struct JpegLayout {
  int frameMarker = -1;  // 0xc0 baseline, 0xc2 progressive, ...
  int precision = 0;
  QList<int> sampling;  // per component: horizontal << 4 | vertical
  int largestStep = 0;  // over all quantisation tables
};

JpegLayout readLayout(const QByteArray& data) {
  JpegLayout layout;
  auto byte = [&data](qsizetype i) { return i < data.size() ? quint8(data[i]) : 0; };
  qsizetype i = 2;  // after the start-of-image marker
  while (i + 4 <= data.size() && byte(i) == 0xff) {
    const int marker = byte(i + 1);
    const qsizetype length = byte(i + 2) << 8 | byte(i + 3);
    const qsizetype body = i + 4;
    if (marker == 0xda) break;  // the coded data starts
    if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
      layout.frameMarker = marker;
      layout.precision = byte(body);
      for (int c = 0; c < byte(body + 5); ++c) layout.sampling << byte(body + 6 + 3 * c + 1);
    }
    if (marker == 0xdb) {
      for (qsizetype t = body; t < i + 2 + length;) {
        const bool wide = byte(t) >> 4;
        for (int k = 0; k < 64; ++k) {
          const int step = wide ? byte(t + 1 + 2 * k) << 8 | byte(t + 2 + 2 * k) : byte(t + 1 + k);
          layout.largestStep = std::max(layout.largestStep, step);
        }
        t += 1 + (wide ? 128 : 64);
      }
    }
    i += 2 + length;
  }
  return layout;
}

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

// The small pictures carry colour detail a pixel or two wide: every JPEG is
// baseline with full-resolution colour planes (1 x 1 sampling for Y, Cb and
// Cr, never the halved 2 x 2 of common writers), at quality 98 of the
// standard's example tables, where no quantisation step exceeds 5.
void TestMediaPictures::jpegKeepsFullColourDetail_data() {
  QTest::addColumn<QString>("fileName");
  QStringList names = {"zt1p82x82.jpg",   "qorlogo82x82.jpg",      "controlbackground.jpg",
                       "rainbowicon.jpg", "MultiIndicatorPic.jpg", "DesignRandom.jpg",
                       "ZTHOFS.jpg"};
  for (int n = 2; n <= 13; ++n) names << QStringLiteral("Design%1.jpg").arg(n);
  for (const QString& name : names) QTest::newRow(qPrintable(name)) << name;
}

void TestMediaPictures::jpegKeepsFullColourDetail() {
  QFETCH(QString, fileName);
  QFile file(QDir(platform::resourcesFolder()).filePath(fileName));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const JpegLayout layout = readLayout(file.readAll());
  QCOMPARE(layout.frameMarker, 0xc0);
  QCOMPARE(layout.precision, 8);
  QCOMPARE(layout.sampling, QList<int>({0x11, 0x11, 0x11}));
  QVERIFY2(layout.largestStep >= 1 && layout.largestStep <= 5,
           qPrintable(QString::number(layout.largestStep)));
}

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
