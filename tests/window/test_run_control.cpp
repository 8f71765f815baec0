// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The game tick, the run states, the waits, the timer's pacing and the
// pointer.
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>

#include "game/run_control.h"
#include "platform/screen_geometry.h"
#include "support/game_fixture.h"
#include "support/test_main.h"

using pelloria::test::GameFixture;
using pelloria::test::RunState;

namespace {

const QString kClick = QStringLiteral("Click in the Game Area to Begin...");
const QString kPause = QStringLiteral("Click to Pause");

// Records the ball-reserve pane's paints: grey or white, and the balls shown.
class ReservePaints : public QObject {
 public:
  explicit ReservePaints(Window1& w) : w_(w) { w.BallsIndicator()->installEventFilter(this); }
  QList<QPair<bool, qint64>> paints;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The balls the pane shows: the reserve, and the ball being served
    // (test_panes checks the discs each draws).
    if (event->type() == QEvent::Paint) {
      paints.append({w_.BallsBackgroundChangeFlag, w_.numballs + (w_.BallBeingServed ? 1 : 0)});
    }
    return false;
  }

 private:
  Window1& w_;
};

// The main window at 100, 100, 700 x 580, on a screen of 1280 x 1024 for
// the pointer whose left or right edge is the window's.
void placeAtTheEdgeOfAScreen(GameFixture& f, bool leftEdge) {
  Window1& w = f.window();
  w.setLeft(100);
  w.setTop(100);
  w.setWidth(700);
  w.setHeight(580);
  const QRect window = w.geometry();
  const int left = leftEdge ? window.left() : window.right() - 1279;
  f.platform.pointer.screens = {platform::ScreenScale{QRect(left, 0, 1280, 1024)}};
}

// A motion of the pointer, now at `global`, as it reaches the window.
void sendMotion(QWidget& window, QPoint global) {
  QMouseEvent motion(QEvent::MouseMove, window.mapFromGlobal(QPointF(global)), QPointF(global),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &motion);
}

}  // namespace

class RunControlTest : public QObject {
  Q_OBJECT

 private slots:
  void clicksMoveBetweenTheRunStates_data() {
    QTest::addColumn<RunState>("from");
    QTest::addColumn<qint64>("goflagAfter");
    QTest::addColumn<QString>("messageAfter");
    QTest::addColumn<bool>("pointerHiddenAfter");
    QTest::newRow("not started -> running") << RunState::NotStarted << qint64(1) << kPause << true;
    QTest::newRow("running -> paused") << RunState::Running << qint64(0) << kClick << false;
    QTest::newRow("paused -> running") << RunState::Paused << qint64(1) << kPause << true;
    QTest::newRow("over stays over")
        << RunState::Over << qint64(0) << QStringLiteral("Game Over") << false;
  }
  void clicksMoveBetweenTheRunStates() {
    QFETCH(RunState, from);
    QFETCH(qint64, goflagAfter);
    QFETCH(QString, messageAfter);
    QFETCH(bool, pointerHiddenAfter);
    GameFixture f;
    Window1& w = f.window();
    f.enter(from);
    const qint64 balls = w.numballs;

    f.clickGameArea();

    QCOMPARE(w.goflag, goflagAfter);
    QCOMPARE(w.MessageText, messageAfter);
    QCOMPARE(f.platform.pointer.isHidden(), pointerHiddenAfter);
    QCOMPARE(w.numballs, balls);
  }

