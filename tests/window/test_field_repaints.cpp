// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// What the game area repaints as the ball and the paddles move: the shown
// pixels after every paint equal a paint of the whole area from the same
// state, and a step asks for no more than the places it changed.
#include <QGuiApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QtTest>

#include "support/game_fixture.h"
#include "support/test_main.h"

using pelloria::test::bricksWhere;
using pelloria::test::GameFixture;

namespace {

QRect toQRect(const game::GameRect& r) {
  return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.width),
          static_cast<int>(r.height)};
}

// The ball is drawn as a smoothed disc: its edge may tint the pixels just
// around its square.
QRect ballPixels(const game::GameRect& r) {
  return toQRect(r).adjusted(-1, -1, 1, 1);
}

// Empty when the region lies inside what was allowed; else where it spills.
QString repaintedBeyond(const QRegion& region, const QRegion& allowed) {
  const QRect extra = (region - allowed).boundingRect();
  if (extra.isEmpty()) return {};
  return QStringLiteral("repainted beyond what changed: %1, %2, %3 x %4")
      .arg(extra.x())
      .arg(extra.y())
      .arg(extra.width())
      .arg(extra.height());
}

// Watches the game area of a main window: the region each paint was asked
// for, and, after every paint that the window's update request carries out,
// the pixels now shown against a paint of the whole area from the same state.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(Window1& w) : w_(w) {
    w_.installEventFilter(this);
    w_.GameArea()->installEventFilter(this);
  }
  PaintWatch(const PaintWatch&) = delete;
  PaintWatch& operator=(const PaintWatch&) = delete;

  // The area as shown on the screen now: offscreen, the window's backing
  // store, where every paint so far has left its pixels.
  QImage shown() const {
    const platform::Canvas* area = w_.GameArea();
    const QPoint at = area->mapTo(&w_, QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(w_.winId(), at.x(), at.y(), area->width(), area->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  // The whole area painted afresh from the current state.
  QImage painted() {
    ignorePaints_ = true;
    const QImage image = w_.GameArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ignorePaints_ = false;
    return image;
  }

  // Compares the shown area with a fresh paint; the first difference is kept.
  void compare(const char* when) {
    ++comparisons;
    const QImage a = shown();
    const QImage b = painted();
    if (a == b || !firstDifference.isEmpty()) return;
    firstDifference = QStringLiteral("%1 (paint %2): ").arg(QLatin1String(when)).arg(paints);
    if (a.size() != b.size()) {
      firstDifference += QStringLiteral("sizes differ");
      return;
    }
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        if (a.pixel(x, y) == b.pixel(x, y)) continue;
        firstDifference += QStringLiteral("pixel (%1, %2) shows %3, the state paints %4")
                               .arg(x)
                               .arg(y)
                               .arg(a.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                               .arg(b.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        return;
      }
    }
  }

  // The union of the regions painted since the last call.
  QRegion takeRegion() {
    const QRegion r = region_;
    region_ = QRegion();
    return r;
  }

  int paints = 0;
  int comparisons = 0;
  QString firstDifference;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == w_.GameArea() && event->type() == QEvent::Paint && !ignorePaints_) {
      ++paints;
      region_ += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
    if (watched == &w_ && event->type() == QEvent::UpdateRequest && !inUpdate_) {
      inUpdate_ = true;
      const int before = paints;
      static_cast<QObject&>(w_).event(event);
      inUpdate_ = false;
      if (paints != before) compare("after a paint");
      return true;
    }
    return false;
  }

 private:
  Window1& w_;
  QRegion region_;
  bool ignorePaints_ = false;
  bool inUpdate_ = false;
};

// A player for the pixel test: keeps the paddles under the ball, aiming at
// another spot of the paddle after each return so that the ball flies at
// changing angles, or, told to miss, throws them to the far edge.
class Player {
 public:
  Player(GameFixture& f, Window1& w) : f_(f), w_(w) {}

  void moveBeforeStep(bool miss) {
    const std::int64_t m = ZTMod::ps.speedchoice;
    const std::int64_t size = w_.theballsize;
    const std::int64_t paddle = w_.thepaddlesize;
    const std::int64_t nextX = w_.xpos + m * w_.xdir * w_.xinc;
    const std::int64_t nextY = w_.ypos + m * w_.ydir * w_.yinc;
    const std::int64_t aim = kAims[returns() % kAims.size()];
    std::int64_t x = nextX + size / 2 - paddle / 2 + aim;
    std::int64_t y = nextY + size / 2 - paddle / 2 + aim;
    if (miss) {
      // Past the edge, so that the paddles stop clamped there.
      x = nextX > w_.GameArea()->width() / 2 ? -300 : 2000;
      y = nextY > w_.GameArea()->height() / 2 ? -300 : 2000;
    }
    const QPoint at = f_.platform.pointer.position();
    f_.platform.pointer.setPosition(
        at + QPoint(static_cast<int>(x - w_.xpaddle), static_cast<int>(y - w_.ypaddle)));
    w_.MovePaddle();
  }

  qsizetype returns() const {
    return f_.platform.audio.played.count(QStringLiteral("hitpaddle.wav"));
  }
  qsizetype wallBounces() const {
    const QStringList& played = f_.platform.audio.played;
    return played.count(QStringLiteral("hitleftwall.wav")) +
           played.count(QStringLiteral("hitrightwall.wav")) +
           played.count(QStringLiteral("hittopwall.wav"));
  }
  qsizetype ballsLost() const {
    return f_.platform.audio.played.count(QStringLiteral("loseball.wav"));
  }
  qsizetype specialBricksOut() const {
    return bricksWhere([this](int row, int column) {
             return w_.BrickHit(row, column) != 0 && w_.BrickType(row, column) != 0;
           })
        .size();
  }

 private:
  static constexpr std::array<std::int64_t, 5> kAims = {-30, 15, 0, 30, -15};
  GameFixture& f_;
  Window1& w_;
};

// A served ball of a 1-, 2- or 4-paddle game on design 1, every brick present,
// with the given ball size and speed; nothing waits to be painted.
Window1& served(GameFixture& f, std::int64_t paddles, std::int64_t ballSize, std::int64_t speed) {
  Window1& w = f.window();
  ZTMod::ps.designchoice = 1;
  ZTMod::ps.speedchoice = static_cast<std::int32_t>(speed);
  w.theballsize = ballSize;
  w.thepaddlesize = 105;
  w.donewgame(paddles);
  f.finishWaits();
  f.clickGameArea();
  f.tick();
  QCoreApplication::processEvents();
  return w;
}

void oneStep(GameFixture& f) {
  f.platform.clock.advance();
  f.tick();
}

}  // namespace

