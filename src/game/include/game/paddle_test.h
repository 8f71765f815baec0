// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_state.h"

// The paddle test after a ball step: whether the ball stands on a paddle
// line, and whether the paddle there returns it or misses it. The lines are
// those of paddleLines (motion_math.h), where a ball step stops the ball.
// The window runs the level end, plays the sounds and loses the ball.
namespace game {

// The horizontal lines: whether the ball stands on the bottom line (or on the
// top line of a 2- or 4-paddle game), and whether its field is cleared, so
// that a new field comes before the paddle is asked.
struct HorizontalLineMet {
  bool atLine = false;
  bool levelComplete = false;
};
HorizontalLineMet horizontalLineMet(const GameState& s);

// What a paddle did with a ball standing on its line.
enum class PaddleAnswer {
  // The ball leaves at the paddle's return angle (set on the paddle's axis)
  // and turns back across the line.
  Returned,
  // The paddle missed: the ball is lost.
  Missed,
};

// The bottom or top paddle, both at xpaddle, meets the ball on its line.
PaddleAnswer answerAtHorizontalLine(GameState& s);

// Whether the side test runs now: a 4-paddle game that is not over, with the
// ball on its left or right line.
bool sideLineMet(const GameState& s);

// The left or right paddle, both at ypaddle, meets the ball on its line.
PaddleAnswer answerAtSideLine(GameState& s);

}  // namespace game
