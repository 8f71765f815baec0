// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// CPU time of the running game in each of its states, and the pace of the
// ball when throttled.
//
// Runs the real main window (offscreen by default) with the real clock and
// timer through a scripted game: not started, the first serve's animation,
// running throttled, paused and running unthrottled. A scripted player keeps
// the bottom paddle under the ball before every tick, so that no ball is
// lost. Sound is off, so that no audio device is needed.
//
// Then the same program runs again as a child under a real X server
// (xvfb-run) and measures the running throttled state there, counting the
// CPU time of the X server beside the game's own: on a real display the
// server's share of drawing what the game repaints is the larger cost.
//
// Prints the CPU time per wall second (% of one core) in each state and the
// ball steps per second throttled over 10 s.
#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "helpers/player.h"
#include "ui/main/window1.h"

namespace {

constexpr const char* kUnderXArgument = "--under-x";

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// User and system CPU time of another process, from /proc; -1 when unreadable.
double cpuSecondsOf(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray line = stat.readAll();
  // The fields after the command name, which is in parentheses and may hold
  // blanks: state is field 3, utime field 14 and stime field 15.
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return -1;
  const double ticks = fields[11].toDouble() + fields[12].toDouble();
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The process id of the X server of $DISPLAY, from its lock file; 0 if none.
qint64 xServerPid() {
  QByteArray display = qgetenv("DISPLAY");
  const int colon = display.indexOf(':');
  if (colon < 0) return 0;
  display = display.mid(colon + 1);
  const int dot = display.indexOf('.');
  if (dot >= 0) display.truncate(dot);
  QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(QString::fromLatin1(display)));
  if (!lock.open(QIODevice::ReadOnly)) return 0;
  return lock.readAll().trimmed().toLongLong();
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

// The game with sound off and its scripted player, which keeps the paddle
// under the ball and counts the ball's steps.
class ScriptedGame {
 public:
  ScriptedGame() : w_(Window1::instance()) {
    w_.postprefs();
    // The start-up's new-game animation plays to its end first.
    while (w_.waiting()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    platform::TimerControl* timer = w_.MyTimer();
    timer->onAction = [this, tick = timer->onAction](platform::TimerControl& t) {
      bench::putPaddleUnderBall(w_);
      const std::int64_t last = w_.LastBallMoveTick;
      const bool stepsEveryFiring = !ZTMod::ps.throttled;
      tick(t);
      if (w_.goflag == 1 && (stepsEveryFiring || w_.LastBallMoveTick != last)) ++steps;
    };
  }
  // Ends without the close steps: nothing is saved.
  ~ScriptedGame() { delete &w_; }
  ScriptedGame(const ScriptedGame&) = delete;
  ScriptedGame& operator=(const ScriptedGame&) = delete;

  void click() { w_.GameArea_MouseDown(*w_.GameArea(), 10, 10); }

  // Serves the first ball and returns the time the animation took: from
  // the click until the serve's steps no longer wait.
  Span serve() {
    click();
    return measure([this] {
      while (w_.numballs == w_.maxballs || w_.waiting()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      }
    });
  }

  long steps = 0;

 private:
  Window1& w_;
};

// The running throttled state under the X server this process was started
// on: the game's CPU, the server's, and both together.
int measureUnderX() {
  const qint64 server = xServerPid();
  if (server <= 0 || cpuSecondsOf(server) < 0) {
    std::fprintf(stderr, "game_cpu: cannot find the X server of DISPLAY=%s\n",
                 qgetenv("DISPLAY").constData());
    return 1;
  }
  ScriptedGame game;
  runFor(1000);  // the window is mapped and painted once
  game.serve();
  game.steps = 0;
  const double serverBefore = cpuSecondsOf(server);
  const Span own = measure([] { runFor(20000); });
  const Span x{cpuSecondsOf(server) - serverBefore, own.wall};
  const Span both{own.cpu + x.cpu, own.wall};

  std::printf("Under a real X server (QT_QPA_PLATFORM=%s, Xvfb), running throttled:\n",
              qgetenv("QT_QPA_PLATFORM").constData());
  printRow("  the game", own, "-");
  printRow("  the X server", x, "-");
  printRow("  game + X server", both, "<= 3 %");
  std::printf("  ball steps per second: %.2f\n", static_cast<double>(game.steps) / own.wall);
  std::fflush(stdout);
  return 0;
}

// Runs this program again under xvfb-run for the X server's part.
int runUnderX(const QString& self) {
  const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  if (xvfbRun.isEmpty()) {
    std::fprintf(stderr, "game_cpu: xvfb-run not found (Debian package xvfb)\n");
    return 1;
  }
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(xvfbRun, {QStringLiteral("-a"), self, QString::fromLatin1(kUnderXArgument)});
  if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit) {
    std::fprintf(stderr, "game_cpu: the run under the X server did not finish\n");
    return 1;
  }
  return child.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
  // Never the player's own preferences folder.
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  const bool underX = argc > 1 && std::strcmp(argv[1], kUnderXArgument) == 0;
  if (!underX && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }

  PelloriaPro app(argc, argv);
  app.inittheprefs();
  ZTMod::ps.soundon = false;
  if (underX) return measureUnderX();

  {
    ScriptedGame game;
    std::printf("CPU time per wall second, %% of one core (QT_QPA_PLATFORM=%s)\n",
                qgetenv("QT_QPA_PLATFORM").constData());

    printRow("not started", measure([] { runFor(3000); }), "<= 0.5 %");
    printRow("serve animation", game.serve(), "<= 5 %");

    game.steps = 0;
    const Span throttled = measure([] { runFor(10000); });
    printRow("running throttled", throttled, "<= 5 %");
    const double pace = static_cast<double>(game.steps) / throttled.wall;

    game.click();
    printRow("paused", measure([] { runFor(3000); }), "<= 0.5 %");

    ZTMod::ps.throttled = false;
    game.click();
    game.steps = 0;
    const Span unthrottled = measure([] { runFor(3000); });
    printRow("running unthrottled", unthrottled, "(a full core)");

    std::printf("throttled ball steps per second over %.1f s: %.2f   goal 60 +- 0.5\n",
                throttled.wall, pace);
    std::printf("unthrottled ball steps per second: %.0f\n",
                static_cast<double>(game.steps) / unthrottled.wall);
    std::fflush(stdout);
  }
  return runUnderX(QCoreApplication::applicationFilePath());
}
