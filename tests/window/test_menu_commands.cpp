// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The menu commands, each reached through its real menu item.
#include <QFile>
#include <QMenu>
#include <QtTest>

#include "app/menu_bar.h"
#include "dialogs/dialog_test_support.h"
#include "support/extra_ball_flags.h"
#include "support/game_fixture.h"
#include "support/test_main.h"

using pelloria::test::GameFixture;
using pelloria::test::RunState;

namespace {

QAction* item(const char* name) {
  return MenuBar1::instance()->item(QString::fromLatin1(name));
}

void trigger(const char* name) {
  item(name)->trigger();
}

using RecordField = std::int32_t ZTMod::ThePrefsStruct::*;
using ChangeFlag = bool game::GameState::*;

struct Setting {
  const char* items[4];  // codes 1..4
  RecordField field;
  ChangeFlag flag;
  const char* sound;      // the menu's own sound
  bool repaintsGameArea;  // the game area is painted before the command returns
};

const Setting kBall{{"BallTiny", "BallSmall", "BallLarge", "BallHuge"},
                    &ZTMod::ThePrefsStruct::ballchoice,
                    &game::GameState::ballchangeflag,
                    "ballchange.wav",
                    true};
const Setting kPaddle{{"PaddleTiny", "PaddleSmall", "PaddleLarge", "PaddleHuge"},
                      &ZTMod::ThePrefsStruct::paddlechoice,
                      &game::GameState::paddlechangeflag,
                      "paddlechange.wav",
                      true};
const Setting kSpeed{{"SpeedSlower", "SpeedSlow", "SpeedFast", "SpeedFaster"},
                     &ZTMod::ThePrefsStruct::speedchoice,
                     &game::GameState::speedchangeflag,
                     "speedchange.wav",
                     false};

bool prefsFileWritten() {
  return QFile::exists(App()->prefsFilePath());
}

}  // namespace

Q_DECLARE_METATYPE(const Setting*)

class MenuCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void settingCommands_data() {
    QTest::addColumn<const Setting*>("setting");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("flagged");
    QTest::addColumn<bool>("soundOn");
    const std::pair<const char*, const Setting*> settings[] = {
        {"ball", &kBall}, {"paddle", &kPaddle}, {"speed", &kSpeed}};
    // Every item of the three menus, chosen as a new value and as the value
    // already set, with sound on and off.
    for (const auto& [name, setting] : settings) {
      for (int chosen = 1; chosen <= 4; ++chosen) {
        const int other = chosen <= 2 ? 3 : 1;
        for (const bool soundOn : {true, false}) {
          const char* sound = soundOn ? "sound on" : "sound off";
          QTest::addRow("%s %d -> %d, %s", name, other, chosen, sound)
              << setting << other << chosen << true << soundOn;
          QTest::addRow("%s %d -> %d, %s", name, chosen, chosen, sound)
              << setting << chosen << chosen << false << soundOn;
        }
      }
    }
  }
  // Only a new value marks the game; the chooser runs every time, as the
  // player's choice: the item's check mark comes back even when the value
  // was already set, the menu's sound plays once when sound is on, and a new
  // ball or paddle size shows in the game area at once.
  void settingCommands() {
    QFETCH(const Setting*, setting);
    QFETCH(int, stored);
    QFETCH(int, chosen);
    QFETCH(bool, flagged);
    QFETCH(bool, soundOn);
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.*setting->field = stored;
    ZTMod::ps.soundon = soundOn ? 1 : 0;
    for (const char* name : setting->items) item(name)->setChecked(false);
    const auto gameAreaPaints = pelloria::test::countPaints(w.GameArea());

    trigger(setting->items[chosen - 1]);

    QCOMPARE(*gameAreaPaints, setting->repaintsGameArea ? 1 : 0);
    QCOMPARE(f.platform.audio.played,
             soundOn ? QStringList{QString::fromLatin1(setting->sound)} : QStringList());
    QCOMPARE(w.*setting->flag, flagged);
    QCOMPARE(ZTMod::ps.*setting->field, chosen);
    for (int code = 1; code <= 4; ++code) {
      QCOMPARE(item(setting->items[code - 1])->isChecked(), code == chosen);
    }
    QVERIFY(!prefsFileWritten());
  }

  // A set flag stays set when the same value is chosen again.
  void unchangedValueLeavesAnEarlierMark() {
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.speedchoice = 2;
    w.speedchangeflag = true;
    trigger("SpeedSlow");
    QVERIFY(w.speedchangeflag);
  }

  void newGameCommands_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("playing");
    QTest::newRow("1 paddle during a 4-paddle game") << "FileNew1PaddleGame" << 4;
    QTest::newRow("2 paddles during a 1-paddle game") << "FileNew2PaddleGame" << 1;
    QTest::newRow("4 paddles during a 2-paddle game") << "FileNew4PaddleGame" << 2;
    QTest::newRow("the kind already played") << "FileNew2PaddleGame" << 2;
  }
  // The check mark moves to the chosen kind.
  void newGameCommands() {
    QFETCH(QString, name);
    QFETCH(int, playing);
    GameFixture f;
    Window1& w = f.window();
    const QStringList items = {"FileNew1PaddleGame", "FileNew2PaddleGame", "FileNew4PaddleGame"};
    const QString played = QStringLiteral("FileNew%1PaddleGame").arg(playing);
    for (const QString& i : items) MenuBar1::instance()->item(i)->setChecked(i == played);
    ZTMod::ps.numpaddles = playing;
    w.goflag = 1;
    w.score = 1234;

    MenuBar1::instance()->item(name)->trigger();

    for (const QString& i : items) {
      QCOMPARE(MenuBar1::instance()->item(i)->isChecked(), i == name);
    }
  }

  void newGameCommandsStartThatGame_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("way");
    QTest::addColumn<RunState>("from");
    QTest::addColumn<int>("playing");
    QTest::addColumn<int>("paddles");
    QTest::addColumn<qint64>("optionnum");
    QTest::addColumn<qint64>("lohiscore");
    QTest::addColumn<qint64>("bricktop");
    QTest::addColumn<QRect>("firstBrick");
    // Game area 666 x 436, design 1: the first brick of each kind of game.
    QTest::newRow("1 paddle, by its key, while a 4-paddle game runs")
        << "FileNew1PaddleGame"
        << "Ctrl+1" << RunState::Running << 4 << 1 << qint64(0) << qint64(910) << qint64(36)
        << QRect(4, 36, 63, 20);
    QTest::newRow("2 paddles, from the menu, while a 1-paddle game is paused")
        << "FileNew2PaddleGame"
        << "menu" << RunState::Paused << 1 << 2 << qint64(1) << qint64(920) << qint64(108)
        << QRect(4, 108, 63, 20);
    QTest::newRow("4 paddles, from the menu, while a 2-paddle game runs")
        << "FileNew4PaddleGame"
        << "menu" << RunState::Running << 2 << 4 << qint64(2) << qint64(930) << qint64(108)
        << QRect(59, 108, 52, 20);
    QTest::newRow("4 paddles, by its key, after a 4-paddle game is over")
        << "FileNew4PaddleGame"
        << "Ctrl+4" << RunState::Over << 4 << 4 << qint64(2) << qint64(930) << qint64(108)
        << QRect(59, 108, 52, 20);
  }
  // Whatever the state of the game played, the command sets up a new game
  // of its kind, not started, on a full field.
  void newGameCommandsStartThatGame() {
    QFETCH(QString, name);
    QFETCH(QString, way);
    QFETCH(RunState, from);
    QFETCH(int, playing);
    QFETCH(int, paddles);
    QFETCH(qint64, optionnum);
    QFETCH(qint64, lohiscore);
    QFETCH(qint64, bricktop);
    QFETCH(QRect, firstBrick);
    GameFixture f;
    Window1& w = f.window();
    QCOMPARE(w.GameArea()->size(), QSize(666, 436));
    ZTMod::ps.designchoice = 1;
    // The lowest entry of each kind's table: 1, 2 and 4 paddles.
    ZTMod::ps.highscore.Set(9, 910);
    ZTMod::ps.highscore.Set(19, 920);
    ZTMod::ps.highscore.Set(29, 930);
    f.enter(from, playing);
    if (from == RunState::Running) f.tick();  // the first ball in play
    // What the game played has gathered.
    w.score = 4321;
    if (from != RunState::Over) w.numballs = 2;
    pelloria::test::setFlags(w, 0xFF);  // every extra ball given
    w.paniccounter = 2;
    w.completedlevelscounter = 3;
    w.pelloriasoundresourceindex = 17;
    w.setbonusmultiplier(6);
    w.ballchangeflag = w.paddlechangeflag = w.speedchangeflag = true;
    w.bricks = 37;
    w.BrickHit(0, 0) = w.BrickHit(4, 7) = w.BrickHit(9, 9) = 1;
    w.xpos = w.ypos = 50;
    w.xinc = 2;

    if (way == "menu") {
      QMenu* menu = MenuBar1::instance()->menu("FileMenu");
      menu->popup(w.mapToGlobal(QPoint(10, 10)));
      QVERIFY(QTest::qWaitForWindowExposed(menu));
      QTest::mouseClick(menu, Qt::LeftButton, {},
                        menu->actionGeometry(MenuBar1::instance()->item(name)).center());
    } else {
      w.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&w));
      QTest::keySequence(&w, QKeySequence(way));
    }
    f.finishWaits();

    QCOMPARE(ZTMod::ps.numpaddles, paddles);
    QCOMPARE(w.optionnum, optionnum);
    QCOMPARE(w.goflag, qint64(0));
    QCOMPARE(w.MessageText, QStringLiteral("Click in the Game Area to Begin..."));
    QVERIFY(!f.platform.pointer.isHidden());
    QCOMPARE(w.score, 0);
    QCOMPARE(w.numballs, qint64(5));
    for (qint64 flag : {w.count2kflag, w.count5kflag, w.count9kflag, w.count14kflag, w.count20kflag,
                        w.count27kflag, w.count35kflag, w.count44kflag}) {
      QCOMPARE(flag, qint64(0));
    }
    QCOMPARE(w.paniccounter, qint64(0));
    QCOMPARE(w.completedlevelscounter, qint64(0));
    QCOMPARE(w.pelloriasoundresourceindex, qint64(0));
    QCOMPARE(w.bonusmultiplier, qint64(1));
    QVERIFY(!w.ballchangeflag && !w.paddlechangeflag && !w.speedchangeflag);
    QCOMPARE(w.lohiscore, lohiscore);
    // The field: laid out for the kind, every brick present, the bonus brick
    // of a first field.
    QCOMPARE(w.thedtype, qint64(1));
    QCOMPARE(w.bricktop, bricktop);
    const game::GameRect r = w.BrickRect(0, 0);
    QCOMPARE(QRect(int(r.left), int(r.top), int(r.width), int(r.height)), firstBrick);
    QCOMPARE(w.bricks, qint64(100));
    for (int row = 0; row < 10; ++row) {
      for (int column = 0; column < 10; ++column) QCOMPARE(w.BrickHit(row, column), qint64(0));
    }
    QCOMPARE(w.thesavedbonustype, qint64(4));
    QCOMPARE(w.BrickType(w.thesavedbonusyposition, w.thesavedbonusxposition), qint64(4));
    // The ball served anew: the middle of the area, rising straight up.
    QCOMPARE(QPoint(int(w.xpos), int(w.ypos)), QPoint(333, 389));
    QCOMPARE(QPoint(int(w.xdir), int(w.ydir)), QPoint(-1, -1));
    QCOMPARE(QPoint(int(w.xinc), int(w.yinc)), QPoint(0, 3));
    // The next tick does nothing until the player clicks.
    f.tick();
    QCOMPARE(w.numballs, qint64(5));
    QCOMPARE(w.ypos, qint64(389));
  }

  void soundOffOnTwiceReturnsToTheStart_data() {
    QTest::addColumn<int>("start");
    QTest::newRow("on") << 1;
    QTest::newRow("off") << 0;
  }
  void soundOffOnTwiceReturnsToTheStart() {
    QFETCH(int, start);
    GameFixture f;
    f.window();
    ZTMod::ps.soundon = start;
    item("SoundSoundOffOn")->setChecked(start == 1);

    trigger("SoundSoundOffOn");
    QCOMPARE(int(ZTMod::ps.soundon), 1 - start);
    QCOMPARE(item("SoundSoundOffOn")->isChecked(), start == 0);

    trigger("SoundSoundOffOn");
    QCOMPARE(int(ZTMod::ps.soundon), start);
    QCOMPARE(item("SoundSoundOffOn")->isChecked(), start == 1);
    QVERIFY(!prefsFileWritten());
  }

  // The window takes the default bounds at once; the record keeps its own
  // until the window closes.
  void resetWindowPosition() {
    GameFixture f;
    Window1& w = f.window();
    w.setLeft(120);
    w.setTop(140);
    w.setWidth(900);
    w.setHeight(650);
    ZTMod::ps.windowleft = 33;
    ZTMod::ps.windowtop = 44;
    ZTMod::ps.windowwidth = 1000;
    ZTMod::ps.windowheight = 777;

    trigger("FileResetWindowPosition");

    QCOMPARE(QRect(w.Left(), w.Top(), w.Width(), w.Height()), QRect(5, 50, 700, 580));
    QCOMPARE(ZTMod::ps.windowleft, 33);
    QCOMPARE(ZTMod::ps.windowtop, 44);
    QCOMPARE(ZTMod::ps.windowwidth, 1000);
    QCOMPARE(ZTMod::ps.windowheight, 777);
  }

  // The home page is the one configured (PELLORIA_HOMEPAGE).
  void webPages_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QUrl>("address");
    const QString home = QStringLiteral(PELLORIA_TEST_HOMEPAGE);
    QTest::newRow("home page") << "FileVisitAuthorsWebSite" << QUrl(home);
    QTest::newRow("shop") << "FileVisitAmazon" << QUrl(home + "/amazon");
  }
  void webPages() {
    QFETCH(QString, name);
    QFETCH(QUrl, address);
    GameFixture f;
    f.window();
    MenuBar1::instance()->item(name)->trigger();
    QCOMPARE(f.platform.browser.opened, QList<QUrl>{address});
  }

  void modelessWindowCommands_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("windowClass");
    QTest::newRow("about, Help menu") << "AboutItem"
                                      << "AboutWindow";
    QTest::newRow("about, Edit menu") << "AboutMenuItem"
                                      << "AboutWindow";
    QTest::newRow("help") << "HelpPelloriaProHelp"
                          << "HelpWindow";
  }
  // Each command shows its own window beside the main window and returns at
  // once; no other secondary window opens.
  void modelessWindowCommands() {
    QFETCH(QString, name);
    QFETCH(QString, windowClass);
    GameFixture f;
    f.window();
    MenuBar1::instance()->item(name)->trigger();
    QStringList shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<dialogs::DialogWindow*>(top);
      if (!d || d->released() || !d->isVisible()) continue;
      shown.append(QString::fromLatin1(d->metaObject()->className()) +
                   (d->isModal() ? QStringLiteral(" (modal)") : QString()));
    }
    pelloria::test::closeTopLevelDialogs();
    QCOMPARE(shown, QStringList{windowClass});
  }

  void modalWindowCommands_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("windowClass");
    QTest::newRow("preferences") << "EditPreferences"
                                 << "PrefWindow";
    QTest::newRow("colours") << "ColorEditColor"
                             << "ColorWindow";
    QTest::newRow("winning phrases") << "SoundEditWinningPhrases"
                                     << "GoodOnesWindow";
    QTest::newRow("losing phrases") << "SoundEditLosingPhrases"
                                    << "BadOnesWindow";
    QTest::newRow("high scores") << "FileDisplayHighScores"
                                 << "HighScoreWindow";
  }
  // Each command shows its one window modally and returns once it has
  // closed; chosen again while the window is open, it shows that window.
  void modalWindowCommands() {
    QFETCH(QString, name);
    QFETCH(QString, windowClass);
    GameFixture f;
    f.window();
    QAction* item = MenuBar1::instance()->item(name);
    QString shownClass;
    bool sameAgain = false;
    int windows = 0;
    QVERIFY(pelloria::test::whileShownModally<dialogs::DialogWindow>(
        item, [&](dialogs::DialogWindow& w) {
          shownClass = QString::fromLatin1(w.metaObject()->className());
          item->trigger();
          sameAgain = QApplication::activeModalWidget() == &w;
          for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<dialogs::DialogWindow*>(top);
            if (d && !d->released() && top->metaObject() == w.metaObject()) ++windows;
          }
          w.reject();
        }));
    QCOMPARE(shownClass, windowClass);
    QVERIFY(sameAgain);
    QCOMPARE(windows, 1);
    QVERIFY(!QApplication::activeModalWidget());
  }
};

PELLORIA_TEST_MAIN_WITH_APP(MenuCommandsTest, PelloriaPro)
#include "test_menu_commands.moc"
