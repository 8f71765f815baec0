// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The game tick, run control, the waits and the pointer.
#include <QCoreApplication>
#include <QPointF>
#include <QWindow>

#include "app/zt_mod.h"
#include "game/run_control.h"
#include "media/sounds.h"
#include "platform/services.h"
#include "sound_rule.h"
#include "ui/main/window1.h"

namespace {

constexpr int kFlashes = 6;
constexpr std::int64_t kFlashTicks = 5;
constexpr std::int64_t kServeTicks = 20;

}  // namespace

void Window1::MyTimer_Action(platform::TimerControl&) {
  // While steps wait, a firing only goes on with them; a tick's steps begin
  // only when none wait.
  try {
    bool resumed = false;
    if (game::Sequence* steps = stepsToGoOn()) {
      resumed = steps->resumeIfReady(platform::tickClock().ticks(), game::isRunning(*this));
    }
    if (!resumed && !waiting() && game::isRunning(*this)) playSteps_.start(tickSteps());
  } catch (...) {
    scheduleTick();
    throw;
  }
  scheduleTick();
}

game::Steps Window1::tickSteps() {
  if (game::takeFirstServe(*this)) {
    co_await serveball();
    // Settings chosen before the ball was in play do not mark the score.
    game::clearChangeFlags(*this);
    co_await untilPlaying();
  }

  if (PDownFlag) {
    dothepanic();
    PDownFlag = false;
  }

  checkfreeball();

  if (ZTMod::ps.throttled) {
    // At most one step per tick, and no catching up after a long tick.
    const std::int64_t now = platform::tickClock().ticks();
    if (game::throttledStepDue(*this, now)) {
      co_await ballStep();
      LastBallMoveTick = now;
    }
  } else {
    co_await ballStep();
  }
}

game::Steps Window1::ballStep() {
  co_await MoveBall();
  // A new field laid out at the top wall waited: a pause meanwhile holds the
  // brick and paddle tests until play resumes.
  co_await untilPlaying();
  checkhit();
  co_await checkpaddle();
}

void Window1::startSteps(game::Steps steps) {
  playSteps_.start(std::move(steps));
  scheduleTick();
}

bool Window1::waiting() const {
  return playSteps_.waiting() || gameOverSteps_.waiting();
}

game::Sequence* Window1::stepsToGoOn() {
  // Steps begun while others waited go on first, as they would inside the
  // others' wait: a new game's animation before the ended game's game over.
  if (playSteps_.waiting()) return &playSteps_;
  if (gameOverSteps_.waiting()) return &gameOverSteps_;
  return nullptr;
}

void Window1::endAllSteps() {
  playSteps_.end();
  if (endedEntry_) fileEndedEntry(nameAtClose());
  gameOverSteps_.end();
}

void Window1::scheduleTick() {
  platform::TimerControl* timer = MyTimer();
  const game::Sequence* steps = stepsToGoOn();
  const game::NextFiring next =
      game::nextFiring(*this, ZTMod::ps.throttled != 0, steps ? &steps->wait() : nullptr);
  switch (next.kind) {
    case game::NextFiring::Kind::None:
      timer->hold();
      break;
    case game::NextFiring::Kind::AtOnce:
      timer->fireIn(0);
      break;
    case game::NextFiring::Kind::AtTick:
      timer->fireIn(platform::tickClock().msUntilTick(next.tick));
      break;
    case game::NextFiring::Kind::EveryPass:
      timer->resume();
      break;
  }
}

bool Window1::GameArea_MouseDown(platform::Canvas&, std::int64_t, std::int64_t) {
  switch (game::clickInGameArea(*this)) {
    case game::ClickOutcome::Running:
      writemess(ClickToPauseString);
      hidethecursor();
      scheduleTick();
      break;
    case game::ClickOutcome::Paused:
      writemess(ClickString);
      showthecursor();
      break;
    case game::ClickOutcome::Ignored:
      break;
  }
  return false;
}

