// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QElapsedTimer>
#include <limits>

#include "platform/qt_services.h"

namespace platform::qt {
namespace {

constexpr std::int64_t kTicksPerSecond = 60;

class QtClock final : public Clock {
 public:
  explicit QtClock(MillisecondSource elapsedMs) : elapsedMs_(std::move(elapsedMs)) {}

  // Floors: 1016 ms gives 1016 * 60 / 1000 = 60 ticks, and 1017 ms gives 61.
  std::int64_t ticks() override { return elapsedMs_() * kTicksPerSecond / 1000; }

  int msUntilTick(std::int64_t tick) override {
    // The first millisecond at which the count reads `tick`, rounded up.
    const std::int64_t due = (tick * 1000 + kTicksPerSecond - 1) / kTicksPerSecond;
    // Tick 61 is due at (61000 + 59) / 60 = 1017 ms, the first millisecond at which ticks() reads
    // 61.
    const std::int64_t left = due - elapsedMs_();
    if (left <= 0) return 0;
    // A tick far off would overflow int, so the wait is capped at its largest value.
    return left > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                  : static_cast<int>(left);
  }

 private:
  MillisecondSource elapsedMs_;
};

}  // namespace

std::unique_ptr<Clock> makeClock(MillisecondSource elapsedMs) {
  if (!elapsedMs) {
    // The lambda shares the timer, so every copy of the source reads the same start.
    auto started = std::make_shared<QElapsedTimer>();  // monotonic
    started->start();
    elapsedMs = [started] { return started->elapsed(); };
  }
  return std::make_unique<QtClock>(std::move(elapsedMs));
}

}  // namespace platform::qt
