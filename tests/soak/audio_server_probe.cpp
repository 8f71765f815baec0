// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The real program driven line by line from standard input, for the test of
// its way to the audio server (audio_server.sh). Each command answers with a
// line "ok COMMAND" once done:
//   sound     plays one of the game's sounds
//   repeat N  plays a sound every N ms from now on (0: stops)
//   phrase    speaks one of the losing phrases
//   newgame   starts a new game and serves, as a click on the game area does
//   gameover  loses the last ball: the game ends and a phrase is spoken
//   stall     answers "ok stall MS": the longest the UI thread was held
//             blocked beyond its heartbeat since the last "stall" (time on
//             a processor or waiting for one does not count)
//   rest      stops the probe's own timers (the heartbeat, the answers to
//             modal windows, the repeat), so that only the game can wake
//             the process: for measuring the game at rest
//   quit      ends the program as the real one ends, with exit code 0
// Sound and speech are on; the preferences go to a temporary folder.
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "media/sounds.h"
#include "ui/main/window1.h"

namespace {

constexpr int kHeartbeatMs = 10;

// One of the game's sounds, played as the game plays it (sound is on here).
void playASound() {
  if (platform::SoundRef sound = media::BallReady()) sound->play();
}

void answer(const QByteArray& line) {
  std::printf("ok %s\n", line.constData());
  std::fflush(stdout);
}

// This thread's time on a processor and time runnable but waiting for one,
// in ms.
struct SchedTimes {
  qint64 onCpuMs = 0;
  qint64 waitingMs = 0;
};
SchedTimes schedTimes() {
  QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
  if (!stat.open(QIODevice::ReadOnly)) return {};
  const QList<QByteArray> fields = stat.readAll().split(' ');
  if (fields.size() < 2) return {};
  return {fields[0].toLongLong() / 1000000, fields[1].toLongLong() / 1000000};
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  PelloriaPro app(argc, argv);
  App()->inittheprefs();
  ZTMod::ps.soundon = true;
  Window1& w = Window1::instance();
  w.postprefs();

  // Modal windows (a high score, say) are answered at once.
  QTimer answerer;
  answerer.setInterval(50);
  QObject::connect(&answerer, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      dialog->done(QDialog::Accepted);
    }
  });
  answerer.start();

  // How long the UI thread was held blocked: the largest lateness of a
  // heartbeat less the time the thread spent on a processor or waiting for
  // one. A wait for the audio device or server blocks; the game's own work
  // and a busy machine do not count.
  QElapsedTimer sinceBeat;
  sinceBeat.start();
  SchedTimes last = schedTimes();
  qint64 longestMs = 0;
  QTimer heartbeat;
  heartbeat.setTimerType(Qt::PreciseTimer);
  heartbeat.setInterval(kHeartbeatMs);
  QObject::connect(&heartbeat, &QTimer::timeout, [&] {
    const SchedTimes now = schedTimes();
    const qint64 busy = (now.onCpuMs - last.onCpuMs) + (now.waitingMs - last.waitingMs);
    longestMs = std::max(longestMs, sinceBeat.restart() - kHeartbeatMs - busy);
    last = now;
  });
  heartbeat.start();

  QTimer repeat;
  QObject::connect(&repeat, &QTimer::timeout, &playASound);

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QByteArray pending;
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[256];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      QApplication::exit(0);
      return;
    }
    pending.append(buffer, n);
    qsizetype end = 0;
    while ((end = pending.indexOf('\n')) >= 0) {
      const QByteArray line = pending.left(end).trimmed();
      pending.remove(0, end + 1);
      const QList<QByteArray> words = line.split(' ');
      const QByteArray& command = words.first();
      if (command == "sound") {
        playASound();
      } else if (command == "repeat") {
        const int ms = words.size() > 1 ? words[1].toInt() : 0;
        if (ms > 0) {
          repeat.start(ms);
        } else {
          repeat.stop();
        }
      } else if (command == "phrase") {
        w.talkarandombad();
      } else if (command == "newgame") {
        w.FileNew1PaddleGame_Action();
        w.GameArea_MouseDown(*w.GameArea(), 10, 10);
      } else if (command == "gameover") {
        w.numballs = 0;
        w.startSteps(w.dooops());
      } else if (command == "stall") {
        answer("stall " + QByteArray::number(longestMs));
        longestMs = 0;
        sinceBeat.restart();
        continue;
      } else if (command == "rest") {
        heartbeat.stop();
        answerer.stop();
        repeat.stop();
      } else if (command == "quit") {
        QApplication::exit(0);  // and returns from main, as the real one does
      }
      answer(line);
    }
  });

  std::printf("ready\n");
  std::fflush(stdout);
  return QApplication::exec();
}
