// The soak: a scripted player keeps its paddle under the ball and plays the
// real program (real clock, sound and speech on, unthrottled) for the given
// number of seconds, across many fields and games. It loses a ball on purpose
// now and then so that games end, answers the game-over windows, and starts
// the next game. It prints the fields cleared, the games played, the errors
// that reached the last-chance handler, and the resident memory after the
// first minute (or the first sixth of a shorter run) and at the end.
//
//   pelloria_soak SECONDS
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "media/sounds.h"
#include "platform/canvas.h"
#include "platform/module_audio.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/main/window1.h"

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasured = false;  // the sanitizer's quarantine grows by design
#else
constexpr bool kMemoryMeasured = true;
#endif

namespace {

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

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 600;
  QTemporaryDir home;
  if (seconds <= 0 || !home.isValid()) return 2;
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  SoakApp app(argc, argv);

  App()->inittheprefs();
  ZTMod::ps.throttled = false;
  ZTMod::ps.soundon = true;
  Window1& w = Window1::instance();
  w.postprefs();

  // Every sound is decoded at its first play; play each once now, once the
  // sound module has loaded, so that the memory measured later is the game's
  // own and not the sounds a long game happens to reach late.
  if (auto* audio = dynamic_cast<platform::ModuleAudio*>(&platform::audio())) {
    if (platform::SoundRef s = BallReady()) s->play();
    audio->waitForBackend(10000);
  }
#define PELLORIA_SOAK_WARM(name, file) \
  if (platform::SoundRef s = name()) s->play();
  PELLORIA_SOUND_CATALOGUE(PELLORIA_SOAK_WARM)
#undef PELLORIA_SOAK_WARM
  // The speech engine's memory grows over its first few phrases, then stays:
  // a few phrases now, spoken one after another while play begins.
  for (std::int32_t i = 0; i < 3; ++i) {
    w.SpeakIt(ZTMod::ps.winphrases.Get(i));
    w.SpeakIt(ZTMod::ps.losephrases.Get(i));
  }

  std::int64_t games = 0;
  std::int64_t fields = 0;  // a new game starts its own count again
  std::int64_t lastFields = 0;
  std::int64_t lastBalls = w.numballs;
  std::int64_t lastYdir = 0;
  std::int64_t aim = 0;     // where on the paddle the ball is to land
  bool missing = false;     // letting the ball go on purpose
  QElapsedTimer sinceMiss;  // time since the last deliberate loss
  sinceMiss.start();
  long memoryEarly = -1;
  const int earlyMs = std::min(60, seconds / 6) * 1000;
  QElapsedTimer clock;
  clock.start();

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
    if (w.completedlevelscounter > lastFields) fields += w.completedlevelscounter - lastFields;
    lastFields = w.completedlevelscounter;
    if (w.numballs < lastBalls) missing = false;  // a ball was lost
    if (w.numballs < 0 && lastBalls >= 0) {
      ++games;
      // For make soak-audio, which listens for the phrase in its recording.
      std::printf("soak: game over at %lld ms\n", QDateTime::currentMSecsSinceEpoch());
      std::fflush(stdout);
    }
    lastBalls = w.numballs;
    if (w.goflag == 0) {
      if (w.numballs < 0) w.FileNew1PaddleGame_Action();
      w.GameArea_MouseDown(*w.GameArea(), 10, 10);
      return;
    }
    // Every 5 seconds of play one ball is let go, so that games end and the
    // first one (speech, both game-over windows) is over inside the first
    // minute.
    if (!missing && sinceMiss.elapsed() > 5000) {
      missing = true;
      sinceMiss.restart();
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
    const QPoint at = QCursor::pos();
    QCursor::setPos(at.x() + int(wanted - w.xpaddle), at.y());
    // Offscreen, moving the pointer sends no motion event: follow it by hand.
    w.MovePaddle();
  });
  player.start();

  QTimer early;
  early.setSingleShot(true);
  QObject::connect(&early, &QTimer::timeout, [&] { memoryEarly = residentKiB(); });
  early.start(earlyMs);
  QTimer end;
  end.setSingleShot(true);
  QObject::connect(&end, &QTimer::timeout, [&] { QApplication::exit(0); });
  end.start(seconds * 1000);

  QApplication::exec();
  const long memoryEnd = residentKiB();
  const long growth = memoryEnd - memoryEarly;
  // A short run is still warming up (pictures, effects, speech), so only the
  // long run judges the growth; the short one proves play without errors.
  const bool judged = kMemoryMeasured && seconds >= 300;
  std::printf("soak: %d s played unthrottled with sound and speech on\n",
              int(clock.elapsed() / 1000));
  std::printf("soak: fields cleared %lld, games played %lld, errors %d\n",
              static_cast<long long>(fields), static_cast<long long>(games), app.errors);
  std::printf("soak: resident memory %ld KiB after %d s, %ld KiB at the end (%+ld KiB)%s\n",
              memoryEarly, earlyMs / 1000, memoryEnd, growth,
              !kMemoryMeasured ? " (not judged under the address sanitizer)"
              : !judged        ? " (judged only in runs of 5 minutes or more)"
                               : "");
  // A run of a minute or more must have played: fields cleared, games over.
  const bool played = seconds < 60 || (fields > 0 && games > 0);
  const bool ok = app.errors == 0 && played && (!judged || growth < 2 * 1024);
  std::printf("soak: %s\n", ok ? "PASSED" : "FAILED");
  std::fflush(stdout);
  // The program ends here, as the real one quits: no close steps are run.
  std::_Exit(ok ? 0 : 1);
}