  void aNewGameFromAnyStateLeavesItNotStarted_data() {
    QTest::addColumn<RunState>("from");
    QTest::newRow("not started") << RunState::NotStarted;
    QTest::newRow("running") << RunState::Running;
    QTest::newRow("paused") << RunState::Paused;
    QTest::newRow("over") << RunState::Over;
  }
  void aNewGameFromAnyStateLeavesItNotStarted() {
    QFETCH(RunState, from);
    GameFixture f;
    Window1& w = f.window();
    f.enter(from);
    w.score = 1234;
    w.count9kflag = 1;
    w.paniccounter = 1;
    w.completedlevelscounter = 3;
    w.pelloriasoundresourceindex = 17;
    w.speedchangeflag = true;
    w.PDownFlag = true;
    w.LastBallMoveTick = 77;

    f.newGame(4);

    QCOMPARE(w.goflag, qint64(0));
    QCOMPARE(w.numballs, qint64(5));
    QCOMPARE(w.score, 0);
    QCOMPARE(w.count9kflag, qint64(0));
    QCOMPARE(w.paniccounter, qint64(0));
    QCOMPARE(w.completedlevelscounter, qint64(0));
    QCOMPARE(w.pelloriasoundresourceindex, qint64(0));
    QVERIFY(!w.speedchangeflag);
    QCOMPARE(w.MessageText, kClick);
    QCOMPARE(w.optionnum, qint64(2));
    QCOMPARE(ZTMod::ps.numpaddles, 4);
    // Left as they were.
    QVERIFY(w.PDownFlag);
    QCOMPARE(w.LastBallMoveTick, qint64(77));
  }

  // A new game shows its score and its reserve at once, before the waits of
  // its level-start animation let any event through.
  void aNewGameShowsItsScoreAndReserveAtOnce() {
    GameFixture f;
    Window1& w = f.window();
    f.serve();
    w.score = 4321;
    w.numballs = 2;
    w.ScoreIndicator()->refresh();
    w.BallsIndicator()->refresh();
    auto passes = std::make_shared<int>(0);
    f.platform.clock.whilePassing = [passes] { ++*passes; };
    // What each pane shows at its paints, and the passes made by then.
    auto scores = std::make_shared<QList<QPair<qint64, int>>>();
    auto reserves = std::make_shared<QList<QPair<qint64, int>>>();
    pelloria::test::onEachPaint(w.ScoreIndicator(), [scores, passes, &w] {
      scores->append({w.score, *passes});
    });
    pelloria::test::onEachPaint(w.BallsIndicator(), [reserves, passes, &w] {
      reserves->append({w.numballs, *passes});
    });

    f.newGame();
    f.platform.clock.whilePassing = nullptr;

    QVERIFY(*passes > 0);
    QVERIFY(!scores->isEmpty());
    QCOMPARE(scores->first(), qMakePair(qint64(0), 0));
    QVERIFY(!reserves->isEmpty());
    QCOMPARE(reserves->first(), qMakePair(qint64(5), 0));
  }

  void theGameKindFollowsTheNumberOfPaddles_data() {
    QTest::addColumn<qint64>("paddles");
    QTest::addColumn<qint64>("optionnum");
    QTest::newRow("1") << qint64(1) << qint64(0);
    QTest::newRow("2") << qint64(2) << qint64(1);
    QTest::newRow("4") << qint64(4) << qint64(2);
    QTest::newRow("3 plays as 1") << qint64(3) << qint64(0);
  }
  void theGameKindFollowsTheNumberOfPaddles() {
    QFETCH(qint64, paddles);
    QFETCH(qint64, optionnum);
    GameFixture f;
    f.newGame(paddles);
    QCOMPARE(f.window().optionnum, optionnum);
    QCOMPARE(ZTMod::ps.numpaddles, std::int32_t(paddles));
  }

  void thePointerFollowsTheRunStateOverTheGameArea() {
    GameFixture f;
    Window1& w = f.window();
    f.enter(RunState::Running);
    w.GameArea_MouseExit(*w.GameArea());
    QVERIFY(!f.platform.pointer.isHidden());
    w.GameArea_MouseEnter(*w.GameArea());
    QVERIFY(f.platform.pointer.isHidden());
    f.clickGameArea();
    w.GameArea_MouseEnter(*w.GameArea());
    QVERIFY(!f.platform.pointer.isHidden());
  }

