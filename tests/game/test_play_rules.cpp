// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The rules of play without a window: the paddle lines where a ball step
// stops and the paddle test asks, the paddles' answers, the run states and
// their changes, a new game, the first serve, extra balls, a lost ball and
// the game timer's next firing. This program links the game library alone.
#include <QList>
#include <QtTest>
#include <cstdint>

#include "app/prefs_record.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/motion_math.h"
#include "game/paddle_test.h"
#include "game/run_control.h"
#include "support/extra_ball_flags.h"

Q_DECLARE_METATYPE(game::StepWait)

using pelloria::test::flagMask;
using pelloria::test::setFlags;

namespace {

// A game of this kind on the 666 x 436 area: bottom paddle line at pdltop
// 415, top paddle's bottom at 20, side paddles' inner sides at 20 and 646,
// walls at 666 and 432; ball 16 and paddle 105 unless given.
game::GameState onTheDefaultArea(std::int64_t optionnum, std::int64_t ballSize = 16,
                                 std::int64_t paddleSize = 105) {
  game::GameState s;
  s.optionnum = optionnum;
  s.pdltop = 415;
  s.toppdlbot = 20;
  s.lftpdlrgt = 20;
  s.rgtpdllft = 646;
  s.rightwall = 666;
  s.bottomwall = 432;
  s.theballsize = ballSize;
  s.thepaddlesize = paddleSize;
  s.numballs = 3;
  s.bricks = 50;
  return s;
}

void placeBall(game::GameState& s, std::int64_t x, std::int64_t y) {
  s.xpos = x;
  s.ypos = y;
  s.BallRect = {x, y, s.theballsize, s.theballsize};
}

}  // namespace

Q_DECLARE_METATYPE(game::PaddleAnswer)
Q_DECLARE_METATYPE(game::ClickOutcome)

class TestPlayRules : public QObject {
  Q_OBJECT

 private slots:
  // ---- The paddle lines -------------------------------------------------

  void paddleLines_data() {
    QTest::addColumn<qint64>("optionnum");
    QTest::addColumn<qint64>("ballSize");
    QTest::addColumn<QList<qint64>>("lines");  // bottom, top, right, left
    QTest::addColumn<bool>("hasTop");
    QTest::addColumn<bool>("hasSides");
    const QList<qint64> ball16 = {398, 21, 629, 21};
    QTest::newRow("1 paddle, ball 16") << qint64(0) << qint64(16) << ball16 << false << false;
    QTest::newRow("2 paddles, ball 16") << qint64(1) << qint64(16) << ball16 << true << false;
    QTest::newRow("4 paddles, ball 16") << qint64(2) << qint64(16) << ball16 << true << true;
    QTest::newRow("4 paddles, ball 8")
        << qint64(2) << qint64(8) << QList<qint64>{406, 21, 637, 21} << true << true;
    QTest::newRow("1 paddle, ball 20")
        << qint64(0) << qint64(20) << QList<qint64>{394, 21, 625, 21} << false << false;
  }
  void paddleLines() {
    QFETCH(qint64, optionnum);
    QFETCH(qint64, ballSize);
    QFETCH(QList<qint64>, lines);
    QFETCH(bool, hasTop);
    QFETCH(bool, hasSides);
    const game::PaddleLines l = game::paddleLines(onTheDefaultArea(optionnum, ballSize));
    QCOMPARE((QList<qint64>{l.bottom, l.top, l.right, l.left}), lines);
    QCOMPARE(l.hasTop, hasTop);
    QCOMPARE(l.hasSides, hasSides);
  }

