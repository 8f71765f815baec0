// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// The sizes in pixels that the size codes 1..4 (Tiny, Small, Large, Huge)
// stand for.
namespace game {

// The ball: 8, 12, 16 or 20 pixels across.
constexpr std::int64_t ballSizeFor(std::int64_t code) {
  return 4 * code + 4;
}

// The paddle: 35, 70, 105 or 140 pixels long.
constexpr std::int64_t paddleSizeFor(std::int64_t code) {
  return 35 * code;
}

}  // namespace game
