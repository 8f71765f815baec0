// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QLabel>
#include <QtTest>

#include "platform/canvas.h"
#include "platform/caption_room.h"
#include "platform/controls.h"
#include "platform/timer_control.h"
#include "support/test_main.h"

using namespace platform;

// Qt Test cases for Canvas event hooks, name lookup of controls, TimerControl modes, exact
// Graphics pixels and the rounding of grownRect. Each widget case builds its own window and sets
// up its handlers before showing it.
class PlatformControlsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each Canvas hook is called, and the paint hook's Graphics has the canvas size (100 by 50), not
  // the window's 200 by 200.
  void canvasHandsEventsToItsHandlers() {
    QWidget window;
    window.resize(200, 200);
    auto* canvas = new Canvas(&window);
    canvas->setGeometry(10, 20, 100, 50);
    int paints = 0, enters = 0, exits = 0, opens = 0;
    QPoint click;
    canvas->onPaint = [&](Canvas&, Graphics& g) {
      ++paints;
      QCOMPARE(g.width(), 100);
      QCOMPARE(g.height(), 50);
    };
    canvas->onMouseDown = [&](Canvas&, int x, int y) {
      click = QPoint(x, y);
      return false;
    };
    canvas->onMouseEnter = [&](Canvas&) { ++enters; };
    canvas->onMouseExit = [&](Canvas&) { ++exits; };
    canvas->onOpen = [&](Canvas&) { ++opens; };
    window.show();
    // Waiting for exposure and draining events lets the first paints finish before the count is
    // reset below.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    // Showing may paint any number of times, so only paints after this point are counted.
    paints = 0;
    canvas->refresh();
    QCOMPARE(paints, 1);  // at once, inside the caller
    // invalidate only queues a repaint, so a hundred calls in a row come out as a single paint on
    // the next event pass.
    for (int i = 0; i < 100; ++i) canvas->invalidate();
    QCOMPARE(paints, 1);  // later
    QCoreApplication::processEvents();
    QCOMPARE(paints, 2);  // many invalidations, one paint

    // The handler gets canvas-local coordinates, so the point it records is the one given here.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(7, 9));
    QCOMPARE(click, QPoint(7, 9));
    QEvent leave(QEvent::Leave);
    // The arguments are local, scene and global positions; global (11, 21) is local (1, 1) plus
    // the canvas offset (10, 20).
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(11, 21));
    QCoreApplication::sendEvent(canvas, &enter);
    QCoreApplication::sendEvent(canvas, &leave);
    QCOMPARE(enters, 1);
    QCOMPARE(exits, 1);
    canvas->open();
    QCOMPARE(opens, 1);
  }

  // The inner handler returns false, leaving the press unclaimed, so it goes on to the enclosing
  // canvas, whose handler runs once.
  void unclaimedClickReachesTheParent() {
    QWidget window;
    auto* outer = new Canvas(&window);
    outer->setGeometry(0, 0, 100, 100);
    auto* inner = new Canvas(outer);
    inner->setGeometry(10, 10, 20, 20);
    int outerClicks = 0;
    outer->onMouseDown = [&](Canvas&, int, int) {
      ++outerClicks;
      return false;
    };
    inner->onMouseDown = [&](Canvas&, int, int) { return false; };
    window.show();
    // (5, 5) is local to inner, which lies inside outer at (10, 10).
    QTest::mouseClick(inner, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(outerClicks, 1);
  }

  // Lookup reaches nested controls such as Inner, a child of GameArea, and gives null for an
  // unknown name. It throws IllegalCastException when the name belongs to a control of another
  // kind, whether a plain QLabel or a TimerControl. A null root throws NilObjectException.
  void controlsAreFoundByNameWithAKindCheck() {
    QWidget window;
    auto* canvas = new Canvas(&window);
    registerControl(canvas, "GameArea");
    auto* inner = new Canvas(canvas);
    registerControl(inner, "Inner");
    auto* label = new QLabel(&window);
    registerControl(label, "Caption");
    auto* timer = new TimerControl(&window);
    registerControl(timer, "MyTimer");

    QCOMPARE(findControl<Canvas>(&window, "GameArea"), canvas);
    QCOMPARE(findControl<Canvas>(&window, "Inner"), inner);
    QCOMPARE(findControl<TimerControl>(&window, "MyTimer"), timer);
    QCOMPARE(findControl<Canvas>(&window, "Nothing"), nullptr);
    QVERIFY_THROWS_EXCEPTION(IllegalCastException, findControl<Canvas>(&window, "Caption"));
    QVERIFY_THROWS_EXCEPTION(IllegalCastException, findControl<Canvas>(&window, "MyTimer"));
    QVERIFY_THROWS_EXCEPTION(NilObjectException, findControl<Canvas>(nullptr, "GameArea"));
  }

  // At period zero in Multiple mode the timer fires on every event-loop pass while enabled, and
  // not at all while disabled.
  void timerWithPeriodZeroFiresOnEveryPass() {
    TimerControl timer;
    int fired = 0;
    timer.onAction = [&](TimerControl&) { ++fired; };
    // The timer is disabled before its mode and period are set, so the first pass must not fire.
    timer.setEnabled(false);
    timer.setMode(TimerControl::Multiple);
    timer.setPeriod(0);
    QCoreApplication::processEvents();
    QCOMPARE(fired, 0);
    timer.setEnabled(true);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    // The check is at least five, not exactly five, since one pass may fire more than once.
    QVERIFY(fired >= 5);
    timer.setEnabled(false);
    const int before = fired;
    QCoreApplication::processEvents();
    QCOMPARE(fired, before);
  }

  // No setEnabled call is made, yet the timer fires. Single mode fires exactly once over five
  // passes and then reads back as Off.
  void singleModeFiresOnceAndTurnsOff() {
    TimerControl timer;
    int fired = 0;
    timer.onAction = [&](TimerControl&) { ++fired; };
    timer.setPeriod(0);
    timer.setMode(TimerControl::Single);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QCOMPARE(fired, 1);
    QCOMPARE(timer.mode(), int(TimerControl::Off));
  }

  // The outline of a 5 by 4 rectangle at (2, 2) covers x 2 to 6 and y 2 to 5 and leaves the inside
  // untouched. The fill covers x 10 to 12 and y 10 to 11.
  void graphicsFillsAndOutlinesExactly() {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      Graphics g(painter, 20, 20);
      g.setForeColor(Qt::black);
      g.drawRect(2, 2, 5, 4);
      g.setForeColor(Qt::red);
      g.fillRect(10, 10, 3, 2);
      // An empty Picture, drawn plain or scaled over the whole image, must leave (0, 0) white.
      g.drawPicture(Picture(), 0, 0);  // none draws nothing
      g.drawPictureScaled(Picture(), 0, 0, 20, 20);
    }
    // Outline: corners of the 5 x 4 rectangle, nothing beyond or inside.
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::black));
    QCOMPARE(image.pixelColor(6, 5), QColor(Qt::black));
    QCOMPARE(image.pixelColor(7, 5), QColor(Qt::white));
    QCOMPARE(image.pixelColor(6, 6), QColor(Qt::white));
    QCOMPARE(image.pixelColor(4, 4), QColor(Qt::white));
    // Fill: exactly 3 x 2 pixels.
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::red));
    QCOMPARE(image.pixelColor(12, 11), QColor(Qt::red));
    QCOMPARE(image.pixelColor(13, 11), QColor(Qt::white));
    QCOMPARE(image.pixelColor(12, 12), QColor(Qt::white));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
  }

  // A control's place grown with its window: the corner at the nearest
  // pixel, each side at least its exact product and less than a pixel more.
  void grownRectRoundsTheCornerAndTheSidesUp_data() {
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("grown");
    QTest::newRow("unchanged") << QRect(3, 4, 5, 6) << 1.0 << QRect(3, 4, 5, 6);
    // 15, 22.5; 49.5 by 31.5.
    QTest::newRow("halves") << QRect(10, 15, 33, 21) << 1.5 << QRect(15, 23, 50, 32);
    // 9.1, 11.7; exactly 52 by 26.
    QTest::newRow("corner to the nearest") << QRect(7, 9, 40, 20) << 1.3 << QRect(9, 12, 52, 26);
    // 25, 17.5; 102.5 square.
    QTest::newRow("sides up") << QRect(20, 14, 82, 82) << 1.25 << QRect(25, 18, 103, 103);
    // 535.44 by 256.08: up, though nearer the pixel below.
    QTest::newRow("a window") << QRect(0, 0, 460, 220) << 1.164 << QRect(0, 0, 536, 257);
    // 100 x 1.1 comes out a hair above 110 in floating point.
    QTest::newRow("an exact product") << QRect(0, 0, 100, 100) << 1.1 << QRect(0, 0, 110, 110);
  }
  // Each row puts the designed rectangle through grownRect with its factor and expects exactly the
  // grown one. In the last row the sides come out a hair above 110 in floating point, yet the
  // expected side is still 110.
  void grownRectRoundsTheCornerAndTheSidesUp() {
    QFETCH(QRect, designed);
    QFETCH(double, factor);
    QFETCH(QRect, grown);
    QCOMPARE(grownRect(designed, factor), grown);
  }
};

PELLORIA_TEST_MAIN(PlatformControlsTest)
#include "test_platform_controls.moc"
