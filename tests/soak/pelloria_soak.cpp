// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The soak: a scripted player keeps its paddle under the ball and plays the
// real program (real clock, sound and speech on, unthrottled) across many
// fields and games. It loses a ball on purpose now and then so that games
// end, answers the game-over windows, and starts the next game. It prints the
// ball steps played, the fields cleared, the games played, the errors that
// reached the last-chance handler, and the resident memory after the first
// minute (once the first game is over) and at the end.
//
//   pelloria_soak SECONDS              play for so many seconds of real time
//   pelloria_soak --until STEPS GAMES  play until so many ball steps were
//                                      played and games ended (at most 20 min)
//
// With PELLORIA_SOAK_EFFECTS=off the game's sounds are not played and no
// phrase is spoken before play, so that every sound that reaches the audio
// device is a phrase of the game or a marker of the soak's own, for make
// soak-audio, which listens for the phrases in its recording. Before it
// lets the last ball of a game go, the soak plays the marker (a 200-ms tone)
// through the sound module's device stream, the way a phrase is played, and
// waits until the module reports it played; then half a second more, so
// that the marker has ended in any recording before the phrase can begin.
// It plays a marker only 10 s after the last phrase was asked for, so that
// the phrase has ended, and only while 15 s of the run are left, so that
// the next phrase is heard before the end. It prints, in ms on one clock
// since its start, the end of each marker, each phrase asked for and each
// game over: the script finds the markers in the recording from these, not
// from the wall clock, and listens between one marker and the next.
//
// How much is played in a given time depends on how busy the machine is, so
// play is judged by what was played, not by the clock: the run fails when no
// ball step came for a minute (play stopped), when the ball kept moving for
// half a minute without hitting a brick or being lost (play stuck; it prints
// what the player saw) and, in the second form, when the goal was not
// reached. Memory growth is judged in timed runs of 5
// minutes or more.
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "media/sounds.h"
#include "platform/canvas.h"
#include "platform/module_audio.h"
#include "platform/modules.h"
#include "platform/services.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/main/window1.h"

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasured = false;  // the sanitizer's quarantine grows by design
#else
constexpr bool kMemoryMeasured = true;
#endif

namespace {

// A run that has to reach a goal of steps and games ends after this long.
constexpr int kMostSeconds = 20 * 60;
// Play has stopped when no ball step came for this long.
constexpr qint64 kStallMs = 60 * 1000;
// Play is stuck when the ball keeps moving but nothing happens: no brick
// hit, no ball lost, no field cleared and no game ended for this long, over
// at least so many ball steps (a player who cannot reach the ball's line,
// a ball that runs up and down where nothing is left to hit it).
constexpr qint64 kStuckMs = 30 * 1000;
constexpr std::int64_t kStuckSteps = 500;
// One ball is let go after every so many steps of play, so that games end.
constexpr std::int64_t kStepsPerMiss = 2500;

// Before a game's last ball is let go in the run without the game's sounds.
constexpr qint64 kQuietAfterPhraseMs = 10 * 1000;  // since the last phrase was asked for
constexpr qint64 kLeftForPhraseMs = 15 * 1000;     // of the run, still to come
constexpr qint64 kAfterMarkerMs = 500;             // since the marker played to its end
constexpr qint64 kMarkerRetryMs = 1000;            // the module opens the device once a second

const std::chrono::steady_clock::time_point kStarted = std::chrono::steady_clock::now();

// Milliseconds since the soak started, on the clock of every time it prints.
qint64 sinceStartMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               kStarted)
      .count();
}

void report(const char* what, qint64 ms) {
  std::printf("soak: %s at %lld ms\n", what, static_cast<long long>(ms));
  std::fflush(stdout);
}

// Plays none of the game's sounds.
class NoEffects final : public platform::Audio {
 public:
  platform::SoundRef open(const QString&) override { return nullptr; }
};

// Hands each phrase to the real speech, noting when it was asked for.
class NotedSpeech final : public platform::Speech {
 public:
  explicit NotedSpeech(platform::Speech& real) : real_(real) {}
  void speak(const QString& text) override {
    lastAskedMs = sinceStartMs();
    report("phrase asked for", lastAskedMs);
    real_.speak(text);
  }
  qint64 lastAskedMs = -1;

 private:
  platform::Speech& real_;
};

// The marker tone, played as samples into the sound module's one device
// stream; the module reports on its own thread when it has played to its
// end, or could not be played (no device yet).
class Marker {
 public:
  enum State { Idle, Playing, Played, Failed };
  static constexpr int kRate = 16000;
  static constexpr int kLengthMs = 200;

  explicit Marker(platform::modules::AudioBackend& backend) : backend_(backend) {}

