// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "support/extra_ball_flags.h"
#include "support/game_fixture.h"
#include "support/high_score_entries.h"
#include "support/modal_driver.h"
#include "support/test_main.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/dialogs/high_score_window.h"

using pelloria::test::Entry;
using pelloria::test::flagMask;
using pelloria::test::GameFixture;
using pelloria::test::ModalDriver;
using pelloria::test::onEachPaint;
using pelloria::test::setFlags;

namespace {

using pelloria::test::entryAt;

void store(std::int32_t index, const Entry& e) {
  pelloria::test::store(ZTMod::ps, index, e);
}
Entry entryAt(std::int32_t index) {
  return entryAt(ZTMod::ps, index);
}
// All 30 entries.
QList<Entry> allEntries() {
  QList<Entry> all;
  for (std::int32_t i = 0; i < 30; ++i) all.append(entryAt(i));
  return all;
}

// What the player saw of the two game-over windows.
struct GameOverView {
  int nameDialogs = 0;
  int scoreWindows = 0;
  int shownKind = -1;
  int selectedRow = -1;
  bool hiliteWhileShown = false;
  QList<Entry> onDiskWhileShown;  // the record in the file while the table is shown
};

// Scripts both windows: the name dialog is answered with `name`, the table
// is looked at and closed.
void answerGameOver(ModalDriver& modal, GameOverView& view, const QString& name,
                    std::function<void()> whileNaming = {}) {
  modal.then([&view, name, whileNaming](QWidget* w) {
    auto* d = qobject_cast<GetHighNameWindow*>(w);
    if (!d) return false;
    ++view.nameDialogs;
    if (whileNaming) whileNaming();
    d->NameText()->setText(name);
    QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
    return true;
  });
  modal.then([&view](QWidget* w) {
    auto* hs = qobject_cast<HighScoreWindow*>(w);
    if (!hs) return false;
    ++view.scoreWindows;
    view.shownKind = hs->PaddleTypeMenu()->currentIndex();
    const QList<QTreeWidgetItem*> selected = hs->ScoreList()->selectedItems();
    view.selectedRow =
        selected.size() == 1 ? hs->ScoreList()->indexOfTopLevelItem(selected.first()) : -1;
    view.hiliteWhileShown = Window1::instance().HiliteTheHighScoreFlag;
    QFile file(App()->prefsFilePath());
    if (file.open(QIODevice::ReadOnly)) {
      ZTMod::ThePrefsStruct onDisk;
      onDisk.setStringValue(file.readAll());
      for (std::int32_t i = 0; i < 30; ++i) view.onDiskWhileShown.append(entryAt(onDisk, i));
    }
    QTest::mouseClick(hs->PushButton1(), Qt::LeftButton);
    return true;
  });
}

// Every text the message pane shows from now on, in order: writemess repaints
// the pane at once.
std::shared_ptr<QStringList> recordMessages(Window1& w) {
  auto shown = std::make_shared<QStringList>();
  onEachPaint(w.MessageArea(), [shown, &w] {
    if (shown->isEmpty() || shown->last() != w.MessageText) shown->append(w.MessageText);
  });
  return shown;
}

// One phrase in each list, so that a test can tell which was spoken.
void onePhraseEach() {
  ZTMod::ps.numwinphrases = 1;
  ZTMod::ps.winphrases.Set(0, QStringLiteral("Well played"));
  ZTMod::ps.numlosephrases = 1;
  ZTMod::ps.losephrases.Set(0, QStringLiteral("Try again"));
}

// The last ball of a game of the given kind is in play with this score.
void lastBallInPlay(Window1& w, std::int64_t slot, std::int32_t score) {
  w.optionnum = slot;
  w.setlohiscore();
  w.score = score;
  w.numballs = 0;
  w.goflag = 1;
}

}  // namespace

class ScoringTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ZTMod::ps.soundon = true;
    ZTMod::TheMostRecentHighName.clear();
  }

  // ---- Extra balls ------------------------------------------------------

  // On the game's ticks: one ball per tick at most, each threshold once.
  void extraBallsOnTicks_data() {
    QTest::addColumn<int>("scoreBefore");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("reserve");
    QTest::addColumn<QList<int>>("reserveAfterTicks");
    QTest::addColumn<int>("givenAfter");
    QTest::newRow("2000 with 4 in reserve") << 1990 << 2000 << 4 << QList<int>{5, 5, 5} << 0x01;
    QTest::newRow("1990 to 5010 with 3") << 1990 << 5010 << 3 << QList<int>{4, 5, 5} << 0x03;
    QTest::newRow("1990 to 9000 with 4: room for one")
        << 1990 << 9000 << 4 << QList<int>{5, 5, 5} << 0x01;
  }
  void extraBallsOnTicks() {
    QFETCH(int, scoreBefore);
    QFETCH(int, score);
    QFETCH(int, reserve);
    QFETCH(QList<int>, reserveAfterTicks);
    QFETCH(int, givenAfter);
    GameFixture f;
    Window1& w = f.window();
    w.score = scoreBefore;
    w.numballs = reserve;
    setFlags(w, 0);
    w.checkfreeball();
    QCOMPARE(w.numballs, reserve);
    w.score = score;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto ballsPaints = pelloria::test::countPaints(w.BallsIndicator());
    auto messagePaints = pelloria::test::countPaints(w.MessageArea());
    QList<int> seen;
    QList<int> painted;
    for (int tick = 0; tick < reserveAfterTicks.size(); ++tick) {
      *ballsPaints = 0;
      *messagePaints = 0;
      w.checkfreeball();
      seen.append(int(w.numballs));
      // Both panes at once, inside the call, for each ball given.
      painted.append(*ballsPaints > 0 && *messagePaints > 0);
    }
    QCOMPARE(seen, reserveAfterTicks);
    QCOMPARE(flagMask(w), givenAfter);
    QList<int> expectedPainted;
    int previous = reserve;
    for (int after : reserveAfterTicks) {
      expectedPainted.append(after != previous);
      previous = after;
    }
    QCOMPARE(painted, expectedPainted);
    QCOMPARE(w.MessageText, QStringLiteral("Extra Ball Added!"));
    const int balls = reserveAfterTicks.last() - reserve;
    QCOMPARE(int(f.platform.audio.played.count(QStringLiteral("newball.wav"))), balls);
  }

  // A threshold passed with a full reserve gives its ball on the tick after
  // the next loss.
  void fullReserveWaitsForALoss() {
    GameFixture f;
    Window1& w = f.window();
    w.score = 9100;
    w.numballs = 5;
    setFlags(w, 0x03);
    w.checkfreeball();
    QCOMPARE(w.numballs, 5);
    QCOMPARE(flagMask(w), 0x03);
    w.numballs = 4;  // a ball was lost
    w.checkfreeball();
    QCOMPARE(w.numballs, 5);
    QCOMPARE(flagMask(w), 0x07);
  }

  void extraBallWithSoundOff() {
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.soundon = false;
    w.score = 2000;
    w.numballs = 3;
    setFlags(w, 0);
    w.checkfreeball();
    QCOMPARE(w.numballs, 4);
    QVERIFY(f.platform.audio.played.isEmpty());
  }

  // ---- Bar, multiplier ----------------------------------------------------

  void barIsTheTenthEntryOfTheKind() {
    GameFixture f;
    Window1& w = f.window();
    store(9, {111, "a", 1, 1, 1});
    store(19, {222, "b", 1, 1, 1});
    store(29, {333, "c", 1, 1, 1});
    store(18, {999, "d", 1, 1, 1});
    const std::int64_t expected[] = {111, 222, 333};
    for (std::int64_t slot = 0; slot < 3; ++slot) {
      w.optionnum = slot;
      w.setlohiscore();
      QCOMPARE(w.lohiscore, expected[slot]);
    }
  }

  void bonusMultiplierIsSet() {
    GameFixture f;
    Window1& w = f.window();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto paints = pelloria::test::countPaints(w.BonusIndicator());
    w.setbonusmultiplier(7);
    QCOMPARE(w.bonusmultiplier, 7);
    QCOMPARE(*paints, 1);  // at once, inside the call
    w.setbonusmultiplier(1);
    QCOMPARE(w.bonusmultiplier, 1);
  }

  // ---- The sort -----------------------------------------------------------

  void sortscoresSortsTheCurrentKind() {
    GameFixture f;
    Window1& w = f.window();
    store(20, {10, "low", 1, 1, 1});
    store(21, {20, "high", 2, 2, 2});
    store(0, {10, "low", 1, 1, 1});
    store(1, {20, "high", 2, 2, 2});
    w.optionnum = 2;
    w.sortscores();
    QCOMPARE(entryAt(20).name, QStringLiteral("high"));
    QCOMPARE(entryAt(0).name, QStringLiteral("low"));
  }

  // ---- Losing a ball --------------------------------------------------------

  void lostBallServesTheNext_data() {
    QTest::addColumn<int>("reserve");
    QTest::addColumn<QStringList>("lastMessages");
    QTest::newRow("4 in reserve") << 4 << QStringList{"Click to Pause"};
    QTest::newRow("1 in reserve") << 1 << QStringList{"Click to Pause", "Last Ball!"};
  }
  void lostBallServesTheNext() {
    QFETCH(int, reserve);
    QFETCH(QStringList, lastMessages);
    GameFixture f;
    Window1& w = f.window();
    f.newGame(1);
    f.platform.audio.played.clear();
    const auto messages = recordMessages(w);
    w.numballs = reserve;
    w.goflag = 1;
    w.paniccounter = 1;
    ModalDriver modal;
    f.run(w.dooops());
    QCOMPARE(w.numballs, reserve - 1);
    QCOMPARE(w.goflag, 1);
    QCOMPARE(w.paniccounter, 0);
    QCOMPARE(f.platform.audio.played.value(0), QStringLiteral("loseball.wav"));
    QCOMPARE(f.platform.audio.played.count(QStringLiteral("loseball.wav")), 1);
    QCOMPARE(f.platform.audio.played.count(QStringLiteral("doublenote.wav")), 2);
    QVERIFY(modal.unexpected.isEmpty());
    QCOMPARE(messages->value(0), QStringLiteral("OOPS!"));
    QCOMPARE(messages->mid(messages->size() - lastMessages.size()), lastMessages);
    QVERIFY(!messages->contains(QStringLiteral("Game Over")));
    QVERIFY(f.platform.speech.spoken.isEmpty());
  }

  // ---- Game over -------------------------------------------------------------

  // The high-score test and the new entry's place, for each game kind.
  void gameOver_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<int>>("table");  // scores of ranks 1.. (names "r1", "r2", ...)
    QTest::addColumn<int>("finalScore");
    QTest::addColumn<int>("newRank");  // 0: not a high score
    const QList<int> full = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
    QTest::newRow("equal to the tenth") << 0 << full << 100 << 0;
    QTest::newRow("below the tenth") << 1 << full << 99 << 0;
    QTest::newRow("zero on an empty table") << 2 << QList<int>{} << 0 << 0;
    QTest::newRow("one above the tenth") << 1 << full << 101 << 10;
    QTest::newRow("empty table: rank 10 sorted to 1") << 2 << QList<int>{} << 150 << 1;
    QTest::newRow("equal score ranks below") << 0 << QList<int>{700, 500, 300} << 500 << 3;
    QTest::newRow("best of all") << 1 << full << 5000 << 1;
  }
  void gameOver() {
    QFETCH(int, slot);
    QFETCH(QList<int>, table);
    QFETCH(int, finalScore);
    QFETCH(int, newRank);
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.speedchoice = 3;
    ZTMod::ps.ballchoice = 2;
    ZTMod::ps.paddlechoice = 4;
    for (int i = 0; i < table.size(); ++i) {
      store(slot * 10 + i, {table[i], QStringLiteral("r%1").arg(i + 1), 1, 1, 1});
    }
    const QList<Entry> before = allEntries();
    onePhraseEach();
    lastBallInPlay(w, slot, finalScore);
    f.platform.pointer.hide();  // as in play
    const auto messages = recordMessages(w);

    ModalDriver modal;
    GameOverView view;
    answerGameOver(modal, view, QStringLiteral("Winner"));
    // The game stops with its last ball; the end waits 10 ticks with "Game
    // Over" shown before the pointer comes back.
    QStringList whileWaiting;
    f.platform.clock.whilePassing = [&] {
      whileWaiting << QStringLiteral("%1, goflag %2, pointer %3")
                          .arg(w.MessageText)
                          .arg(w.goflag)
                          .arg(f.platform.pointer.isHidden() ? "hidden" : "shown");
    };
    f.run(w.dooops());
    f.platform.clock.whilePassing = nullptr;

    // (Passes go on while the game-over windows are open, the pointer shown.)
    QCOMPARE(whileWaiting.mid(0, 10),
             QStringList(10, QStringLiteral("Game Over, goflag 0, pointer hidden")));
    const qsizetype afterThePause = whileWaiting.size() - 10;
    QCOMPARE(whileWaiting.mid(10),
             QStringList(afterThePause, QStringLiteral("Game Over, goflag 0, pointer shown")));
    QCOMPARE(w.numballs, -1);
    QCOMPARE(w.goflag, 0);
    QVERIFY(!f.platform.pointer.isHidden());
    QCOMPARE(*messages, QStringList({"OOPS!", "Game Over"}));
    QCOMPARE(f.platform.speech.spoken, QStringList{newRank == 0 ? QStringLiteral("Try again")
                                                                : QStringLiteral("Well played")});
    QVERIFY(modal.unexpected.isEmpty());
    QVERIFY(!w.HiliteTheHighScoreFlag);
    const QStringList played = f.platform.audio.played;
    if (newRank == 0) {
      QCOMPARE(view.nameDialogs, 0);
      QCOMPARE(view.scoreWindows, 0);
      QCOMPARE(allEntries(), before);
      QCOMPARE(played, QStringList({"loseball.wav", "loseball.wav"}));
      return;
    }
    QCOMPARE(view.nameDialogs, 1);
    QCOMPARE(view.scoreWindows, 1);
    QCOMPARE(played, QStringList({"loseball.wav", "loseball.wav", "highscore.wav"}));
    QCOMPARE(w.TheMostRecentHighScore, finalScore);
    QCOMPARE(ZTMod::TheMostRecentHighName, QStringLiteral("Winner"));

    // The block as expected: the old entries in order, the new one at its rank,
    // the old tenth dropped when the block was full.
    QList<Entry> expected;
    for (int i = 0; i < table.size(); ++i) {
      expected.append({table[i], QStringLiteral("r%1").arg(i + 1), 1, 1, 1});
    }
    expected.insert(newRank - 1, {finalScore, QStringLiteral("Winner"), 3, 2, 4});
    while (expected.size() < 10) expected.append({0, QString(), 0, 0, 0});
    expected = expected.mid(0, 10);
    QList<Entry> after = before;
    for (int i = 0; i < 10; ++i) after[slot * 10 + i] = expected[i];
    QCOMPARE(allEntries(), after);

    QCOMPARE(view.shownKind, slot);
    QCOMPARE(view.selectedRow, newRank - 1);
    QVERIFY(view.hiliteWhileShown);
    // On disk as soon as the table is shown.
    QCOMPARE(view.onDiskWhileShown, after);
  }

  // A setting changed during the game is stored as code 0.
  void changedSettingsStoreCodeZero_data() {
    QTest::addColumn<bool>("ball");
    QTest::addColumn<bool>("paddle");
    QTest::addColumn<bool>("speed");
    QTest::addColumn<int>("speedCode");
    QTest::addColumn<int>("ballCode");
    QTest::addColumn<int>("paddleCode");
    QTest::newRow("ball changed") << true << false << false << 1 << 0 << 3;
    QTest::newRow("paddle changed") << false << true << false << 1 << 4 << 0;
    QTest::newRow("speed changed") << false << false << true << 0 << 4 << 3;
    QTest::newRow("all changed") << true << true << true << 0 << 0 << 0;
  }
  void changedSettingsStoreCodeZero() {
    QFETCH(bool, ball);
    QFETCH(bool, paddle);
    QFETCH(bool, speed);
    QFETCH(int, speedCode);
    QFETCH(int, ballCode);
    QFETCH(int, paddleCode);
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.speedchoice = 1;
    ZTMod::ps.ballchoice = 4;
    ZTMod::ps.paddlechoice = 3;
    lastBallInPlay(w, 1, 4321);
    w.ballchangeflag = ball;
    w.paddlechangeflag = paddle;
    w.speedchangeflag = speed;
    ModalDriver modal;
    GameOverView view;
    answerGameOver(modal, view, QStringLiteral("Mo"));
    f.run(w.dooops());
    QCOMPARE(entryAt(10), (Entry{4321, QStringLiteral("Mo"), speedCode, ballCode, paddleCode}));
  }

  void gameOverWithSoundOff() {
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.soundon = false;
    lastBallInPlay(w, 0, 800);
    ModalDriver modal;
    GameOverView view;
    answerGameOver(modal, view, QStringLiteral("Quiet"));
    f.run(w.dooops());
    QCOMPARE(view.nameDialogs, 1);
    QCOMPARE(view.scoreWindows, 1);
    QVERIFY(f.platform.audio.played.isEmpty());
    QVERIFY(f.platform.speech.spoken.isEmpty());
    QCOMPARE(entryAt(0).name, QStringLiteral("Quiet"));
  }

  // A new game started while the name dialog is open does not change what
  // the finished game earned, nor where it is filed.
  void newGameDuringTheNameDialog() {
    GameFixture f;
    Window1& w = f.window();
    store(19, {50, "low2", 1, 1, 1});  // the 2-paddle table's tenth
    lastBallInPlay(w, 0, 1234);
    ModalDriver modal;
    GameOverView view;
    answerGameOver(modal, view, QStringLiteral("Kept"), [&w] { w.FileNew2PaddleGame_Action(); });
    const QList<Entry> before = allEntries();
    f.run(w.dooops());
    QList<Entry> expected = before;
    expected[0] = {1234, QStringLiteral("Kept"), ZTMod::ps.speedchoice, ZTMod::ps.ballchoice,
                   ZTMod::ps.paddlechoice};
    QCOMPARE(allEntries(), expected);
    QCOMPARE(w.TheMostRecentHighScore, 1234);
    QCOMPARE(w.optionnum, 1);  // the new game stands
    QCOMPARE(w.score, 0);
  }

  // The entry is the game that ended, as it ended: a new game started during
  // the wait after "Game Over" clears the change flags, and a size chosen in
  // it changes a code, but neither reaches the ended game's entry.
  void entryIsTheGameThatEnded_data() {
    QTest::addColumn<bool>("newPaddleSize");
    QTest::newRow("a new game") << false;
    QTest::newRow("a new game with another paddle size") << true;
  }
  void entryIsTheGameThatEnded() {
    QFETCH(bool, newPaddleSize);
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.speedchoice = 3;
    ZTMod::ps.ballchoice = 2;
    ZTMod::ps.paddlechoice = 4;
    lastBallInPlay(w, 0, 1234);
    w.ballchangeflag = true;  // the ball size was changed during this game
    ModalDriver modal;
    GameOverView view;
    answerGameOver(modal, view, QStringLiteral("Ended"));
    bool started = false;
    f.platform.clock.whilePassing = [&] {
      if (started) return;
      started = true;
      w.FileNew2PaddleGame_Action();
      if (newPaddleSize) w.PaddleSmall_Action();
    };
    f.run(w.dooops());
    f.platform.clock.whilePassing = nullptr;
    QVERIFY(started);
    QCOMPARE(view.nameDialogs, 1);
    QCOMPARE(entryAt(0), (Entry{1234, QStringLiteral("Ended"), 3, 0, 4}));
    QCOMPARE(entryAt(10).score, 0);
    // The new game stands, with what was chosen in it.
    QCOMPARE(w.optionnum, 1);
    QCOMPARE(ZTMod::ps.paddlechoice, newPaddleSize ? 2 : 4);
    QCOMPARE(w.paddlechangeflag, newPaddleSize);
    QVERIFY(!w.ballchangeflag);
  }

  // A ball missed in a corner of a 4-paddle game is lost once: with the last
  // ball the game ends once and nothing is served after it; with balls left
  // the next ball is served and the side test finds it in play.
  void cornerMissOfAFourPaddleGame_data() {
    QTest::addColumn<int>("reserve");
    QTest::addColumn<bool>("bottomRight");
    QTest::newRow("last ball, bottom right") << 0 << true;
    QTest::newRow("last ball, top left") << 0 << false;
    QTest::newRow("2 in reserve, bottom right") << 2 << true;
  }
  void cornerMissOfAFourPaddleGame() {
    QFETCH(int, reserve);
    QFETCH(bool, bottomRight);
    GameFixture f;
    Window1& w = f.window();
    f.newGame(4);
    QCOMPARE(w.optionnum, 2);
    w.numballs = reserve;
    w.score = 0;
    w.goflag = 1;
    // On a horizontal and a side line at once, both paddles far away.
    if (bottomRight) {
      w.ypos = w.pdltop - w.theballsize - 1;
      w.xpos = w.rgtpdllft - w.theballsize - 1;
    } else {
      w.ypos = w.toppdlbot + 1;
      w.xpos = w.lftpdlrgt + 1;
    }
    w.xpaddle = bottomRight ? w.lftpdlrgt + 2 : w.rgtpdllft - w.thepaddlesize - 2;
    w.ypaddle = bottomRight ? w.toppdlbot + 2 : w.pdltop - w.thepaddlesize - 2;
    f.platform.audio.played.clear();
    ModalDriver modal;
    f.run(w.checkpaddle());
    QVERIFY(modal.unexpected.isEmpty());
    QCOMPARE(f.platform.audio.played.count(QStringLiteral("loseball.wav")), reserve == 0 ? 2 : 1);
    if (reserve == 0) {
      QCOMPARE(w.numballs, -1);
      QCOMPARE(w.goflag, 0);
      QCOMPARE(w.MessageText, QStringLiteral("Game Over"));
      QVERIFY(!f.platform.audio.played.contains(QStringLiteral("doublenote.wav")));
      // The game stays over: a click does not bring a ball back.
      f.clickGameArea();
      f.tick();
      QCOMPARE(w.numballs, -1);
      QCOMPARE(w.goflag, 0);
    } else {
      QCOMPARE(w.numballs, reserve - 1);
      QCOMPARE(w.goflag, 1);
      QCOMPARE(f.platform.audio.played.count(QStringLiteral("doublenote.wav")), 2);
    }
  }
};

PELLORIA_TEST_MAIN_WITH_APP(ScoringTest, PelloriaPro)
#include "test_scoring.moc"
