#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

// A window's timer control. Mode 0 is off, 1 fires once, 2 repeats; a period
// of 0 fires on every pass of the event loop.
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

 private:
  void apply();
  void fire();

  QTimer timer_;
  int mode_ = Multiple;
  int period_ = 1000;
  bool enabled_ = true;
};

}  // namespace platform