class TestFieldRepaints : public QObject {
  Q_OBJECT

 private slots:
  void playShowsWhatAWholePaintShows_data();
  void playShowsWhatAWholePaintShows();
  void ballStepAsksOnlyForItsPlaces_data();
  void ballStepAsksOnlyForItsPlaces();
  void paddleMoveAsksOnlyForItsPaddles_data();
  void paddleMoveAsksOnlyForItsPaddles();
};

void TestFieldRepaints::playShowsWhatAWholePaintShows_data() {
  QTest::addColumn<int>("paddles");
  QTest::addColumn<int>("ballSize");
  QTest::addColumn<int>("speed");
  QTest::newRow("1 paddle") << 1 << 16 << 3;
  QTest::newRow("1 paddle, huge ball, Faster") << 1 << 20 << 4;
  QTest::newRow("2 paddles, tiny ball, Faster") << 2 << 8 << 4;
  QTest::newRow("4 paddles, huge ball, Faster") << 4 << 20 << 4;
}

// From the window's first paint on, through wall and paddle bounces, special
// and plain bricks knocked out, paddles moved and clamped at the edges, a
// pause, a lost ball and the next serve: after every paint the area shows
// exactly what a paint of the whole area shows.
void TestFieldRepaints::playShowsWhatAWholePaintShows() {
  QFETCH(int, paddles);
  QFETCH(int, ballSize);
  QFETCH(int, speed);
  GameFixture f;
  Window1& w = Window1::instance();
  PaintWatch watch(w);
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  watch.compare("first paint");

  served(f, paddles, ballSize, speed);
  // Special bricks all over the field.
  pelloria::test::forEachBrick(
      [&w](int row, int column) { w.BrickType(row, column) = (row + column) % 13; });
  w.GameArea()->invalidate();
  w.UpdateNow();

  Player player(f, w);
  const bool walls = paddles != 4;
  const auto enoughPlay = [&] {
    return player.returns() >= 4 && player.specialBricksOut() >= 2 &&
           (!walls || player.wallBounces() >= 2);
  };
  int ticks = 0;
  for (; ticks < 3000 && !enoughPlay(); ++ticks) {
    if (ticks == 40) {
      f.clickGameArea();  // pause
      for (int i = 0; i < 3; ++i) oneStep(f);
      f.clickGameArea();  // resume
    }
    player.moveBeforeStep(false);
    oneStep(f);
    w.UpdateNow();
  }
  QVERIFY2(enoughPlay(), "the player did not see every kind of bounce");
  for (; ticks < 6000 && player.ballsLost() == 0; ++ticks) {
    player.moveBeforeStep(true);
    oneStep(f);
    w.UpdateNow();
  }
  QCOMPARE(player.ballsLost(), 1);
  // The next ball, served, flies on.
  for (int i = 0; i < 30; ++i) {
    player.moveBeforeStep(false);
    oneStep(f);
    w.UpdateNow();
  }
  QVERIFY(watch.comparisons > ticks);
  QVERIFY2(watch.firstDifference.isEmpty(), qPrintable(watch.firstDifference));
}

