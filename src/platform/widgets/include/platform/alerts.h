// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

#include "platform/services.h"

// The system beep and the modal message boxes, which need widgets.
namespace platform {

// The installed alerts (ScopedServices), else Qt's beep and message boxes.
Alerts& alerts();

namespace qt {
std::unique_ptr<Alerts> makeAlerts();
}  // namespace qt

}  // namespace platform
