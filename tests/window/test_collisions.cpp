// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// What the ball meets: bricks knocked out and scored, paddles that return the
// ball at seven angles or miss it, and a cleared field replaced at the line.
#include <QtTest>

#include "support/game_fixture.h"
#include "support/test_main.h"

using pelloria::test::bricksWhere;
using pelloria::test::forEachBrick;
using pelloria::test::GameFixture;
using pelloria::test::onEachPaint;

namespace {

// A 1-paddle game in play on the 666 x 436 area: design 1, all bricks plain
// and present, ball 16 and paddle 105. The lines: bottom paddle line at
// ypos 398, top paddle line at 21, side paddle lines at xpos 21 and 629.
Window1& inPlay(GameFixture& f, std::int64_t optionnum = 0) {
  Window1& w = f.window();
  w.GameArea()->resize(666, 436);
  w.optionnum = optionnum;
  w.thedtype = 1;
  w.initbricks(true);
  forEachBrick([&w](int row, int column) { w.BrickType(row, column) = 0; });
  w.pdltop = 415;
  w.toppdlbot = 20;
  w.lftpdlrgt = 20;
  w.rgtpdllft = 646;
  w.theballsize = 16;
  w.thepaddlesize = 105;
  w.goflag = 1;
  w.numballs = 3;
  w.score = 0;
  w.bonusmultiplier = 1;
  w.pelloriasoundresourceindex = 0;
  ZTMod::ps.soundon = true;
  f.platform.audio.played.clear();
  return w;
}

void placeBall(Window1& w, std::int64_t x, std::int64_t y) {
  w.xpos = x;
  w.ypos = y;
  w.BallRect = {x, y, w.theballsize, w.theballsize};
}

// The sound column's entry for a newly drawn plain-brick sound.
const QString kNewPlainSound = QStringLiteral("a new plain-brick sound");

// The score at every paint of the score pane from now on.
std::shared_ptr<QList<std::int32_t>> scoresShown(Window1& w) {
  auto shown = std::make_shared<QList<std::int32_t>>();
  onEachPaint(w.ScoreIndicator(), [shown, &w] { shown->append(w.score); });
  return shown;
}

int bricksOut(const Window1& w) {
  return static_cast<int>(
      bricksWhere([&w](int row, int column) { return w.BrickHit(row, column) != 0; }).size());
}

}  // namespace

class TestCollisions : public QObject {
  Q_OBJECT

 private slots:
  void theWrappersGiveTheRulesAnswers();
  void ballAtABricksEdge_data();
  void ballAtABricksEdge();
  void twoBricksInOneStep();
  void knockedOutBrickIsSkipped();
  void pointsPerKind_data();
  void pointsPerKind();
  void scoreIsCapped();
  void paddleBands_data();
  void paddleBands();
  void smallPaddleMetByTheBallsEdge();
  void topLineUsesTheSamePaddle();
  void sidePaddles_data();
  void sidePaddles();
  void linesStartWhereTheBallReachesThem_data();
  void linesStartWhereTheBallReachesThem();
  void cornerLossEndsTheGameOnce();
  void clearedFieldIsReplacedBeforeTheLoss_data();
  void clearedFieldIsReplacedBeforeTheLoss();
};

// The window's named steps give the game library's answers (its table of
// cases is in tests/game): a touch, a miss, and a rectangle's sides.
void TestCollisions::theWrappersGiveTheRulesAnswers() {
  const game::GameRect b{100, 90, 50, 20};
  GameFixture f;
  Window1& w = f.window();
  QVERIFY(w.IsRectTouchingRect(game::GameRect{150, 110, 10, 10}, b));
  QVERIFY(!w.IsRectTouchingRect(game::GameRect{151, 110, 10, 10}, b));
  std::int64_t left = 0, top = 0, right = 0, bottom = 0;
  w.ConvertRectToSides(b, left, top, right, bottom);
  QCOMPARE(QList<qint64>({left, top, right, bottom}), QList<qint64>({100, 90, 150, 110}));
}

// Design 1 on 666 x 436, one paddle: brick (0, 0) spans x 4..67, y 36..56;
// brick (9, 0) y 234..254; brick (0, 9) x 598..661.
void TestCollisions::ballAtABricksEdge_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  QTest::addColumn<int>("row");  // -1: no brick
  QTest::addColumn<int>("column");
  QTest::newRow("bottom on top edge") << 20 << 20 << 0 << 0;
  QTest::newRow("a pixel higher") << 20 << 19 << -1 << -1;
  QTest::newRow("top on bottom edge") << 20 << 254 << 9 << 0;
  QTest::newRow("a pixel lower") << 20 << 255 << -1 << -1;
  QTest::newRow("left on right edge") << 661 << 40 << 0 << 9;
  QTest::newRow("a pixel right") << 662 << 40 << -1 << -1;
}

