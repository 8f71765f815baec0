// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Built where Qt has no X11 platform: there is no X server to ask.
#include "x11_window_place.h"

namespace platform::qt {

std::optional<X11WindowPlace> askX11WindowPlace(const QWindow&) {
  return std::nullopt;
}

}  // namespace platform::qt