  void theFirstServeFlashesPlaysAndStepsInOneTick() {
    GameFixture f;
    Window1& w = f.window();
    f.newGame();
    w.ballchangeflag = w.paddlechangeflag = w.speedchangeflag = true;
    f.platform.audio.played.clear();
    ReservePaints reserve(w);
    f.clickGameArea();

    f.tick();

    QList<QPair<bool, qint64>> flashes;
    for (qint64 balls : {5, 4}) {
      for (int i = 0; i < 6; ++i) flashes << qMakePair(true, balls) << qMakePair(false, balls);
    }
    flashes << qMakePair(false, qint64(4));  // the pane repainted after the serve
    QCOMPARE(reserve.paints, flashes);
    QCOMPARE(f.platform.audio.played,
             (QStringList{"BallReady.wav", "doublenote.wav", "doublenote.wav"}));
    QCOMPARE(w.numballs, qint64(4));
    QVERIFY(!w.ballchangeflag && !w.paddlechangeflag && !w.speedchangeflag);
    QCOMPARE(w.MessageText, kPause);
    // Served at 333, 389 and already one step of 3 x 3 pixels up.
    QCOMPARE(w.xpos, qint64(333));
    QCOMPARE(w.ypos, qint64(380));

    // Pause and resume: no new serve.
    f.clickGameArea();
    f.clickGameArea();
    reserve.paints.clear();
    f.platform.audio.played.clear();
    f.platform.clock.advance(1);
    f.tick();
    QCOMPARE(w.numballs, qint64(4));
    QVERIFY(reserve.paints.isEmpty());
    QVERIFY(f.platform.audio.played.isEmpty());
    QCOMPARE(w.ypos, qint64(371));
  }

  // A pause or a new game chosen while a serve waits leaves the game as that
  // choice made it: the serve does not write "Click to Pause" (or "Last
  // Ball!") over the pause's message.
  void aServeInterruptedKeepsTheMessageOfThePause_data() {
    QTest::addColumn<bool>("firstServe");
    QTest::addColumn<bool>("newGame");
    QTest::newRow("first serve, paused") << true << false;
    QTest::newRow("first serve, new game") << true << true;
    QTest::newRow("last ball served, paused") << false << false;
    QTest::newRow("last ball served, new game") << false << true;
  }
  void aServeInterruptedKeepsTheMessageOfThePause() {
    QFETCH(bool, firstServe);
    QFETCH(bool, newGame);
    GameFixture f;
    Window1& w = f.window();
    if (firstServe) {
      f.enter(RunState::Running);
    } else {
      f.serve();
      w.numballs = 1;  // the ball served next is the last
    }
    int passes = 0;
    f.platform.clock.whilePassing = [&] {
      if (++passes != 30) return;
      if (newGame) {
        f.newGame();
      } else {
        f.clickGameArea();
      }
    };
    if (firstServe) {
      f.tick();
    } else {
      f.run(w.dooops());
    }
    f.platform.clock.whilePassing = nullptr;

    QVERIFY(passes > 30);
    QCOMPARE(w.goflag, qint64(0));
    QCOMPARE(w.MessageText, kClick);
  }

