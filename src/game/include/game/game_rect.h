// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace game {

// A rectangle of the playing field, in game-area pixels. Never drawn; the
// engine only reads and sets its bounds.
struct GameRect {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;

  friend bool operator==(const GameRect&, const GameRect&) = default;
};

}  // namespace game
