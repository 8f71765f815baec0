// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "game/paddle_test.h"

#include "game/bounce.h"
#include "game/motion_math.h"
#include "game/run_control.h"

namespace game {

namespace {

// A paddle from `paddle` meets a ball from `ball` on the paddle's axis: it
// sets `direction` and `step` on that axis and turns `across`, or misses.
PaddleAnswer answer(const GameState& s, std::int64_t paddle, std::int64_t ball,
                    std::int64_t& direction, std::int64_t& step, std::int64_t& across) {
  if (!bounce::paddleReaches(paddle, s.thepaddlesize, ball, s.theballsize)) {
    return PaddleAnswer::Missed;
  }
  bounce::returnAngle(paddle - ball, s.thepaddlesize, direction, step);
  across = -across;
  return PaddleAnswer::Returned;
}

}  // namespace

HorizontalLineMet horizontalLineMet(const GameState& s) {
  const PaddleLines lines = paddleLines(s);
  HorizontalLineMet met;
  met.atLine = s.ypos >= lines.bottom || (lines.hasTop && s.ypos <= lines.top);
  met.levelComplete = met.atLine && s.bricks == 0;
  return met;
}

PaddleAnswer answerAtHorizontalLine(GameState& s) {
  return answer(s, s.xpaddle, s.xpos, s.xdir, s.xinc, s.ydir);
}

bool sideLineMet(const GameState& s) {
  const PaddleLines lines = paddleLines(s);
  // A game that has just ended at a horizontal line stops there.
  if (!lines.hasSides || isOver(s)) return false;
  return s.xpos >= lines.right || s.xpos <= lines.left;
}

PaddleAnswer answerAtSideLine(GameState& s) {
  return answer(s, s.ypaddle, s.ypos, s.ydir, s.yinc, s.xdir);
}

}  // namespace game