  // What is left of a tick after a wait that ended with the game paused (a
  // pane clicked during it) waits until play resumes: the ball stands, no
  // paddle is asked, no ball is lost, whatever the paddle did meanwhile.
  void aPauseDuringAWaitHoldsTheRestOfTheTick_data() {
    QTest::addColumn<bool>("newField");
    QTest::newRow("the first serve") << false;
    QTest::newRow("a new field at the paddle's line") << true;
  }
  void aPauseDuringAWaitHoldsTheRestOfTheTick() {
    QFETCH(bool, newField);
    GameFixture f;
    Window1& w = f.window();
    if (newField) {
      f.serve();
      w.numballs = 3;
      pelloria::test::forEachBrick([&w](int row, int column) { w.BrickHit(row, column) = 1; });
      w.bricks = 0;
      w.ydir = 1;
      w.ypos = w.pdltop - w.theballsize - 1;
      w.BallRect = {w.xpos, w.ypos, w.theballsize, w.theballsize};
      w.xpaddle = w.xpos - 20;  // under the ball
    } else {
      f.enter(RunState::Running);
    }
    const std::int64_t paddleUnder = w.xpaddle;
    f.platform.audio.played.clear();
    int passes = 0;
    f.platform.clock.whilePassing = [&] {
      if (++passes != 3) return;
      QTest::mouseClick(w.SpeedIndicator(), Qt::LeftButton);
      w.xpaddle = 2;  // the paddle went along with the pointer
    };
    f.platform.clock.advance(1);
    f.tick();
    f.platform.clock.whilePassing = nullptr;

    QVERIFY(passes > 3);
    QCOMPARE(w.goflag, qint64(0));
    QCOMPARE(w.MessageText, kClick);
    QVERIFY(w.playSequence().waiting());
    const std::int64_t y = w.ypos;
    const qint64 reserve = w.numballs;
    for (int i = 0; i < 10; ++i) {
      f.platform.clock.advance(1);
      f.tick();
    }
    QCOMPARE(w.ypos, y);
    QCOMPARE(w.numballs, reserve);
    QVERIFY(!f.platform.audio.played.contains(QStringLiteral("loseball.wav")));
    QVERIFY(!f.platform.audio.played.contains(QStringLiteral("hitpaddle.wav")));
    QVERIFY(!w.MyTimer()->pending());  // nothing to do until the player clicks

    // Play resumes where it stood, the paddle back under the ball.
    w.xpaddle = paddleUnder;
    f.clickGameArea();
    f.platform.clock.advance(1);
    f.tick();
    QVERIFY(!w.playSequence().waiting());
    QCOMPARE(w.numballs, reserve);
    if (newField) {
      QCOMPARE(f.platform.audio.played.count(QStringLiteral("hitpaddle.wav")), 1);
      QCOMPARE(w.ydir, qint64(-1));
    } else {
      QCOMPARE(w.ypos, y - 9);  // the first step, three pixels at speed 3
    }
  }

  // The serve clears the change flags once its animation is over: a setting
  // chosen during the animation (the game paused there) does not mark the
  // game's entry; one chosen after the serve does.
  void aSettingChosenDuringTheFirstServeDoesNotMarkTheGame() {
    GameFixture f;
    Window1& w = f.window();
    f.enter(RunState::Running);
    int passes = 0;
    f.platform.clock.whilePassing = [&] {
      if (++passes != 60) return;
      QTest::mouseClick(w.SpeedIndicator(), Qt::LeftButton);  // pauses
      QTest::mouseClick(w.SpeedIndicator(), Qt::LeftButton);  // a new speed
    };
    f.platform.clock.advance(1);
    f.tick();
    f.platform.clock.whilePassing = nullptr;
    QVERIFY(passes > 60);
    QVERIFY(!w.speedchangeflag);

    QTest::mouseClick(w.BallSizeIndicator(), Qt::LeftButton);
    QVERIFY(w.ballchangeflag);
  }

  void theServeAnimationTakesItsTicks() {
    GameFixture f;
    Window1& w = f.window();
    f.newGame();
    f.clickGameArea();
    const std::int64_t start = f.platform.clock.ticks();
    f.tick();
    // 24 flashes of 5 ticks and the first serve's 20.
    QCOMPARE(f.platform.clock.ticks() - start, std::int64_t(24 * 5 + 20));
    QCOMPARE(w.LastBallMoveTick, f.platform.clock.ticks());
  }