  // A ball step stops the ball on a paddle line, direction kept, and the
  // paddle test then finds it there; past a line's place in a kind without
  // that line it goes on. Speed code 3: three times the steps.
  void aBallStepStopsOnTheLineThePaddleTestAsks_data() {
    QTest::addColumn<qint64>("optionnum");
    QTest::addColumn<QList<qint64>>("from");  // xpos, ypos, xdir, ydir, xinc, yinc
    QTest::addColumn<QList<qint64>>("to");    // xpos, ypos
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("side");
    QTest::newRow("bottom") << qint64(0) << QList<qint64>{300, 395, 1, 1, 0, 3}
                            << QList<qint64>{300, 398} << true << false;
    QTest::newRow("above the bottom") << qint64(0) << QList<qint64>{300, 388, 1, 1, 0, 3}
                                      << QList<qint64>{300, 397} << false << false;
    QTest::newRow("1 paddle: no top line") << qint64(0) << QList<qint64>{300, 25, 1, -1, 0, 3}
                                           << QList<qint64>{300, 16} << false << false;
    QTest::newRow("2 paddles: top") << qint64(1) << QList<qint64>{300, 25, 1, -1, 0, 3}
                                    << QList<qint64>{300, 21} << true << false;
    QTest::newRow("4 paddles: top") << qint64(2) << QList<qint64>{300, 25, 1, -1, 0, 3}
                                    << QList<qint64>{300, 21} << true << false;
    QTest::newRow("4 paddles: right") << qint64(2) << QList<qint64>{625, 200, 1, 1, 2, 0}
                                      << QList<qint64>{629, 200} << false << true;
    QTest::newRow("4 paddles: left") << qint64(2) << QList<qint64>{25, 200, -1, 1, 2, 0}
                                     << QList<qint64>{21, 200} << false << true;
    QTest::newRow("2 paddles: no side line") << qint64(1) << QList<qint64>{625, 200, 1, 1, 2, 0}
                                             << QList<qint64>{631, 200} << false << false;
    QTest::newRow("4 paddles: bottom right corner")
        << qint64(2) << QList<qint64>{626, 396, 1, 1, 6, 6} << QList<qint64>{629, 398} << true
        << true;
  }
  void aBallStepStopsOnTheLineThePaddleTestAsks() {
    QFETCH(qint64, optionnum);
    QFETCH(QList<qint64>, from);
    QFETCH(QList<qint64>, to);
    QFETCH(bool, horizontal);
    QFETCH(bool, side);
    game::GameState s = onTheDefaultArea(optionnum);
    placeBall(s, from[0], from[1]);
    s.xdir = from[2];
    s.ydir = from[3];
    s.xinc = from[4];
    s.yinc = from[5];
    const game::BallStepEvents met = game::stepBall(s, 3);
    QCOMPARE((QList<qint64>{s.xpos, s.ypos}), to);
    QCOMPARE((QList<qint64>{s.BallRect.left, s.BallRect.top}), to);
    QCOMPARE((QList<qint64>{s.xdir, s.ydir}), from.mid(2, 2));
    QVERIFY(!met.leftWall && !met.rightWall && !met.topWall);
    QCOMPARE(game::horizontalLineMet(s).atLine, horizontal);
    QCOMPARE(game::sideLineMet(s), side);
  }

  // A new size of the game area, in play as at rest: the lines follow it,
  // the paddles stand on their new lines within the new size, and a ball
  // outside the new lines comes back onto them, its direction kept. The
  // paddles start as a new game places them, at the given xpaddle and
  // ypaddle on the 666 x 436 area.
  void theLinesPaddlesAndBallFollowANewSize_data() {
    QTest::addColumn<qint64>("optionnum");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<qint64>>("from");     // xpaddle, ypaddle, xpos, ypos
    QTest::addColumn<QList<qint64>>("paddles");  // left, top of bottom, top, left, right
    QTest::addColumn<QList<qint64>>("ball");     // xpos, ypos
    using L = QList<qint64>;
    QTest::newRow("1 paddle, larger") << qint64(0) << QSize(800, 576) << L{300, 100, 333, 389}
                                      << L{300, 555, 300, 5, 5, 100, 780, 100} << L{333, 389};
    QTest::newRow("1 paddle, shorter: the ball below the new line comes onto it")
        << qint64(0) << QSize(666, 356) << L{300, 100, 333, 389}
        << L{300, 335, 300, 5, 5, 100, 646, 100} << L{333, 318};
    QTest::newRow("1 paddle, narrower: paddle and ball past the new wall come in")
        << qint64(0) << QSize(400, 436) << L{500, 100, 600, 200}
        << L{293, 415, 500, 5, 5, 100, 380, 100} << L{383, 200};
    QTest::newRow("2 paddles, shorter") << qint64(1) << QSize(666, 356) << L{300, 100, 333, 389}
                                        << L{300, 335, 300, 5, 5, 100, 646, 100} << L{333, 318};
    QTest::newRow("4 paddles, smaller: the ball within the new side line")
        << qint64(2) << QSize(400, 356) << L{300, 300, 600, 350}
        << L{293, 335, 293, 5, 5, 249, 380, 249} << L{363, 318};
    QTest::newRow("4 paddles, a ball above the top line comes down onto it")
        << qint64(2) << QSize(666, 436) << L{300, 100, 300, 10}
        << L{300, 415, 300, 5, 5, 100, 646, 100} << L{300, 21};
  }
  void theLinesPaddlesAndBallFollowANewSize() {
    QFETCH(qint64, optionnum);
    QFETCH(QSize, size);
    QFETCH(QList<qint64>, from);
    QFETCH(QList<qint64>, paddles);
    QFETCH(QList<qint64>, ball);
    game::GameState s = onTheDefaultArea(optionnum);
    s.xpaddle = from[0];
    s.ypaddle = from[1];
    s.BottomPaddleRect = {from[0], 415, 105, 15};
    s.TopPaddleRect = {from[0], 5, 105, 15};
    s.LeftPaddleRect = {5, from[1], 15, 105};
    s.RightPaddleRect = {646, from[1], 15, 105};
    placeBall(s, from[2], from[3]);
    s.xdir = 1;
    s.ydir = 1;

    game::fitToArea(s, size.width(), size.height());

    QCOMPARE(s.rightwall, qint64(size.width()));
    QCOMPARE(s.pdltop, qint64(size.height() - 21));
    QCOMPARE(s.rgtpdllft, qint64(size.width() - 20));
    QCOMPARE((QList<qint64>{s.BottomPaddleRect.left, s.BottomPaddleRect.top, s.TopPaddleRect.left,
                            s.TopPaddleRect.top, s.LeftPaddleRect.left, s.LeftPaddleRect.top,
                            s.RightPaddleRect.left, s.RightPaddleRect.top}),
             paddles);
    QCOMPARE(s.BottomPaddleRect.width, qint64(105));
    QCOMPARE(s.RightPaddleRect.height, qint64(105));
    QCOMPARE((QList<qint64>{s.xpos, s.ypos}), ball);
    QCOMPARE((QList<qint64>{s.BallRect.left, s.BallRect.top}), ball);
    QCOMPARE((QList<qint64>{s.xdir, s.ydir}), (QList<qint64>{1, 1}));
  }