void TestCollisions::ballAtABricksEdge() {
  QFETCH(int, x);
  QFETCH(int, y);
  QFETCH(int, row);
  QFETCH(int, column);
  GameFixture f;
  Window1& w = inPlay(f);
  w.ydir = -1;
  w.xdir = 1;
  placeBall(w, x, y);
  w.checkhit();
  const bool hit = row >= 0;
  QCOMPARE(bricksOut(w), hit ? 1 : 0);
  if (hit) QCOMPARE(w.BrickHit(row, column), qint64(1));
  QCOMPARE(w.bricks, qint64(hit ? 99 : 100));
  QCOMPARE(w.ydir, qint64(hit ? 1 : -1));
  QCOMPARE(w.xdir, qint64(1));
  QCOMPARE(w.score, hit ? 1 : 0);
}

void TestCollisions::twoBricksInOneStep() {
  GameFixture f;
  Window1& w = inPlay(f);
  w.ydir = -1;
  placeBall(w, 60, 40);  // over the gap between bricks (0, 0) and (0, 1)
  w.checkhit();
  QCOMPARE(w.BrickHit(0, 0), qint64(1));
  QCOMPARE(w.BrickHit(0, 1), qint64(1));
  QCOMPARE(bricksOut(w), 2);
  QCOMPARE(w.bricks, qint64(98));
  QCOMPARE(w.score, 2);
  QCOMPARE(w.ydir, qint64(-1));  // turned twice
}

void TestCollisions::knockedOutBrickIsSkipped() {
  GameFixture f;
  Window1& w = inPlay(f);
  w.BrickHit(0, 1) = 1;
  w.bricks = 99;
  w.BrickType(0, 1) = 2;
  w.ydir = -1;
  // Four cells under the ball, one of them already out: three hits.
  placeBall(w, 60, 50);
  w.checkhit();
  QCOMPARE(bricksOut(w), 4);
  QCOMPARE(w.bricks, qint64(96));
  QCOMPARE(w.score, 3);
  QCOMPARE(w.ydir, qint64(1));

  // Only knocked-out bricks under the ball: nothing happens.
  w.checkhit();
  QCOMPARE(w.bricks, qint64(96));
  QCOMPARE(w.score, 3);
  QCOMPARE(w.ydir, qint64(1));
}

void TestCollisions::pointsPerKind_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("multiplier");
  QTest::addColumn<int>("points");
  QTest::addColumn<int>("multiplierAfter");
  QTest::addColumn<QString>("sound");
  QTest::newRow("plain") << 0 << 1 << 1 << 1 << "s1.wav";
  QTest::newRow("five points") << 1 << 1 << 5 << 1 << "point5.wav";
  QTest::newRow("twenty-five") << 2 << 1 << 25 << 1 << "point25.wav";
  QTest::newRow("sound changer") << 3 << 1 << 5 << 1 << kNewPlainSound;
  QTest::newRow("bonus kind 4") << 4 << 1 << 5 << 2 << "bonus2.wav";
  QTest::newRow("bonus kind 7") << 7 << 1 << 5 << 5 << "bonus5.wav";
  QTest::newRow("bonus kind 12") << 12 << 1 << 5 << 10 << "bonus10.wav";
  QTest::newRow("twenty-five at 3") << 2 << 3 << 75 << 3 << "point25.wav";
  QTest::newRow("bonus at the old multiplier") << 9 << 4 << 20 << 7 << "bonus7.wav";
}

