// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Whatever the player or the desktop does during one of the game's waits:
// a new game chosen there is a whole new game, which nothing of the old one
// touches afterwards; a finished game stays finished, and what it earned is
// filed and shown as that game's; a close ends everything at once, opens no
// window and ends the run with 0.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "game/motion_math.h"
#include "game/run_control.h"
#include "game/steps.h"
#include "support/account_name.h"
#include "support/extra_ball_flags.h"
#include "support/game_fixture.h"
#include "support/game_kind_icon.h"
#include "support/high_score_entries.h"
#include "support/modal_driver.h"
#include "support/test_main.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/dialogs/high_score_window.h"

using pelloria::test::Entry;
using pelloria::test::forEachBrick;
using pelloria::test::GameFixture;
using pelloria::test::ModalDriver;
using pelloria::test::QuitRecordingApp;
using pelloria::test::RunState;

namespace {

// The waits of a game, and the one that follows its end.
enum class Wait {
  FirstServeFlashing,  // the reserve pane flashes before the first ball
  FirstServePause,     // the pause after the flashing, paddles moving
  ServeAfterALoss,     // the flashing before the next ball
  NewFieldAtAPaddle,   // a cleared field's animation, the paddle not yet asked
  NewGameAnimation,    // the animation of a new game chosen from the menu
  GameOverPause,       // "Game Over" shown, the dialogs still to come
  NameDialog,          // the name dialog of a new high score
};

// What the player or the desktop does meanwhile.
enum class Act {
  NewGame1,
  NewGame2,
  NewGame4,
  Close,
  ClickGameArea,
  PaneClick,    // the speed pane
  MenuSetting,  // the Speed menu opened, Faster chosen
};

constexpr std::int32_t kFinalScore = 5000;
constexpr int kSpeedBefore = 2;

// The running game's ball on its bottom paddle line, moving down; the paddle
// under it returns it, or misses it far to the left.
void ballAtTheBottomLine(Window1& w, bool paddleUnder) {
  w.ydir = 1;
  w.xpos = 300;
  w.ypos = game::paddleLines(w).bottom;
  w.BallRect = {w.xpos, w.ypos, w.theballsize, w.theballsize};
  w.xpaddle = paddleUnder ? w.xpos : 0;
}

// The field, the ball and the sounds so far.
struct Snapshot {
  QList<std::int64_t> kinds;
  QList<std::int64_t> hits;
  std::int64_t bricks = 0;
  game::GameRect ball;
  qsizetype sounds = 0;
};

Snapshot snapshot(Window1& w, const QStringList& played) {
  Snapshot s{{}, {}, w.bricks, w.BallRect, played.size()};
  forEachBrick([&](int row, int column) {
    s.kinds.append(w.BrickType(row, column));
    s.hits.append(w.BrickHit(row, column));
  });
  return s;
}

int mainWindowsAlive() {
  int alive = 0;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<Window1*>(window)) ++alive;
  }
  return alive;
}

// What the player saw of the game-over windows.
struct GameOverView {
  int nameDialogs = 0;
  int nameDialogIcon = -1;
  int scoreWindows = 0;
  int shownKind = -1;
  int selectedRow = -1;
};

}  // namespace

Q_DECLARE_METATYPE(Wait)
Q_DECLARE_METATYPE(Act)

class WaitsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QuitRecordingApp::get()->exitCodes.clear(); }

  void everyWaitWithEveryInterruption_data() {
    QTest::addColumn<Wait>("wait");
    QTest::addColumn<Act>("act");
    const struct {
      Wait wait;
      const char* name;
    } waits[] = {
        {Wait::FirstServeFlashing, "first serve flashing"},
        {Wait::FirstServePause, "first serve's pause"},
        {Wait::ServeAfterALoss, "serve after a loss"},
        {Wait::NewFieldAtAPaddle, "new field at a paddle"},
        {Wait::NewGameAnimation, "new game's animation"},
        {Wait::GameOverPause, "game-over pause"},
    };
    const struct {
      Act act;
      const char* name;
    } acts[] = {
        {Act::NewGame1, "new 1-paddle game"},           {Act::NewGame2, "new 2-paddle game"},
        {Act::NewGame4, "new 4-paddle game"},           {Act::Close, "close"},
        {Act::ClickGameArea, "click in the game area"}, {Act::PaneClick, "pane click"},
        {Act::MenuSetting, "setting from a menu"},
    };
    for (const auto& w : waits) {
      for (const auto& a : acts) QTest::addRow("%s, %s", w.name, a.name) << w.wait << a.act;
    }
    // The main window takes no input while the name dialog is up; the
    // desktop can still close it.
    QTest::addRow("name dialog, close") << Wait::NameDialog << Act::Close;
  }
  void everyWaitWithEveryInterruption() {
    QFETCH(Wait, wait);
    QFETCH(Act, act);
    GameFixture f;
    const std::shared_ptr<int> closes = f.countCloses();
    ZTMod::ps.soundon = true;
    ZTMod::ps.speedchoice = kSpeedBefore;
    ZTMod::ps.thedefname.Set(QStringLiteral("Offered"));
    Window1& w = f.window();
    QPointer<Window1> window = &w;
    const QStringList& played = f.platform.audio.played;
    const bool gameOver = wait == Wait::GameOverPause || wait == Wait::NameDialog;
    const bool newGame = act == Act::NewGame1 || act == Act::NewGame2 || act == Act::NewGame4;
    const std::int64_t newGameSlot = act == Act::NewGame2 ? 1 : act == Act::NewGame4 ? 2 : 0;

    // The game before the wait: a running 1-paddle game, its first ball in
    // play, except where the wait is the first serve or a new game's.
    std::int64_t reserve = 3;
    switch (wait) {
      case Wait::FirstServeFlashing:
      case Wait::FirstServePause:
        f.enter(RunState::Running);
        reserve = 4;
        break;
      case Wait::NewGameAnimation:
        f.enter(RunState::Paused);
        break;
      case Wait::ServeAfterALoss:
        f.serve();
        w.numballs = 3;
        ballAtTheBottomLine(w, false);
        reserve = 2;
        break;
      case Wait::NewFieldAtAPaddle:
        f.serve();
        w.numballs = 3;
        forEachBrick([&w](int row, int column) { w.BrickHit(row, column) = 1; });
        w.bricks = 0;
        ballAtTheBottomLine(w, true);
        break;
      case Wait::GameOverPause:
      case Wait::NameDialog:
        f.serve();
        w.numballs = 0;
        w.score = kFinalScore;
        pelloria::test::setFlags(w, 0xFF);  // its extra balls were given
        w.lohiscore = 0;
        ballAtTheBottomLine(w, false);
        break;
    }
    // The game the wait belongs to; the menu command begins a new one.
    const std::int64_t gameBefore = w.gamenumber + (wait == Wait::NewGameAnimation ? 1 : 0);

    Snapshot afterAct;
    const auto interrupt = [&] {
      switch (act) {
        case Act::NewGame1:
        case Act::NewGame2:
        case Act::NewGame4: {
          // As its key does it: the menus' enabling first, then the command.
          w.Event_EnableMenuItems();
          QAction* item = act == Act::NewGame1   ? w.FileNew1PaddleGame()
                          : act == Act::NewGame2 ? w.FileNew2PaddleGame()
                                                 : w.FileNew4PaddleGame();
          item->trigger();
          // Its animation goes on before anything of the old game's steps:
          // the new game is made once it has ended.
          while (w.playSequence().waiting()) {
            f.platform.clock.pass();
            w.MyTimer_Action(*w.MyTimer());
          }
          break;
        }
        case Act::Close:
          w.close();
          break;
        case Act::ClickGameArea:
          f.clickGameArea();
          break;
        case Act::PaneClick:
          QTest::mouseClick(w.SpeedIndicator(), Qt::LeftButton);
          break;
        case Act::MenuSetting:
          w.Event_EnableMenuItems();
          w.SpeedFaster()->trigger();
          break;
      }
      if (window) afterAct = snapshot(w, played);
    };

    // The act comes on the wait's third pass; the first serve's pause begins
    // after 24 flashes of 5 ticks.
    const int actAt = wait == Wait::FirstServePause ? 125 : 3;
    int passes = 0;
    bool acted = false;
    f.platform.clock.whilePassing = [&] {
      if (++passes != actAt || wait == Wait::NameDialog) return;
      acted = true;
      interrupt();
    };

    ModalDriver modal;
    GameOverView view;
    if (gameOver) {
      modal.then([&](QWidget* m) {
        auto* d = qobject_cast<GetHighNameWindow*>(m);
        if (!d) return false;
        ++view.nameDialogs;
        view.nameDialogIcon =
            pelloria::test::gameKindIconShown(*d->Canvas1(), d->palette().color(QPalette::Window));
        if (wait == Wait::NameDialog) {
          acted = true;
          interrupt();
          return true;
        }
        d->NameText()->setText(QStringLiteral("Ended"));
        QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
        return true;
      });
      modal.then([&](QWidget* m) {
        auto* hs = qobject_cast<HighScoreWindow*>(m);
        if (!hs) return false;
        ++view.scoreWindows;
        view.shownKind = hs->PaddleTypeMenu()->currentIndex();
        const QList<QTreeWidgetItem*> selected = hs->ScoreList()->selectedItems();
        view.selectedRow =
            selected.size() == 1 ? hs->ScoreList()->indexOfTopLevelItem(selected.first()) : -1;
        QTest::mouseClick(hs->PushButton1(), Qt::LeftButton);
        return true;
      });
    }

    // Where the wait begins: the tick, or the menu command; then its waits,
    // and those of what the act began, play to their end.
    f.platform.clock.advance(1);
    if (wait == Wait::NewGameAnimation) {
      w.Event_EnableMenuItems();
      w.FileNew1PaddleGame()->trigger();
      f.finishWaits();
    } else {
      f.tick();
    }
    f.platform.clock.whilePassing = nullptr;
    QVERIFY(acted);
    QVERIFY(modal.unexpected.isEmpty());

    if (act == Act::Close) {
      QCOMPARE(*closes, 1);
      QCOMPARE(QuitRecordingApp::get()->exitCodes, QList<int>{0});
      QCOMPARE(Window1::openInstance(), nullptr);
      // Nothing opens after the close: no dialog, no new main window.
      QCOMPARE(view.scoreWindows, 0);
      QCOMPARE(view.nameDialogs, wait == Wait::NameDialog ? 1 : 0);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(window.isNull());
      QCOMPARE(mainWindowsAlive(), 0);
      if (gameOver) {
        // The entry is filed with the name on offer, in memory and on disk.
        const Entry filed{kFinalScore, QStringLiteral("Offered"), kSpeedBefore,
                          ZTMod::ps.ballchoice, ZTMod::ps.paddlechoice};
        QCOMPARE(pelloria::test::entryAt(ZTMod::ps, 0), filed);
        QFile file(App()->prefsFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        ZTMod::ThePrefsStruct onDisk;
        onDisk.setStringValue(file.readAll());
        QCOMPARE(pelloria::test::entryAt(onDisk, 0), filed);
      }
      return;
    }
    QCOMPARE(*closes, 0);
    QCOMPARE(Window1::openInstance(), &w);

    if (gameOver) {
      // The ended game's entry, its dialog and its table, whatever game was
      // chosen meanwhile.
      QCOMPARE(view.nameDialogs, 1);
      QCOMPARE(view.nameDialogIcon, 0);
      QCOMPARE(view.scoreWindows, 1);
      QCOMPARE(view.shownKind, 0);
      QCOMPARE(view.selectedRow, 0);
      QCOMPARE(pelloria::test::entryAt(ZTMod::ps, 0).score, kFinalScore);
      QCOMPARE(pelloria::test::entryAt(ZTMod::ps, 0).name, QStringLiteral("Ended"));
      QCOMPARE(pelloria::test::entryAt(ZTMod::ps, 10).score, 0);
      QCOMPARE(pelloria::test::entryAt(ZTMod::ps, 20).score, 0);
    }

    if (newGame) {
      // A whole new game, untouched by the old one's remaining steps.
      QVERIFY(w.gamenumber != gameBefore);
      QCOMPARE(w.optionnum, newGameSlot);
      QCOMPARE(w.numballs, qint64(5));
      QCOMPARE(w.score, 0);
      QCOMPARE(w.bonusmultiplier, qint64(1));
      QCOMPARE(w.goflag, qint64(0));
      QCOMPARE(w.MessageText, w.ClickString);
      QVERIFY(game::firstServeDue(w));
      QVERIFY(!w.BallBeingServed);
      QVERIFY(!w.BallsBackgroundChangeFlag);
      const Snapshot now = snapshot(w, played);
      QCOMPARE(now.kinds, afterAct.kinds);
      QCOMPARE(now.hits, afterAct.hits);
      QCOMPARE(now.bricks, afterAct.bricks);
      QCOMPARE(now.ball, afterAct.ball);
      // Nothing of the old game sounds after it (no serve, no paddle, no
      // brick, no lost ball) but the high score it ended with.
      QCOMPARE(played.mid(afterAct.sounds),
               gameOver ? QStringList{QStringLiteral("highscore.wav")} : QStringList());
      return;
    }

    // The same game goes on, as the act left it.
    QCOMPARE(w.gamenumber, gameBefore);
    if (gameOver) {
      QCOMPARE(w.numballs, qint64(-1));
      QCOMPARE(w.goflag, qint64(0));
      QCOMPARE(w.MessageText, w.GameOverString);
      // Still over: a click does nothing.
      f.clickGameArea();
      QCOMPARE(w.goflag, qint64(0));
      QCOMPARE(w.MessageText, w.GameOverString);
    } else if (wait == Wait::NewGameAnimation && act == Act::ClickGameArea) {
      QCOMPARE(w.goflag, qint64(1));
      QCOMPARE(w.MessageText, w.ClickToPauseString);
    } else if (wait != Wait::NewGameAnimation) {
      // Paused where it was.
      QCOMPARE(w.goflag, qint64(0));
      QCOMPARE(w.MessageText, w.ClickString);
      QCOMPARE(w.numballs, reserve);
    }
    // A click on a pane of a game that runs only pauses it; otherwise it
    // changes its setting, as does a menu.
    const bool running = !gameOver && wait != Wait::NewGameAnimation;
    const int speed = act == Act::MenuSetting             ? 4
                      : act == Act::PaneClick && !running ? kSpeedBefore + 1
                                                          : kSpeedBefore;
    QCOMPARE(ZTMod::ps.speedchoice, speed);
  }

  // New Game commands that arrive from the event loop while a new game's
  // animation waits (a held key, a cat on the keyboard) are each handled
  // from the top of the loop, not inside the wait: the stack stays where it
  // was, and only the newest game's animation is left waiting.
  void manyNewGamesInOneWaitLeaveOneSequence() {
    GameFixture f;
    Window1& w = f.window();
    f.enter(RunState::Paused);
    QList<quintptr> depths;
    QObject::connect(w.FileNew1PaddleGame(), &QAction::triggered, &w,
                     [&] { depths << quintptr(__builtin_frame_address(0)); });
    w.FileNew1PaddleGame()->trigger();
    QVERIFY(w.playSequence().waiting());
    const int framesOfOneAnimation = game::Steps::framesAlive();
    QVERIFY(framesOfOneAnimation > 0);
    for (int i = 0; i < 200; ++i) {
      QMetaObject::invokeMethod(w.FileNew1PaddleGame(), &QAction::trigger, Qt::QueuedConnection);
    }
    f.platform.clock.pass();
    QCOMPARE(depths.size(), 201);
    const auto [lowest, deepest] = std::minmax_element(depths.begin() + 1, depths.end());
    QCOMPARE(*deepest - *lowest, quintptr(0));
    QCOMPARE(game::Steps::framesAlive(), framesOfOneAnimation);
    QVERIFY(w.playSequence().waiting());

    f.finishWaits();
    QCOMPARE(game::Steps::framesAlive(), 0);
    QCOMPARE(w.numballs, qint64(5));
    QCOMPARE(w.MessageText, w.ClickString);
    f.clickGameArea();
    f.tick();
    QCOMPARE(w.numballs, qint64(4));
    QCOMPARE(w.MessageText, w.ClickToPauseString);
  }

  // A close at game over, before the name dialog's OK, files the entry under
  // a name the dialog would take: what was typed there if it would, else the
  // name on offer if it would, else the account's name.
  void aCloseAtGameOverFilesAnAcceptableName_data() {
    QTest::addColumn<bool>("inTheDialog");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filed");  // empty: the account's name
    QTest::newRow("in the dialog, a name typed") << true << "Offered"
                                                 << "Zed"
                                                 << "Zed";
    QTest::newRow("in the dialog, blanks typed") << true << "Offered"
                                                 << "   "
                                                 << "Offered";
    QTest::newRow("in the dialog, nothing typed or offered") << true << ""
                                                             << ""
                                                             << "";
    QTest::newRow("in the dialog, blanks typed and offered") << true << " "
                                                             << "  "
                                                             << "";
    QTest::newRow("before the dialog, a name on offer") << false << "Offered"
                                                        << ""
                                                        << "Offered";
    QTest::newRow("before the dialog, blanks on offer") << false << "   "
                                                        << ""
                                                        << "";
    QTest::newRow("before the dialog, nothing on offer") << false << ""
                                                         << ""
                                                         << "";
  }
  void aCloseAtGameOverFilesAnAcceptableName() {
    QFETCH(bool, inTheDialog);
    QFETCH(QString, offered);
    QFETCH(QString, typed);
    QFETCH(QString, filed);
    GameFixture f;
    const std::shared_ptr<int> closes = f.countCloses();
    ZTMod::ps.thedefname.Set(offered);
    Window1& w = f.window();
    f.serve();
    w.numballs = 0;
    w.score = kFinalScore;
    pelloria::test::setFlags(w, 0xFF);  // its extra balls were given
    w.lohiscore = 0;
    ballAtTheBottomLine(w, false);

    ModalDriver modal;
    int passes = 0;
    if (inTheDialog) {
      modal.then([&](QWidget* m) {
        auto* d = qobject_cast<GetHighNameWindow*>(m);
        if (!d) return false;
        d->NameText()->setText(typed);
        w.close();
        return true;
      });
    } else {
      f.platform.clock.whilePassing = [&] {
        if (++passes == 3) w.close();
      };
    }
    f.platform.clock.advance(1);
    f.tick();
    f.platform.clock.whilePassing = nullptr;

    QCOMPARE(*closes, 1);
    QCOMPARE(modal.pending(), 0);
    const Entry entry = pelloria::test::entryAt(ZTMod::ps, 0);
    QCOMPARE(entry.score, kFinalScore);
    QVERIFY2(GetHighNameWindow::checkhightext(entry.name), qPrintable(entry.name));
    QCOMPARE(entry.name, filed.isEmpty() ? pelloria::test::accountName() : filed);
    QCOMPARE(pelloria::test::entryAt(ZTMod::ps, 1).score, 0);  // filed once
  }
};

PELLORIA_TEST_MAIN_WITH_APP(WaitsTest, pelloria::test::QuitRecordingApp)
#include "test_waits.moc"
