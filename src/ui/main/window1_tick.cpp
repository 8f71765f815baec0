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

// A ball step with its brick and paddle tests.
void ballStep(Window1& w) {
  w.MoveBall();
  w.checkhit();
  w.checkpaddle();
}

constexpr int kFlashes = 6;
constexpr std::int64_t kFlashTicks = 5;
constexpr std::int64_t kServeTicks = 20;

}  // namespace

void Window1::MyTimer_Action(platform::TimerControl&) {
  // A firing while a tick runs (inside one of its waits) is dropped; the
  // running tick arranges the next firing when it ends.
  if (tickRunning_) return;
  tickRunning_ = true;
  struct EndOfTick {
    Window1& w;
    ~EndOfTick() {
      w.tickRunning_ = false;
      w.scheduleTick();
    }
  } endOfTick{*this};

  if (!game::isRunning(*this)) return;

  try {
    if (game::takeFirstServe(*this)) serveball();

    if (PDownFlag) {
      dothepanic();
      PDownFlag = false;
    }

    checkfreeball();

    if (ZTMod::ps.throttled) {
      // At most one step per tick, and no catching up after a long tick.
      const std::int64_t now = platform::tickClock().ticks();
      if (game::throttledStepDue(*this, now)) {
        ballStep(*this);
        LastBallMoveTick = now;
      }
    } else {
      ballStep(*this);
    }
  } catch (const GameLeft&) {
    // A new game or a close during one of the tick's waits: the rest of the
    // tick was the old game's.
  }
}

void Window1::scheduleTick() {
  platform::TimerControl* timer = MyTimer();
  const game::NextFiring next = game::nextFiring(*this, ZTMod::ps.throttled != 0);
  switch (next.kind) {
    case game::NextFiring::Kind::None:
      timer->hold();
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
  try {
    dopizzazz();
  } catch (const GameLeft&) {
    // Another new game, or a close, during the animation: the animation was
    // this game's.
  }
}

void Window1::serveball() {
  flashtogo();
  BallsIndicator()->refresh();
  ui::playIfSoundOn(media::doublenote);
  delayanimate(kServeTicks);
  ui::playIfSoundOn(media::doublenote);
  // A pause while the serve waited has written its own message; the game is
  // no longer running. (A new game never gets here: the wait unwinds.)
  if (game::isRunning(*this)) writemess(ClickToPauseString);
}

void Window1::flashtogo() {
  const auto flashSixTimes = [this] {
    for (int i = 0; i < kFlashes; ++i) {
      for (const bool grey : {true, false}) {
        BallsBackgroundChangeFlag = grey;
        BallsIndicator()->refresh();
        UpdateNow();
        delayanimate(kFlashTicks);
      }
    }
  };
  eraseball();
  // The reserve pane still counts the ball being served.
  BallBeingServed = true;
  flashSixTimes();
  const game::GameRect lost = BallRect;
  initball();
  // The new ball shows, and the lost one goes, at the next flash.
  invalidateBallMove(lost);
  BallBeingServed = false;
  ui::playIfSoundOn(media::BallReady);
  flashSixTimes();
}

bool Window1::waitsMustEnd() const {
  return closing_ || QCoreApplication::closingDown();
}

bool Window1::waitTicks(std::int64_t ticks, std::optional<std::int64_t> game) {
  platform::Clock& clock = platform::tickClock();
  const std::int64_t start = clock.ticks();
  const auto goesOn = [&] { return !waitsMustEnd() && (!game || game::sameGame(*this, *game)); };
  {
    const WaitScope scope(*this);
    while (clock.ticks() < start + ticks && goesOn()) clock.processPendingEvents();
  }
  return goesOn();
}

Window1::WaitScope::WaitScope(Window1& window) : window_(window) {
  ++window_.waitDepth_;
}

Window1::WaitScope::~WaitScope() {
  // A window closed during the wait goes once the handler that waited has
  // returned to the event loop, never under it.
  if (--window_.waitDepth_ == 0 && window_.deleteAfterWaits_) {
    window_.deleteAfterWaits_ = false;
    window_.deleteLater();
  }
}

void Window1::delay(std::int64_t ticks) {
  if (!waitTicks(ticks, gamenumber)) throw GameLeft{};
}

void Window1::delayanimate(std::int64_t ticks) {
  for (std::int64_t i = 1; i <= ticks; ++i) {
    MovePaddle();
    UpdateNow();
    delay(1);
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
