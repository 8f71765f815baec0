// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Ball and paddle motion in the default window: a game area of 666 x 436,
// ball size 16, paddle length 105, speed code 3.
#include <QtTest>
#include <algorithm>

#include "game/motion_math.h"
#include "game/run_control.h"
#include "support/game_fixture.h"
#include "support/test_main.h"

using game::GameRect;
using pelloria::test::GameFixture;
using pelloria::test::RunState;

namespace {

// The parts of a canvas that were painted from now on.
class PaintedRegion : public QObject {
 public:
  // The filter is installed on construction, so only paints delivered after the recorder exists
  // are added to region.
  explicit PaintedRegion(QWidget* canvas) { canvas->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
    // Returning false lets every event, paints included, go on to the canvas as usual.
    return false;
  }
  bool covers(const GameRect& r) const {
    // The rectangle, truncated to int, less everything painted so far: an empty remainder means
    // every pixel of r lay in some painted region.
    return (QRegion(int(r.left), int(r.top), int(r.width), int(r.height)) - region).isEmpty();
  }
  QRegion region;
};

std::int64_t paddlesOf(std::int64_t optionnum) {
  // Option code to paddle count: 0 gives 1, 1 gives 2, 2 gives 4; any other code gives code + 1.
  return optionnum == 2 ? 4 : optionnum + 1;
}

}  // namespace

class MotionTest : public QObject {
  Q_OBJECT

 private slots:
  void theGameAreaSetsTheLines() {
    GameFixture f;
    Window1& w = f.window();
    w.redomeasures();
    QCOMPARE(w.bottomwall, 432);
    QCOMPARE(w.pdltop, 415);
    QCOMPARE(w.toppdlbot, 20);
    QCOMPARE(w.lftpdlrgt, 20);
    QCOMPARE(w.rgtpdllft, 646);
    QCOMPARE(w.rightwall, 666);
  }

  void aServedBallRisesFromTheMiddle() {
    GameFixture f;
    Window1& w = f.window();
    f.newGame();
    // The serve starts at x 333, half the width, moving straight up: xinc 0, yinc 3.
    QCOMPARE(w.xpos, 333);
    QCOMPARE(w.ypos, 389);
    QCOMPARE(w.xdir, -1);
    QCOMPARE(w.ydir, -1);
    QCOMPARE(w.xinc, 0);
    QCOMPARE(w.yinc, 3);
    QCOMPARE(w.BallRect, (GameRect{333, 389, 16, 16}));
    f.run(w.MoveBall());
    // One step at speed code 3 rises yinc 3 times 3: 389 - 9 = 380, and BallRect follows.
    QCOMPARE(w.ypos, 380);
    QCOMPARE(w.BallRect, (GameRect{333, 380, 16, 16}));
  }