  void play() {
    constexpr int kCount = kRate * kLengthMs / 1000;
    std::vector<std::int16_t> tone(kCount);
    for (int i = 0; i < kCount; ++i) {
      tone[std::size_t(i)] =
          std::int16_t(16000 * std::sin(2 * std::numbers::pi * 1000 * i / kRate));
    }
    askedMs_ = sinceStartMs();
    // Shared with the callback, which may come after this object is gone.
    auto outcome = outcome_;
    outcome->state = Playing;
    backend_.playSamples(std::move(tone), kRate, [outcome](bool played) {
      outcome->endedMs = sinceStartMs();
      outcome->state = played ? Played : Failed;
    });
  }
  State state() const { return State(outcome_->state.load()); }
  qint64 askedMs() const { return askedMs_; }
  qint64 endedMs() const { return outcome_->endedMs.load(); }
  void reset() { outcome_->state = Idle; }

 private:
  struct Outcome {
    std::atomic<int> state{Idle};
    std::atomic<qint64> endedMs{-1};
  };
  platform::modules::AudioBackend& backend_;
  std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
  qint64 askedMs_ = -1;
};

class SoakApp : public PelloriaPro {
 public:
  using PelloriaPro::PelloriaPro;
  void handleUnhandledException(std::exception_ptr) override { ++errors; }
  int errors = 0;
};

// Resident memory of this process in KiB.
long residentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return -1;
}

// What the run is to play: so many seconds of real time, or so many ball
// steps and ended games.
struct Goal {
  int seconds = 0;
  std::int64_t steps = 0;  // 0: a timed run
  std::int64_t games = 0;
};

