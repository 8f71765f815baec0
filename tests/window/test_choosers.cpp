// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QtTest>
#include <memory>

#include "support/game_fixture.h"
#include "support/test_main.h"

using pelloria::test::bricksWhere;
using pelloria::test::countPaints;
using pelloria::test::GameFixture;
using platform::Canvas;
using platform::Graphics;

namespace {

// The three choosers, passed through the data tables as plain ints.
enum Chooser { Ball, Paddle, Speed };

// The four items in the order of their codes 1..4, which checkedCode relies on when it reports
// index + 1; any value other than Ball or Paddle gives the speed items.
QList<QAction*> itemsOf(Window1& w, int chooser) {
  switch (chooser) {
    case Ball:
      return {w.BallTiny(), w.BallSmall(), w.BallLarge(), w.BallHuge()};
    case Paddle:
      return {w.PaddleTiny(), w.PaddleSmall(), w.PaddleLarge(), w.PaddleHuge()};
    default:
      return {w.SpeedSlower(), w.SpeedSlow(), w.SpeedFast(), w.SpeedFaster()};
  }
}

// A reference into the global record, so a test can set the stored code before the call and read
// it after; any value other than Ball or Paddle gives the speed field.
std::int32_t& storedCode(int chooser) {
  if (chooser == Ball) return ZTMod::ps.ballchoice;
  if (chooser == Paddle) return ZTMod::ps.paddlechoice;
  return ZTMod::ps.speedchoice;
}

// Which item of the menu carries the check mark, 1..4; 0 for none, -1 for
// more than one.
int checkedCode(const QList<QAction*>& items) {
  int found = 0;
  for (int i = 0; i < items.size(); ++i) {
    if (!items[i]->isChecked()) continue;
    if (found) return -1;
    found = i + 1;
  }
  return found;
}

// Every brick's kind, row by row.
QList<qint64> kindsOf(const Window1& w) {
  QList<qint64> kinds;
  // A 10 x 10 field read row by row, so brick (row, column) sits at index row * 10 + column.
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) kinds.append(w.BrickType(row, column));
  }
  return kinds;
}

// The cells (column, row) of the knocked-out bricks, row by row.
QList<QPoint> hitsOf(const Window1& w) {
  return bricksWhere([&w](int row, int column) { return w.BrickHit(row, column) != 0; });
}

// The window's bounds as the record stores them.
void storeWindowBounds(const QRect& bounds) {
  // Writes left, top, width and height apart: QRect(40, 60, 720, 640) stores 40, 60, 720 and 640.
  ZTMod::ps.windowleft = bounds.left();
  ZTMod::ps.windowtop = bounds.top();
  ZTMod::ps.windowwidth = bounds.width();
  ZTMod::ps.windowheight = bounds.height();
}

}  // namespace

class ChoosersTest : public QObject {
  Q_OBJECT

