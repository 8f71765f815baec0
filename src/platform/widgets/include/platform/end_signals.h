// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <signal.h>

#include <QObject>
#include <array>
#include <functional>

class QSocketNotifier;

namespace platform {

// Brings SIGTERM (a logout, a service stop), SIGINT (Ctrl+C in a terminal)
// and SIGHUP (a closed terminal) into the event loop for the life of the
// object, instead of letting them end the process at once: each runs
// onSignal on the UI thread, through the last-chance route. The signal
// handler itself only writes the signal's number into a socket pair whose
// other end a QSocketNotifier watches. Only the first signal goes there: a
// second one of the three, while the close the first began still runs,
// ends the process at once as the signal does by default (Ctrl+C twice on a
// game that hangs). A signal the process was started ignoring (SIGHUP under
// nohup) stays ignored. One object at a time; the previous handlers come
// back when it is destroyed.
class EndSignals final : public QObject {
  Q_OBJECT

 public:
  explicit EndSignals(QObject* parent = nullptr);
  ~EndSignals() override;

  std::function<void(int signal)> onSignal;

  static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

 private:
  void deliver();

  int ends_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  std::array<bool, kSignals.size()> caught_{};
  std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace platform
