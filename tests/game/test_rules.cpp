// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The game's rules without a window: the touch test of two rectangles, a
// brick's points and the score's cap,
// the bonus multiplier, the sound changer, the high-score tables and the
// settings changed during a game, the design and colour switches, a cleared
// field, its hits cleared and a new field's kinds. This program links the
// game library alone.
#include <QList>
#include <QString>
#include <QtTest>
#include <cstdint>

#include "app/prefs_record.h"
#include "game/bounce.h"
#include "game/brick_hits.h"
#include "game/color_scheme.h"
#include "game/design_choice.h"
#include "game/field_kinds.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/setting_changes.h"
#include "support/high_score_entries.h"

using pelloria::test::Entry;
using pelloria::test::entryAt;
using pelloria::test::store;

namespace {

// A state with one brick of `kind` at (row 2, column 3) under the ball, the
// ball rising, 100 bricks left.
game::GameState oneBrickUnderTheBall(std::int64_t kind) {
  game::GameState s;
  s.BrickType(2, 3) = kind;
  s.BrickRect(2, 3) = {100, 80, 60, 20};
  s.BallRect = {120, 95, 16, 16};
  s.ydir = -1;
  s.bricks = 100;
  return s;
}

// The scores of one kind's ten entries, rank 1 first.
QList<int> scoresOf(const ZTMod::ThePrefsStruct& record, std::int64_t slot) {
  QList<int> scores;
  for (std::int32_t rank = 1; rank <= game::kRanksPerKind; ++rank) {
    scores.append(record.highscore.Get(game::highScoreIndex(slot, rank)));
  }
  return scores;
}

// A kind's table with these scores, rank 1 first, each entry named after its
// score ("e" and the score) with speed, ball and paddle code 1.
void fillTable(ZTMod::ThePrefsStruct& record, std::int64_t slot, const QList<int>& scores) {
  for (std::int32_t rank = 1; rank <= game::kRanksPerKind; ++rank) {
    const std::int32_t i = game::highScoreIndex(slot, rank);
    const int score = scores.value(rank - 1);
    record.highscore.Set(i, score);
    record.highname.Set(i, QStringLiteral("e%1").arg(score));
    record.highspeedchoice.Set(i, 1);
    record.highballchoice.Set(i, 1);
    record.highpaddlechoice.Set(i, 1);
  }
}

// The three settings' stored codes and change flags, in the order ball,
// paddle, speed.
QList<int> codesOf(const ZTMod::ThePrefsStruct& record) {
  return {record.ballchoice, record.paddlechoice, record.speedchoice};
}
QList<bool> flagsOf(const game::GameState& s) {
  return {s.ballchangeflag, s.paddlechangeflag, s.speedchangeflag};
}

}  // namespace

Q_DECLARE_METATYPE(game::Setting)
Q_DECLARE_METATYPE(game::GameRect)

class TestRules : public QObject {
  Q_OBJECT

 private slots:
  // Two rectangles touch when they overlap or a side of one lies on a side
  // of the other; a pixel between them and they do not. Either way round.
  void touching_data() {
    QTest::addColumn<game::GameRect>("a");
    QTest::addColumn<bool>("touching");
    // Against (100, 100, 50, 20): sides 100, 100, 150, 120.
    QTest::newRow("overlap") << game::GameRect{120, 110, 10, 10} << true;
    QTest::newRow("bottom on top") << game::GameRect{120, 90, 10, 10} << true;
    QTest::newRow("a pixel above") << game::GameRect{120, 89, 10, 10} << false;
    QTest::newRow("top on bottom") << game::GameRect{120, 120, 10, 10} << true;
    QTest::newRow("a pixel below") << game::GameRect{120, 121, 10, 10} << false;
    QTest::newRow("right on left") << game::GameRect{90, 105, 10, 10} << true;
    QTest::newRow("a pixel left") << game::GameRect{89, 105, 10, 10} << false;
    QTest::newRow("left on right") << game::GameRect{150, 105, 10, 10} << true;
    QTest::newRow("a pixel right") << game::GameRect{151, 105, 10, 10} << false;
    QTest::newRow("corner on corner") << game::GameRect{150, 120, 10, 10} << true;
    QTest::newRow("a pixel off the corner") << game::GameRect{151, 121, 10, 10} << false;
    QTest::newRow("inside") << game::GameRect{110, 105, 5, 5} << true;
    QTest::newRow("around") << game::GameRect{90, 90, 80, 40} << true;
    QTest::newRow("across, wider and lower") << game::GameRect{90, 105, 80, 5} << true;
  }
  void touching() {
    QFETCH(game::GameRect, a);
    QFETCH(bool, touching);
    const game::GameRect b{100, 100, 50, 20};
    QCOMPARE(game::bounce::touching(a, b), touching);
    QCOMPARE(game::bounce::touching(b, a), touching);
  }