void TestCollisions::pointsPerKind() {
  QFETCH(int, kind);
  QFETCH(int, multiplier);
  QFETCH(int, points);
  QFETCH(int, multiplierAfter);
  QFETCH(QString, sound);
  GameFixture f;
  Window1& w = inPlay(f);
  w.BrickType(4, 4) = kind;
  w.bonusmultiplier = multiplier;
  w.score = 100;
  placeBall(w, 4 + 66 * 4 + 20, 36 + 22 * 4 + 2);
  const auto shown = scoresShown(w);
  auto multipliersShown = std::make_shared<QList<std::int64_t>>();
  onEachPaint(w.BonusIndicator(),
              [multipliersShown, &w] { multipliersShown->append(w.bonusmultiplier); });
  w.checkhit();
  QCOMPARE(bricksOut(w), 1);
  QCOMPARE(w.score, 100 + points);
  QCOMPARE(w.bonusmultiplier, qint64(multiplierAfter));
  // The score pane shows the new score before the step goes on.
  QCOMPARE(*shown, QList<std::int32_t>{100 + points});
  // A bonus brick's multiplier shows at once; other bricks leave its pane alone.
  const bool bonus = kind >= 4;
  QCOMPARE(*multipliersShown, bonus ? QList<std::int64_t>{multiplierAfter} : QList<std::int64_t>{});
  if (sound == kNewPlainSound) {
    QVERIFY(w.pelloriasoundresourceindex != 0);
    sound = QStringLiteral("s%1.wav").arg(w.pelloriasoundresourceindex + 1);
  }
  QCOMPARE(f.platform.audio.played, QStringList{sound});
}

void TestCollisions::scoreIsCapped() {
  GameFixture f;
  Window1& w = inPlay(f);
  w.BrickType(4, 4) = 2;
  w.bonusmultiplier = 10;
  w.score = 9999989;
  placeBall(w, 4 + 66 * 4 + 20, 36 + 22 * 4 + 2);
  w.checkhit();
  QCOMPARE(w.score, 9999999);

  w.BrickHit(4, 4) = 0;
  w.score = 9999000;
  w.checkhit();
  QCOMPARE(w.score, 9999250);
}

// P = 105, S = 16, the paddle at 200, the ball at the bottom line (ypos 398)
// coming down, going left with a step the bands never give.
void TestCollisions::paddleBands_data() {
  QTest::addColumn<int>("offset");  // xpos - xpaddle
  QTest::addColumn<bool>("returned");
  QTest::addColumn<int>("xdir");
  QTest::addColumn<int>("xinc");
  QTest::newRow("0") << 0 << true << -1 << 6;
  QTest::newRow("14") << 14 << true << -1 << 6;
  QTest::newRow("15") << 15 << true << -1 << 4;
  QTest::newRow("29") << 29 << true << -1 << 4;
  QTest::newRow("30") << 30 << true << -1 << 2;
  QTest::newRow("44") << 44 << true << -1 << 2;
  QTest::newRow("45") << 45 << true << -1 << 0;
  QTest::newRow("59") << 59 << true << -1 << 0;
  QTest::newRow("60") << 60 << true << 1 << 2;
  QTest::newRow("75") << 75 << true << 1 << 4;
  QTest::newRow("89") << 89 << true << 1 << 4;
  QTest::newRow("90") << 90 << true << 1 << 6;
  QTest::newRow("104") << 104 << true << 1 << 6;
  QTest::newRow("105 still returned") << 105 << true << -1 << 5;
  QTest::newRow("106 lost") << 106 << false << -1 << 5;
  QTest::newRow("-16 overlapping the start") << -16 << true << -1 << 4;
  QTest::newRow("-17 lost") << -17 << false << -1 << 5;
}

void TestCollisions::paddleBands() {
  QFETCH(int, offset);
  QFETCH(bool, returned);
  QFETCH(int, xdir);
  QFETCH(int, xinc);
  GameFixture f;
  Window1& w = inPlay(f);
  w.xpaddle = 200;
  w.xdir = -1;
  w.xinc = 5;
  w.ydir = 1;
  placeBall(w, 200 + offset, 398);
  f.run(w.checkpaddle());
  if (returned) {
    QCOMPARE(w.xdir, qint64(xdir));
    QCOMPARE(w.xinc, qint64(xinc));
    QCOMPARE(w.ydir, qint64(-1));
    QCOMPARE(w.numballs, qint64(3));
    QCOMPARE(f.platform.audio.played, QStringList({"hitpaddle.wav"}));
  } else {
    QCOMPARE(w.numballs, qint64(2));
    QVERIFY(f.platform.audio.played.contains("loseball.wav"));
    QVERIFY(!f.platform.audio.played.contains("hitpaddle.wav"));
  }
}

