// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The game as src/main.cpp runs it, with sound, and a player who keeps the
// bottom paddle under the ball for the first SECONDS of play (20 when not
// given) and then lets the balls go, so that the game ends as a player's
// does. Play starts with a click, as in the game (bench/audio_play.sh).
//
//   probe_game_play [SECONDS]
#include <QElapsedTimer>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "app/pelloria_pro.h"
#include "game/run_control.h"
#include "platform/files.h"
#include "platform/modules.h"
#include "player.h"
#include "ui/main/startup.h"

int main(int argc, char** argv) {
  PelloriaPro app(argc, argv);
  const qint64 keepMs = 1000 * qint64(argc > 1 ? std::atoi(argv[1]) : 20);
  // The build tree's media and modules, where the game finds them.
  platform::setResourcesFolder(QStringLiteral(PELLORIA_BUILD_RESOURCES));
  platform::modules::setFolder(QStringLiteral(PELLORIA_BUILD_MODULES));
  ui::scheduleStartup(app);
  // Once the main window is there, the player takes each tick before it.
  QTimer lookForTheWindow;
  lookForTheWindow.setInterval(50);
  QObject::connect(&lookForTheWindow, &QTimer::timeout, [&lookForTheWindow, keepMs] {
    Window1* w = Window1::openInstance();
    if (!w) return;
    lookForTheWindow.stop();
    platform::TimerControl* timer = w->MyTimer();
    timer->onAction = [w, keepMs, played = std::make_shared<QElapsedTimer>(),
                       tick = timer->onAction](platform::TimerControl& t) {
      if (!played->isValid() && game::isRunning(*w)) played->start();
      if (played->isValid() && played->elapsed() < keepMs) bench::putPaddleUnderBall(*w);
      tick(t);
    };
  });
  lookForTheWindow.start();
  return PelloriaPro::exec();
}
