// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/services.h"

// Factories of the Qt implementations behind the service interfaces (the
// alerts' is in platform/alerts.h).
namespace platform::qt {

// Milliseconds since an arbitrary start, never going back.
using MillisecondSource = std::function<std::int64_t()>;

// The tick count follows the given source; by default a monotonic timer
// started when the clock is made.
std::unique_ptr<Clock> makeClock(MillisecondSource elapsedMs = {});
std::unique_ptr<Pointer> makePointer();
std::unique_ptr<Browser> makeBrowser();

}  // namespace platform::qt