// Where the ball starts its step; `at` places it relative to a brick of the
// last row, so that the step reaches that brick.
enum class Start { Given, UnderBrick, UnderTwoBricks };

void TestFieldRepaints::ballStepAsksOnlyForItsPlaces_data() {
  QTest::addColumn<int>("paddles");
  QTest::addColumn<int>("ballSize");
  QTest::addColumn<int>("speed");
  QTest::addColumn<int>("start");
  QTest::addColumn<QPoint>("at");
  QTest::addColumn<QPoint>("direction");
  QTest::addColumn<QPoint>("step");
  QTest::addColumn<int>("bricksOut");
  const auto given = static_cast<int>(Start::Given);
  QTest::newRow("rising, nothing met")
      << 1 << 16 << 3 << given << QPoint(333, 300) << QPoint(-1, -1) << QPoint(0, 3) << 0;
  QTest::newRow("Faster, huge ball across the right wall")
      << 1 << 20 << 4 << given << QPoint(630, 300) << QPoint(1, -1) << QPoint(6, 2) << 0;
  QTest::newRow("Faster, huge ball across the left wall")
      << 1 << 20 << 4 << given << QPoint(10, 300) << QPoint(-1, 1) << QPoint(6, 4) << 0;
  QTest::newRow("2 paddles, returned at the top line")
      << 2 << 8 << 4 << given << QPoint(200, 30) << QPoint(1, -1) << QPoint(2, 6) << 0;
  QTest::newRow("knocks out a brick") << 1 << 16 << 3 << static_cast<int>(Start::UnderBrick)
                                      << QPoint() << QPoint(-1, -1) << QPoint(0, 3) << 1;
  QTest::newRow("knocks out two bricks") << 1 << 16 << 3 << static_cast<int>(Start::UnderTwoBricks)
                                         << QPoint() << QPoint(-1, -1) << QPoint(0, 3) << 2;
}