  // ---- The paddle test --------------------------------------------------

  void horizontalLineMet_data() {
    QTest::addColumn<qint64>("optionnum");
    QTest::addColumn<qint64>("ypos");
    QTest::addColumn<qint64>("bricks");
    QTest::addColumn<bool>("atLine");
    QTest::addColumn<bool>("levelComplete");
    QTest::newRow("bottom") << qint64(0) << qint64(398) << qint64(50) << true << false;
    QTest::newRow("a pixel short of the bottom")
        << qint64(0) << qint64(397) << qint64(50) << false << false;
    QTest::newRow("bottom, field cleared") << qint64(0) << qint64(398) << qint64(0) << true << true;
    QTest::newRow("field cleared, off the lines")
        << qint64(0) << qint64(200) << qint64(0) << false << false;
    QTest::newRow("top, 2 paddles") << qint64(1) << qint64(21) << qint64(50) << true << false;
    QTest::newRow("a pixel short of the top")
        << qint64(1) << qint64(22) << qint64(50) << false << false;
    QTest::newRow("top, 4 paddles, field cleared")
        << qint64(2) << qint64(21) << qint64(0) << true << true;
    QTest::newRow("1 paddle: 21 is no line")
        << qint64(0) << qint64(21) << qint64(0) << false << false;
  }
  void horizontalLineMet() {
    QFETCH(qint64, optionnum);
    QFETCH(qint64, ypos);
    QFETCH(qint64, bricks);
    QFETCH(bool, atLine);
    QFETCH(bool, levelComplete);
    game::GameState s = onTheDefaultArea(optionnum);
    placeBall(s, 300, ypos);
    s.bricks = bricks;
    const game::HorizontalLineMet met = game::horizontalLineMet(s);
    QCOMPARE(met.atLine, atLine);
    QCOMPARE(met.levelComplete, levelComplete);
  }

