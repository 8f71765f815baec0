// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

// A player who never misses, for the benchmarks that need a game in play.
#include <algorithm>
#include <cstdint>

#include "ui/main/window1.h"

namespace bench {

// Puts the bottom paddle under the ball, to be called before every tick.
inline void putPaddleUnderBall(Window1& w) {
  const std::int64_t reach = w.GameArea()->width() - w.thepaddlesize - 2;
  w.xpaddle = std::clamp<std::int64_t>(w.xpos + w.theballsize / 2 - w.thepaddlesize / 2, 2,
                                       std::max<std::int64_t>(reach, 2));
}

}  // namespace bench
