// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>

#include "game/game_state.h"

// The kinds of a new field's bricks, with its one bonus brick.
namespace game {

// A number drawn from lo..hi, both included.
using DrawNumber = std::function<std::int64_t(std::int64_t lo, std::int64_t hi)>;

// Where the bonus brick of a field lies and its kind.
struct BonusBrick {
  std::int64_t row = 0;
  std::int64_t column = 0;
  std::int64_t kind = 0;
};

// Gives every brick of a new field its kind in BrickType and places the
// bonus brick, whose kind rises with the fields cleared in this game; the
// bonus cell and kind are also kept in the state for the level-start
// animation. Draws 101 numbers: the bonus column, its row, then one for each
// other cell, row by row. Hits and rectangles are left alone.
BonusBrick setBrickTypes(GameState& s, const DrawNumber& draw);

// Every brick of the field present again: no brick is hit and all
// TotalBricks are left. Kinds and rectangles are left alone.
void clearHits(GameState& s);

// A field was cleared in play: one more completed field, which raises the
// next field's bonus kind, and the multiplier back to 1. The ball stays as
// it is.
void completeField(GameState& s);

}  // namespace game