  // The paddle at 200 and the ball on a horizontal line, xpos - xpaddle =
  // offset: seven bands of a seventh of the paddle, a ball still returned a
  // whole paddle on, and lost beyond either end.
  void answerAtHorizontalLine_data() {
    QTest::addColumn<qint64>("paddleSize");
    QTest::addColumn<qint64>("ballSize");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("xdirBefore");
    QTest::addColumn<qint64>("ydirBefore");
    QTest::addColumn<game::PaddleAnswer>("answer");
    QTest::addColumn<qint64>("xdir");
    QTest::addColumn<qint64>("xinc");
    const auto returned = game::PaddleAnswer::Returned;
    const auto missed = game::PaddleAnswer::Missed;
    const auto row = [](const char* name, qint64 p, qint64 b, qint64 offset, qint64 xdirBefore,
                        qint64 ydirBefore, game::PaddleAnswer answer, qint64 xdir, qint64 xinc) {
      QTest::newRow(name) << p << b << offset << xdirBefore << ydirBefore << answer << xdir << xinc;
    };
    row("0: left fast", 105, 16, 0, 1, 1, returned, -1, 6);
    row("14", 105, 16, 14, 1, 1, returned, -1, 6);
    row("15", 105, 16, 15, 1, 1, returned, -1, 4);
    row("30", 105, 16, 30, 1, 1, returned, -1, 2);
    row("45: straight, going left", 105, 16, 45, -1, 1, returned, -1, 0);
    row("59: straight, going right", 105, 16, 59, 1, 1, returned, 1, 0);
    row("60", 105, 16, 60, -1, 1, returned, 1, 2);
    row("75", 105, 16, 75, -1, 1, returned, 1, 4);
    row("90", 105, 16, 90, -1, 1, returned, 1, 6);
    row("104", 105, 16, 104, -1, 1, returned, 1, 6);
    row("105: returned as it came", 105, 16, 105, -1, 1, returned, -1, 5);
    row("106: lost", 105, 16, 106, -1, 1, missed, -1, 5);
    row("-16: overlapping the start", 105, 16, -16, 1, 1, returned, -1, 4);
    row("-17: lost", 105, 16, -17, 1, 1, missed, 1, 5);
    row("top line, 0", 105, 16, 0, 1, -1, returned, -1, 6);
    row("top line, lost", 105, 16, 106, 1, -1, missed, 1, 5);
    row("paddle 35, met by the ball's edge", 35, 20, -20, -1, 1, returned, 1, 2);
  }
  void answerAtHorizontalLine() {
    QFETCH(qint64, paddleSize);
    QFETCH(qint64, ballSize);
    QFETCH(qint64, offset);
    QFETCH(qint64, xdirBefore);
    QFETCH(qint64, ydirBefore);
    QFETCH(game::PaddleAnswer, answer);
    QFETCH(qint64, xdir);
    QFETCH(qint64, xinc);
    game::GameState s = onTheDefaultArea(1, ballSize, paddleSize);
    s.xpaddle = 200;
    s.ypaddle = 150;
    placeBall(s, 200 + offset, ydirBefore > 0 ? 415 - ballSize - 1 : 21);
    s.xdir = xdirBefore;
    s.ydir = ydirBefore;
    s.xinc = 5;
    s.yinc = 3;
    QCOMPARE(game::answerAtHorizontalLine(s), answer);
    QCOMPARE(s.xdir, xdir);
    QCOMPARE(s.xinc, xinc);
    QCOMPARE(s.ydir, answer == game::PaddleAnswer::Returned ? -ydirBefore : ydirBefore);
    // The other axis's step and the reserve are not the paddle's.
    QCOMPARE(s.yinc, qint64(3));
    QCOMPARE(s.numballs, qint64(3));
  }

  void sideLineMet_data() {
    QTest::addColumn<qint64>("optionnum");
    QTest::addColumn<qint64>("xpos");
    QTest::addColumn<qint64>("numballs");
    QTest::addColumn<bool>("met");
    QTest::newRow("right") << qint64(2) << qint64(629) << qint64(3) << true;
    QTest::newRow("a pixel short of the right") << qint64(2) << qint64(628) << qint64(3) << false;
    QTest::newRow("left") << qint64(2) << qint64(21) << qint64(3) << true;
    QTest::newRow("a pixel short of the left") << qint64(2) << qint64(22) << qint64(3) << false;
    QTest::newRow("last ball in play") << qint64(2) << qint64(629) << qint64(0) << true;
    QTest::newRow("game over") << qint64(2) << qint64(629) << qint64(-1) << false;
    QTest::newRow("2 paddles") << qint64(1) << qint64(629) << qint64(3) << false;
    QTest::newRow("1 paddle") << qint64(0) << qint64(21) << qint64(3) << false;
  }
  void sideLineMet() {
    QFETCH(qint64, optionnum);
    QFETCH(qint64, xpos);
    QFETCH(qint64, numballs);
    QFETCH(bool, met);
    game::GameState s = onTheDefaultArea(optionnum);
    placeBall(s, xpos, 200);
    s.numballs = numballs;
    QCOMPARE(game::sideLineMet(s), met);
  }