  void soundOffServesInSilence() {
    GameFixture f;
    f.newGame();
    ZTMod::ps.soundon = false;
    f.platform.audio.played.clear();
    f.clickGameArea();
    f.tick();
    QVERIFY(f.platform.audio.played.isEmpty());
    QCOMPARE(f.window().numballs, qint64(4));
  }

  void throttledStepsAtMostOncePerTick() {
    GameFixture f;
    Window1& w = f.window();
    f.serve();  // over two seconds of ticks
    const std::int64_t y = w.ypos;

    f.tick();  // the same tick count: no step, and no catching up
    QCOMPARE(w.ypos, y);
    f.platform.clock.advance(1);
    f.tick();
    f.tick();
    QCOMPARE(w.ypos, y - 9);
    f.platform.clock.advance(30);
    f.tick();
    QCOMPARE(w.ypos, y - 18);
  }

  void unthrottledStepsOnEveryFiring() {
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.throttled = false;
    f.serve();
    const std::int64_t y = w.ypos;
    f.tick();
    f.tick();
    QCOMPARE(w.ypos, y - 18);
  }

  void aPendingPanicRunsOnTheNextTick() {
    GameFixture f;
    Window1& w = f.window();
    f.serve();
    w.xinc = 2;  // a ball that moves on both axes can be turned
    w.PDownFlag = true;
    f.platform.audio.played.clear();
    f.tick();
    QVERIFY(!w.PDownFlag);
    QCOMPARE(w.paniccounter, qint64(1));
    QCOMPARE(f.platform.audio.played, QStringList{"panic.wav"});
  }

  void theTimerFiresOnlyWhenATickCanDoSomething() {
    GameFixture f;
    Window1& w = f.window();
    platform::TimerControl* timer = w.MyTimer();
    f.newGame();
    f.tick();
    QVERIFY(!timer->pending());  // not started: no firings at all

    f.clickGameArea();
    QCOMPARE(timer->pendingInterval(), 0);  // the serve comes on the next pass

    f.tick();
    // Throttled: one firing at the start of the next tick.
    QCOMPARE(timer->pendingInterval(), f.platform.clock.msUntilTick(f.platform.clock.ticks() + 1));
    QVERIFY(timer->pendingInterval() > 0);

    ZTMod::ps.throttled = false;
    f.tick();
    QCOMPARE(timer->pendingInterval(), 0);  // unthrottled: every pass

    f.clickGameArea();  // paused: the next tick stops the firings
    f.tick();
    QVERIFY(!timer->pending());
    // The timer stays switched on as set up.
    QVERIFY(timer->enabled());
    QCOMPARE(timer->period(), 0);
  }

  void theFirstServeComesOnTheNextPassOfTheEventLoop() {
    GameFixture f;
    Window1& w = f.window();
    f.newGame();
    QCoreApplication::processEvents();
    QCOMPARE(w.numballs, qint64(5));
    f.clickGameArea();
    QCoreApplication::processEvents();
    QCOMPARE(w.numballs, qint64(4));
  }

  // While the serve waits, a firing only goes on with it once its tick has
  // come: it begins no other tick, serves nothing more and moves no ball.
  void aFiringDuringAWaitOnlyGoesOnWithIt() {
    GameFixture f;
    Window1& w = f.window();
    f.newGame();
    f.clickGameArea();
    w.MyTimer_Action(*w.MyTimer());
    QVERIFY(w.playSequence().waiting());
    const int frames = game::Steps::framesAlive();
    const std::int64_t y = w.ypos;
    const QStringList played = f.platform.audio.played;
    for (int i = 0; i < 3; ++i) w.MyTimer_Action(*w.MyTimer());
    QCOMPARE(game::Steps::framesAlive(), frames);
    QCOMPARE(w.numballs, qint64(4));
    QCOMPARE(w.ypos, y);
    QCOMPARE(f.platform.audio.played, played);
    QCOMPARE(w.MyTimer()->pendingInterval(),
             f.platform.clock.msUntilTick(f.platform.clock.ticks() + 1));

    f.finishWaits();
    QVERIFY(!w.waiting());
    QCOMPARE(w.numballs, qint64(4));
    QCOMPARE(game::Steps::framesAlive(), 0);
  }

