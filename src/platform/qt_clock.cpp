/*
 * A clock that counts 60 ticks per second since it was made and runs pending Qt events on request.
 */
#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/qt_services.h"

namespace platform::qt {
namespace {

class QtClock final : public Clock {
 public:
  QtClock() { started_.start(); }
  // Multiplying first keeps precision: 1000 ms gives 60 ticks, 17 ms gives 1.
  std::int64_t ticks() override { return started_.elapsed() * 60 / 1000; }
  void processPendingEvents() override { QCoreApplication::processEvents(); }

 private:
  QElapsedTimer started_;  // monotonic
};

}  // namespace

std::unique_ptr<Clock> makeClock() {
  return std::make_unique<QtClock>();
}

}  // namespace platform::qt
