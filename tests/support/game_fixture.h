// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "game/run_control.h"
#include "game/steps.h"
#include "media/media_cache.h"
#include "platform/random_generator.h"
#include "platform/testing/test_doubles.h"
#include "ui/main/window1.h"

// A fresh main window for one test, on the test platform: the tick count is
// the test's, and sounds, phrases, beeps, messages and pointer moves are
// recorded. The preferences record starts at its defaults, and the media
// accessors have loaded nothing: the window takes its pictures and sounds
// from the resources folder as it is when the window opens.
//
//   GameFixture f;                 // in each test function
//   Window1& w = f.window();
//   f.platform.clock.set(5000);
//   f.newGame(1);                  // a game of one paddle, not started
//   f.clickGameArea();             // running
//   f.tick();                      // one firing of the game timer
//   QCOMPARE(f.platform.audio.played, ...);
//
// Where the game waits (a serve, a field's animation, game over), the
// fixture plays the wait to its end: one pass of the event loop per tick, the
// fake clock one tick on at each, and a firing of the game timer after each,
// which goes on with the waiting steps, without any wall-clock time. The
// window's random generator is seeded: every run of a test draws the same
// numbers.
namespace pelloria::test {

// The run states a game can be brought into for a test.
enum class RunState { NotStarted, Running, Paused, Over };

class GameFixture {
 public:
  GameFixture() {
    discardOpenWindow();
    media::forgetLoadedMedia();
    if (PelloriaPro* app = qobject_cast<PelloriaPro*>(QCoreApplication::instance())) {
      app->inittheprefs();
    }
    ZTMod::justcenteredflag = false;
  }
  ~GameFixture();
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  // The main window, built and opened on the first call and then shown on
  // the screen, so that its panes paint when refreshed.
  Window1& window() {
    const bool fresh = Window1::openInstance() == nullptr;
    Window1& w = Window1::instance();
    if (fresh) {
      w.theglobrand = std::make_unique<platform::RandomGenerator>(kSeed);
      w.setrandomcolors();
      if (!QTest::qWaitForWindowExposed(&w)) qWarning("the main window was not exposed");
      // The first paint of the game area places the paddles, which asks for
      // one more paint: let both happen before the test begins.
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    return w;
  }

  // Sizes as the choosers set them from the default record (ball and paddle
  // code 3), then a new game of that many paddles; the game is not started.
  void newGame(std::int64_t paddles = 1) {
    Window1& w = window();
    w.theballsize = 16;
    w.thepaddlesize = 105;
    w.donewgame(paddles);
    finishWaits();
  }

  // A new game of that many paddles brought into a run state; running, its
  // first ball is not served before the next tick.
  void enter(RunState state, std::int64_t paddles = 1) {
    Window1& w = window();
    newGame(paddles);
    switch (state) {
      case RunState::NotStarted:
        break;
      case RunState::Running:
        clickGameArea();
        break;
      case RunState::Paused:
        clickGameArea();
        clickGameArea();
        break;
      case RunState::Over:
        w.numballs = -1;
        w.writemess(QStringLiteral("Game Over"));
        break;
    }
  }

  // A running game of that many paddles whose first ball has been served;
  // the serve's tick has also made the ball's first step.
  void serve(std::int64_t paddles = 1) {
    enter(RunState::Running, paddles);
    tick();
  }

  // A click in the game area, as the player makes it.
  void clickGameArea() { QTest::mouseClick(window().GameArea(), Qt::LeftButton); }

  // One firing of the game timer, and the waits it begins played to their
  // end.
  void tick() {
    Window1& w = window();
    w.MyTimer_Action(*w.MyTimer());
    finishWaits();
  }

  // Runs steps of the game as the tick runs its own, and plays their waits
  // to their end.
  void run(game::Steps steps) {
    window().startSteps(std::move(steps));
    finishWaits();
  }

  // Plays the waits of the window's steps until nothing more can come of
  // them by itself: one pass of the event loop per tick (the fake clock's
  // pass: Qt's events, whilePassing, one tick on), then a firing of the game
  // timer. Steps waiting for a paused game to run again wait on; a modal
  // window of game over is answered on a pass by the test's script. A close
  // on a pass ends them all.
  void finishWaits() {
    for (int pass = 0;; ++pass) {
      Window1* w = Window1::openInstance();
      if (!w || !goesOnByItself(*w)) return;
      if (pass == kMostPasses) {
        QTest::qFail("the game's steps still wait after many passes", __FILE__, __LINE__);
        return;
      }
      platform.clock.pass();
      if (Window1* still = Window1::openInstance()) still->MyTimer_Action(*still->MyTimer());
    }
  }

  // Counts the runs of the window's close steps from now on, by the quit
  // each ends in. The test's application must be a QuitRecordingApp, which
  // records the quit instead of ending the run.
  std::shared_ptr<int> countCloses();

  platform::testing::TestPlatform platform;

  static constexpr std::uint64_t kSeed = 20261214;
  // More passes than any wait of the game takes.
  static constexpr int kMostPasses = 20000;

 private:
  // Whether the window's steps wait for anything but a paused game to run
  // again, which only the player's click brings.
  static bool goesOnByItself(const Window1& w) {
    const game::Sequence& play = w.playSequence();
    const bool heldByAPause = play.wait().what == game::StepWait::For::Play && !game::isRunning(w);
    return (play.waiting() && !heldByAPause) || w.gameOverSequence().waiting();
  }
  // Deletes the open main window without running its close steps, so that
  // no test saves the record or quits the application by accident; a window
  // a test has closed goes with the deletions still pending.
  static void discardOpenWindow() {
    delete Window1::openInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// The application object for tests that reach the end of a run: the exit
// codes it is asked to quit with are recorded instead of ending the run.
//   PELLORIA_TEST_MAIN_WITH_APP(MyTest, pelloria::test::QuitRecordingApp)
class QuitRecordingApp : public PelloriaPro {
 public:
  using PelloriaPro::PelloriaPro;
  void quitWithCode(int exitCode) override {
    exitCodes.append(exitCode);
    if (onQuit) onQuit(exitCode);
  }
  // Lets the last-chance handler take another error, as in a new run.
  void forgetHandledError() { handlingError_ = false; }
  static QuitRecordingApp* get() {
    return static_cast<QuitRecordingApp*>(QCoreApplication::instance());
  }
  QList<int> exitCodes;
  // Runs at every quit asked for, while set.
  std::function<void(int)> onQuit;
};

inline GameFixture::~GameFixture() {
  if (auto* app = dynamic_cast<QuitRecordingApp*>(QCoreApplication::instance())) {
    app->onQuit = nullptr;
  }
  discardOpenWindow();
}

inline std::shared_ptr<int> GameFixture::countCloses() {
  auto* app = dynamic_cast<QuitRecordingApp*>(QCoreApplication::instance());
  if (!app) qFatal("countCloses needs a QuitRecordingApp as the test's application");
  auto count = std::make_shared<int>(0);
  app->onQuit = [count](int) { ++*count; };
  return count;
}

// Runs `visit(row, column)` for every cell of the field, rows and columns
// 0..9, row by row: to fill the field's grids or to read them.
template <typename Visit>
void forEachBrick(Visit visit) {
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) visit(row, column);
  }
}

// The cells (column, row) of the field's bricks for which
// `holds(row, column)` is true, row by row.
template <typename Holds>
QList<QPoint> bricksWhere(Holds holds) {
  QList<QPoint> cells;
  forEachBrick([&](int row, int column) {
    if (holds(row, column)) cells.append(QPoint(column, row));
  });
  return cells;
}

// Runs `seen` at every paint of a canvas from now on, before its own
// handler, which still draws.
inline void onEachPaint(platform::Canvas* canvas, std::function<void()> seen) {
  canvas->onPaint = [seen = std::move(seen), inner = canvas->onPaint](platform::Canvas& c,
                                                                      platform::Graphics& g) {
    seen();
    if (inner) inner(c, g);
  };
}

// Counts the paints of a canvas from now on; its own handler still draws.
inline std::shared_ptr<int> countPaints(platform::Canvas* canvas) {
  auto count = std::make_shared<int>(0);
  onEachPaint(canvas, [count] { ++*count; });
  return count;
}

}  // namespace pelloria::test

Q_DECLARE_METATYPE(pelloria::test::RunState)