  void delaysWaitTheirTicks_data() {
    QTest::addColumn<qint64>("ticks");
    QTest::addColumn<qint64>("advancePerPass");
    QTest::addColumn<int>("passes");
    QTest::newRow("0") << qint64(0) << qint64(1) << 0;
    QTest::newRow("-3") << qint64(-3) << qint64(1) << 0;
    QTest::newRow("1") << qint64(1) << qint64(1) << 1;
    QTest::newRow("7") << qint64(7) << qint64(1) << 7;
    QTest::newRow("7 in steps of 3") << qint64(7) << qint64(3) << 3;
  }
  void delaysWaitTheirTicks() {
    QFETCH(qint64, ticks);
    QFETCH(qint64, advancePerPass);
    QFETCH(int, passes);
    GameFixture f;
    Window1& w = f.window();
    f.platform.clock.setAutoAdvance(advancePerPass);
    const int before = f.platform.clock.passes();
    f.run(w.delay(ticks));
    QCOMPARE(f.platform.clock.passes() - before, passes);
    QVERIFY(!w.waiting());
  }

  void delayanimateMovesThePaddlesOnEachTick() {
    GameFixture f;
    Window1& w = f.window();
    f.newGame();
    const int before = f.platform.clock.passes();
    f.run(w.delayanimate(0));
    QCOMPARE(f.platform.clock.passes(), before);

    f.platform.pointer.setPosition({10, 10});
    w.MovePaddle();
    f.platform.pointer.setPosition({13, 10});
    f.run(w.delayanimate(2));
    QCOMPARE(f.platform.clock.passes() - before, 2);
    QCOMPARE(w.MouseXold, 13);
  }

  void writemessShowsTheMessageAtOnce() {
    GameFixture f;
    Window1& w = f.window();
    const auto paints = pelloria::test::countPaints(w.MessageArea());
    w.writemess(QStringLiteral("OOPS!"));
    QCOMPARE(w.MessageText, QStringLiteral("OOPS!"));
    QCOMPARE(*paints, 1);
  }

  void updateNowPaintsWhatWaitsForAPaint() {
    GameFixture f;
    Window1& w = f.window();
    QCoreApplication::processEvents();
    const auto paints = pelloria::test::countPaints(w.GameArea());
    w.UpdateNow();
    QCOMPARE(*paints, 0);
    w.GameArea()->invalidate();
    w.UpdateNow();
    QCOMPARE(*paints, 1);
  }

  void centerthemouseMovesThePointerToTheWindowsMiddle() {
    GameFixture f;
    Window1& w = f.window();
    w.setLeft(5);
    w.setTop(50);
    w.setWidth(700);
    w.setHeight(580);
    w.centerthemouse();
    QCOMPARE(f.platform.pointer.moves.last(), QPoint(355, 340));
    QVERIFY(ZTMod::justcenteredflag);
  }

