// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Ball and paddle motion: the window's side of game/motion_math.h.
#include <array>

#include "app/zt_mod.h"
#include "game/field_kinds.h"
#include "game/motion_math.h"
#include "media/sounds.h"
#include "platform/services.h"
#include "sound_rule.h"
#include "ui/main/window1.h"

// Recomputes the field lines from the area's present width and height; initball and initpaddle
// call it first, so their placing uses the current size.
void Window1::redomeasures() {
  const platform::Canvas* area = GameArea();
  game::applyFieldLines(*this, game::fieldLines(area->width(), area->height()));
}

void Window1::initball() {
  redomeasures();
  game::placeServedBall(*this, GameArea()->width());
}

void Window1::initpaddle() {
  redomeasures();
  game::placePaddlesAtStart(*this);
}

game::Steps Window1::MoveBall() {
  // Kept so that both the old and the new ball square are asked to repaint.
  const game::GameRect before = BallRect;
  const game::BallStepEvents met = game::stepBall(*this, ZTMod::ps.speedchoice);
  if (met.rightWall) ui::playIfSoundOn(media::hitrightwall);
  if (met.leftWall) ui::playIfSoundOn(media::hitleftwall);
  if (met.topWall) {
    ui::playIfSoundOn(media::hittopwall);
    // A field cleared at the top wall is replaced, with its animation, before this step's repaint
    // is requested.
    if (met.levelComplete) co_await levelcomplete();
  }
  invalidateBallMove(before);
}

void Window1::MovePaddle() {
  const QPoint at = platform::pointer().position();
  platform::Canvas* area = GameArea();
  // Read and cleared in one step, so only the first motion after centring skips the jump.
  const bool skipJump = ZTMod::justcenteredflag;
  ZTMod::justcenteredflag = false;
  std::array<game::GameRect, game::kPaddleRects.size()> before;
  for (std::size_t i = 0; i < before.size(); ++i) before[i] = this->*game::kPaddleRects[i];
  // A false result leaves nothing to repaint, and no invalidation follows.
  if (!game::followPointer(*this, at.x(), at.y(), skipJump, area->width(), area->height())) return;
  // The paddles of the game kind, where they were and where they are.
  for (int i = 0; i < game::paddlesShown(optionnum); ++i) {
    invalidateFieldRect(before[static_cast<std::size_t>(i)]);
    invalidateFieldRect(this->*game::kPaddleRects[static_cast<std::size_t>(i)]);
  }
}

void Window1::dothepanic() {
  if (!game::panicAllowed(*this)) return;
  // The reversal gets a random draw from 0 to 1000.
  game::reverseForPanic(*this, getrandomnumber(0, 1000));
  ui::playIfSoundOn(media::panic);
}

game::Steps Window1::levelcomplete() {
  // The new kinds are set before the design is chosen. The bricks are then laid out with their
  // hits cleared and the whole area repainted, all before the animation starts.
  game::completeField(*this);
  setbricktypes();
  chooserandomdesign();
  initbricks(true);
  GameArea()->refresh();
  // The multiplier went back to 1 with the field.
  BonusIndicator()->refresh();
  co_await dopizzazz();
}
