// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The drawing of the game area, read back from its pixels: frame, background,
// paddles, bricks with their faces and colours, and the ball.
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "media/pictures.h"
#include "platform/files.h"
#include "support/game_fixture.h"
#include "support/test_main.h"

using pelloria::test::GameFixture;

namespace {

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kCyan = 0x00FFFF;     // palette 5: the background here
constexpr QRgb kBlue = 0x0000FF;     // palette 4: the paddles
constexpr QRgb kRed = 0xFF0000;      // palette 2: single-coloured bricks
constexpr QRgb kMagenta = 0xFF00FF;  // palette 6: the ball

QRgb rgbAt(const QImage& image, int x, int y) {
  return image.pixel(x, y) & 0xFFFFFF;
}

// A window on a 666 x 436 game area showing design 1 in a 1-paddle game, all
// bricks plain and present, paddles and ball out of the way; the game area's
// size is already known, so a paint lays nothing out afresh but the bricks.
Window1& prepare(GameFixture& f) {
  Window1& w = f.window();
  platform::Canvas* area = w.GameArea();
  area->resize(666, 436);
  w.oldw = 666;
  w.oldh = 436;
  w.goflag = 0;
  w.optionnum = 0;
  w.thedtype = 1;
  ZTMod::ps.backgroundcolorindex = 5;
  ZTMod::ps.paddlecolorindex = 4;
  ZTMod::ps.pelloriacolorindex = 2;
  ZTMod::ps.ballcolorindex = 6;
  ZTMod::ps.multicolorflag = false;
  pelloria::test::forEachBrick([&w](int row, int column) {
    w.BrickType(row, column) = 0;
    w.BrickHit(row, column) = 0;
  });
  w.BottomPaddleRect = {100, 415, 105, 15};
  w.TopPaddleRect = {100, 5, 105, 15};
  w.LeftPaddleRect = {5, 300, 15, 105};
  w.RightPaddleRect = {646, 300, 15, 105};
  w.BallRect = {400, 350, 16, 16};
  return w;
}

QImage paint(Window1& w) {
  return w.GameArea()->grab().toImage();
}

}  // namespace

class TestDrawGameArea : public QObject {
  Q_OBJECT

 private slots:
  void frameAndBackground();
  void plainAndKnockedOutBricks();
  void bricksHaveNoSeamAtAnyRatio_data();
  void bricksHaveNoSeamAtAnyRatio();
  void onlyThePaddlesOfTheGameKind_data();
  void onlyThePaddlesOfTheGameKind();
  void ballDisc();
  void multiColouredBricks();
  void specialBrickShowsItsPicture_data();
  void specialBrickShowsItsPicture();
  // After the faces were shown above: the fixture starts with none loaded.
  void missingFaceKeepsOutlineAndPaintCompletes();
  void resizeWhilePausedRestartsBallAndPaddles();
  void resizeWhileRunningMovesThePaddlesOntoTheNewLines();
};

void TestDrawGameArea::missingFaceKeepsOutlineAndPaintCompletes() {
  GameFixture f;
  Window1& w = prepare(f);
  w.BrickType(0, 0) = 1;  // its face, zt_point5, is not found below
  QTemporaryDir empty;
  platform::setResourcesFolder(empty.path());
  const QImage image = paint(w);
  platform::setResourcesFolder(QString());

  // Brick (0, 0) lies at (4, 36), 63 x 20: its outline, and the background
  // where the face would be.
  QCOMPARE(rgbAt(image, 4, 36), kBlack);
  QCOMPARE(rgbAt(image, 66, 55), kBlack);
  QCOMPARE(rgbAt(image, 35, 45), kCyan);
  // The rest of the field is drawn: the next brick and the ball.
  QCOMPARE(rgbAt(image, 100, 45), kRed);
  QCOMPARE(rgbAt(image, 408, 358), kMagenta);
}

void TestDrawGameArea::frameAndBackground() {
  GameFixture f;
  Window1& w = prepare(f);
  const QImage image = paint(w);
  QCOMPARE(image.size(), QSize(666, 436));
  for (const QPoint p : {QPoint(0, 0), QPoint(665, 0), QPoint(0, 435), QPoint(665, 435),
                         QPoint(333, 0), QPoint(0, 300), QPoint(665, 300), QPoint(333, 435)}) {
    QCOMPARE(rgbAt(image, p.x(), p.y()), kBlack);
  }
  for (const QPoint p : {QPoint(1, 1), QPoint(664, 434), QPoint(1, 300), QPoint(300, 300)}) {
    QCOMPARE(rgbAt(image, p.x(), p.y()), kCyan);
  }

  ZTMod::ps.backgroundcolorindex = 17;
  QCOMPARE(rgbAt(paint(w), 300, 300), QRgb(0xCCCCCC));
}