void TestCollisions::smallPaddleMetByTheBallsEdge() {
  GameFixture f;
  Window1& w = inPlay(f);
  w.thepaddlesize = 35;
  w.theballsize = 20;
  w.pdltop = 415;
  w.toppdlbot = 20;
  w.lftpdlrgt = 20;
  w.rgtpdllft = 646;
  w.xpaddle = 200;
  w.xdir = -1;
  w.xinc = 0;
  w.ydir = 1;
  placeBall(w, 180, w.pdltop - 21);
  f.run(w.checkpaddle());
  QCOMPARE(w.xdir, qint64(1));
  QCOMPARE(w.xinc, qint64(2));
  QCOMPARE(w.ydir, qint64(-1));

  ZTMod::ps.soundon = false;
  f.platform.audio.played.clear();
  w.ydir = 1;
  f.run(w.checkpaddle());
  QVERIFY(f.platform.audio.played.isEmpty());
}

void TestCollisions::topLineUsesTheSamePaddle() {
  GameFixture f;
  Window1& w = inPlay(f, 1);
  w.xpaddle = 300;
  w.ydir = -1;
  w.xdir = 1;
  placeBall(w, 300, 21);
  f.run(w.checkpaddle());
  QCOMPARE(w.ydir, qint64(1));
  QCOMPARE(w.xdir, qint64(-1));
  QCOMPARE(w.xinc, qint64(6));
  QCOMPARE(w.numballs, qint64(3));

  // Missed at the top line.
  w.ydir = -1;
  w.xpaddle = 100;
  f.run(w.checkpaddle());
  QCOMPARE(w.numballs, qint64(2));

  // In a 1-paddle game the same place is no line.
  GameFixture g;
  Window1& one = inPlay(g, 0);
  one.xpaddle = 100;
  one.ydir = -1;
  placeBall(one, 300, 21);
  g.run(one.checkpaddle());
  QCOMPARE(one.ydir, qint64(-1));
  QCOMPARE(one.numballs, qint64(3));
  QVERIFY(g.platform.audio.played.isEmpty());
}

// A 4-paddle game: the ball at a side line, away from the horizontal lines.
void TestCollisions::sidePaddles_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("paddleOffset");  // ypos - ypaddle
  QTest::addColumn<int>("ydir");
  QTest::addColumn<int>("yinc");
  QTest::addColumn<int>("xdir");
  QTest::newRow("right, near end") << 629 << 0 << -1 << 6 << -1;
  QTest::newRow("right, middle") << 629 << 50 << 1 << 0 << -1;
  QTest::newRow("left, far end") << 21 << 100 << 1 << 6 << 1;
  QTest::newRow("left, missed") << 21 << 106 << 1 << 3 << -1;
}

void TestCollisions::sidePaddles() {
  QFETCH(int, x);
  QFETCH(int, paddleOffset);
  QFETCH(int, ydir);
  QFETCH(int, yinc);
  QFETCH(int, xdir);
  GameFixture f;
  Window1& w = inPlay(f, 2);
  w.ypaddle = 150;
  w.xdir = x > 300 ? 1 : -1;
  w.xinc = 4;
  w.ydir = 1;
  w.yinc = 3;
  placeBall(w, x, 150 + paddleOffset);
  const bool missed = paddleOffset > 105;
  f.run(w.checkpaddle());
  if (missed) {
    QCOMPARE(w.numballs, qint64(2));
    return;
  }
  QCOMPARE(w.xdir, qint64(xdir));
  QCOMPARE(w.ydir, qint64(ydir));
  QCOMPARE(w.yinc, qint64(yinc));
  QCOMPARE(w.xinc, qint64(4));
  QCOMPARE(w.numballs, qint64(3));
  QCOMPARE(f.platform.audio.played, QStringList({"hitpaddle.wav"}));
}

// Each paddle line is tested from the first place the ball reaches it, and
// not a pixel before: bottom at ypos 398, top at 21, sides at xpos 629 and 21
// (ball 16). The paddles stand away, so a tested line loses the ball.
void TestCollisions::linesStartWhereTheBallReachesThem_data() {
  QTest::addColumn<qint64>("optionnum");
  QTest::addColumn<qint64>("x");
  QTest::addColumn<qint64>("y");
  QTest::addColumn<bool>("tested");
  QTest::newRow("bottom, on the line") << qint64(0) << qint64(300) << qint64(398) << true;
  QTest::newRow("bottom, a pixel short") << qint64(0) << qint64(300) << qint64(397) << false;
  QTest::newRow("top, on the line") << qint64(1) << qint64(300) << qint64(21) << true;
  QTest::newRow("top, a pixel short") << qint64(1) << qint64(300) << qint64(22) << false;
  QTest::newRow("right, on the line") << qint64(2) << qint64(629) << qint64(200) << true;
  QTest::newRow("right, a pixel short") << qint64(2) << qint64(628) << qint64(200) << false;
  QTest::newRow("left, on the line") << qint64(2) << qint64(21) << qint64(200) << true;
  QTest::newRow("left, a pixel short") << qint64(2) << qint64(22) << qint64(200) << false;
}

