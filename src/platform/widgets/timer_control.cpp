// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/timer_control.h"

#include "platform/application.h"

namespace platform {

// Every timeout goes to fire(), whichever pacing started the timer.
TimerControl::TimerControl(QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &TimerControl::fire);
}

void TimerControl::setMode(int mode) {
  mode_ = mode;
  apply();
}

void TimerControl::setPeriod(int milliseconds) {
  // Negative periods clamp to zero, so setPeriod(-5) stores 0.
  period_ = milliseconds < 0 ? 0 : milliseconds;
  apply();
}

void TimerControl::setEnabled(bool enabled) {
  enabled_ = enabled;
  apply();
}

void TimerControl::hold() {
  pacing_ = Pacing::Held;
  apply();
}

void TimerControl::fireIn(int milliseconds) {
  pacing_ = Pacing::Once;
  onceInMs_ = milliseconds < 0 ? 0 : milliseconds;
  apply();
}

void TimerControl::resume() {
  pacing_ = Pacing::ByPeriod;
  apply();
}

// Each setter ends here, so the timer follows enabled_, mode_ and pacing_ together: disabled, Off
// or Held stops it, and a pending fireIn() overrides the mode's period.
void TimerControl::apply() {
  if (!enabled_ || mode_ == Off || pacing_ == Pacing::Held) {
    timer_.stop();
    return;
  }
  if (pacing_ == Pacing::Once) {
    timer_.setSingleShot(true);
    timer_.start(onceInMs_);
    return;
  }
  // Set before the check below, so switching to Single makes the timer single-shot, fails the
  // check and restarts it.
  timer_.setSingleShot(mode_ == Single);
  // A running repeating timer keeps its rhythm when nothing changed.
  if (timer_.isActive() && timer_.interval() == period_ && !timer_.isSingleShot()) return;
  timer_.start(period_);
}

void TimerControl::fire() {
  // A spent Single or Once leaves state that stops the timer at the next apply(), until setMode()
  // or resume() changes it.
  if (mode_ == Single) mode_ = Off;
  if (pacing_ == Pacing::Once) pacing_ = Pacing::Held;
  if (onAction) atTheEdge([this] { onAction(*this); });
}

}  // namespace platform