bool parseGoal(int argc, char** argv, Goal& goal) {
  if (argc == 2) {
    goal.seconds = std::atoi(argv[1]);
    return goal.seconds > 0;
  }
  if (argc == 4 && std::strcmp(argv[1], "--until") == 0) {
    goal.seconds = kMostSeconds;
    goal.steps = std::atoll(argv[2]);
    goal.games = std::atoll(argv[3]);
    return goal.steps > 0 && goal.games > 0;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Goal goal;
  QTemporaryDir home;
  if (!parseGoal(argc, argv, goal) || !home.isValid()) {
    std::fprintf(stderr, "usage: %s SECONDS | --until STEPS GAMES\n", argv[0]);
    return 2;
  }
  const int seconds = goal.seconds;
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  SoakApp app(argc, argv);
  const bool effects = qgetenv("PELLORIA_SOAK_EFFECTS") != "off";
  NoEffects noEffects;
  NotedSpeech notedSpeech(platform::speech());
  platform::Services silenced;
  platform::modules::AudioBackend* markerBackend = nullptr;
  if (!effects) {
    silenced.audio = &noEffects;
    silenced.speech = &notedSpeech;
    namespace modules = platform::modules;
    auto entry = reinterpret_cast<modules::AudioEntry>(
        modules::resolve(modules::folder(), modules::kAudio, modules::kAudioEntry));
    markerBackend = entry ? entry() : nullptr;
    if (!markerBackend) {
      std::printf("soak: no sound module to play the markers: FAILED\n");
      std::fflush(stdout);
      return 1;
    }
  }
  std::optional<Marker> marker;
  if (markerBackend) marker.emplace(*markerBackend);
  const platform::ScopedServices services(silenced);

  App()->inittheprefs();
  ZTMod::ps.throttled = false;
  ZTMod::ps.soundon = true;
  Window1& w = Window1::instance();
  w.postprefs();

  // Every sound is decoded at its first play; play each once now, once the
  // sound module has loaded, so that the memory measured later is the game's
  // own and not the sounds a long game happens to reach late.
  if (auto* audio = dynamic_cast<platform::ModuleAudio*>(&platform::audio()); audio && effects) {
    if (platform::SoundRef s = media::BallReady()) s->play();
    audio->waitForBackend(10000);
  }
#define PELLORIA_SOAK_WARM(name, file) \
  if (platform::SoundRef s = media::name()) s->play();
  PELLORIA_SOUND_CATALOGUE(PELLORIA_SOAK_WARM)
#undef PELLORIA_SOAK_WARM
  // The speech engine's memory grows over its first few phrases, then stays:
  // a few phrases now, spoken one after another while play begins.
  for (std::int32_t i = 0; i < (effects ? 3 : 0); ++i) {
    w.SpeakIt(ZTMod::ps.winphrases.Get(i));
    w.SpeakIt(ZTMod::ps.losephrases.Get(i));
  }

  std::int64_t steps = 0;  // ball steps seen
  std::int64_t games = 0;
  std::int64_t fields = 0;  // a new game starts its own count again
  std::int64_t lastFields = 0;
  std::int64_t lastBalls = w.numballs;
  std::int64_t lastYdir = 0;
  std::int64_t lastX = w.xpos;
  std::int64_t lastY = w.ypos;
  std::int64_t aim = 0;          // where on the paddle the ball is to land
  bool missing = false;          // letting the ball go on purpose
  std::int64_t stepsAtMiss = 0;  // steps at the last deliberate loss
  bool stalled = false;
  bool goalReached = false;
  // What moved the game on last: a brick hit, a ball lost, a field cleared,
  // a game over or a game started.
  std::int64_t lastScore = w.score;
  std::int64_t stepsAtProgress = 0;
  QElapsedTimer sinceProgress;
  sinceProgress.start();
  QByteArray stuck;  // what the player saw when it found play stuck
  QElapsedTimer sinceStep;
  sinceStep.start();
  // Memory is first read after a minute (a sixth of a shorter run), and not
  // before the first game is over, which costs a few MiB once.
  long memoryEarly = -1;
  const qint64 earlyMs = std::min(60, seconds / 6) * 1000;
  QElapsedTimer clock;
  clock.start();

  // Whether the last ball of a game may be let go: at once, unless markers
  // are played; then once the marker has played, on the conditions above.
  auto mayEndTheGame = [&] {
    if (!marker) return true;
    const qint64 now = sinceStartMs();
    switch (marker->state()) {
      case Marker::Idle:
        if (notedSpeech.lastAskedMs >= 0 && now - notedSpeech.lastAskedMs < kQuietAfterPhraseMs) {
          return false;
        }
        if (goal.steps == 0 && clock.elapsed() > seconds * qint64(1000) - kLeftForPhraseMs) {
          return false;
        }
        marker->play();
        return false;
      case Marker::Playing:
        return false;
      case Marker::Failed:
        if (now - marker->askedMs() >= kMarkerRetryMs) marker->play();
        return false;
      case Marker::Played:
        if (now - marker->endedMs() < kAfterMarkerMs) return false;
        report("marker ended", marker->endedMs());
        marker->reset();
        return true;
    }
    return false;
  };

  // The player: every pass of the event loop, the paddle goes under the ball
  // (the pointer drives it); a modal window is answered; a waiting game is
  // started with a click.
  QTimer player;
  player.setInterval(0);
  QObject::connect(&player, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* name = qobject_cast<GetHighNameWindow*>(modal)) {
        name->NameText()->setText(QStringLiteral("Soak"));
        name->PushButton2()->click();
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->done(QDialog::Accepted);
      }
      return;
    }
    if (w.xpos != lastX || w.ypos != lastY) {
      ++steps;
      sinceStep.restart();
      lastX = w.xpos;
      lastY = w.ypos;
    }
    if (w.completedlevelscounter > lastFields) fields += w.completedlevelscounter - lastFields;
    lastFields = w.completedlevelscounter;
    if (w.numballs < lastBalls) missing = false;  // a ball was lost
    if (w.numballs < 0 && lastBalls >= 0) {
      ++games;
      report("game over", sinceStartMs());
    }
    if (w.score != lastScore || w.numballs != lastBalls || w.completedlevelscounter != lastFields ||
        w.goflag == 0) {
      stepsAtProgress = steps;
      sinceProgress.restart();
    }
    lastScore = w.score;
    lastBalls = w.numballs;
    if (stuck.isEmpty() && steps - stepsAtProgress >= kStuckSteps &&
        sinceProgress.elapsed() >= kStuckMs) {
      const QPoint pointer = QCursor::pos();
      const QScreen* screen = w.screen();
      const QRect onScreen = screen ? screen->geometry() : QRect();
      stuck = QStringLiteral(
                  "%1 ball steps in %2 s with no brick hit and no ball lost (letting one go: %3); "
                  "ball at %4,%5 moving %6,%7 by %8,%9; paddle at %10; pointer at %11,%12; "
                  "window at %13,%14 %15x%16; screen %17,%18 %19x%20")
                  .arg(steps - stepsAtProgress)
                  .arg(sinceProgress.elapsed() / 1000)
                  .arg(missing ? "yes" : "no")
                  .arg(w.xpos)
                  .arg(w.ypos)
                  .arg(w.xdir)
                  .arg(w.ydir)
                  .arg(w.xinc)
                  .arg(w.yinc)
                  .arg(w.xpaddle)
                  .arg(pointer.x())
                  .arg(pointer.y())
                  .arg(w.geometry().x())
                  .arg(w.geometry().y())
                  .arg(w.geometry().width())
                  .arg(w.geometry().height())
                  .arg(onScreen.x())
                  .arg(onScreen.y())
                  .arg(onScreen.width())
                  .arg(onScreen.height())
                  .toUtf8();
      QApplication::exit(0);
      return;
    }
    if (memoryEarly < 0 && games > 0 && clock.elapsed() >= earlyMs) memoryEarly = residentKiB();
    if (goal.steps > 0 && steps >= goal.steps && games >= goal.games) {
      goalReached = true;
      QApplication::exit(0);
      return;
    }
    if (w.goflag == 0) {
      if (w.numballs < 0) w.FileNew1PaddleGame_Action();
      w.GameArea_MouseDown(*w.GameArea(), 10, 10);
      return;
    }
    // Now and then one ball is let go, so that games end and the first one
    // (speech, both game-over windows) is over early in the run.
    if (!missing && steps - stepsAtMiss >= kStepsPerMiss && (w.numballs > 0 || mayEndTheGame())) {
      missing = true;
      stepsAtMiss = steps;
    }
    // The paddle follows the pointer's motion, not its place: move the
    // pointer by as much as the paddle must go. Where on the paddle the ball
    // lands changes with every bounce, so that its path keeps changing.
    if (w.ydir != lastYdir) {
      lastYdir = w.ydir;
      aim = std::int64_t(QRandomGenerator::global()->bounded(-40, 41)) * w.thepaddlesize / 100;
    }
    const std::int64_t ballCentre = w.xpos + w.theballsize / 2;
    const std::int64_t wanted = missing ? (ballCentre > w.rightwall / 2 ? 0 : w.rightwall)
                                        : ballCentre - w.thepaddlesize / 2 + aim;
    // The pointer goes only where a player's could: over the window and on
    // the screen. A place outside the window would make the game recentre
    // the pointer and drop the whole jump, and the paddle would not move at
    // all. So the pointer stops at the window's or the screen's edge, and
    // when it stands there and must go further, it is recentred as the game
    // recentres it, and that jump is dropped as the game drops it.
    const QPoint at = QCursor::pos();
    const QRect screen = w.screen() ? w.screen()->geometry() : w.geometry();
    const QRect reach = w.geometry().intersected(screen).adjusted(1, 1, -1, -1);
    const int wantedX = at.x() + int(wanted - w.xpaddle);
    const QPoint to(std::clamp(wantedX, reach.left(), reach.right()),
                    std::clamp(at.y(), reach.top(), reach.bottom()));
    if (to.x() == at.x() && to.x() != wantedX) {
      w.centerthemouse();
    } else {
      QCursor::setPos(to);
    }
    // Offscreen, moving the pointer sends no motion event: follow it by hand.
    w.MovePaddle();
  });
  player.start();

  // Play has stopped when no ball step came for a while.
  QTimer watchdog;
  watchdog.setInterval(1000);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    if (sinceStep.elapsed() < kStallMs) return;
    stalled = true;
    QApplication::exit(0);
  });
  watchdog.start();
  QTimer end;
  end.setSingleShot(true);
  QObject::connect(&end, &QTimer::timeout, [&] { QApplication::exit(0); });
  end.start(seconds * 1000);

  QApplication::exec();
  const long memoryEnd = residentKiB();
  const long growth = memoryEnd - memoryEarly;
  // A short run is still warming up (pictures, effects, speech), so only the
  // long timed run judges the growth; the others prove play without errors.
  const bool judged = kMemoryMeasured && goal.steps == 0 && seconds >= 300;
  std::printf("soak: %.0f s played unthrottled with sound and speech on\n",
              double(clock.elapsed()) / 1000);
  std::printf("soak: ball steps %lld, fields cleared %lld, games played %lld, errors %d\n",
              static_cast<long long>(steps), static_cast<long long>(fields),
              static_cast<long long>(games), app.errors);
  if (memoryEarly >= 0) {
    std::printf(
        "soak: resident memory %ld KiB after the first minute and game, %ld KiB at the end "
        "(%+ld KiB)%s\n",
        memoryEarly, memoryEnd, growth,
        !kMemoryMeasured ? " (not judged under the address sanitizer)"
        : !judged        ? " (judged only in timed runs of 5 minutes or more)"
                         : "");
  } else {
    std::printf("soak: resident memory %ld KiB at the end\n", memoryEnd);
  }
  if (stalled) std::printf("soak: play stopped: no ball step for %lld s\n", kStallMs / 1000);
  if (!stuck.isEmpty()) std::printf("soak: play stuck: %s\n", stuck.constData());
  if (goal.steps > 0 && !goalReached) {
    std::printf("soak: %lld ball steps and %lld games not reached in %d s\n",
                static_cast<long long>(goal.steps), static_cast<long long>(goal.games), seconds);
  }
  const bool played = !stalled && stuck.isEmpty() && (goal.steps == 0 || goalReached);
  const bool grew = judged && (memoryEarly < 0 || growth >= 2 * 1024);
  const bool ok = app.errors == 0 && played && !grew;
  std::printf("soak: %s\n", ok ? "PASSED" : "FAILED");
  std::fflush(stdout);
  // The program ends here, as the real one quits: no close steps are run.
  std::_Exit(ok ? 0 : 1);
}