void Window1::GameArea_MouseEnter(platform::Canvas&) {
  if (game::isRunning(*this)) {
    hidethecursor();
  } else {
    showthecursor();
  }
}

void Window1::GameArea_MouseExit(platform::Canvas&) {
  showthecursor();
}

void Window1::donewgame(std::int64_t paddles) {
  // Whatever the old game was waiting for ends with it.
  playSteps_.end();
  ZTMod::ps.numpaddles = static_cast<std::int32_t>(paddles);
  game::startNewGame(*this, ZTMod::ps.numpaddles);
  // A serve that was flashing when this game was chosen ends with it.
  BallBeingServed = false;
  BallsBackgroundChangeFlag = false;
  ScoreIndicator()->refresh();
  BallsIndicator()->refresh();
  initball();
  initpaddle();
  chooserandomdesign();
  initbricks(true);
  setlohiscore();
  setbricktypes();
  writemess(ClickString);
  // Stopped only here: the refreshes above also paint what the game area has
  // pending, and that paint restarts the paddles of a stopped game whose area
  // changed size.
  game::stopRunning(*this);
  BonusIndicator()->refresh();
  GameArea()->refresh();
  startSteps(dopizzazz());
}

game::Steps Window1::serveball() {
  co_await flashtogo();
  BallsIndicator()->refresh();
  ui::playIfSoundOn(media::doublenote);
  co_await delayanimate(kServeTicks);
  ui::playIfSoundOn(media::doublenote);
  // A pause while the serve waited has written its own message; the game is
  // no longer running.
  if (game::isRunning(*this)) writemess(ClickToPauseString);
}

game::Steps Window1::flashtogo() {
  eraseball();
  // The reserve pane still counts the ball being served.
  BallBeingServed = true;
  co_await flashTheReserve();
  const game::GameRect lost = BallRect;
  initball();
  // The new ball shows, and the lost one goes, at the next flash.
  invalidateBallMove(lost);
  BallBeingServed = false;
  ui::playIfSoundOn(media::BallReady);
  co_await flashTheReserve();
}

game::Steps Window1::flashTheReserve() {
  for (int i = 0; i < kFlashes; ++i) {
    for (const bool grey : {true, false}) {
      BallsBackgroundChangeFlag = grey;
      BallsIndicator()->refresh();
      UpdateNow();
      co_await delayanimate(kFlashTicks);
    }
  }
}

game::Until Window1::untilPlaying() const {
  return {{game::StepWait::For::Play, 0, false}, game::isRunning(*this)};
}

game::Steps Window1::delay(std::int64_t ticks) {
  co_await game::Until{{game::StepWait::For::Tick, platform::tickClock().ticks() + ticks, false},
                       ticks <= 0};
}

game::Steps Window1::delayanimate(std::int64_t ticks) {
  for (std::int64_t i = 1; i <= ticks; ++i) {
    MovePaddle();
    UpdateNow();
    co_await delay(1);
  }
}

void Window1::UpdateNow() {
  // Invalidated parts are painted on the window's pending update request.
  QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void Window1::writemess(const QString& text) {
  MessageText = text;
  MessageArea()->refresh();
}

void Window1::showthecursor() {
  platform::pointer().show();
}

void Window1::hidethecursor() {
  platform::pointer().hide();
}

void Window1::centerthemouse() {
  // The window's place as the window system has it now: Left() and Top()
  // keep the old place after a window manager moved the window unannounced.
  // A window being minimised or hidden keeps the pointer where it is.
  const QWindow* handle = windowHandle();
  const std::optional<QPoint> origin =
      handle ? platform::pointer().windowOrigin(*handle) : std::optional(geometry().topLeft());
  if (!origin) return;
  const QPointF centre(origin->x() + Width() / 2.0, origin->y() + menuBarHeight() + Height() / 2.0);
  platform::pointer().moveTo(QPoint(static_cast<int>(centre.x()), static_cast<int>(centre.y())));
  ZTMod::justcenteredflag = true;
}