  // A 4-paddle game, the side paddles at 150: they turn the ball across and
  // set its vertical direction and step; the horizontal step stays.
  void answerAtSideLine_data() {
    QTest::addColumn<qint64>("xpos");
    QTest::addColumn<qint64>("offset");  // ypos - ypaddle
    QTest::addColumn<game::PaddleAnswer>("answer");
    QTest::addColumn<qint64>("xdir");
    QTest::addColumn<qint64>("ydir");
    QTest::addColumn<qint64>("yinc");
    const auto returned = game::PaddleAnswer::Returned;
    QTest::newRow("right, near end")
        << qint64(629) << qint64(0) << returned << qint64(-1) << qint64(-1) << qint64(6);
    QTest::newRow("right, middle")
        << qint64(629) << qint64(50) << returned << qint64(-1) << qint64(1) << qint64(0);
    QTest::newRow("left, far end")
        << qint64(21) << qint64(100) << returned << qint64(1) << qint64(1) << qint64(6);
    QTest::newRow("left, missed") << qint64(21) << qint64(106) << game::PaddleAnswer::Missed
                                  << qint64(-1) << qint64(1) << qint64(3);
  }
  void answerAtSideLine() {
    QFETCH(qint64, xpos);
    QFETCH(qint64, offset);
    QFETCH(game::PaddleAnswer, answer);
    QFETCH(qint64, xdir);
    QFETCH(qint64, ydir);
    QFETCH(qint64, yinc);
    game::GameState s = onTheDefaultArea(2);
    s.ypaddle = 150;
    s.xpaddle = 500;
    placeBall(s, xpos, 150 + offset);
    s.xdir = xpos > 300 ? 1 : -1;
    s.ydir = 1;
    s.xinc = 4;
    s.yinc = 3;
    QCOMPARE(game::answerAtSideLine(s), answer);
    QCOMPARE(s.xdir, xdir);
    QCOMPARE(s.ydir, ydir);
    QCOMPARE(s.yinc, yinc);
    QCOMPARE(s.xinc, qint64(4));
  }

  // ---- Run states, a new game and the first serve -------------------------

  void clickInGameArea_data() {
    QTest::addColumn<qint64>("goflag");
    QTest::addColumn<qint64>("numballs");
    QTest::addColumn<game::ClickOutcome>("outcome");
    QTest::addColumn<qint64>("goflagAfter");
    QTest::newRow("not started") << qint64(0) << qint64(5) << game::ClickOutcome::Running
                                 << qint64(1);
    QTest::newRow("paused") << qint64(0) << qint64(2) << game::ClickOutcome::Running << qint64(1);
    QTest::newRow("paused on the last ball")
        << qint64(0) << qint64(0) << game::ClickOutcome::Running << qint64(1);
    QTest::newRow("running") << qint64(1) << qint64(2) << game::ClickOutcome::Paused << qint64(0);
    QTest::newRow("over") << qint64(0) << qint64(-1) << game::ClickOutcome::Ignored << qint64(0);
  }
  void clickInGameArea() {
    QFETCH(qint64, goflag);
    QFETCH(qint64, numballs);
    QFETCH(game::ClickOutcome, outcome);
    QFETCH(qint64, goflagAfter);
    game::GameState s;
    s.goflag = goflag;
    s.numballs = numballs;
    QCOMPARE(game::clickInGameArea(s), outcome);
    QCOMPARE(s.goflag, goflagAfter);
    QCOMPARE(s.numballs, numballs);
    QCOMPARE(game::isRunning(s), goflagAfter == 1);
  }

  // A pause stops only a running game; stopping leaves any game standing
  // still. Neither touches the reserve.
  void pauseAndStop_data() {
    QTest::addColumn<qint64>("goflag");
    QTest::addColumn<qint64>("numballs");
    QTest::addColumn<bool>("paused");
    QTest::newRow("running") << qint64(1) << qint64(3) << true;
    QTest::newRow("running the last ball") << qint64(1) << qint64(0) << true;
    QTest::newRow("not started") << qint64(0) << qint64(5) << false;
    QTest::newRow("paused") << qint64(0) << qint64(2) << false;
    QTest::newRow("over") << qint64(0) << qint64(-1) << false;
  }
  void pauseAndStop() {
    QFETCH(qint64, goflag);
    QFETCH(qint64, numballs);
    QFETCH(bool, paused);
    game::GameState s;
    s.goflag = goflag;
    s.numballs = numballs;
    QCOMPARE(game::pauseIfRunning(s), paused);
    QCOMPARE(s.goflag, qint64(0));
    QCOMPARE(s.numballs, numballs);
    game::GameState t;
    t.goflag = goflag;
    t.numballs = numballs;
    game::stopRunning(t);
    QVERIFY(!game::isRunning(t));
    QCOMPARE(t.goflag, qint64(0));
    QCOMPARE(t.numballs, numballs);
    // Paused, a click runs the game again; over, it does not.
    QCOMPARE(game::clickInGameArea(t) == game::ClickOutcome::Running, numballs != -1);
  }