  // A rectangle's sides: its left and top, and its left and top plus its
  // width and height.
  void sidesOf() {
    const game::bounce::Sides s = game::bounce::sidesOf(game::GameRect{100, 90, 50, 20});
    QCOMPARE(QList<qint64>({s.left, s.top, s.right, s.bottom}), QList<qint64>({100, 90, 150, 110}));
  }

  void scoreAfterHit_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << 0 << 0 << 1 << 1;
    QTest::newRow("five points") << 10 << 1 << 1 << 15;
    QTest::newRow("twenty-five points") << 10 << 2 << 1 << 35;
    QTest::newRow("sound changer") << 0 << 3 << 1 << 5;
    QTest::newRow("first bonus") << 0 << 4 << 1 << 5;
    QTest::newRow("last bonus") << 0 << 12 << 1 << 5;
    QTest::newRow("plain at 3") << 7 << 0 << 3 << 10;
    QTest::newRow("twenty-five at 10") << 1000 << 2 << 10 << 1250;
    QTest::newRow("bonus at 7") << 0 << 9 << 7 << 35;
    QTest::newRow("one under the cap") << 9999748 << 2 << 10 << 9999998;
    QTest::newRow("exactly the cap") << 9999749 << 2 << 10 << 9999999;
    QTest::newRow("past the cap") << 9999990 << 2 << 10 << 9999999;
    QTest::newRow("at the cap") << 9999999 << 0 << 1 << 9999999;
  }
  void scoreAfterHit() {
    QFETCH(int, score);
    QFETCH(int, kind);
    QFETCH(int, multiplier);
    QFETCH(int, expected);
    QCOMPARE(game::scoreAfterHit(score, kind, multiplier), expected);
  }

  void multiplierAfterHit_data() {
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain keeps it") << 5 << 0 << 5;
    QTest::newRow("five points keeps it") << 5 << 1 << 5;
    QTest::newRow("twenty-five keeps it") << 5 << 2 << 5;
    QTest::newRow("sound changer keeps it") << 5 << 3 << 5;
    QTest::newRow("kind 4 sets 2") << 1 << 4 << 2;
    QTest::newRow("kind 8 sets 6") << 1 << 8 << 6;
    QTest::newRow("kind 12 sets 10") << 1 << 12 << 10;
    QTest::newRow("a lower bonus lowers it") << 10 << 4 << 2;
  }
  void multiplierAfterHit() {
    QFETCH(int, multiplier);
    QFETCH(int, kind);
    QFETCH(int, expected);
    QCOMPARE(game::multiplierAfterHit(multiplier, kind), expected);
  }

  // One brick knocked out: the state it leaves and what it reports.
  void knockOutBrick_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("scoreAfter");
    QTest::addColumn<int>("multiplierAfter");
    QTest::addColumn<bool>("multiplierSet");
    QTest::newRow("plain at 2") << 0 << 2 << 100 << 102 << 2 << false;
    QTest::newRow("twenty-five at 4") << 2 << 4 << 0 << 100 << 4 << false;
    // The bonus brick scores at the multiplier it replaces.
    QTest::newRow("bonus 6 at 3") << 6 << 3 << 0 << 15 << 4 << true;
    QTest::newRow("bonus 4 at its own 2") << 4 << 2 << 0 << 10 << 2 << true;
    QTest::newRow("capped") << 2 << 10 << 9999900 << 9999999 << 10 << false;
  }
  void knockOutBrick() {
    QFETCH(int, kind);
    QFETCH(int, multiplier);
    QFETCH(int, score);
    QFETCH(int, scoreAfter);
    QFETCH(int, multiplierAfter);
    QFETCH(bool, multiplierSet);
    game::GameState s = oneBrickUnderTheBall(kind);
    s.bonusmultiplier = multiplier;
    s.score = score;
    QVERIFY(game::ballKnocksOut(s, 2, 3));
    const game::BrickHitEvents hit = game::knockOutBrick(s, 2, 3);
    QCOMPARE(hit.kind, kind);
    QCOMPARE(hit.multiplierSet, multiplierSet);
    QCOMPARE(s.score, scoreAfter);
    QCOMPARE(s.bonusmultiplier, multiplierAfter);
    QCOMPARE(s.BrickHit(2, 3), 1);
    QCOMPARE(s.bricks, 99);
    QCOMPARE(s.ydir, 1);
    QCOMPARE(s.xdir, 0);
    // Knocked out, it is not met again.
    QVERIFY(!game::ballKnocksOut(s, 2, 3));
  }

  // Which bricks the ball knocks out: present ones it touches, sides that
  // only meet included.
  void ballKnocksOut_data() {
    QTest::addColumn<int>("ballLeft");
    QTest::addColumn<int>("ballTop");
    QTest::addColumn<int>("hit");
    QTest::addColumn<bool>("expected");
    // The brick spans 100..160 across and 80..100 down; the ball is 16 wide.
    QTest::newRow("inside") << 120 << 85 << 0 << true;
    QTest::newRow("already hit") << 120 << 85 << 1 << false;
    QTest::newRow("on its bottom side") << 120 << 100 << 0 << true;
    QTest::newRow("a pixel below") << 120 << 101 << 0 << false;
    QTest::newRow("on its top side") << 120 << 64 << 0 << true;
    QTest::newRow("a pixel above") << 120 << 63 << 0 << false;
    QTest::newRow("on its left side") << 84 << 85 << 0 << true;
    QTest::newRow("a pixel left") << 83 << 85 << 0 << false;
    QTest::newRow("on its right side") << 160 << 85 << 0 << true;
    QTest::newRow("a pixel right") << 161 << 85 << 0 << false;
  }
  void ballKnocksOut() {
    QFETCH(int, ballLeft);
    QFETCH(int, ballTop);
    QFETCH(int, hit);
    QFETCH(bool, expected);
    game::GameState s = oneBrickUnderTheBall(0);
    s.BallRect = {ballLeft, ballTop, 16, 16};
    s.BrickHit(2, 3) = hit;
    QCOMPARE(game::ballKnocksOut(s, 2, 3), expected);
    // A neighbour with no rectangle of its own lies at the origin.
    QVERIFY(!game::ballKnocksOut(s, 2, 4));
  }

  void isNewHighScore_data() {
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("expected");
    QTest::newRow("0 on an empty table") << 0 << 0 << false;
    QTest::newRow("1 on an empty table") << 0 << 1 << true;
    QTest::newRow("equal to the tenth") << 500 << 500 << false;
    QTest::newRow("one above the tenth") << 500 << 501 << true;
    QTest::newRow("below the tenth") << 500 << 20 << false;
  }
  void isNewHighScore() {
    QFETCH(int, bar);
    QFETCH(int, score);
    QFETCH(bool, expected);
    QCOMPARE(game::isNewHighScore(bar, score), expected);
  }

  // A changed setting is stored as 0; the others as they stand now.
  void highScoreEntry_data() {
    QTest::addColumn<bool>("speedChanged");
    QTest::addColumn<bool>("ballChanged");
    QTest::addColumn<bool>("paddleChanged");
    QTest::addColumn<QList<int>>("codes");  // speed, ball, paddle
    QTest::newRow("none changed") << false << false << false << QList<int>{4, 2, 3};
    QTest::newRow("speed changed") << true << false << false << QList<int>{0, 2, 3};
    QTest::newRow("ball changed") << false << true << false << QList<int>{4, 0, 3};
    QTest::newRow("paddle changed") << false << false << true << QList<int>{4, 2, 0};
    QTest::newRow("all changed") << true << true << true << QList<int>{0, 0, 0};
  }
  void highScoreEntry() {
    QFETCH(bool, speedChanged);
    QFETCH(bool, ballChanged);
    QFETCH(bool, paddleChanged);
    QFETCH(QList<int>, codes);
    ZTMod::ThePrefsStruct record;
    record.speedchoice = 4;
    record.ballchoice = 2;
    record.paddlechoice = 3;
    record.thedefname.Set(QStringLiteral(" Ann"));
    game::GameState s;
    s.speedchangeflag = speedChanged;
    s.ballchangeflag = ballChanged;
    s.paddlechangeflag = paddleChanged;
    const game::HighScoreEntry entry = game::highScoreEntry(s, record, 4321);
    QCOMPARE(entry.name, QStringLiteral(" Ann"));
    QCOMPARE(entry.score, 4321);
    QCOMPARE((QList<int>{entry.speedchoice, entry.ballchoice, entry.paddlechoice}), codes);
  }

  // A new entry goes in last place and the sort moves it up, below every
  // entry of its score; the other kinds' tables stay as they were.
  void fileHighScore_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("empty table") << 0 << QList<int>{} << 70 << 1
                                 << QList<int>{70, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("in the middle") << 1 << QList<int>{900, 800, 700, 600, 500} << 650 << 4
                                   << QList<int>{900, 800, 700, 650, 600, 500, 0, 0, 0, 0};
    QTest::newRow("below an equal score") << 2 << QList<int>{900, 800, 700} << 800 << 3
                                          << QList<int>{900, 800, 800, 700, 0, 0, 0, 0, 0, 0};
    QTest::newRow("best of a full table")
        << 1 << QList<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10} << 1000 << 1
        << QList<int>{1000, 100, 90, 80, 70, 60, 50, 40, 30, 20};
    QTest::newRow("last of a full table")
        << 0 << QList<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10} << 15 << 10
        << QList<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 15};
    QTest::newRow("below the ninth's equal")
        << 2 << QList<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10} << 20 << 10
        << QList<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 20};
  }
  void fileHighScore() {
    QFETCH(int, slot);
    QFETCH(QList<int>, before);
    QFETCH(int, score);
    QFETCH(int, rank);
    QFETCH(QList<int>, after);
    ZTMod::ThePrefsStruct record;
    const QList<int> others = {5, 4, 3, 2, 1, 0, 0, 0, 0, 7};  // unsorted: a sort would show
    for (int kind = 0; kind < 3; ++kind) fillTable(record, kind, kind == slot ? before : others);
    const game::HighScoreEntry entry{QStringLiteral("new"), score, 2, 3, 4};
    QCOMPARE(game::fileHighScore(record, slot, entry), rank);
    QCOMPARE(scoresOf(record, slot), after);
    // The entry's five parts stay together at its rank; the others keep
    // theirs.
    for (std::int32_t r = 1; r <= game::kRanksPerKind; ++r) {
      const std::int32_t i = game::highScoreIndex(slot, r);
      const bool isNew = r == rank;
      QCOMPARE(record.highname.Get(i),
               isNew ? QStringLiteral("new") : QStringLiteral("e%1").arg(after[r - 1]));
      QCOMPARE(record.highspeedchoice.Get(i), isNew ? 2 : 1);
      QCOMPARE(record.highballchoice.Get(i), isNew ? 3 : 1);
      QCOMPARE(record.highpaddlechoice.Get(i), isNew ? 4 : 1);
    }
    for (int kind = 0; kind < 3; ++kind) {
      if (kind != slot) QCOMPARE(scoresOf(record, kind), others);
    }
  }

  // The sort of one kind's table: best first, equal scores in their order,
  // each entry's five parts together; the other kinds' blocks untouched.
  void sortHighScores() {
    ZTMod::ThePrefsStruct record;
    const QList<Entry> block = {
        {300, "a300", 1, 2, 3}, {0, "", 0, 0, 0},       {500, "a500", 2, 3, 4},
        {300, "b300", 3, 4, 1}, {700, "a700", 4, 1, 2}, {0, "", 0, 0, 0},
        {300, "c300", 0, 1, 2}, {-5, "neg", 1, 1, 1},   {500, "b500", 2, 2, 2},
        {900, "new", 0, 0, 0},
    };
    for (int kind = 0; kind < 3; ++kind) {
      for (int i = 0; i < 10; ++i) store(record, kind * 10 + i, block[i]);
    }
    game::sortHighScores(record, 1);
    const QList<Entry> sorted = {
        {900, "new", 0, 0, 0},  {700, "a700", 4, 1, 2}, {500, "a500", 2, 3, 4},
        {500, "b500", 2, 2, 2}, {300, "a300", 1, 2, 3}, {300, "b300", 3, 4, 1},
        {300, "c300", 0, 1, 2}, {0, "", 0, 0, 0},       {0, "", 0, 0, 0},
        {-5, "neg", 1, 1, 1},
    };
    for (int i = 0; i < 10; ++i) {
      QCOMPARE(entryAt(record, i), block[i]);
      QCOMPARE(entryAt(record, 10 + i), sorted[i]);
      QCOMPARE(entryAt(record, 20 + i), block[i]);
    }
  }

  // Clearing one kind's table empties its ten entries, every part of each;
  // the other kinds keep theirs.
  void clearHighScores_data() {
    QTest::addColumn<int>("slot");
    QTest::newRow("1 paddle") << 0;
    QTest::newRow("2 paddles") << 1;
    QTest::newRow("4 paddles") << 2;
  }
  void clearHighScores() {
    QFETCH(int, slot);
    ZTMod::ThePrefsStruct record;
    for (std::int32_t i = 0; i < 30; ++i) store(record, i, {1000 - i, "n", 2, 3, 4});
    game::clearHighScores(record, slot);
    for (std::int32_t i = 0; i < 30; ++i) {
      const Entry expected = i / 10 == slot ? Entry{0, "", 0, 0, 0} : Entry{1000 - i, "n", 2, 3, 4};
      QCOMPARE(entryAt(record, i), expected);
    }
  }

  // A menu choice marks its setting as changed only when the code differs
  // from the stored one; a flag once set stays. The stored code is left to
  // the chooser, and the other settings are not touched.
  void noteSettingChoice_data() {
    QTest::addColumn<game::Setting>("setting");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("flagBefore");
    QTest::addColumn<QList<bool>>("flags");  // ball, paddle, speed
    // Stored: ball 2, paddle 3, speed 1.
    QTest::newRow("ball, same code")
        << game::Setting::Ball << 2 << false << QList<bool>{false, false, false};
    QTest::newRow("ball, another code")
        << game::Setting::Ball << 4 << false << QList<bool>{true, false, false};
    QTest::newRow("paddle, same code")
        << game::Setting::Paddle << 3 << false << QList<bool>{false, false, false};
    QTest::newRow("paddle, another code")
        << game::Setting::Paddle << 1 << false << QList<bool>{false, true, false};
    QTest::newRow("paddle, same code, already changed")
        << game::Setting::Paddle << 3 << true << QList<bool>{false, true, false};
    QTest::newRow("speed, same code")
        << game::Setting::Speed << 1 << false << QList<bool>{false, false, false};
    QTest::newRow("speed, another code")
        << game::Setting::Speed << 2 << false << QList<bool>{false, false, true};
  }
  void noteSettingChoice() {
    QFETCH(game::Setting, setting);
    QFETCH(int, chosen);
    QFETCH(bool, flagBefore);
    QFETCH(QList<bool>, flags);
    ZTMod::ThePrefsStruct record;
    record.ballchoice = 2;
    record.paddlechoice = 3;
    record.speedchoice = 1;
    game::GameState s;
    if (flagBefore) s.paddlechangeflag = true;
    game::noteSettingChoice(s, record, setting, chosen);
    QCOMPARE(flagsOf(s), flags);
    QCOMPARE(codesOf(record), (QList<int>{2, 3, 1}));
  }

  // A step switch moves its code on, 1 -> 2 -> 3 -> 4 -> 1, stores it and
  // marks the setting as changed.
  void stepSetting_data() {
    QTest::addColumn<game::Setting>("setting");
    QTest::addColumn<QList<int>>("codesBefore");  // ball, paddle, speed
    QTest::addColumn<int>("next");
    QTest::addColumn<QList<bool>>("flags");
    QTest::newRow("ball 1 to 2") << game::Setting::Ball << QList<int>{1, 4, 4} << 2
                                 << QList<bool>{true, false, false};
    QTest::newRow("ball 4 to 1") << game::Setting::Ball << QList<int>{4, 2, 2} << 1
                                 << QList<bool>{true, false, false};
    QTest::newRow("paddle 2 to 3")
        << game::Setting::Paddle << QList<int>{1, 2, 1} << 3 << QList<bool>{false, true, false};
    QTest::newRow("paddle 4 to 1")
        << game::Setting::Paddle << QList<int>{1, 4, 1} << 1 << QList<bool>{false, true, false};
    QTest::newRow("speed 3 to 4") << game::Setting::Speed << QList<int>{2, 2, 3} << 4
                                  << QList<bool>{false, false, true};
    QTest::newRow("speed 4 to 1") << game::Setting::Speed << QList<int>{3, 3, 4} << 1
                                  << QList<bool>{false, false, true};
  }
  void stepSetting() {
    QFETCH(game::Setting, setting);
    QFETCH(QList<int>, codesBefore);
    QFETCH(int, next);
    QFETCH(QList<bool>, flags);
    ZTMod::ThePrefsStruct record;
    record.ballchoice = codesBefore[0];
    record.paddlechoice = codesBefore[1];
    record.speedchoice = codesBefore[2];
    game::GameState s;
    QCOMPARE(game::stepSetting(s, record, setting), next);
    QList<int> codesAfter = codesBefore;
    codesAfter[static_cast<int>(setting)] = next;
    QCOMPARE(codesOf(record), codesAfter);
    QCOMPARE(flagsOf(s), flags);
  }

  // The design switch runs 1, 2, ..., 13, then 0 (a random design), then 1.
  void stepDesign_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("random to 1") << 0 << 1;
    QTest::newRow("1 to 2") << 1 << 2;
    QTest::newRow("12 to 13") << 12 << 13;
    QTest::newRow("13 to random") << 13 << 0;
  }
  void stepDesign() {
    QFETCH(int, before);
    QFETCH(int, after);
    ZTMod::ThePrefsStruct record;
    record.designchoice = before;
    QCOMPARE(game::stepDesign(record), after);
    QCOMPARE(record.designchoice, after);
  }

  // A field takes the stored design; only the random design draws one, from
  // 1..13, and the stored choice stays.
  void chooseDesign_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("design");
    QTest::addColumn<QList<int>>("ranges");  // lo, hi of each draw
    QTest::newRow("design 1") << 1 << 1 << QList<int>{};
    QTest::newRow("design 13") << 13 << 13 << QList<int>{};
    QTest::newRow("random") << 0 << 11 << QList<int>{1, 13};
  }
  void chooseDesign() {
    QFETCH(int, choice);
    QFETCH(int, design);
    QFETCH(QList<int>, ranges);
    ZTMod::ThePrefsStruct record;
    record.designchoice = choice;
    game::GameState s;
    QList<int> asked;
    const std::int64_t chosen =
        game::chooseDesign(s, record, [&](std::int64_t lo, std::int64_t hi) -> std::int64_t {
          asked << static_cast<int>(lo) << static_cast<int>(hi);
          return 11;
        });
    QCOMPARE(chosen, qint64(design));
    QCOMPARE(s.thedtype, qint64(design));
    QCOMPARE(asked, ranges);
    QCOMPARE(record.designchoice, choice);
  }

  // A colour scheme draws ball, paddles, background and bricks from the
  // whole palette, in that order, and all four again while the background
  // equals any of the others; the others may share a colour.
  void drawColorScheme_data() {
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("scheme");  // ball, paddles, background, bricks
    QTest::addColumn<int>("drawsTaken");
    QTest::newRow("all apart") << QList<int>{3, 4, 5, 6} << QList<int>{3, 4, 5, 6} << 4;
    QTest::newRow("the palette's ends")
        << QList<int>{0, 24, 1, 24} << QList<int>{0, 24, 1, 24} << 4;
    QTest::newRow("ball, paddles and bricks alike")
        << QList<int>{7, 7, 0, 7} << QList<int>{7, 7, 0, 7} << 4;
    QTest::newRow("ball on the background")
        << QList<int>{5, 1, 5, 2, 1, 2, 3, 4} << QList<int>{1, 2, 3, 4} << 8;
    QTest::newRow("paddles on the background")
        << QList<int>{1, 5, 5, 2, 1, 2, 3, 4} << QList<int>{1, 2, 3, 4} << 8;
    QTest::newRow("bricks on the background")
        << QList<int>{1, 2, 5, 5, 1, 2, 3, 4} << QList<int>{1, 2, 3, 4} << 8;
    QTest::newRow("all four alike, then bricks on it")
        << QList<int>{9, 9, 9, 9, 1, 2, 3, 3, 24, 0, 12, 23} << QList<int>{24, 0, 12, 23} << 12;
  }
  void drawColorScheme() {
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, scheme);
    QFETCH(int, drawsTaken);
    ZTMod::ThePrefsStruct record;
    int taken = 0;
    bool fromTheWholePalette = true;
    game::drawColorScheme(record, [&](std::int64_t lo, std::int64_t hi) -> std::int64_t {
      fromTheWholePalette = fromTheWholePalette && lo == 0 && hi == 24;
      // Past the scripted draws, colours that all differ end the drawing.
      const int draw = taken < draws.size() ? draws[taken] : 100 + taken;
      ++taken;
      return draw;
    });
    QCOMPARE((QList<int>{record.ballcolorindex, record.paddlecolorindex,
                         record.backgroundcolorindex, record.pelloriacolorindex}),
             scheme);
    QCOMPARE(taken, drawsTaken);
    QVERIFY(fromTheWholePalette);
  }

  // The bonus brick: its cell from the first two draws, its kind from the
  // fields cleared; every other cell's kind from its own draw.
  void setBrickTypesPlacesTheBonus_data() {
    QTest::addColumn<int>("cleared");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("kind");
    QTest::newRow("first field") << 0 << 3 << 7 << 4;
    QTest::newRow("second field") << 1 << 0 << 0 << 5;
    QTest::newRow("ninth field") << 8 << 9 << 9 << 12;
    QTest::newRow("tenth field") << 9 << 9 << 0 << 12;
    QTest::newRow("twentieth field") << 19 << 0 << 9 << 12;
  }
  void setBrickTypesPlacesTheBonus() {
    QFETCH(int, cleared);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, kind);
    game::GameState s;
    s.completedlevelscounter = cleared;
    s.BrickHit(row, column) = 1;
    QList<int> ranges;
    QList<int> draws = {column, row};
    const game::BonusBrick bonus =
        game::setBrickTypes(s, [&](std::int64_t lo, std::int64_t hi) -> std::int64_t {
          ranges << static_cast<int>(lo) << static_cast<int>(hi);
          // Every other cell draws 0: a twenty-five-point brick.
          return draws.isEmpty() ? 0 : draws.takeFirst();
        });
    QCOMPARE(bonus.row, row);
    QCOMPARE(bonus.column, column);
    QCOMPARE(bonus.kind, kind);
    QCOMPARE(s.thesavedbonusxposition, column);
    QCOMPARE(s.thesavedbonusyposition, row);
    QCOMPARE(s.thesavedbonustype, kind);
    QCOMPARE(s.BrickType(row, column), kind);
    for (int r = 0; r < 10; ++r) {
      for (int c = 0; c < 10; ++c) {
        if (r != row || c != column) QCOMPARE(s.BrickType(r, c), 2);
      }
    }
    // 101 draws: the column and the row from 0..9, then 0..1000 for each of
    // the 99 other cells.
    QCOMPARE(ranges.size(), 202);
    QCOMPARE(ranges.mid(0, 6), (QList<int>{0, 9, 0, 9, 0, 1000}));
    QCOMPARE(ranges.mid(200), (QList<int>{0, 1000}));
    // Hits are left alone.
    QCOMPARE(s.BrickHit(row, column), 1);
  }

  // Clearing the hits makes every brick present again, the field's edges
  // too, and all TotalBricks left; kinds and rectangles stay.
  void clearHits_data() {
    QTest::addColumn<QList<int>>("hitCells");  // row * 10 + column
    QTest::addColumn<int>("bricksBefore");
    QList<int> all;
    for (int cell = 0; cell < 100; ++cell) all << cell;
    QTest::newRow("a cleared field") << all << 0;
    QTest::newRow("the first cell") << QList<int>{0} << 99;
    QTest::newRow("the last cell") << QList<int>{99} << 99;
    QTest::newRow("the other corners") << QList<int>{9, 90} << 98;
    QTest::newRow("none hit") << QList<int>{} << 100;
  }
  void clearHits() {
    QFETCH(QList<int>, hitCells);
    QFETCH(int, bricksBefore);
    game::GameState s;
    s.TotalBricks = 100;
    s.bricks = bricksBefore;
    for (int cell : hitCells) s.BrickHit(cell / 10, cell % 10) = 1;
    for (int cell = 0; cell < 100; ++cell) {
      s.BrickType(cell / 10, cell % 10) = cell % 13;
      s.BrickRect(cell / 10, cell % 10) = {cell, 2 * cell, 30, 20};
    }
    game::clearHits(s);
    QCOMPARE(s.bricks, qint64(100));
    for (int cell = 0; cell < 100; ++cell) {
      QCOMPARE(s.BrickHit(cell / 10, cell % 10), qint64(0));
      QCOMPARE(s.BrickType(cell / 10, cell % 10), qint64(cell % 13));
      QCOMPARE(s.BrickRect(cell / 10, cell % 10), (game::GameRect{cell, 2 * cell, 30, 20}));
    }
  }

  // Each field cleared raises the next field's bonus kind by one, up to the
  // last, and puts the multiplier back to 1; score and ball stay.
  void completeField_data() {
    QTest::addColumn<int>("fieldsCleared");
    QTest::addColumn<int>("bonusKind");
    QTest::newRow("none: the first field") << 0 << 4;
    QTest::newRow("one") << 1 << 5;
    QTest::newRow("two") << 2 << 6;
    QTest::newRow("seven") << 7 << 11;
    QTest::newRow("eight: the last kind") << 8 << 12;
    QTest::newRow("nine: still the last") << 9 << 12;
  }
  void completeField() {
    QFETCH(int, fieldsCleared);
    QFETCH(int, bonusKind);
    game::GameState s;
    s.score = 1234;
    s.xpos = 77;
    s.ydir = -1;
    for (int field = 0; field < fieldsCleared; ++field) {
      s.bonusmultiplier = 7;  // a bonus brick of this field was hit
      game::completeField(s);
      QCOMPARE(s.bonusmultiplier, qint64(1));
    }
    QCOMPARE(s.completedlevelscounter, qint64(fieldsCleared));
    QCOMPARE(s.score, 1234);
    QCOMPARE(s.xpos, qint64(77));
    QCOMPARE(s.ydir, qint64(-1));
    const game::BonusBrick bonus =
        game::setBrickTypes(s, [](std::int64_t, std::int64_t) -> std::int64_t { return 5; });
    QCOMPARE(bonus.kind, bonusKind);
  }

  // A sound changer draws from the 44 plain-brick sounds until a draw
  // differs from the current one, ten draws at most.
  void changePlainBrickSound_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("drawsTaken");
    QTest::newRow("first draw differs") << 0 << QList<int>{17} << 17 << 1;
    QTest::newRow("second draw differs") << 5 << QList<int>{5, 43} << 43 << 2;
    QTest::newRow("the tenth differs") << 9 << (QList<int>(9, 9) << 0) << 0 << 10;
    QTest::newRow("ten equal: it stays") << 9 << (QList<int>(10, 9) << 1) << 9 << 10;
  }
  void changePlainBrickSound() {
    QFETCH(int, current);
    QFETCH(QList<int>, draws);
    QFETCH(int, after);
    QFETCH(int, drawsTaken);
    game::GameState s;
    s.pelloriasoundresourceindex = current;
    int taken = 0;
    bool fromAll44 = true;
    game::changePlainBrickSound(s, [&](std::int64_t lo, std::int64_t hi) -> std::int64_t {
      fromAll44 = fromAll44 && lo == 0 && hi == 43;
      return draws.value(taken++);
    });
    QCOMPARE(s.pelloriasoundresourceindex, qint64(after));
    QCOMPARE(taken, drawsTaken);
    QVERIFY(fromAll44);
  }

  // A sound changer hit with sound off draws nothing and keeps the sound,
  // so that turning sound on plays the same one; with sound on it draws.
  void changePlainBrickSoundIfOn_data() {
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("drawsTaken");
    QTest::newRow("sound on") << true << QList<int>{17} << 17 << 1;
    QTest::newRow("sound on, the current drawn first") << true << QList<int>{5, 30} << 30 << 2;
    QTest::newRow("sound off") << false << QList<int>{17} << 5 << 0;
  }
  void changePlainBrickSoundIfOn() {
    QFETCH(bool, soundOn);
    QFETCH(QList<int>, draws);
    QFETCH(int, after);
    QFETCH(int, drawsTaken);
    ZTMod::ThePrefsStruct record;
    record.soundon = soundOn;
    game::GameState s;
    s.pelloriasoundresourceindex = 5;
    int taken = 0;
    game::changePlainBrickSoundIfOn(s, record, [&](std::int64_t, std::int64_t) -> std::int64_t {
      return draws.value(taken++);
    });
    QCOMPARE(s.pelloriasoundresourceindex, qint64(after));
    QCOMPARE(taken, drawsTaken);
  }

  void ordinaryCellsTakeTheKindOfTheirDraw_data() {
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("kind");
    QTest::newRow("0") << 0 << 2;
    QTest::newRow("200") << 200 << 2;
    QTest::newRow("1000") << 1000 << 2;
    QTest::newRow("25") << 25 << 3;
    QTest::newRow("975") << 975 << 3;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("26") << 26 << 1;
    QTest::newRow("201") << 201 << 1;
    QTest::newRow("976") << 976 << 1;
    QTest::newRow("2") << 2 << 0;
    QTest::newRow("24") << 24 << 0;
    QTest::newRow("999") << 999 << 0;
  }
  void ordinaryCellsTakeTheKindOfTheirDraw() {
    QFETCH(int, draw);
    QFETCH(int, kind);
    game::GameState s;
    int count = 0;
    game::setBrickTypes(s, [&](std::int64_t, std::int64_t) -> std::int64_t {
      ++count;
      // The bonus in the last cell; every ordinary cell draws `draw`.
      return count <= 2 ? 9 : draw;
    });
    for (int r = 0; r < 10; ++r) {
      for (int c = 0; c < 10; ++c) {
        if (r != 9 || c != 9) QCOMPARE(s.BrickType(r, c), kind);
      }
    }
  }
};

QTEST_GUILESS_MAIN(TestRules)
#include "test_rules.moc"
