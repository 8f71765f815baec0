#pragma once

#include <memory>

#include "platform/services.h"

// Factories of the Qt implementations behind the service interfaces.
namespace platform::qt {

std::unique_ptr<Clock> makeClock();
std::unique_ptr<Pointer> makePointer();
std::unique_ptr<Alerts> makeAlerts();
std::unique_ptr<Browser> makeBrowser();

}  // namespace platform::qt
