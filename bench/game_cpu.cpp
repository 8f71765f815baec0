// CPU time of the running game in each of its states, and the pace of the
// ball when throttled.
//
// Runs the real main window (offscreen by default) with the real clock and
// timer through a scripted game: not started, the first serve's animation,
// running throttled, paused and running unthrottled. A scripted player keeps
// the bottom paddle under the ball before every tick, so that no ball is
// lost. Sound is off, so that no audio device is needed.
//
// Prints the CPU time per wall second (% of one core) in each state and the
// ball steps per second throttled over 10 s.
#include <sys/resource.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "ui/main/window1.h"

namespace {

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Span {
  double cpu = 0;
  double wall = 0;
  double percent() const { return wall > 0 ? 100.0 * cpu / wall : 0; }
};

// Measures CPU and wall time around `run`.
template <typename Run>
Span measure(Run run) {
  QElapsedTimer wall;
  const double cpu = cpuSeconds();
  wall.start();
  run();
  return {cpuSeconds() - cpu, static_cast<double>(wall.nsecsElapsed()) / 1e9};
}

// Lets the event loop run for the given time.
void runFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void printRow(const char* state, const Span& span, const char* goal) {
  std::printf("%-22s %7.2f %%   (%5.1f s)   goal %s\n", state, span.percent(), span.wall, goal);
}

}  // namespace

int main(int argc, char** argv) {
  // Never the player's own preferences folder.
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  PelloriaPro app(argc, argv);
  app.inittheprefs();
  ZTMod::ps.soundon = false;
  Window1& w = Window1::instance();
  w.postprefs();
  QCoreApplication::processEvents();

  // The scripted player, and a count of the ball's steps.
  platform::TimerControl* timer = w.MyTimer();
  long steps = 0;
  const auto tick = timer->onAction;
  timer->onAction = [&](platform::TimerControl& t) {
    const std::int64_t reach = w.GameArea()->width() - w.thepaddlesize - 2;
    w.xpaddle = std::clamp<std::int64_t>(w.xpos + w.theballsize / 2 - w.thepaddlesize / 2, 2,
                                         std::max<std::int64_t>(reach, 2));
    const std::int64_t last = w.LastBallMoveTick;
    const bool stepsEveryFiring = !ZTMod::ps.throttled;
    tick(t);
    if (w.goflag == 1 && (stepsEveryFiring || w.LastBallMoveTick != last)) ++steps;
  };
  const auto click = [&w] { w.GameArea_MouseDown(*w.GameArea(), 10, 10); };

  std::printf("CPU time per wall second, %% of one core (QT_QPA_PLATFORM=%s)\n",
              qgetenv("QT_QPA_PLATFORM").constData());

  printRow("not started", measure([] { runFor(3000); }), "<= 0.5 %");

  click();
  const Span serve = measure([&w] {
    while (w.numballs == w.maxballs) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  });
  printRow("serve animation", serve, "<= 5 %");

  steps = 0;
  const Span throttled = measure([] { runFor(10000); });
  printRow("running throttled", throttled, "<= 5 %");
  const double pace = static_cast<double>(steps) / throttled.wall;

  click();
  printRow("paused", measure([] { runFor(3000); }), "<= 0.5 %");

  ZTMod::ps.throttled = false;
  click();
  steps = 0;
  const Span unthrottled = measure([] { runFor(3000); });
  printRow("running unthrottled", unthrottled, "(a full core)");

  std::printf("throttled ball steps per second over %.1f s: %.2f   goal 60 +- 0.5\n",
              throttled.wall, pace);
  std::printf("unthrottled ball steps per second: %.0f\n",
              static_cast<double>(steps) / unthrottled.wall);
  std::fflush(stdout);

  // Ends without the close steps: nothing is saved.
  delete &w;
  return 0;
}
