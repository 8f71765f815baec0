// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// What the ball meets after each step: the bricks it touches, which it knocks
// out and scores, and the paddle lines, where a paddle returns it at an angle
// set by where it meets the paddle, or misses it.
#include "app/zt_mod.h"
#include "game/bounce.h"
#include "game/brick_hits.h"
#include "game/field_layout.h"
#include "game/paddle_test.h"
#include "media/sounds.h"
#include "sound_rule.h"
#include "ui/main/window1.h"

void Window1::ConvertRectToSides(const game::GameRect& r, std::int64_t& left, std::int64_t& top,
                                 std::int64_t& right, std::int64_t& bottom) {
  const game::bounce::Sides sides = game::bounce::sidesOf(r);
  left = sides.left;
  top = sides.top;
  right = sides.right;
  bottom = sides.bottom;
}

bool Window1::IsRectTouchingRect(const game::GameRect& a, const game::GameRect& b) {
  return game::bounce::touching(a, b);
}

void Window1::checkhit() {
  // Every present brick the ball touches goes in this one step, each with its
  // points, its sound and its turn of the ball.
  for (int row = 0; row < game::designs::kRows; ++row) {
    for (int column = 0; column < game::designs::kColumns; ++column) {
      if (!game::ballKnocksOut(*this, row, column)) continue;
      const game::BrickHitEvents hit = game::knockOutBrick(*this, row, column);
      invalidateFieldRect(BrickRect(row, column));
      playpellorinsound(hit.kind);
      // knockOutBrick has set the multiplier; its pane shows the new one.
      if (hit.multiplierSet) BonusIndicator()->refresh();
      ScoreIndicator()->refresh();
    }
  }
}

game::Steps Window1::checkpaddle() {
  const game::HorizontalLineMet met = game::horizontalLineMet(*this);
  if (met.atLine) {
    if (met.levelComplete) {
      // A cleared field is replaced before the paddle is asked; a pause
      // during its animation holds the paddle test until play resumes.
      co_await levelcomplete();
      co_await untilPlaying();
    }
    co_await takeAnswer(game::answerAtHorizontalLine(*this));
  }
  // A ball lost with balls left was served again, and the side test sees
  // the new ball.
  if (game::sideLineMet(*this)) co_await takeAnswer(game::answerAtSideLine(*this));
}

game::Steps Window1::takeAnswer(game::PaddleAnswer answer) {
  if (answer == game::PaddleAnswer::Returned) {
    ui::playIfSoundOn(media::hitpaddle);
    co_return;
  }
  co_await dooops();
}

void Window1::figangle(std::int64_t offset, std::int64_t& direction, std::int64_t& step) {
  game::bounce::returnAngle(offset, thepaddlesize, direction, step);
}