  // Whatever the game before left, a new game starts from the same values;
  // the number of paddles gives its kind.
  void startNewGame_data() {
    QTest::addColumn<qint64>("paddles");
    QTest::addColumn<qint64>("optionnum");
    QTest::newRow("1 paddle") << qint64(1) << qint64(0);
    QTest::newRow("2 paddles") << qint64(2) << qint64(1);
    QTest::newRow("4 paddles") << qint64(4) << qint64(2);
    QTest::newRow("3 plays as 1") << qint64(3) << qint64(0);
    QTest::newRow("0 plays as 1") << qint64(0) << qint64(0);
  }
  void startNewGame() {
    QFETCH(qint64, paddles);
    QFETCH(qint64, optionnum);
    game::GameState s;
    s.optionnum = 1;
    s.score = 4321;
    s.numballs = -1;
    s.paniccounter = 1;
    s.completedlevelscounter = 3;
    setFlags(s, 0xFF);
    s.ballchangeflag = s.paddlechangeflag = s.speedchangeflag = true;
    s.pelloriasoundresourceindex = 17;
    s.bonusmultiplier = 6;
    s.PDownFlag = true;
    s.LastBallMoveTick = 77;
    s.gamenumber = 41;

    game::startNewGame(s, paddles);

    // A game of its own.
    QCOMPARE(s.gamenumber, qint64(42));

    QCOMPARE(s.optionnum, optionnum);
    QCOMPARE(s.score, 0);
    QCOMPARE(s.numballs, qint64(5));
    QCOMPARE(s.paniccounter, qint64(0));
    QCOMPARE(s.completedlevelscounter, qint64(0));
    QCOMPARE(flagMask(s), 0);
    QVERIFY(!s.ballchangeflag && !s.paddlechangeflag && !s.speedchangeflag);
    QCOMPARE(s.pelloriasoundresourceindex, qint64(0));
    QCOMPARE(s.bonusmultiplier, qint64(1));
    // A pending panic and the last step's tick are left as they were.
    QVERIFY(s.PDownFlag);
    QCOMPARE(s.LastBallMoveTick, qint64(77));
    // The new game's first ball is due.
    QVERIFY(game::firstServeDue(s));
  }

  // The first serve is due once per game: with the reserve full and no
  // extra ball given; an extra ball that refilled the reserve sets a flag.
  void takeFirstServe_data() {
    QTest::addColumn<qint64>("numballs");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("taken");
    QTest::newRow("full reserve, no extra ball") << qint64(5) << 0 << true;
    QTest::newRow("one served") << qint64(4) << 0 << false;
    QTest::newRow("last ball") << qint64(0) << 0 << false;
    for (int i = 0; i < 8; ++i) {
      QTest::addRow("full again by extra ball %d", i + 1) << qint64(5) << (1 << i) << false;
    }
  }
  void takeFirstServe() {
    QFETCH(qint64, numballs);
    QFETCH(int, flags);
    QFETCH(bool, taken);
    game::GameState s;
    s.numballs = numballs;
    setFlags(s, flags);
    s.ballchangeflag = s.paddlechangeflag = s.speedchangeflag = true;
    QCOMPARE(game::takeFirstServe(s), taken);
    QCOMPARE(s.numballs, taken ? numballs - 1 : numballs);
    QCOMPARE(flagMask(s), flags);
    // The change flags are the serve's to clear, after its animation.
    QVERIFY(s.ballchangeflag && s.paddlechangeflag && s.speedchangeflag);
  }

  // ---- Extra balls and a lost ball --------------------------------------