 private slots:
  // "before" is the stored code at the start, "code" the one passed, "checked" the expected mark
  // (0: none), "after" the stored code at the end. The sizes follow the stored code: ball 8, 12,
  // 16, 20 and paddle 35, 70, 105, 140 for codes 1..4.
  void aChooserMarksStoresSizesAndSounds_data() {
    QTest::addColumn<int>("chooser");
    QTest::addColumn<int>("before");
    QTest::addColumn<qint64>("code");
    QTest::addColumn<bool>("interactive");
    QTest::addColumn<bool>("soundon");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("after");
    QTest::addColumn<qint64>("size");  // theballsize or thepaddlesize; -1 for speed
    QTest::addColumn<QString>("sound");
    QTest::addColumn<bool>("fieldRepainted");

    // Not interactive: the mark, the record and the size still change, but no sound plays and the
    // field is not repainted.
    QTest::newRow("ball 2, quietly")
        << int(Ball) << 3 << qint64(2) << false << true << 2 << 2 << qint64(12) << "" << false;
    // Code 0 is outside 1..4: every mark is cleared and stored code 3 stays, so the ball keeps
    // size 16; being interactive, it still plays the sound.
    QTest::newRow("ball 0 keeps the stored code")
        << int(Ball) << 3 << qint64(0) << true << true << 0 << 3 << qint64(16) << "ballchange.wav"
        << true;
    QTest::newRow("ball 0, sound off")
        << int(Ball) << 3 << qint64(0) << true << false << 0 << 3 << qint64(16) << "" << true;
    QTest::newRow("ball 1") << int(Ball) << 4 << qint64(1) << true << true << 1 << 1 << qint64(8)
                            << "ballchange.wav" << true;
    QTest::newRow("ball 4") << int(Ball) << 1 << qint64(4) << true << true << 4 << 4 << qint64(20)
                            << "ballchange.wav" << true;
    QTest::newRow("ball 5 keeps the stored code")
        << int(Ball) << 2 << qint64(5) << false << true << 0 << 2 << qint64(12) << "" << false;
    QTest::newRow("paddle 1") << int(Paddle) << 4 << qint64(1) << true << true << 1 << 1
                              << qint64(35) << "paddlechange.wav" << true;
    QTest::newRow("paddle 4, quietly")
        << int(Paddle) << 1 << qint64(4) << false << true << 4 << 4 << qint64(140) << "" << false;
    QTest::newRow("paddle 2, sound off")
        << int(Paddle) << 1 << qint64(2) << true << false << 2 << 2 << qint64(70) << "" << true;
    // Code -1 with stored code 3 leaves the paddle at 105, the size for 3.
    QTest::newRow("paddle -1 keeps the stored code")
        << int(Paddle) << 3 << qint64(-1) << true << true << 0 << 3 << qint64(105)
        << "paddlechange.wav" << true;
    QTest::newRow("speed 1") << int(Speed) << 3 << qint64(1) << true << true << 1 << 1 << qint64(-1)
                             << "speedchange.wav" << false;
    QTest::newRow("speed 4, quietly")
        << int(Speed) << 3 << qint64(4) << false << true << 4 << 4 << qint64(-1) << "" << false;
    // Out of range and with sound off: nothing is stored, marked or played.
    QTest::newRow("speed 7 keeps the stored code")
        << int(Speed) << 2 << qint64(7) << true << false << 0 << 2 << qint64(-1) << "" << false;
  }
  void aChooserMarksStoresSizesAndSounds() {
    QFETCH(int, chooser);
    QFETCH(int, before);
    QFETCH(qint64, code);
    QFETCH(bool, interactive);
    QFETCH(bool, soundon);
    QFETCH(int, checked);
    QFETCH(int, after);
    QFETCH(qint64, size);
    QFETCH(QString, sound);
    QFETCH(bool, fieldRepainted);

    // A fresh fixture for each row, so no row sees what an earlier one left in the record or the
    // window.
    GameFixture f;
    Window1& w = f.window();
    // Widgets paint only once the window is exposed, so the paint counts below depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Set after the fixture is built, so the call under test is the first to read these values.
    storedCode(chooser) = before;
    ZTMod::ps.soundon = soundon;
    // A mark left on every item shows that all four are cleared.
    for (QAction* item : itemsOf(w, chooser)) item->setChecked(true);
    Canvas* pane = chooser == Ball     ? w.BallSizeIndicator()
                   : chooser == Paddle ? w.PaddleSizeIndicator()
                                       : w.SpeedIndicator();
    // Counting starts here, so only the paints caused by the chooser call are counted.
    const auto panePaints = countPaints(pane);
    const auto fieldPaints = countPaints(w.GameArea());

    if (chooser == Ball) w.ChooseBallSize(code, interactive);
    if (chooser == Paddle) w.ChoosePaddleSize(code, interactive);
    if (chooser == Speed) w.ChooseSpeed(code, interactive);

    QCOMPARE(checkedCode(itemsOf(w, chooser)), checked);
    QCOMPARE(storedCode(chooser), after);
    if (chooser == Ball) QCOMPARE(w.theballsize, size);
    if (chooser == Paddle) QCOMPARE(w.thepaddlesize, size);
    // Exactly one sound or none; a second sound from the same call would fail this.
    QCOMPARE(f.platform.audio.played, sound.isEmpty() ? QStringList() : QStringList{sound});
    if (chooser == Speed) {
      // The speed pane is only invalidated: it paints at the next update.
      QCOMPARE(*panePaints, 0);
      QCoreApplication::processEvents();
      QCOMPARE(*panePaints, 1);
    } else {
      QCOMPARE(*panePaints, 1);
    }
    // For the field only whether it painted is checked, not how many times.
    QCOMPARE(*fieldPaints > 0, fieldRepainted);
  }

