// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QFile>
#include <QMenu>
#include <QtEndian>
#include <QtTest>

#include "app/menu_bar.h"
#include "support/game_fixture.h"
#include "support/test_main.h"
#include "ui/main/startup.h"

using pelloria::test::GameFixture;
using pelloria::test::QuitRecordingApp;
using pelloria::test::RunState;

namespace {

// Shorthand for the application object made by the test main at the bottom of this file. It is
// dereferenced without a check, so it is only usable while that application exists.
QuitRecordingApp& app() {
  return *QuitRecordingApp::get();
}

// Reads the 4 bytes from offset up to offset + 3 as a little-endian signed 32-bit value; the
// caller keeps offset + 4 within the array.
std::int32_t int32At(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<std::int32_t>(bytes.constData() + offset);
}

// Returns the preferences file as the close path wrote it, or an empty array when it cannot be
// opened, so a missing file fails the size comparison.
QByteArray savedFile() {
  QFile file(app().prefsFilePath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looks the menu up by its object name on the window's menu bar; the window's menu widget must be
// a MenuBar1, or the cast gives null.
QMenu* menuNamed(Window1& w, const char* name) {
  return qobject_cast<MenuBar1*>(w.menuWidget())->menu(QString::fromLatin1(name));
}

}  // namespace

class WindowEventsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test function, so each close writes into a fresh file and each test sees
  // only its own exit codes.
  void init() {
    QFile::remove(app().prefsFilePath());
    app().exitCodes.clear();
  }

  // Opening any menu while the game runs pauses it, and the marks show the
  // settings in use at that opening already, as at every other.
  void aMenuOpeningPausesARunningGameAndShowsTheMarks_data() {
    QTest::addColumn<QString>("menu");
    for (const char* name : {"FileMenu", "EditMenu", "SpeedMenu", "PaddleMenu", "BallMenu",
                             "ColorMenu", "SoundMenu", "HelpMenu"}) {
      QTest::newRow(name) << QString(name);
    }
  }
  // The settings are set to one value and the marks to another; after the opening, each mark group
  // must follow the settings, for example ballchoice 4 to the fourth ball item.
  void aMenuOpeningPausesARunningGameAndShowsTheMarks() {
    QFETCH(QString, menu);
    GameFixture f;
    Window1& w = f.window();
    // Starts a running two-paddle game; the game-kind marks checked below follow this, not the
    // stored settings.
    f.enter(RunState::Running, 2);
    ZTMod::ps.ballchoice = 4;
    ZTMod::ps.paddlechoice = 1;
    ZTMod::ps.speedchoice = 2;
    ZTMod::ps.soundon = true;
    // Marks that show none of it.
    for (QAction* item : {w.BallTiny(), w.PaddleHuge(), w.SpeedFaster(), w.FileNew4PaddleGame()})
      item->setChecked(true);
    // Cleared so that a checked mark afterwards proves the opening set it.
    w.SoundSoundOffOn()->setChecked(false);
    // Hidden as during play, so the check below shows that pausing brings the pointer back.
    f.platform.pointer.hide();
    // Emptied so that the final comparison proves the marks were brought in line without a sound.
    f.platform.audio.played.clear();

    // Emitting the signal stands for the opening, with no popup and no event loop; the window
    // reacts through its connection to aboutToShow.
    emit menuNamed(w, qPrintable(menu))->aboutToShow();

    // A goflag of 0 is the paused state, as in the key rows below (1 running, -1 over).
    QCOMPARE(w.goflag, qint64(0));
    QVERIFY(!f.platform.pointer.isHidden());
    QCOMPARE(w.MessageText, QStringLiteral("Click in the Game Area to Begin..."));
    // Gathers the checked states in the order given, so each group compares as one list with
    // exactly one true entry.
    const auto marks = [&w](std::initializer_list<QAction*> items) {
      QList<bool> checked;
      for (QAction* item : items) checked.append(item->isChecked());
      return checked;
    };
    QCOMPARE(marks({w.BallTiny(), w.BallSmall(), w.BallLarge(), w.BallHuge()}),
             QList<bool>({false, false, false, true}));
    QCOMPARE(marks({w.PaddleTiny(), w.PaddleSmall(), w.PaddleLarge(), w.PaddleHuge()}),
             QList<bool>({true, false, false, false}));
    QCOMPARE(marks({w.SpeedSlower(), w.SpeedSlow(), w.SpeedFast(), w.SpeedFaster()}),
             QList<bool>({false, true, false, false}));
    QCOMPARE(marks({w.FileNew1PaddleGame(), w.FileNew2PaddleGame(), w.FileNew4PaddleGame()}),
             QList<bool>({false, true, false}));
    QVERIFY(w.SoundSoundOffOn()->isChecked());
    // The game in play keeps its kind, and bringing the marks in line is
    // silent.
    QCOMPARE(w.optionnum, qint64(1));
    QCOMPARE(f.platform.audio.played, QStringList());
  }

  void deactivationPausesARunningGame() {
    GameFixture f;
    Window1& w = f.window();
    w.activateWindow();
    // The window must be active first, so that activating the other widget is a real deactivation.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Sets the running state directly instead of through the fixture, which is enough for the
    // deactivation handler.
    w.goflag = 1;
    f.platform.pointer.hide();

    // A second top-level widget taking activation is what deactivates the game window.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(w.goflag, qint64(0));
    QVERIFY(!f.platform.pointer.isHidden());
    QCOMPARE(w.MessageText, QStringLiteral("Click in the Game Area to Begin..."));

    // Coming back does not resume the game: a click in the game area does.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.goflag, qint64(0));
  }

  void deactivationOfAPausedGameChangesNothing() {
    GameFixture f;
    Window1& w = f.window();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Already paused and showing the game-over text, which a deactivation must not replace with
    // the prompt.
    w.goflag = 0;
    w.MessageText = w.GameOverString;
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(w.goflag, qint64(0));
    QCOMPARE(w.MessageText, QStringLiteral("Game Over"));
  }

  // Both letter cases pause only with goflag 1. A paused or finished game, or any other key,
  // leaves PDownFlag as it was.
  void onlyPWhileRunningIsThePanicKey_data() {
    QTest::addColumn<char>("key");
    QTest::addColumn<qint64>("goflag");
    QTest::addColumn<bool>("panic");
    QTest::newRow("P running") << 'P' << qint64(1) << true;
    QTest::newRow("p running") << 'p' << qint64(1) << true;
    QTest::newRow("P paused") << 'P' << qint64(0) << false;
    QTest::newRow("p paused") << 'p' << qint64(0) << false;
    QTest::newRow("P over") << 'P' << qint64(-1) << false;
    QTest::newRow("q running") << 'q' << qint64(1) << false;
    QTest::newRow("space running") << ' ' << qint64(1) << false;
  }
  void onlyPWhileRunningIsThePanicKey() {
    QFETCH(char, key);
    QFETCH(qint64, goflag);
    QFETCH(bool, panic);
    GameFixture f;
    Window1& w = f.window();
    w.goflag = goflag;
    // Starts false, so that true afterwards can only come from this key click.
    w.PDownFlag = false;
    QTest::keyClick(&w, key);
    QCOMPARE(w.PDownFlag, panic);
    // Every key counts as dealt with.
    QVERIFY(w.Event_KeyDown(QString(QChar(key))));
  }

  // Pointer motion over any pane reaches the window, whose handler moves the
  // paddles by the pointer's motion, whatever the state of the game.
  void pointerMotionMovesThePaddlesInEveryState_data() {
    // Panes are found by object name, so each name here must match a Canvas child of the window.
    QTest::addColumn<QString>("pane");
    QTest::addColumn<RunState>("state");
    QTest::newRow("game area, not started") << "GameArea" << RunState::NotStarted;
    QTest::newRow("game area, running") << "GameArea" << RunState::Running;
    QTest::newRow("game area, paused") << "GameArea" << RunState::Paused;
    QTest::newRow("game area, over") << "GameArea" << RunState::Over;
    QTest::newRow("panel, paused") << "ControlBackgroundCanvas" << RunState::Paused;
    QTest::newRow("score pane, over") << "ScoreIndicator" << RunState::Over;
    QTest::newRow("speed pane, not started") << "SpeedIndicator" << RunState::NotStarted;
    QTest::newRow("beside the panel, running") << "StretchableIndicator" << RunState::Running;
  }
  void pointerMotionMovesThePaddlesInEveryState() {
    QFETCH(QString, pane);
    QFETCH(RunState, state);
    GameFixture f;
    Window1& w = f.window();
    // A four-paddle game, so the rectangles of all four paddles checked below are in play.
    f.enter(state, 4);
    auto* canvas = w.findChild<platform::Canvas*>(pane);
    QVERIFY(canvas);
    // The first motion only records where the pointer is. With no change in the fake pointer's
    // place, both paddles stay at 100.
    QTest::mouseMove(canvas, QPoint(5, 5));
    QCOMPARE(w.xpaddle, qint64(100));  // the pointer itself has not moved yet
    QCOMPARE(w.ypaddle, qint64(100));

    // Moves the fake pointer by (30, -12). The motion event's own position (9, 7) plays no part: x
    // becomes 100 + 30 = 130 and y becomes 100 - 12 = 88.
    const QPoint from = f.platform.pointer.position();
    f.platform.pointer.setPosition(from + QPoint(30, -12));
    QTest::mouseMove(canvas, QPoint(9, 7));

    QCOMPARE(w.xpaddle, qint64(130));
    QCOMPARE(w.ypaddle, qint64(88));
    // The bottom and top paddles follow the horizontal value, and the left and right paddles
    // follow the vertical value.
    QCOMPARE(w.BottomPaddleRect.left, qint64(130));
    QCOMPARE(w.TopPaddleRect.left, qint64(130));
    QCOMPARE(w.LeftPaddleRect.top, qint64(88));
    QCOMPARE(w.RightPaddleRect.top, qint64(88));
  }

  void aPointerLeavingARunningGameIsPutBack_data() {
    QTest::addColumn<qint64>("goflag");
    QTest::addColumn<bool>("putBack");
    QTest::newRow("running") << qint64(1) << true;
    QTest::newRow("paused") << qint64(0) << false;
    QTest::newRow("over") << qint64(-1) << false;
  }
  void aPointerLeavingARunningGameIsPutBack() {
    QFETCH(qint64, goflag);
    QFETCH(bool, putBack);
    GameFixture f;
    Window1& w = f.window();
    // Bounds 100, 120, 700 x 580, so putting the pointer back at the window's centre warps it to
    // 100 + 700 / 2 = 450 and 120 + 580 / 2 = 410.
    w.setLeft(100);
    w.setTop(120);
    w.setWidth(700);
    w.setHeight(580);
    w.goflag = goflag;
    // Cleared so that only a warp caused by the leave event is recorded.
    f.platform.pointer.moves.clear();
    QEvent leave(QEvent::Leave);
    // Delivered synchronously, so the warp, if any, has happened by the next line.
    QCoreApplication::sendEvent(&w, &leave);
    if (putBack) {
      QCOMPARE(f.platform.pointer.moves, QList<QPoint>{QPoint(100 + 350, 120 + 290)});
    } else {
      QCOMPARE(f.platform.pointer.moves, QList<QPoint>());
    }
  }

  // Negative left or top edges are stored as 0, and a left of 32500 is stored as 32000. Width and
  // height are kept in every row.
  void closingStoresClampedBoundsAndKeepsTheHighScores_data() {
    QTest::addColumn<QRect>("placed");
    QTest::addColumn<QRect>("stored");
    QTest::newRow("as placed") << QRect(40, 60, 800, 600) << QRect(40, 60, 800, 600);
    QTest::newRow("left of the screen") << QRect(-300, 60, 700, 580) << QRect(0, 60, 700, 580);
    QTest::newRow("above the screen") << QRect(40, -90, 700, 580) << QRect(40, 0, 700, 580);
    QTest::newRow("far off, minimised style")
        << QRect(-32000, -32000, 700, 580) << QRect(0, 0, 700, 580);
    QTest::newRow("beyond the right") << QRect(32500, 60, 700, 580) << QRect(32000, 60, 700, 580);
  }
  void closingStoresClampedBoundsAndKeepsTheHighScores() {
    QFETCH(QRect, placed);
    QFETCH(QRect, stored);
    GameFixture f;
    Window1& w = f.window();
    w.setLeft(placed.left());
    w.setTop(placed.top());
    w.setWidth(placed.width());
    w.setHeight(placed.height());
    // Confirms that the setters took effect, so any difference in the file comes from the close
    // path.
    QCOMPARE(QRect(w.Left(), w.Top(), w.Width(), w.Height()), placed);
    // A high score in slot 10 proves that saving the window's bounds rewrites the record without
    // losing the scores.
    ZTMod::ps.highscore.Set(10, 43210);
    ZTMod::ps.highname.Set(10, QStringLiteral("Ada"));

    w.close();

    const QByteArray file = savedFile();
    // The record has a fixed size, and the bounds are read at fixed offsets, 4 bytes apart.
    QCOMPARE(file.size(), 6607);
    // The record keeps them as left, width, top, height.
    QCOMPARE(int32At(file, 6015), stored.left());
    QCOMPARE(int32At(file, 6019), stored.width());
    QCOMPARE(int32At(file, 6023), stored.top());
    QCOMPARE(int32At(file, 6027), stored.height());
    // One exit with code 0, recorded by the app instead of ending the test process.
    QCOMPARE(app().exitCodes, QList<int>{0});

    // The next start accepts the file, high scores and all.
    app().inittheprefs();
    QVERIFY(app().gettheprefs());
    QCOMPARE(ZTMod::ps.highscore.Get(10), 43210);
    QCOMPARE(ZTMod::ps.highname.Get(10), QStringLiteral("Ada"));
    QCOMPARE(f.platform.alerts.beeps, 0);
  }

  void aMaximisedWindowStoresItsNormalBounds() {
    GameFixture f;
    Window1& w = f.window();
    w.setLeft(50);
    w.setTop(70);
    w.setWidth(720);
    w.setHeight(590);
    w.showMaximized();
    // Maximising is asynchronous, so this waits for it; closing earlier would store the bounds
    // before the state changed.
    QTRY_VERIFY(w.isMaximized());
    // Wherever the platform puts a maximised window, the normal bounds are stored.

    w.close();

    const QByteArray file = savedFile();
    QCOMPARE(int32At(file, 6015), 50);
    QCOMPARE(int32At(file, 6019), 720);
    QCOMPARE(int32At(file, 6023), 70);
    QCOMPARE(int32At(file, 6027), 590);
  }

  void theQuitItemTakesTheClosePath() {
    GameFixture f;
    Window1& w = f.window();
    w.setLeft(77);
    // Triggering the menu item must save (77 at the left offset) and quit with code 0, exactly as
    // closing does.
    w.FileQuit()->trigger();
    QCOMPARE(int32At(savedFile(), 6015), 77);
    QCOMPARE(app().exitCodes, QList<int>{0});
  }
};

// Builds the test's main with QuitRecordingApp as the application that app() relies on.
PELLORIA_TEST_MAIN_WITH_APP(WindowEventsTest, QuitRecordingApp)
#include "test_window_events.moc"