void TestDrawGameArea::plainAndKnockedOutBricks() {
  GameFixture f;
  Window1& w = prepare(f);
  w.BrickHit(0, 1) = 1;
  const QImage image = paint(w);

  // Brick (0, 0) at (4, 36), 63 x 20: outlined in black, filled inset by one.
  QCOMPARE(rgbAt(image, 4, 36), kBlack);
  QCOMPARE(rgbAt(image, 66, 36), kBlack);
  QCOMPARE(rgbAt(image, 4, 55), kBlack);
  QCOMPARE(rgbAt(image, 66, 55), kBlack);
  QCOMPARE(rgbAt(image, 5, 37), kRed);
  QCOMPARE(rgbAt(image, 65, 54), kRed);
  QCOMPARE(rgbAt(image, 35, 45), kRed);
  // No brick in the 3-pixel gap, nor below the brick.
  QCOMPARE(rgbAt(image, 68, 45), kCyan);
  QCOMPARE(rgbAt(image, 35, 56), kCyan);

  // Brick (0, 1) at (70, 36) is knocked out: background, no outline.
  QCOMPARE(rgbAt(image, 70, 36), kCyan);
  QCOMPARE(rgbAt(image, 132, 55), kCyan);
  QCOMPARE(rgbAt(image, 100, 45), kCyan);

  // Row 9 of the last column: (598, 234).
  QCOMPARE(rgbAt(image, 598, 234), kBlack);
  QCOMPARE(rgbAt(image, 620, 245), kRed);
}

// On a screen of more device pixels per pixel (a HiDPI desktop, a scale
// factor) a brick is drawn as at one: every device pixel of its outline's
// pixels is black and every one of its inset fill is red, so no device pixel
// of the background shows between them. Device pixels that a pixel's edge
// cuts (at 1.5) may take either side's colour.
void TestDrawGameArea::bricksHaveNoSeamAtAnyRatio_data() {
  QTest::addColumn<double>("ratio");
  QTest::newRow("1") << 1.0;
  QTest::newRow("1.5") << 1.5;
  QTest::newRow("2") << 2.0;
}