  void theMenusFollowTheRecord_data() {
    QTest::addColumn<int>("paddles");
    QTest::addColumn<bool>("soundon");
    // Marks of the 1-, 2- and 4-paddle new-game items, in that order.
    QTest::addColumn<QList<bool>>("newGameMarks");
    QTest::addColumn<qint64>("optionnum");
    QTest::newRow("4 paddles, sound off")
        << 4 << false << QList<bool>{false, false, true} << qint64(2);
    QTest::newRow("2 paddles, sound on")
        << 2 << true << QList<bool>{false, true, false} << qint64(1);
    QTest::newRow("1 paddle") << 1 << true << QList<bool>{true, false, false} << qint64(0);
    // Never stored by a valid record: no mark, optionnum untouched.
    QTest::newRow("3 paddles") << 3 << true << QList<bool>{false, false, false} << qint64(7);
  }
  // Every mark starts set and optionnum starts at 7, so a mark left on or an optionnum left alone
  // shows that updatethemenus did not touch it.
  void theMenusFollowTheRecord() {
    QFETCH(int, paddles);
    QFETCH(bool, soundon);
    QFETCH(QList<bool>, newGameMarks);
    QFETCH(qint64, optionnum);

    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.numpaddles = paddles;
    ZTMod::ps.soundon = soundon;
    ZTMod::ps.ballchoice = 1;
    ZTMod::ps.paddlechoice = 4;
    ZTMod::ps.speedchoice = 2;
    w.optionnum = 7;
    for (QAction* item : {w.FileNew1PaddleGame(), w.FileNew2PaddleGame(), w.FileNew4PaddleGame(),
                          w.SoundSoundOffOn()}) {
      item->setChecked(true);
    }

    w.updatethemenus();

    QCOMPARE(QList<bool>({w.FileNew1PaddleGame()->isChecked(), w.FileNew2PaddleGame()->isChecked(),
                          w.FileNew4PaddleGame()->isChecked()}),
             newGameMarks);
    // 1, 2 and 4 paddles give optionnum 0, 1 and 2; 3 paddles leaves the 7.
    QCOMPARE(w.optionnum, optionnum);
    QCOMPARE(w.SoundSoundOffOn()->isChecked(), soundon);
    QCOMPARE(checkedCode(itemsOf(w, Ball)), 1);
    QCOMPARE(checkedCode(itemsOf(w, Paddle)), 4);
    QCOMPARE(checkedCode(itemsOf(w, Speed)), 2);
    // Stored ball code 1 and paddle code 4 give 8 and 140, as in the chooser table.
    QCOMPARE(w.theballsize, qint64(8));
    QCOMPARE(w.thepaddlesize, qint64(140));
    // Bringing marks in line is silent.
    QCOMPARE(f.platform.audio.played, QStringList());
  }

  void aColourChangeKeepsTheBackgroundApart() {
    GameFixture f;
    Window1& w = f.window();
    // A fixed seed makes the 300 draws below the same on every run.
    w.theglobrand = std::make_unique<platform::RandomGenerator>(20261214);
    ZTMod::ps.soundon = true;
    bool ballMetPaddle = false;
    // Only the background is kept apart: the other three colours may match each other, and
    // ballMetPaddle checks that ball and paddle do coincide at least once in these draws.
    for (int run = 0; run < 300; ++run) {
      w.docolorchange();
      const ZTMod::ThePrefsStruct& ps = ZTMod::ps;
      QVERIFY(ps.ballcolorindex != ps.backgroundcolorindex);
      QVERIFY(ps.paddlecolorindex != ps.backgroundcolorindex);
      QVERIFY(ps.pelloriacolorindex != ps.backgroundcolorindex);
      for (std::int32_t index : {ps.ballcolorindex, ps.paddlecolorindex, ps.pelloriacolorindex,
                                 ps.backgroundcolorindex}) {
        // The colour indices stay within 0..24.
        QVERIFY(index >= 0 && index <= 24);
      }
      ballMetPaddle |= ps.ballcolorindex == ps.paddlecolorindex;
    }
    // Each change plays one sound, so 300 changes give 300 entries.
    QVERIFY(ballMetPaddle);
    QCOMPARE(f.platform.audio.played.size(), 300);
    QCOMPARE(f.platform.audio.played.first(), QStringLiteral("colorchange.wav"));
  }

  void aColourChangeWithSoundOffIsSilent() {
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.soundon = false;
    w.docolorchange();
    QCOMPARE(f.platform.audio.played, QStringList());
  }