void TestCollisions::linesStartWhereTheBallReachesThem() {
  QFETCH(qint64, optionnum);
  QFETCH(qint64, x);
  QFETCH(qint64, y);
  QFETCH(bool, tested);
  GameFixture f;
  Window1& w = inPlay(f, optionnum);
  w.xpaddle = 500;
  w.ypaddle = 20;
  placeBall(w, x, y);
  f.run(w.checkpaddle());
  QCOMPARE(w.numballs, qint64(tested ? 2 : 3));
  QCOMPARE(f.platform.audio.played.contains("loseball.wav"), tested);
}

// The last ball missed in a corner of a 4-paddle game, by the bottom and the
// right paddle at once: the game ends once and stays over.
void TestCollisions::cornerLossEndsTheGameOnce() {
  GameFixture f;
  Window1& w = inPlay(f, 2);
  w.numballs = 0;
  w.xpaddle = 100;
  w.ypaddle = 100;
  placeBall(w, 629, 398);
  f.run(w.checkpaddle());
  QCOMPARE(w.numballs, qint64(-1));
  QCOMPARE(w.goflag, qint64(0));
}

void TestCollisions::clearedFieldIsReplacedBeforeTheLoss_data() {
  QTest::addColumn<qint64>("ballsLeft");
  QTest::addColumn<QString>("lossMessage");
  QTest::newRow("balls left: served again") << qint64(3) << "OOPS!";
  QTest::newRow("last ball: game over") << qint64(0) << "Game Over";
}

// The new field is laid out and its animation has played before the loss is
// handled: before the lost-ball sound, and before the first wait of the
// loss, which shows the new field and its count.
void TestCollisions::clearedFieldIsReplacedBeforeTheLoss() {
  QFETCH(qint64, ballsLeft);
  QFETCH(QString, lossMessage);
  GameFixture f;
  Window1& w = inPlay(f);
  forEachBrick([&w](int row, int column) { w.BrickHit(row, column) = 1; });
  w.bricks = 0;
  w.completedlevelscounter = 0;
  w.bonusmultiplier = 4;
  w.numballs = ballsLeft;
  w.xpaddle = 100;
  placeBall(w, 400, 398);
  auto multipliersShown = std::make_shared<QList<std::int64_t>>();
  onEachPaint(w.BonusIndicator(),
              [multipliersShown, &w] { multipliersShown->append(w.bonusmultiplier); });
  struct Seen {
    std::int64_t levels;
    std::int64_t bricks;
    std::int64_t multiplierShown;
  };
  QList<Seen> atTheLoss;
  f.platform.clock.whilePassing = [&] {
    if (w.MessageText == lossMessage) {
      atTheLoss.append({w.completedlevelscounter, w.bricks,
                        multipliersShown->value(multipliersShown->size() - 1)});
    }
  };

  f.run(w.checkpaddle());

  const QStringList& played = f.platform.audio.played;
  const qsizetype lost = played.indexOf(QStringLiteral("loseball.wav"));
  QVERIFY(lost > 0);
  // The bonus brick's sound ends the animation.
  QCOMPARE(played.at(lost - 1), QStringLiteral("bonus3.wav"));
  QVERIFY(!atTheLoss.isEmpty());
  QCOMPARE(atTheLoss.first().levels, qint64(1));
  QCOMPARE(atTheLoss.first().bricks, qint64(100));
  // The bonus pane shows the new field's multiplier by then.
  QCOMPARE(atTheLoss.first().multiplierShown, qint64(1));
  QCOMPARE(w.completedlevelscounter, qint64(1));
  QCOMPARE(w.bricks, qint64(100));
  QCOMPARE(bricksOut(w), 0);
  QCOMPARE(w.thesavedbonustype, qint64(5));
  QCOMPARE(w.bonusmultiplier, qint64(1));
  QCOMPARE(w.numballs, ballsLeft - 1);
}

PELLORIA_TEST_MAIN_WITH_APP(TestCollisions, PelloriaPro)
#include "test_collisions.moc"
