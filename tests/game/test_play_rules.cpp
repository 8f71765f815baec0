// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The rules of play without a window: the run states, a new game, the first
// serve, extra balls and a lost ball. This program links the game library
// alone.
#include <QList>
#include <QtTest>
#include <cstdint>

#include "app/prefs_record.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/run_control.h"
#include "support/extra_ball_flags.h"

using pelloria::test::flagMask;
using pelloria::test::setFlags;

Q_DECLARE_METATYPE(game::ClickOutcome)

class TestPlayRules : public QObject {
  Q_OBJECT

 private slots:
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

    game::startNewGame(s, paddles);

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
    QCOMPARE(game::takeFirstServe(s), taken);
    QCOMPARE(s.numballs, taken ? numballs - 1 : numballs);
    QCOMPARE(flagMask(s), flags);
  }

  // ---- Extra balls and a lost ball --------------------------------------

  void giveExtraBall_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<qint64>("reserve");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("given");
    QTest::addColumn<int>("flagsAfter");
    QTest::newRow("2000 with 4") << 2000 << qint64(4) << 0 << true << 0x01;
    QTest::newRow("1999") << 1999 << qint64(4) << 0 << false << 0;
    QTest::newRow("5010 with 3: the 2000 ball first") << 5010 << qint64(3) << 0 << true << 0x01;
    QTest::newRow("27000") << 27000 << qint64(4) << 0x1F << true << 0x3F;
    QTest::newRow("44000: the last") << 44000 << qint64(0) << 0x7F << true << 0xFF;
    QTest::newRow("9000 with a full reserve") << 9000 << qint64(5) << 0x03 << false << 0x03;
    QTest::newRow("all given") << 900000 << qint64(1) << 0xFF << false << 0xFF;
  }
  void giveExtraBall() {
    QFETCH(int, score);
    QFETCH(qint64, reserve);
    QFETCH(int, flags);
    QFETCH(bool, given);
    QFETCH(int, flagsAfter);
    game::GameState s;
    s.score = score;
    s.numballs = reserve;
    setFlags(s, flags);
    QCOMPARE(game::giveExtraBall(s), given);
    QCOMPARE(s.numballs, given ? reserve + 1 : reserve);
    QCOMPARE(flagMask(s), flagsAfter);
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
    const game::BallLoss loss = game::loseBall(s);
    QCOMPARE(s.numballs, reserve - 1);
    QCOMPARE(s.paniccounter, qint64(0));
    QCOMPARE(loss.gameOver, gameOver);
    QCOMPARE(game::isOver(s), gameOver);
    QCOMPARE(loss.newHighScore, newHighScore);
    if (gameOver) {
      QCOMPARE(loss.finalScore, score);
      QCOMPARE(loss.slot, slot);
    }
    // The run state is the caller's to change, after its waits.
    QCOMPARE(s.goflag, qint64(1));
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
};

QTEST_GUILESS_MAIN(TestPlayRules)
#include "test_play_rules.moc"
