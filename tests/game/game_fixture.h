#pragma once

#include <QCoreApplication>
#include <QList>
#include <memory>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "platform/testing/test_doubles.h"
#include "ui/main/window1.h"

// A fresh main window for one test, on the test platform: the tick count is
// the test's, and sounds, phrases, beeps, messages and pointer moves are
// recorded. The preferences record starts at its defaults.
//
//   GameFixture f;                 // in each test function
//   Window1& w = f.window();
//   f.platform.clock.set(5000);
//   QCOMPARE(f.platform.audio.played, ...);
namespace pelloria::test {

class GameFixture {
 public:
  GameFixture() {
    discardOpenWindow();
    if (PelloriaPro* app = qobject_cast<PelloriaPro*>(QCoreApplication::instance())) {
      app->inittheprefs();
    }
  }
  ~GameFixture() { discardOpenWindow(); }
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  // The main window, built and opened on the first call.
  Window1& window() { return Window1::instance(); }

  platform::testing::TestPlatform platform;

 private:
  // Deletes the open main window without running its close steps, so that
  // no test saves the record or quits the application by accident.
  static void discardOpenWindow() { delete Window1::openInstance(); }
};

// The application object for tests that reach the end of a run: the exit
// codes it is asked to quit with are recorded instead of ending the run.
//   PELLORIA_TEST_MAIN_WITH_APP(MyTest, pelloria::test::QuitRecordingApp)
class QuitRecordingApp : public PelloriaPro {
 public:
  using PelloriaPro::PelloriaPro;
  void quitWithCode(int exitCode) override { exitCodes.append(exitCode); }
  // Lets the last-chance handler take another error, as in a new run.
  void forgetHandledError() { handlingError_ = false; }
  static QuitRecordingApp* get() {
    return static_cast<QuitRecordingApp*>(QCoreApplication::instance());
  }
  QList<int> exitCodes;
};

// Counts the paints of a canvas from now on; its own handler still draws.
inline std::shared_ptr<int> countPaints(platform::Canvas* canvas) {
  auto count = std::make_shared<int>(0);
  canvas->onPaint = [count, inner = canvas->onPaint](platform::Canvas& c, platform::Graphics& g) {
    ++*count;
    if (inner) inner(c, g);
  };
  return count;
}

}  // namespace pelloria::test
