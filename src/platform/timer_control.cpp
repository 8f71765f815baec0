/*
 * Wraps a QTimer behind mode, period and enabled settings: each setter stores its value and calls
 * apply(), which stops the timer or restarts it, single-shot in Single mode.
 */
#include "platform/timer_control.h"

namespace platform {

TimerControl::TimerControl(QObject* parent) : QObject(parent) {
  connect(&timer_, &QTimer::timeout, this, &TimerControl::fire);
}

void TimerControl::setMode(int mode) {
  mode_ = mode;
  apply();
}

void TimerControl::setPeriod(int milliseconds) {
  period_ = milliseconds < 0 ? 0 : milliseconds;
  apply();
}

void TimerControl::setEnabled(bool enabled) {
  enabled_ = enabled;
  apply();
}

void TimerControl::apply() {
  if (!enabled_ || mode_ == Off) {
    timer_.stop();
    return;
  }
  timer_.setSingleShot(mode_ == Single);
  timer_.start(period_);
}

void TimerControl::fire() {
  // Cleared before the callback, so onAction may set Single again and re-arm the timer.
  if (mode_ == Single) mode_ = Off;
  if (onAction) onAction(*this);
}

}  // namespace platform