  // The ball due: the first threshold the score has reached whose ball was
  // not given, in threshold order, only while the reserve has room. Giving
  // it adds one ball and sets its flag.
  void giveExtraBall_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<qint64>("reserve");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("due");  // index of the flag due, -1 none
    QTest::newRow("1999") << 1999 << qint64(4) << 0 << -1;
    QTest::newRow("2000") << 2000 << qint64(4) << 0 << 0;
    QTest::newRow("2000 given") << 4999 << qint64(4) << 0x01 << -1;
    QTest::newRow("5000") << 5000 << qint64(4) << 0x01 << 1;
    QTest::newRow("5010 with 3: the 2000 ball first") << 5010 << qint64(3) << 0 << 0;
    QTest::newRow("8999") << 8999 << qint64(4) << 0x03 << -1;
    QTest::newRow("9000") << 9000 << qint64(4) << 0x03 << 2;
    QTest::newRow("13999") << 13999 << qint64(4) << 0x07 << -1;
    QTest::newRow("14000") << 14000 << qint64(4) << 0x07 << 3;
    QTest::newRow("19999") << 19999 << qint64(4) << 0x0F << -1;
    QTest::newRow("20000") << 20000 << qint64(4) << 0x0F << 4;
    QTest::newRow("26999") << 26999 << qint64(4) << 0x1F << -1;
    QTest::newRow("27000") << 27000 << qint64(4) << 0x1F << 5;
    QTest::newRow("34999") << 34999 << qint64(4) << 0x3F << -1;
    QTest::newRow("35000") << 35000 << qint64(4) << 0x3F << 6;
    QTest::newRow("43999") << 43999 << qint64(4) << 0x7F << -1;
    QTest::newRow("44000: the last, with none in reserve") << 44000 << qint64(0) << 0x7F << 7;
    QTest::newRow("all given") << 900000 << qint64(1) << 0xFF << -1;
    QTest::newRow("9000 with a full reserve") << 9000 << qint64(5) << 0x03 << -1;
    QTest::newRow("9000 with an empty reserve") << 9000 << qint64(0) << 0x03 << 2;
    QTest::newRow("last ball out") << 2000 << qint64(-1) << 0 << 0;
  }
  void giveExtraBall() {
    QFETCH(int, score);
    QFETCH(qint64, reserve);
    QFETCH(int, flags);
    QFETCH(int, due);
    game::GameState s;
    s.score = score;
    s.numballs = reserve;
    setFlags(s, flags);
    std::int64_t game::GameState::*expected =
        due < 0 ? nullptr : pelloria::test::kExtraBallFlags[due];
    QVERIFY(game::dueExtraBall(s) == expected);
    QCOMPARE(game::giveExtraBall(s), due >= 0);
    QCOMPARE(s.numballs, due >= 0 ? reserve + 1 : reserve);
    QCOMPARE(flagMask(s), due >= 0 ? flags | (1 << due) : flags);
  }

  void highScoreBar_data() {
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<qint64>("bar");
    QTest::newRow("1 paddle") << qint64(0) << qint64(111);
    QTest::newRow("2 paddles") << qint64(1) << qint64(222);
    QTest::newRow("4 paddles") << qint64(2) << qint64(333);
  }
  void highScoreBar() {
    QFETCH(qint64, slot);
    QFETCH(qint64, bar);
    ZTMod::ThePrefsStruct record;
    record.highscore.Set(9, 111);
    record.highscore.Set(19, 222);
    record.highscore.Set(29, 333);
    record.highscore.Set(18, 999);
    record.highscore.Set(20, 999);
    QCOMPARE(game::highScoreBar(record, slot), bar);
  }

  // A lost ball takes one from the reserve; with none left the game is over,
  // and its final score is judged against the bar fetched when it began.
  // The entry is taken then: the settings codes, 0 where the setting changed
  // during the game (here the ball size).
  void loseBall_data() {
    QTest::addColumn<qint64>("reserve");
    QTest::addColumn<int>("score");
    QTest::addColumn<qint64>("bar");
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<bool>("gameOver");
    QTest::addColumn<bool>("newHighScore");
    QTest::newRow("4 in reserve") << qint64(4) << 500 << qint64(0) << qint64(0) << false << false;
    QTest::newRow("1 in reserve") << qint64(1) << 500 << qint64(0) << qint64(1) << false << false;
    QTest::newRow("last ball, below the bar")
        << qint64(0) << 99 << qint64(100) << qint64(1) << true << false;
    QTest::newRow("last ball, equal to the bar")
        << qint64(0) << 100 << qint64(100) << qint64(0) << true << false;
    QTest::newRow("last ball, one above the bar")
        << qint64(0) << 101 << qint64(100) << qint64(2) << true << true;
    QTest::newRow("last ball, 0 on an empty table")
        << qint64(0) << 0 << qint64(0) << qint64(2) << true << false;
    QTest::newRow("last ball, 150 on an empty table")
        << qint64(0) << 150 << qint64(0) << qint64(1) << true << true;
  }
  void loseBall() {
    QFETCH(qint64, reserve);
    QFETCH(int, score);
    QFETCH(qint64, bar);
    QFETCH(qint64, slot);
    QFETCH(bool, gameOver);
    QFETCH(bool, newHighScore);
    game::GameState s;
    s.numballs = reserve;
    s.score = score;
    s.lohiscore = bar;
    s.optionnum = slot;
    s.paniccounter = 1;
    s.goflag = 1;
    s.ballchangeflag = true;
    ZTMod::ThePrefsStruct record;
    record.speedchoice = 4;
    record.ballchoice = 2;
    record.paddlechoice = 3;
    const game::BallLoss loss = game::loseBall(s, record);
    QCOMPARE(s.numballs, reserve - 1);
    QCOMPARE(s.paniccounter, qint64(0));
    QCOMPARE(loss.gameOver, gameOver);
    QCOMPARE(game::isOver(s), gameOver);
    QCOMPARE(loss.newHighScore, newHighScore);
    if (gameOver) {
      QCOMPARE(loss.slot, slot);
      QCOMPARE(loss.entry.score, score);
      QCOMPARE(loss.entry.speedchoice, 4);
      QCOMPARE(loss.entry.ballchoice, 0);
      QCOMPARE(loss.entry.paddlechoice, 3);
    }
    // A game that is over stops at once; a lost ball with more in reserve
    // plays on.
    QCOMPARE(s.goflag, gameOver ? qint64(0) : qint64(1));
    QCOMPARE(game::isRunning(s), !gameOver);
  }

  // After a serve, "Last Ball!" is due for the last ball of a game that
  // still runs.
  void lastBallInPlay_data() {
    QTest::addColumn<qint64>("goflag");
    QTest::addColumn<qint64>("numballs");
    QTest::addColumn<bool>("last");
    QTest::newRow("last ball, running") << qint64(1) << qint64(0) << true;
    QTest::newRow("one in reserve") << qint64(1) << qint64(1) << false;
    QTest::newRow("paused during the serve") << qint64(0) << qint64(0) << false;
    QTest::newRow("new game during the serve") << qint64(0) << qint64(5) << false;
  }
  void lastBallInPlay() {
    QFETCH(qint64, goflag);
    QFETCH(qint64, numballs);
    QFETCH(bool, last);
    game::GameState s;
    s.goflag = goflag;
    s.numballs = numballs;
    QCOMPARE(game::lastBallInPlay(s), last);
  }

  // ---- The game timer's next firing ---------------------------------------

  // With no steps waiting, only a running game needs firings: throttled at
  // the tick after the last step, unthrottled on every pass. While steps
  // wait, a firing only goes on with them: at the tick they wait for, at once
  // for a running game or a signal given, else never.
  void nextFiring_data() {
    using For = game::StepWait::For;
    using Kind = game::NextFiring::Kind;
    QTest::addColumn<qint64>("goflag");
    QTest::addColumn<bool>("throttled");
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<game::StepWait>("wait");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("tick");
    const game::StepWait none;
    const game::StepWait tick90{For::Tick, 90, false};
    const game::StepWait play{For::Play, 0, false};
    const game::StepWait signal{For::Signal, 0, false};
    const game::StepWait signalled{For::Signal, 0, true};
    QTest::newRow("stopped") << qint64(0) << true << false << none << int(Kind::None) << qint64(0);
    QTest::newRow("running, throttled")
        << qint64(1) << true << false << none << int(Kind::AtTick) << qint64(51);
    QTest::newRow("running, unthrottled")
        << qint64(1) << false << false << none << int(Kind::EveryPass) << qint64(0);
    QTest::newRow("a wait in a stopped game")
        << qint64(0) << true << true << tick90 << int(Kind::AtTick) << qint64(90);
    QTest::newRow("a wait in unthrottled play")
        << qint64(1) << false << true << tick90 << int(Kind::AtTick) << qint64(90);
    QTest::newRow("held by a pause")
        << qint64(0) << true << true << play << int(Kind::None) << qint64(0);
    QTest::newRow("play resumed") << qint64(1) << true << true << play << int(Kind::AtOnce)
                                  << qint64(0);
    QTest::newRow("a dialog still open")
        << qint64(1) << false << true << signal << int(Kind::None) << qint64(0);
    QTest::newRow("a dialog closed")
        << qint64(0) << true << true << signalled << int(Kind::AtOnce) << qint64(0);
    QTest::newRow("ended steps") << qint64(1) << false << true << none << int(Kind::None)
                                 << qint64(0);
  }
  void nextFiring() {
    QFETCH(qint64, goflag);
    QFETCH(bool, throttled);
    QFETCH(bool, waiting);
    QFETCH(game::StepWait, wait);
    QFETCH(int, kind);
    QFETCH(qint64, tick);
    game::GameState s;
    s.goflag = goflag;
    s.LastBallMoveTick = 50;
    const game::NextFiring next = game::nextFiring(s, throttled, waiting ? &wait : nullptr);
    QCOMPARE(int(next.kind), kind);
    QCOMPARE(next.tick, tick);
  }
};

QTEST_GUILESS_MAIN(TestPlayRules)
#include "test_play_rules.moc"