  // Leaving the window in play puts the pointer in the middle of the window
  // where it is now, after a move: also one that a window manager made
  // without Qt hearing of it, which only the window system tells. A window
  // being minimised or hidden keeps the pointer where it is.
  void leavingInPlayRecentresOnThePresentPlace_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QPoint>("centre");  // (-1, -1): the pointer stays
    QTest::newRow("a move Qt heard of") << "qt move" << QPoint(750, 409);
    QTest::newRow("a move Qt did not hear of") << "unannounced move" << QPoint(750, 409);
    QTest::newRow("minimised") << "minimised" << QPoint(-1, -1);
    QTest::newRow("taken off the screen unannounced") << "unannounced hide" << QPoint(-1, -1);
  }
  void leavingInPlayRecentresOnThePresentPlace() {
    QFETCH(QString, change);
    QFETCH(QPoint, centre);
    GameFixture f;
    Window1& w = f.window();
    w.setLeft(180);
    w.setTop(119);
    w.setWidth(700);
    w.setHeight(580);
    f.enter(RunState::Running);
    // Moved 220 pixels to the right.
    if (change == QLatin1String("qt move")) w.setLeft(400);
    if (change == QLatin1String("unannounced move")) {
      f.platform.pointer.windowOriginSeen = w.windowHandle()->position() + QPoint(220, 0);
    }
    if (change == QLatin1String("minimised")) w.setWindowState(Qt::WindowMinimized);
    if (change == QLatin1String("unannounced hide")) f.platform.pointer.windowHiddenSeen = true;
    f.platform.pointer.moves.clear();
    ZTMod::justcenteredflag = false;
    QVERIFY(game::isRunning(w));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &leave);
    if (centre == QPoint(-1, -1)) {
      QVERIFY(f.platform.pointer.moves.isEmpty());
      QVERIFY(!ZTMod::justcenteredflag);
    } else {
      QCOMPARE(f.platform.pointer.moves, QList<QPoint>{centre});
      QVERIFY(ZTMod::justcenteredflag);
    }
  }

  // In play, a pointer that stops at an outer edge of the screens while
  // over the window goes back to the middle, as one that leaves the window
  // does. Where another screen continues, or with the game at rest, it
  // stays. The screen, 1280 pixels wide, ends where the window does.
  void motionAtAScreensEdge_data() {
    QTest::addColumn<RunState>("state");
    QTest::addColumn<bool>("leftEdge");      // else the right one
    QTest::addColumn<int>("inFromTheEdge");  // the pointer's distance from it
    QTest::addColumn<bool>("screenBeyond");  // another screen continues there
    QTest::addColumn<bool>("recentred");
    QTest::newRow("in play, at the left edge") << RunState::Running << true << 0 << false << true;
    QTest::newRow("in play, at the right edge") << RunState::Running << false << 0 << false << true;
    QTest::newRow("in play, a pixel from the edge")
        << RunState::Running << true << 1 << false << false;
    QTest::newRow("in play, another screen beyond the left edge")
        << RunState::Running << true << 0 << true << false;
    QTest::newRow("in play, another screen beyond the right edge")
        << RunState::Running << false << 0 << true << false;
    QTest::newRow("paused, at the left edge") << RunState::Paused << true << 0 << false << false;
  }
  void motionAtAScreensEdge() {
    QFETCH(RunState, state);
    QFETCH(bool, leftEdge);
    QFETCH(int, inFromTheEdge);
    QFETCH(bool, screenBeyond);
    QFETCH(bool, recentred);
    GameFixture f;
    Window1& w = f.window();
    placeAtTheEdgeOfAScreen(f, leftEdge);
    if (screenBeyond) {
      const QRect screen = f.platform.pointer.screens.first().geometry;
      f.platform.pointer.screens.append(
          platform::ScreenScale{screen.translated(leftEdge ? -1280 : 1280, 0)});
    }
    f.enter(state);
    f.platform.pointer.moves.clear();
    ZTMod::justcenteredflag = false;

    const QRect window = w.geometry();
    const QPoint pointer(leftEdge ? window.left() + inFromTheEdge : window.right() - inFromTheEdge,
                         300);
    f.platform.pointer.setPosition(pointer);
    sendMotion(w, pointer);

    if (recentred) {
      // The middle of the 700 x 580 content area.
      QCOMPARE(f.platform.pointer.moves, QList<QPoint>{QPoint(w.Left() + 350, w.Top() + 290)});
      QVERIFY(ZTMod::justcenteredflag);
    } else {
      QVERIFY(f.platform.pointer.moves.isEmpty());
      QVERIFY(!ZTMod::justcenteredflag);
    }
  }

  // The player pushes the paddle past the far wall, then back: with the
  // window at either edge of the screen, it reaches the near wall (559 and
  // 2 on the 666-pixel area, paddle 105).
  void thePaddleReachesBothWallsAtAScreensEdge_data() {
    QTest::addColumn<bool>("leftEdge");
    QTest::addColumn<qint64>("farWall");
    QTest::addColumn<qint64>("nearWall");
    QTest::newRow("window at the left edge") << true << qint64(559) << qint64(2);
    QTest::newRow("window at the right edge") << false << qint64(2) << qint64(559);
  }
  void thePaddleReachesBothWallsAtAScreensEdge() {
    QFETCH(bool, leftEdge);
    QFETCH(qint64, farWall);
    QFETCH(qint64, nearWall);
    GameFixture f;
    Window1& w = f.window();
    placeAtTheEdgeOfAScreen(f, leftEdge);
    const QRect screen = f.platform.pointer.screens.first().geometry;
    f.enter(RunState::Running);
    f.platform.pointer.setPosition(QPoint(w.Left() + 350, w.Top() + 290));
    w.MovePaddle();

    // A mouse moved by dx: the pointer stops at the screen's edge, and the
    // window hears of the motion over it, or of the pointer leaving it.
    auto push = [&](int dx) {
      platform::testing::FakePointer& pointer = f.platform.pointer;
      const QPoint at = pointer.position();
      const QPoint to(std::clamp(at.x() + dx, screen.left(), screen.right()), at.y());
      if (to == at) return;  // no motion comes
      const qsizetype warps = pointer.moves.size();
      pointer.setPosition(to);
      if (w.geometry().contains(to)) {
        sendMotion(w, to);
      } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&w, &leave);
      }
      // The game's own warp sends a motion too, whose jump it drops.
      if (pointer.moves.size() > warps) sendMotion(w, pointer.position());
    };
    const int towardsFar = leftEdge ? 1 : -1;
    for (int i = 0; i < 100; ++i) push(20 * towardsFar);
    QCOMPARE(w.xpaddle, farWall);
    for (int i = 0; i < 100; ++i) push(-20 * towardsFar);
    QCOMPARE(w.xpaddle, nearWall);
    QCOMPARE(w.BottomPaddleRect.left, nearWall);
  }

  // A close while the serve waits ends it there: its frames are gone at
  // once, nothing of it runs later, and the window goes as any closed one.
  void closingDuringTheServeEndsCleanly() {
    GameFixture f;
    const std::shared_ptr<int> closes = f.countCloses();
    QPointer<Window1> w = &f.window();
    f.newGame();
    f.clickGameArea();
    w->MyTimer_Action(*w->MyTimer());
    QVERIFY(w->playSequence().waiting());
    QVERIFY(game::Steps::framesAlive() > 0);
    const QStringList played = f.platform.audio.played;

    w->close();

    QCOMPARE(game::Steps::framesAlive(), 0);
    QCOMPARE(*closes, 1);
    QCOMPARE(Window1::openInstance(), nullptr);
    w->close();
    QCOMPARE(*closes, 1);
    for (int i = 0; i < 200; ++i) f.platform.clock.pass();
    QCOMPARE(f.platform.audio.played, played);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
  }

  void closingOutsideAWaitReleasesTheWindow() {
    GameFixture f;
    const std::shared_ptr<int> closes = f.countCloses();
    QPointer<Window1> w = &f.window();
    w->close();
    QCOMPARE(*closes, 1);
    // A close that still reaches the window, as when the platform's quit
    // closes every window, runs no close steps again.
    QCloseEvent again;
    QCoreApplication::sendEvent(w, &again);
    QCOMPARE(*closes, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
  }
};

PELLORIA_TEST_MAIN_WITH_APP(RunControlTest, pelloria::test::QuitRecordingApp)
#include "test_run_control.moc"