  void theDesignAdvancesAndWrapsThroughRandom() {
    GameFixture f;
    Window1& w = f.window();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Starting at 12, three changes give 13, then 0, then 1: after 13 the choice wraps to 0, which
    // lays out a random design.
    ZTMod::ps.designchoice = 12;
    ZTMod::ps.soundon = true;
    // A field in play with two bricks knocked out.
    f.newGame(1);
    w.BrickHit(0, 0) = 1;
    w.BrickHit(6, 3) = 1;
    // 100 bricks less the two knocked out.
    w.bricks = 98;
    const QList<qint64> kinds = kindsOf(w);
    // The new game's own sounds are cleared so only the design changes are counted.
    f.platform.audio.played.clear();
    const auto panePaints = countPaints(w.DesignIndicator());
    const auto fieldPaints = countPaints(w.GameArea());

    QList<std::int32_t> seen;
    QList<qint64> laidOut;
    // Each change must keep the same two knocked-out cells and every brick's kind; only the layout
    // moves.
    for (int i = 0; i < 3; ++i) {
      w.dodesignchange();
      seen.append(ZTMod::ps.designchoice);
      laidOut.append(w.thedtype);
      // The remaining bricks move to the new places; none comes back.
      QCOMPARE(w.bricks, qint64(98));
      // Cells are (column, row): BrickHit(6, 3) shows as QPoint(3, 6).
      QCOMPARE(hitsOf(w), (QList<QPoint>{QPoint(0, 0), QPoint(3, 6)}));
      QCOMPARE(kindsOf(w), kinds);
    }
    QCOMPARE(seen, (QList<std::int32_t>{13, 0, 1}));
    QCOMPARE(laidOut[0], qint64(13));
    // Choice 0 is random, so its layout can only be checked to be one of 1..13.
    QVERIFY2(laidOut[1] >= 1 && laidOut[1] <= 13, "the random design draws one of the thirteen");
    QCOMPARE(laidOut[2], qint64(1));
    // One pane paint and one field paint for each of the three changes.
    QCOMPARE(*panePaints, 3);
    QCOMPARE(*fieldPaints, 3);
    QCOMPARE(f.platform.audio.played, QStringList(3, QStringLiteral("columnchange.wav")));
  }

  void theStoredPreferencesAreApplied() {
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.ballchoice = 1;
    ZTMod::ps.paddlechoice = 4;
    ZTMod::ps.numpaddles = 4;
    storeWindowBounds(QRect(40, 60, 720, 640));
    // All marks cleared first, so the checks below show that postprefs set them.
    for (QAction* item : itemsOf(w, Ball) + itemsOf(w, Paddle)) item->setChecked(false);
    w.FileNew4PaddleGame()->setChecked(false);

    w.postprefs();

    QCOMPARE(w.theballsize, qint64(8));
    QCOMPARE(w.thepaddlesize, qint64(140));
    // Four paddles give optionnum 2, as updatethemenus sets it.
    QCOMPARE(w.optionnum, qint64(2));
    QCOMPARE(QRect(w.Left(), w.Top(), w.Width(), w.Height()), QRect(40, 60, 720, 640));
    // The menus' marks show the record from here on, before any menu opens;
    // bringing them in line plays no chooser sound. (The new game's
    // level-start animation has its own sounds.)
    QCOMPARE(checkedCode(itemsOf(w, Ball)), 1);
    QCOMPARE(checkedCode(itemsOf(w, Paddle)), 4);
    QVERIFY(w.FileNew4PaddleGame()->isChecked());
    for (const char* sound : {"ballchange.wav", "paddlechange.wav", "speedchange.wav"}) {
      QVERIFY2(!f.platform.audio.played.contains(QLatin1String(sound)), sound);
    }
  }

  // Bounds stored for a larger screen: the window lands within this one's
  // free area (offscreen, 800 x 800, with a frame of 2 pixels around the
  // window), moved and made narrower, its height and top kept.
  void storedBoundsWiderThanTheScreenAreFitted() {
    GameFixture f;
    Window1& w = f.window();
    storeWindowBounds(QRect(40, 60, 900, 700));

    w.postprefs();

    // The free area is 800 wide and the frame adds 2 pixels on each side, so the widest window is
    // 800 - 2 - 2 = 796 and its left edge is pushed to 2; 700 fits the height, so 60 and 700 stay.
    QCOMPARE(QRect(w.Left(), w.Top(), w.Width(), w.Height()), QRect(2, 60, 796, 700));
    // The whole frame, not only the client area, must lie within the free area.
    QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
    // The record keeps what was stored until the window closes.
    QCOMPARE(ZTMod::ps.windowwidth, 900);
  }
};

// Runs the tests under the game's own PelloriaPro application instead of the platform's default
// one.
PELLORIA_TEST_MAIN_WITH_APP(ChoosersTest, PelloriaPro)
#include "test_choosers.moc"