  void aStepMeetsTheWallsAndLines_data() {
    QTest::addColumn<qint64>("optionnum");
    QTest::addColumn<qint64>("bricks");
    QTest::addColumn<QList<qint64>>("before");  // xpos, ypos, xdir, ydir, xinc, yinc
    QTest::addColumn<QList<qint64>>("after");   // xpos, ypos, xdir, ydir
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<qint64>("levelsCleared");

    using L = QList<qint64>;
    // Each step below is the increment times speed code 3, so 6 moves 18. Right wall: 640 + 18 =
    // 658 passes 649 (666 - 16 - 1), is held there and turns with the wall's sound.
    QTest::newRow("right wall") << qint64(0) << qint64(50) << L{640, 200, 1, 1, 6, 0}
                                << L{649, 200, -1, 1} << QStringList{"hitrightwall.wav"}
                                << qint64(0);
    // Left wall: 5 - 18 falls below 1, is held at 1 and turns.
    QTest::newRow("left wall") << qint64(1) << qint64(50) << L{5, 200, -1, 1, 6, 0}
                               << L{1, 200, 1, 1} << QStringList{"hitleftwall.wav"} << qint64(0);
    // Resting at 1 with no increment is no hit: no turn and no sound.
    QTest::newRow("at x 1, not past it") << qint64(0) << qint64(50) << L{1, 200, -1, 1, 0, 0}
                                         << L{1, 200, -1, 1} << QStringList{} << qint64(0);
    QTest::newRow("bottom paddle line") << qint64(0) << qint64(50) << L{300, 395, 1, 1, 0, 6}
                                        << L{300, 398, 1, 1} << QStringList{} << qint64(0);
    // Top wall: 5 - 18 is held at 1 and turns down.
    QTest::newRow("top wall, bricks left")
        << qint64(0) << qint64(50) << L{300, 5, 1, -1, 0, 6} << L{300, 1, 1, 1}
        << QStringList{"hittopwall.wav"} << qint64(0);
    // With no bricks left the top wall also counts a cleared level.
    QTest::newRow("top wall, field cleared")
        << qint64(0) << qint64(0) << L{300, 5, 1, -1, 0, 6} << L{300, 1, 1, 1}
        << QStringList{"hittopwall.wav"} << qint64(1);
    QTest::newRow("2 paddles: top paddle line") << qint64(1) << qint64(0) << L{300, 25, 1, -1, 0, 6}
                                                << L{300, 21, 1, -1} << QStringList{} << qint64(0);
    QTest::newRow("4 paddles: left paddle line")
        << qint64(2) << qint64(0) << L{25, 200, -1, 1, 6, 0} << L{21, 200, -1, 1} << QStringList{}
        << qint64(0);
    QTest::newRow("4 paddles: right paddle line")
        << qint64(2) << qint64(0) << L{625, 200, 1, 1, 6, 0} << L{629, 200, 1, 1} << QStringList{}
        << qint64(0);
    // The side and top lines hold the ball at once: 629 across and 21 down.
    QTest::newRow("4 paddles: corner") << qint64(2) << qint64(0) << L{625, 25, 1, -1, 6, 6}
                                       << L{629, 21, 1, -1} << QStringList{} << qint64(0);
  }
  void aStepMeetsTheWallsAndLines() {
    QFETCH(qint64, optionnum);
    QFETCH(qint64, bricks);
    QFETCH(QList<qint64>, before);
    QFETCH(QList<qint64>, after);
    QFETCH(QStringList, sounds);
    QFETCH(qint64, levelsCleared);
    GameFixture f;
    Window1& w = f.window();
    // The serve's state is overwritten afterwards; BallRect is set to match xpos and ypos so both
    // start at the same place.
    f.newGame(paddlesOf(optionnum));
    w.bricks = bricks;
    w.xpos = before[0];
    w.ypos = before[1];
    w.xdir = before[2];
    w.ydir = before[3];
    w.xinc = before[4];
    w.yinc = before[5];
    w.BallRect = {w.xpos, w.ypos, 16, 16};
    // Sounds of the new game are dropped so only the step's are compared.
    f.platform.audio.played.clear();

    f.run(w.MoveBall());

    QCOMPARE((QList<qint64>{w.xpos, w.ypos, w.xdir, w.ydir}), after);
    QCOMPARE(w.BallRect, (GameRect{after[0], after[1], 16, 16}));
    // Sounds of the level start may follow the wall's own.
    QCOMPARE(f.platform.audio.played.mid(0, sounds.size()), sounds);
    QCOMPARE(w.completedlevelscounter, levelsCleared);
  }