// A ball step asks for a repaint of the ball's old and new place (with the
// pixel its smoothed edge may tint around it) and of each brick it knocked
// out, and of nothing else.
void TestFieldRepaints::ballStepAsksOnlyForItsPlaces() {
  QFETCH(int, paddles);
  QFETCH(int, ballSize);
  QFETCH(int, speed);
  QFETCH(int, start);
  QFETCH(QPoint, at);
  QFETCH(QPoint, direction);
  QFETCH(QPoint, step);
  QFETCH(int, bricksOut);
  GameFixture f;
  Window1& w = served(f, paddles, ballSize, speed);
  const game::GameRect brick = w.BrickRect(9, 4);
  if (start == static_cast<int>(Start::UnderBrick)) {
    at = QPoint(static_cast<int>(brick.left + 20), static_cast<int>(brick.top + brick.height + 5));
  } else if (start == static_cast<int>(Start::UnderTwoBricks)) {
    // Across the gap to the next brick of the row.
    at = QPoint(static_cast<int>(brick.left + brick.width - 8),
                static_cast<int>(brick.top + brick.height + 5));
  }
  w.xpos = at.x();
  w.ypos = at.y();
  w.xdir = direction.x();
  w.ydir = direction.y();
  w.xinc = step.x();
  w.yinc = step.y();
  w.BallRect = {w.xpos, w.ypos, ballSize, ballSize};
  w.xpaddle = w.xpos - 20;  // under the ball, should it reach a paddle line
  w.GameArea()->invalidate();
  w.UpdateNow();
  PaintWatch watch(w);

  const game::GameRect before = w.BallRect;
  const game::Grid<std::int64_t> hitBefore = w.BrickHit;
  oneStep(f);
  w.UpdateNow();
  const QRegion region = watch.takeRegion();

  QVERIFY(w.BallRect != before);
  QRegion allowed = QRegion(ballPixels(before)) + ballPixels(w.BallRect);
  int out = 0;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) {
      if (w.BrickHit(row, column) == hitBefore(row, column)) continue;
      ++out;
      const QRect r = toQRect(w.BrickRect(row, column));
      QVERIFY2((QRegion(r) - region).isEmpty(), "a knocked-out brick is not repainted");
      allowed += r;
    }
  }
  QCOMPARE(out, bricksOut);
  QVERIFY2((QRegion(toQRect(w.BallRect)) - region).isEmpty(),
           "the ball's new place is not repainted");
  const QString beyond = repaintedBeyond(region, allowed);
  QVERIFY2(beyond.isEmpty(), qPrintable(beyond));
}

void TestFieldRepaints::paddleMoveAsksOnlyForItsPaddles_data() {
  QTest::addColumn<int>("paddles");
  QTest::addColumn<QPoint>("motion");
  QTest::addColumn<QPoint>("paddleAt");
  QTest::newRow("1 paddle") << 1 << QPoint(30, -12) << QPoint(130, 88);
  QTest::newRow("2 paddles") << 2 << QPoint(30, -12) << QPoint(130, 88);
  QTest::newRow("4 paddles") << 4 << QPoint(30, -12) << QPoint(130, 88);
  // 666 - 105 - 2 and 436 - 105 - 2.
  QTest::newRow("4 paddles, clamped at the edges") << 4 << QPoint(2000, 2000) << QPoint(559, 329);
}

// A paddle move asks for a repaint of the old and new place of each paddle
// the game kind shows, and of nothing else.
void TestFieldRepaints::paddleMoveAsksOnlyForItsPaddles() {
  QFETCH(int, paddles);
  QFETCH(QPoint, motion);
  QFETCH(QPoint, paddleAt);
  GameFixture f;
  Window1& w = served(f, paddles, 16, 3);
  w.xpaddle = 100;
  w.ypaddle = 100;
  w.BottomPaddleRect.left = w.TopPaddleRect.left = 100;
  w.LeftPaddleRect.top = w.RightPaddleRect.top = 100;
  w.GameArea()->invalidate();
  w.UpdateNow();
  PaintWatch watch(w);

  // Bottom, top, left, right: a game shows the first `paddles` of them.
  using Rect = game::GameRect game::GameState::*;
  const std::array<Rect, 4> rects = {&Window1::BottomPaddleRect, &Window1::TopPaddleRect,
                                     &Window1::LeftPaddleRect, &Window1::RightPaddleRect};
  const int shown = paddles;
  QRegion allowed;
  for (int i = 0; i < shown; ++i) allowed += toQRect(w.*rects[i]);

  f.platform.pointer.setPosition(f.platform.pointer.position() + motion);
  w.MovePaddle();
  w.UpdateNow();
  const QRegion region = watch.takeRegion();

  QCOMPARE(QPoint(static_cast<int>(w.xpaddle), static_cast<int>(w.ypaddle)), paddleAt);
  for (int i = 0; i < shown; ++i) {
    const QRect now = toQRect(w.*rects[i]);
    QVERIFY2((QRegion(now) - region).isEmpty(), "a moved paddle is not repainted");
    allowed += now;
  }
  const QString beyond = repaintedBeyond(region, allowed);
  QVERIFY2(beyond.isEmpty(), qPrintable(beyond));
}

PELLORIA_TEST_MAIN_WITH_APP(TestFieldRepaints, PelloriaPro)

#include "test_field_repaints.moc"
