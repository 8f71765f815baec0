// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>

#include "platform/screen_geometry.h"

class QScreen;

namespace platform::qt {

// The screens of the desktop that `own` belongs to, as values; `ownIndex`,
// when given, receives the place of `own` among them.
QList<ScreenScale> desktopOf(const QScreen& own, qsizetype* ownIndex = nullptr);

}  // namespace platform::qt