  void theSpeedCodeScalesTheStep_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<qint64>("rise");
    // The rise from y 389 is yinc 3 times the code: 3 for code 1, 12 for code 4, nothing for 0;
    // code 7, out of range, moves as code 1.
    QTest::newRow("slower") << 1 << qint64(3);
    QTest::newRow("faster") << 4 << qint64(12);
    QTest::newRow("0") << 0 << qint64(0);
    QTest::newRow("out of range counts as 1") << 7 << qint64(3);
  }
  void theSpeedCodeScalesTheStep() {
    QFETCH(int, speed);
    QFETCH(qint64, rise);
    GameFixture f;
    Window1& w = f.window();
    f.newGame();
    // Set after the serve, so only the step reads it.
    ZTMod::ps.speedchoice = speed;
    f.run(w.MoveBall());
    QCOMPARE(389 - w.ypos, rise);
  }

  void paddlesStartAtTheirRectangles_data() {
    QTest::addColumn<qint64>("paddles");
    QTest::newRow("1 paddle") << qint64(1);
    QTest::newRow("4 paddles") << qint64(4);
  }
  void paddlesStartAtTheirRectangles() {
    QFETCH(qint64, paddles);
    GameFixture f;
    Window1& w = f.window();
    f.newGame(paddles);
    // All four rectangles are placed for any paddle count: bars 105 by 15 at y 5 and 415, side
    // bars 15 by 105 at x 5 and 646, each starting at 100.
    QCOMPARE(w.xpaddle, 100);
    QCOMPARE(w.ypaddle, 100);
    QCOMPARE(w.BottomPaddleRect, (GameRect{100, 415, 105, 15}));
    QCOMPARE(w.TopPaddleRect, (GameRect{100, 5, 105, 15}));
    QCOMPARE(w.LeftPaddleRect, (GameRect{5, 100, 15, 105}));
    QCOMPARE(w.RightPaddleRect, (GameRect{646, 100, 15, 105}));
  }

  void paddlesFollowThePointersMotion_data() {
    QTest::addColumn<qint64>("paddles");
    QTest::addColumn<QPoint>("motion");
    QTest::addColumn<qint64>("xpaddle");
    QTest::addColumn<qint64>("ypaddle");
    QTest::addColumn<QList<bool>>("moved");  // bottom, top, left, right
    using B = QList<bool>;
    // Motion (30, -12) takes xpaddle 100 to 130 and ypaddle 100 to 88; the bottom paddle always
    // follows, the top from 2 paddles on, the sides only with 4.
    QTest::newRow("1 paddle") << qint64(1) << QPoint(30, -12) << qint64(130) << qint64(88)
                              << B{true, false, false, false};
    QTest::newRow("2 paddles") << qint64(2) << QPoint(30, -12) << qint64(130) << qint64(88)
                               << B{true, true, false, false};
    QTest::newRow("4 paddles") << qint64(4) << QPoint(30, -12) << qint64(130) << qint64(88)
                               << B{true, true, true, true};
    // The clamps: xpaddle at most 666 - 105 - 2 = 559, ypaddle at most 436 - 105 - 2 = 329, both
    // at least 2.
    QTest::newRow("far right and down")
        << qint64(4) << QPoint(900, 900) << qint64(559) << qint64(329) << B{true, true, true, true};
    QTest::newRow("far left and up")
        << qint64(4) << QPoint(-900, -900) << qint64(2) << qint64(2) << B{true, true, true, true};
  }
  void paddlesFollowThePointersMotion() {
    QFETCH(qint64, paddles);
    QFETCH(QPoint, motion);
    QFETCH(qint64, xpaddle);
    QFETCH(qint64, ypaddle);
    QFETCH(QList<bool>, moved);
    GameFixture f;
    Window1& w = f.window();
    f.newGame(paddles);
    const QPoint from(1000, 500);
    w.MouseXold = from.x();
    w.MouseYold = from.y();
    // Only the difference from the stored old position counts: from (1000, 500) the pointer moves
    // by exactly the row's motion.
    f.platform.pointer.setPosition(from + motion);

    w.MovePaddle();

    QCOMPARE(w.xpaddle, xpaddle);
    QCOMPARE(w.ypaddle, ypaddle);
    // The new pointer position becomes the reference for the next move, whether the paddles were
    // clamped or not.
    QCOMPARE(w.MouseXold, from.x() + motion.x());
    QCOMPARE(w.MouseYold, from.y() + motion.y());
    // Paddles not in play keep their starting 100.
    QCOMPARE(w.BottomPaddleRect.left, moved[0] ? xpaddle : 100);
    QCOMPARE(w.TopPaddleRect.left, moved[1] ? xpaddle : 100);
    QCOMPARE(w.LeftPaddleRect.top, moved[2] ? ypaddle : 100);
    QCOMPARE(w.RightPaddleRect.top, moved[3] ? ypaddle : 100);
  }

  // While the game stands still no ball step repaints the field: the move of
  // the paddles asks for the paint that shows them at their new places.
  void aPaddleMoveIsPaintedWhileTheGameStandsStill_data() {
    QTest::addColumn<RunState>("state");
    QTest::newRow("not started") << RunState::NotStarted;
    QTest::newRow("paused") << RunState::Paused;
    QTest::newRow("over") << RunState::Over;
  }
  void aPaddleMoveIsPaintedWhileTheGameStandsStill() {
    QFETCH(RunState, state);
    GameFixture f;
    Window1& w = f.window();
    // The game is put in the row's state with four paddles, so both axes are checked.
    f.enter(state, 4);
    QCoreApplication::processEvents();  // what the new game left to paint
    // Installed after the pending paints are flushed, so only paint asked for by the move is
    // recorded.
    const PaintedRegion painted(w.GameArea());
    // The same (30, -12) motion as above: 100 becomes 130 across and 88 down.
    f.platform.pointer.setPosition(QPoint(w.MouseXold + 30, w.MouseYold - 12));

    w.MovePaddle();
    QCoreApplication::processEvents();

    QCOMPARE(w.BottomPaddleRect.left, 130);
    QCOMPARE(w.LeftPaddleRect.top, 88);
    for (const GameRect& r :
         {w.BottomPaddleRect, w.TopPaddleRect, w.LeftPaddleRect, w.RightPaddleRect}) {
      QVERIFY2(painted.covers(r),
               qPrintable(QStringLiteral("paddle at %1, %2 not painted").arg(r.left).arg(r.top)));
    }
  }

  void theJumpToTheCentreIsIgnored() {
    GameFixture f;
    Window1& w = f.window();
    f.newGame(4);
    // The content spans x 5 to 705 and y 50 to 630, so its centre is (5 + 350, 50 + 290) = (355,
    // 340).
    w.setLeft(5);
    w.setTop(50);
    w.setWidth(700);
    w.setHeight(580);
    f.platform.pointer.setPosition({40, 60});
    w.MouseXold = 40;
    w.MouseYold = 60;
    w.xpaddle = 100;
    w.ypaddle = 100;
    // A first move without motion settles the paddles and the reference.
    w.MovePaddle();
    const std::int64_t x = w.xpaddle;
    const std::int64_t y = w.ypaddle;
    const GameRect bottom = w.BottomPaddleRect;
    const GameRect left = w.LeftPaddleRect;

    // The pointer jumps to the centre; the next MovePaddle takes that jump as a new reference, not
    // as motion, and clears justcenteredflag.
    w.centerthemouse();
    w.MovePaddle();

    QCOMPARE(w.xpaddle, x);
    QCOMPARE(w.ypaddle, y);
    QCOMPARE(w.BottomPaddleRect, bottom);
    QCOMPARE(w.LeftPaddleRect, left);
    QVERIFY(!ZTMod::justcenteredflag);
    QCOMPARE(w.MouseXold, 355);
    QCOMPARE(w.MouseYold, 340);
    // The centre is the reference of the next motion.
    f.platform.pointer.setPosition({360, 338});
    // 360 - 355 = 5 across and 338 - 340 = -2 down.
    w.MovePaddle();
    QCOMPARE(w.xpaddle, x + 5);
    QCOMPARE(w.ypaddle, y - 2);
  }

  // A resize in play moves the bottom paddle onto the new line at once and
  // keeps the ball within the new area; the ball falls onto the line where
  // the paddle stands and bounces there: no ball is lost.
  void aResizeInPlayKeepsThePaddleOnTheBallsLine_data() {
    QTest::addColumn<int>("height");      // of the window's content
    QTest::addColumn<qint64>("ballTop");  // after the resize
    // Content 720: area 576, bottom line 555; the ball stays where it was.
    QTest::newRow("taller") << 720 << qint64(380);
    // Content 500: area 356, bottom line 335; the ball, below the line the
    // ball stops at (335 - 16 - 1), comes up onto it.
    QTest::newRow("shorter") << 500 << qint64(318);
  }
  void aResizeInPlayKeepsThePaddleOnTheBallsLine() {
    QFETCH(int, height);
    QFETCH(qint64, ballTop);
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.throttled = false;
    f.serve();
    // Falling straight down at x 300 on the 666 x 436 area.
    w.xpos = 300;
    w.ypos = 380;
    w.BallRect = {300, 380, 16, 16};
    w.xdir = 1;
    w.ydir = 1;
    w.xinc = 0;
    w.yinc = 3;

    w.setHeight(height);

    // The area is the content height less 144, and the paddle line lies 21 above its bottom: 720
    // gives 576 and 555.
    const qint64 area = height - 144;
    QCOMPARE(qint64(w.GameArea()->height()), area);
    QCOMPARE(w.pdltop, area - 21);
    QCOMPARE(w.BottomPaddleRect.top, area - 21);
    QCOMPARE(w.ypos, ballTop);
    QCOMPARE(w.BallRect, (GameRect{300, ballTop, 16, 16}));

    // The player keeps the paddle under the ball.
    f.platform.pointer.setPosition(QPoint(int(w.MouseXold + 260 - w.xpaddle), int(w.MouseYold)));
    w.MovePaddle();
    QCOMPARE(w.BottomPaddleRect.left, 260);
    const qint64 balls = w.numballs;
    qint64 lowest = w.ypos;
    // Up to 100 ticks, stopping as soon as the ball turns upward.
    for (int step = 0; step < 100 && w.ydir == 1; ++step) {
      f.tick();
      lowest = std::max<qint64>(lowest, w.ypos);
    }
    QCOMPARE(w.ydir, qint64(-1));
    // The lowest top reached is the paddle line less the ball's 16 less 1, so the ball turned on
    // the paddle.
    QCOMPARE(lowest, area - 21 - 16 - 1);
    // No ball was spent and play goes on.
    QCOMPARE(w.numballs, balls);
    QVERIFY(game::isRunning(w));
  }

  void aPaddleLongerThanTheAreaStaysAtTheLeft() {
    game::GameState s;
    s.thepaddlesize = 400;
    // A 400-long paddle: xpaddle ends at the lower clamp 2 rather than past it, and ypaddle also
    // ends at 2.
    QVERIFY(game::followPointer(s, 50, 0, false, 366, 356));
    QCOMPARE(s.xpaddle, 2);
    QCOMPARE(s.ypaddle, 2);
  }

  void thePanicTurnsTheBallOncePerBall() {
    GameFixture f;
    Window1& w = f.window();
    f.newGame();
    f.platform.audio.played.clear();

    w.dothepanic();  // just served: the ball moves on one axis only
    // A ball with xinc 0 is not turned and the counter stays 0.
    QCOMPARE(w.paniccounter, 0);
    QCOMPARE(w.xdir, -1);
    QCOMPARE(w.ydir, -1);

    w.xinc = 2;
    w.dothepanic();
    QCOMPARE(w.paniccounter, 1);
    // With an xinc the panic turns one direction, so the product of the two becomes -1, the
    // counter 1, and panic.wav plays.
    QCOMPARE(w.xdir * w.ydir, -1);  // exactly one direction turned
    QCOMPARE(f.platform.audio.played, QStringList{"panic.wav"});

    const std::int64_t xdir = w.xdir;
    const std::int64_t ydir = w.ydir;
    // A second panic for the same ball changes nothing and plays nothing.
    w.dothepanic();
    QCOMPARE(w.paniccounter, 1);
    QCOMPARE(w.xdir, xdir);
    QCOMPARE(w.ydir, ydir);
    QCOMPARE(f.platform.audio.played.size(), 1);
  }

  void thePanicDrawPicksTheAxis_data() {
    QTest::addColumn<qint64>("draw");
    QTest::addColumn<qint64>("xdir");
    QTest::addColumn<qint64>("ydir");
    // From xdir = ydir = 1, an even draw turns xdir and an odd one ydir.
    QTest::newRow("0 is even") << qint64(0) << qint64(-1) << qint64(1);
    QTest::newRow("1000 is even") << qint64(1000) << qint64(-1) << qint64(1);
    QTest::newRow("odd") << qint64(7) << qint64(1) << qint64(-1);
  }
  void thePanicDrawPicksTheAxis() {
    QFETCH(qint64, draw);
    QFETCH(qint64, xdir);
    QFETCH(qint64, ydir);
    game::GameState s;
    s.xdir = 1;
    s.ydir = 1;
    game::reverseForPanic(s, draw);
    QCOMPARE(s.xdir, xdir);
    QCOMPARE(s.ydir, ydir);
  }

  void aBallSizeChangeMovesTheClampsButNotTheBallsRectangle() {
    GameFixture f;
    Window1& w = f.window();
    f.newGame();
    // The clamps use theballsize: the right stop becomes 666 - 20 - 1 = 645, yet BallRect keeps
    // the served width 16.
    w.theballsize = 20;
    w.xpos = 640;
    w.xdir = 1;
    w.xinc = 6;
    f.run(w.MoveBall());
    QCOMPARE(w.xpos, 645);
    QCOMPARE(w.BallRect.width, 16);
  }
};

PELLORIA_TEST_MAIN_WITH_APP(MotionTest, PelloriaPro)
#include "test_motion.moc"