void TestDrawGameArea::bricksHaveNoSeamAtAnyRatio() {
  QFETCH(double, ratio);
  GameFixture f;
  Window1& w = prepare(f);
  QImage image(int(std::ceil(666 * ratio)), int(std::ceil(436 * ratio)), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  w.GameArea()->render(&image);

  QStringList wrong;
  // Bricks (0, 0) at (4, 36) and (9, 9) at (598, 234), 63 x 20 each.
  for (const QPoint corner : {QPoint(4, 36), QPoint(598, 234)}) {
    const QRectF brick(corner, QSizeF(63, 20));
    const QRectF inset = brick.adjusted(1, 1, -1, -1);
    for (int y = int(brick.top() * ratio); y < int(std::ceil(brick.bottom() * ratio)); ++y) {
      for (int x = int(brick.left() * ratio); x < int(std::ceil(brick.right() * ratio)); ++x) {
        // The part of the field this device pixel shows.
        const QRectF shows(x / ratio, y / ratio, 1 / ratio, 1 / ratio);
        if (!brick.contains(shows)) continue;
        const QRgb colour = rgbAt(image, x, y);
        const bool right = inset.contains(shows)      ? colour == kRed
                           : !inset.intersects(shows) ? colour == kBlack
                                                      : colour == kRed || colour == kBlack;
        if (!right && wrong.size() < 5) {
          wrong.append(
              QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(colour, 6, 16, QLatin1Char('0')));
        }
      }
    }
  }
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestDrawGameArea::onlyThePaddlesOfTheGameKind_data() {
  QTest::addColumn<int>("optionnum");
  QTest::addColumn<bool>("top");
  QTest::addColumn<bool>("sides");
  QTest::newRow("1 paddle") << 0 << false << false;
  QTest::newRow("2 paddles") << 1 << true << false;
  QTest::newRow("4 paddles") << 2 << true << true;
}

void TestDrawGameArea::onlyThePaddlesOfTheGameKind() {
  QFETCH(int, optionnum);
  QFETCH(bool, top);
  QFETCH(bool, sides);
  GameFixture f;
  Window1& w = prepare(f);
  w.optionnum = optionnum;
  w.thedtype = 12;  // spaced rows: the brick block leaves the side paddles clear
  const QImage image = paint(w);
  // Paddles have no outline: their corners are paddle-coloured too.
  QCOMPARE(rgbAt(image, 100, 415), kBlue);
  QCOMPARE(rgbAt(image, 204, 429), kBlue);
  QCOMPARE(rgbAt(image, 150, 10), top ? kBlue : kCyan);
  QCOMPARE(rgbAt(image, 10, 350), sides ? kBlue : kCyan);
  QCOMPARE(rgbAt(image, 655, 350), sides ? kBlue : kCyan);
}

void TestDrawGameArea::ballDisc() {
  GameFixture f;
  Window1& w = prepare(f);
  const QImage image = paint(w);
  // The disc inscribed in (400, 350, 16, 16): its middle and the middle of
  // each side, but not the square's corners.
  for (const QPoint p :
       {QPoint(408, 358), QPoint(401, 358), QPoint(414, 358), QPoint(408, 351), QPoint(408, 364)}) {
    QCOMPARE(rgbAt(image, p.x(), p.y()), kMagenta);
  }
  QCOMPARE(rgbAt(image, 400, 350), kCyan);
  QCOMPARE(rgbAt(image, 415, 365), kCyan);
  QCOMPARE(rgbAt(image, 398, 358), kCyan);

  // The ball is drawn over the bricks.
  w.BallRect = {20, 40, 12, 12};
  QCOMPARE(rgbAt(paint(w), 26, 46), kMagenta);
}

void TestDrawGameArea::multiColouredBricks() {
  GameFixture f;
  Window1& w = prepare(f);
  ZTMod::ps.multicolorflag = true;
  w.RandomColors(0, 0) = 8;
  w.RandomColors(0, 1) = 20;
  w.RandomColors(5, 7) = 24;
  w.BrickType(0, 2) = 1;
  w.RandomColors(0, 2) = 3;
  const QImage image = paint(w);
  QCOMPARE(rgbAt(image, 35, 45), QRgb(0xFF9999));
  QCOMPARE(rgbAt(image, 100, 45), QRgb(0x6699CC));
  QCOMPARE(rgbAt(image, 4 + 66 * 7 + 30, 36 + 22 * 5 + 10), QRgb(0xFF6666));
  QCOMPARE(rgbAt(image, 4, 36), kBlack);
  // A special brick shows its face, not its colour.
  QVERIFY(rgbAt(image, 136 + 31, 45) != QRgb(0x00FF00));

  ZTMod::ps.multicolorflag = false;
  QCOMPARE(rgbAt(paint(w), 35, 45), kRed);
}

// A special brick shows its kind's picture, read here from its file, scaled
// to the brick inside its black outline.
void TestDrawGameArea::specialBrickShowsItsPicture_data() {
  QTest::addColumn<qint64>("kind");
  QTest::addColumn<QString>("file");
  QTest::newRow("1") << qint64(1) << "zt_point5.png";
  QTest::newRow("2") << qint64(2) << "zt_point25.png";
  QTest::newRow("3") << qint64(3) << "zt_soundchanger.png";
  QTest::newRow("4") << qint64(4) << "bonus2.png";
  QTest::newRow("5") << qint64(5) << "bonus3.png";
  QTest::newRow("6") << qint64(6) << "bonus4.png";
  QTest::newRow("7") << qint64(7) << "bonus5.png";
  QTest::newRow("8") << qint64(8) << "bonus6.png";
  QTest::newRow("9") << qint64(9) << "bonus7.png";
  QTest::newRow("10") << qint64(10) << "bonus8.png";
  QTest::newRow("11") << qint64(11) << "bonus9.png";
  QTest::newRow("12") << qint64(12) << "bonus10.png";
}

void TestDrawGameArea::specialBrickShowsItsPicture() {
  QFETCH(qint64, kind);
  QFETCH(QString, file);
  GameFixture f;
  Window1& w = prepare(f);
  w.BrickType(2, 3) = kind;
  const QImage image = paint(w);
  const game::GameRect r = w.BrickRect(2, 3);
  QCOMPARE(r, (game::GameRect{202, 80, 63, 20}));

  const QImage face(QStringLiteral(PELLORIA_TEST_RESOURCES "/") + file);
  QVERIFY(!face.isNull());
  QImage expected(63, 20, QImage::Format_RGB32);
  expected.fill(kCyan);
  {
    QPainter p(&expected);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(0, 0, 63, 20), face, face.rect());
  }
  auto difference = [&](const QImage& shown) {
    double total = 0;
    int count = 0;
    for (int y = 1; y < 19; ++y) {
      for (int x = 1; x < 62; ++x) {
        const QRgb a = rgbAt(shown, 202 + x, 80 + y);
        const QRgb b = rgbAt(expected, x, y);
        total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                 std::abs(qBlue(a) - qBlue(b));
        ++count;
      }
    }
    return total / count;
  };
  QVERIFY2(difference(image) < 6.0, qPrintable(QString::number(difference(image))));
  QCOMPARE(rgbAt(image, 202, 80), kBlack);
  QCOMPARE(rgbAt(image, 264, 99), kBlack);

  // A neighbouring kind shows another picture.
  w.BrickType(2, 3) = kind == 12 ? 11 : kind + 1;
  QVERIFY(difference(paint(w)) > 20.0);
}

namespace {

// A new 1-paddle game, painted once, then ball and paddle moved away from
// their start, some play recorded, and the pointer left where it was.
Window1& gameUnderWay(GameFixture& f) {
  f.newGame(1);
  Window1& w = f.window();
  paint(w);
  w.xpos = 100;
  w.ypos = 200;
  w.xdir = 1;
  w.xinc = 4;
  w.BallRect = {100, 200, 16, 16};
  w.xpaddle = 300;
  w.BottomPaddleRect.left = 300;
  w.score = 42;
  w.BrickHit(0, 0) = 1;
  w.bricks = 99;
  w.numballs = 3;
  const QPoint pointer = f.platform.pointer.position();
  w.MouseXold = pointer.x();
  w.MouseYold = pointer.y();
  return w;
}

void checkPlayKept(const Window1& w) {
  QCOMPARE(w.score, 42);
  QCOMPARE(w.BrickHit(0, 0), qint64(1));
  QCOMPARE(w.bricks, qint64(99));
  QCOMPARE(w.numballs, qint64(3));
  // The bricks follow the new width: trunc(600 / 10 - 3).
  QCOMPARE(w.BrickRect(0, 0).width, qint64(57));
}

}  // namespace

void TestDrawGameArea::resizeWhilePausedRestartsBallAndPaddles() {
  GameFixture f;
  Window1& w = gameUnderWay(f);
  w.goflag = 0;
  w.GameArea()->resize(600, 400);
  const QImage image = paint(w);

  // Serve position on 600 x 400: xpos 300, ypos 400 - 21 - 16 - 10 = 353.
  QCOMPARE(w.BallRect, (game::GameRect{300, 353, 16, 16}));
  QCOMPARE(w.xpos, qint64(300));
  QCOMPARE(w.ypos, qint64(353));
  QCOMPARE(w.xinc, qint64(0));
  QCOMPARE(w.yinc, qint64(3));
  QCOMPARE(w.xdir, qint64(-1));
  QCOMPARE(w.ydir, qint64(-1));
  QCOMPARE(w.xpaddle, qint64(100));
  QCOMPARE(w.BottomPaddleRect, (game::GameRect{100, 379, 105, 15}));
  checkPlayKept(w);
  // The same paint shows them there (ball and paddle black by default).
  QCOMPARE(rgbAt(image, 308, 361), kBlack);
  QCOMPARE(rgbAt(image, 150, 385), kBlack);
  QVERIFY(rgbAt(image, 108, 208) != kBlack);
}

void TestDrawGameArea::resizeWhileRunningMovesThePaddlesOntoTheNewLines() {
  GameFixture f;
  Window1& w = gameUnderWay(f);
  w.goflag = 1;
  w.GameArea()->resize(600, 400);
  const QImage image = paint(w);
  // The ball where it was, the paddle where it was along the new line
  // 400 - 21 = 379, and the same paint shows it there.
  QCOMPARE(w.BallRect, (game::GameRect{100, 200, 16, 16}));
  QCOMPARE(w.xpaddle, qint64(300));
  QCOMPARE(w.pdltop, qint64(379));
  QCOMPARE(w.BottomPaddleRect, (game::GameRect{300, 379, 105, 15}));
  QCOMPARE(rgbAt(image, 350, 385), kBlack);
  checkPlayKept(w);

  // Pausing afterwards does not restart them either.
  w.goflag = 0;
  paint(w);
  QCOMPARE(w.BallRect, (game::GameRect{100, 200, 16, 16}));
  QCOMPARE(w.xpaddle, qint64(300));
}

PELLORIA_TEST_MAIN_WITH_APP(TestDrawGameArea, PelloriaPro)
#include "test_draw_game_area.moc"
