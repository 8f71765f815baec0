// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

// A window's timer control. Mode 0 is off, 1 fires once, 2 repeats; a period
// of 0 fires on every pass of the event loop.
//
// Its owner may also say when the next firing is of any use, so that an idle
// timer costs nothing: hold() delivers no firings until the next call of
// resume() or fireIn(); fireIn(ms) delivers one firing after ms and then
// holds; resume() goes back to firing by mode and period. Enabled, mode and
// period keep their values through all three.
class TimerControl : public QObject {
  Q_OBJECT

 public:
  enum Mode { Off = 0, Single = 1, Multiple = 2 };

  explicit TimerControl(QObject* parent = nullptr);

  std::function<void(TimerControl&)> onAction;

  int mode() const { return mode_; }
  void setMode(int mode);
  int period() const { return period_; }
  void setPeriod(int milliseconds);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  void hold();
  void fireIn(int milliseconds);
  void resume();
  // Whether a firing is on its way.
  bool pending() const { return timer_.isActive(); }
  // Milliseconds until the pending firing; -1 when none is pending.
  int pendingInterval() const { return timer_.isActive() ? timer_.interval() : -1; }

 private:
  enum class Pacing { ByPeriod, Held, Once };

  void apply();
  void fire();

  QTimer timer_;
  int mode_ = Multiple;
  int period_ = 1000;
  bool enabled_ = true;
  Pacing pacing_ = Pacing::ByPeriod;
  int onceInMs_ = 0;
};

}  // namespace platform
