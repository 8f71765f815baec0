// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

// What the ball meets: the touch test of two rectangles, the paddle's reach
// and the seven return angles. Plain values in, plain values out.

#include <cstdint>

#include "game/game_rect.h"

namespace game::bounce {

struct Sides {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
};

constexpr Sides sidesOf(const GameRect& r) {
  return {r.left, r.top, r.left + r.width, r.top + r.height};
}

// Sides are not exclusive bounds: rectangles whose sides coincide touch.
constexpr bool touching(const GameRect& a, const GameRect& b) {
  const Sides s = sidesOf(a);
  const Sides t = sidesOf(b);
  return !(s.bottom < t.top || t.bottom < s.top || s.right < t.left || t.right < s.left);
}

// Whether a paddle starting at `paddleStart`, `paddleSize` long, reaches a
// ball starting at `ballStart`, `ballSize` across (on the paddle's axis).
constexpr bool paddleReaches(std::int64_t paddleStart, std::int64_t paddleSize,
                             std::int64_t ballStart, std::int64_t ballSize) {
  return paddleStart <= ballStart + ballSize && ballStart <= paddleStart + paddleSize;
}

// The return on one axis from the distance between the paddle's start and
// the ball's start: the paddle is cut into seven bands, from fast towards the
// paddle's start (direction -1, step 6) through straight (step 0, direction
// kept) to fast away from it (+1, 6). A distance of a whole paddle or more
// changes nothing.
constexpr void returnAngle(std::int64_t offset, std::int64_t paddleSize, std::int64_t& direction,
                           std::int64_t& step) {
  const std::int64_t d = offset < 0 ? -offset : offset;
  const auto below = [d, paddleSize](std::int64_t sevenths) {
    return static_cast<double>(d) < static_cast<double>(sevenths * paddleSize) / 7.0;
  };
  if (below(1)) {
    direction = -1;
    step = 6;
  } else if (below(2)) {
    direction = -1;
    step = 4;
  } else if (below(3)) {
    direction = -1;
    step = 2;
  } else if (below(4)) {
    step = 0;
  } else if (below(5)) {
    direction = 1;
    step = 2;
  } else if (below(6)) {
    direction = 1;
    step = 4;
  } else if (d < paddleSize) {
    direction = 1;
    step = 6;
  }
}

}  // namespace game::bounce
