// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "game/motion_math.h"

namespace game {

namespace {

// Each paddle is 15 pixels thick across its line. The top and left paddles' rectangles end at
// toppdlbot and lftpdlrgt, so they start 15 pixels before those lines.
constexpr std::int64_t kPaddleThickness = 15;
// Both paddle positions are set to 100 at each start placement and are not clamped to the area
// there.
constexpr std::int64_t kPaddleStart = 100;
// The gap the pointer keeps between a paddle and the area's edge.
constexpr std::int64_t kPaddleMargin = 2;

// The paddles of the game kind take xpaddle and ypaddle along their lines.
void moveShownPaddles(GameState& s) {
  // The bottom paddle moves in every slot from the one-paddle to the four-paddle one, the top
  // paddle only in two- and four-paddle games, and the sides only in four. Only the coordinate
  // along each line changes; the other one stays as fitToArea or placePaddlesAtStart set it.
  if (s.optionnum >= kOnePaddleSlot && s.optionnum <= kFourPaddleSlot)
    s.BottomPaddleRect.left = s.xpaddle;
  if (s.optionnum == kTwoPaddleSlot || s.optionnum == kFourPaddleSlot)
    s.TopPaddleRect.left = s.xpaddle;
  if (s.optionnum == kFourPaddleSlot) {
    s.LeftPaddleRect.top = s.ypaddle;
    s.RightPaddleRect.top = s.ypaddle;
  }
}

// Upper bound first, as every clamp of the motion.
void clampBetween(std::int64_t& value, std::int64_t low, std::int64_t high) {
  // When low exceeds high (an area narrower than a paddle and its margins), low wins. For example,
  // value 50 with low 2 and high -10 becomes -10, then 2.
  if (value > high) value = high;
  if (value < low) value = low;
}

// The paddle stays 2 pixels inside both ends. For example, width 400 and paddle 70 allow positions
// 2..328.
void clampPaddle(std::int64_t& position, std::int64_t extent, std::int64_t paddle) {
  clampBetween(position, kPaddleMargin, extent - paddle - kPaddleMargin);
}

}  // namespace

// Example: a 400x300 area gives bottomwall 296, pdltop 279 and rgtpdllft 380. The top and left
// paddle lines stay at 20 whatever the size.
FieldLines fieldLines(std::int64_t width, std::int64_t height) {
  FieldLines l;
  l.bottomwall = height - 4;
  l.rightwall = width;
  l.pdltop = l.bottomwall - 17;
  l.toppdlbot = 20;
  l.lftpdlrgt = 20;
  l.rgtpdllft = width - 20;
  return l;
}

void applyFieldLines(GameState& s, const FieldLines& l) {
  s.bottomwall = l.bottomwall;
  s.rightwall = l.rightwall;
  s.pdltop = l.pdltop;
  s.toppdlbot = l.toppdlbot;
  s.lftpdlrgt = l.lftpdlrgt;
  s.rgtpdllft = l.rgtpdllft;
}

void fitToArea(GameState& s, std::int64_t width, std::int64_t height) {
  // The lines must be in place before the paddles and the ball are clamped against them. Each
  // paddle's cross-axis coordinate is set before moveShownPaddles sets its position along the
  // line.
  applyFieldLines(s, fieldLines(width, height));
  clampPaddle(s.xpaddle, width, s.thepaddlesize);
  clampPaddle(s.ypaddle, height, s.thepaddlesize);
  s.BottomPaddleRect.top = s.pdltop;
  s.TopPaddleRect.top = s.toppdlbot - kPaddleThickness;
  s.LeftPaddleRect.left = s.lftpdlrgt - kPaddleThickness;
  s.RightPaddleRect.left = s.rgtpdllft;
  moveShownPaddles(s);

  // The ball's square stays where a ball step could have taken it.
  const PaddleLines lines = paddleLines(s);
  const std::int64_t oldX = s.xpos;
  const std::int64_t oldY = s.ypos;
  // With side paddles the ball stays between the side paddle lines. Otherwise it stays between the
  // walls, 1 pixel in from each.
  if (lines.hasSides) {
    clampBetween(s.xpos, lines.left, lines.right);
  } else {
    clampBetween(s.xpos, 1, s.rightwall - s.theballsize - 1);
  }
  clampBetween(s.ypos, lines.hasTop ? lines.top : 1, lines.bottom);
  // BallRect is shifted by the clamp's correction rather than rebuilt, so any offset it had from
  // xpos/ypos is kept.
  s.BallRect.left += s.xpos - oldX;
  s.BallRect.top += s.ypos - oldY;
}

PaddleLines paddleLines(const GameState& s) {
  PaddleLines l;
  // Each line is where the ball's top-left corner meets a paddle. For example, pdltop 279 with a
  // 12-pixel ball gives bottom 266, and toppdlbot 20 gives top 21.
  l.bottom = s.pdltop - s.theballsize - 1;
  l.top = s.toppdlbot + 1;
  l.right = s.rgtpdllft - s.theballsize - 1;
  l.left = s.lftpdlrgt + 1;
  l.hasTop = s.optionnum > kOnePaddleSlot;
  l.hasSides = s.optionnum == kFourPaddleSlot;
  return l;
}

void placeServedBall(GameState& s, std::int64_t width) {
  // The serve starts at half the width, truncated (401 gives 200), and 9 pixels above the bottom
  // paddle line.
  s.xpos = static_cast<std::int64_t>(static_cast<double>(width) / 2.0);
  s.ypos = s.pdltop - s.theballsize - 10;
  s.xdir = -1;
  s.ydir = -1;
  // With xinc 0 the serve goes straight up whatever xdir is, and panicAllowed refuses the panic
  // until a paddle sets an angle.
  s.xinc = 0;
  s.yinc = 3;
  s.BallRect = {s.xpos, s.ypos, s.theballsize, s.theballsize};
}

void placePaddlesAtStart(GameState& s) {
  s.xpaddle = kPaddleStart;
  s.ypaddle = kPaddleStart;
  const std::int64_t p = s.thepaddlesize;
  s.BottomPaddleRect = {s.xpaddle, s.pdltop, p, kPaddleThickness};
  s.TopPaddleRect = {s.xpaddle, s.toppdlbot - kPaddleThickness, p, kPaddleThickness};
  s.LeftPaddleRect = {s.lftpdlrgt - kPaddleThickness, s.ypaddle, kPaddleThickness, p};
  s.RightPaddleRect = {s.rgtpdllft, s.ypaddle, kPaddleThickness, p};
}

std::int64_t speedFactor(std::int64_t speedchoice) {
  // Codes 0..4 are used as they stand, so code 0 leaves the ball still. Any other code moves as 1.
  return speedchoice >= 0 && speedchoice <= 4 ? speedchoice : 1;
}

BallStepEvents stepBall(GameState& s, std::int64_t speedchoice) {
  BallStepEvents events;
  const std::int64_t m = speedFactor(speedchoice);
  const std::int64_t size = s.theballsize;
  const std::int64_t oldX = s.xpos;
  const std::int64_t oldY = s.ypos;
  // The ball moves by factor × direction × increment. For example, speed 2, ydir -1 and yinc 3
  // move ypos up by 6.
  s.xpos += m * s.xdir * s.xinc;
  s.ypos += m * s.ydir * s.yinc;

  // Without side paddles the side walls bounce the ball; in a four-paddle game the side paddle
  // lines stop it instead.
  if (s.optionnum != kFourPaddleSlot) {
    if (s.xpos > s.rightwall - size - 1) {
      s.xpos = s.rightwall - size - 1;
      s.xdir = -1;
      events.rightWall = true;
    }
    if (s.xpos < 1) {
      s.xpos = 1;
      s.xdir = 1;
      events.leftWall = true;
    }
  }
  // The paddle lines only stop the ball; the paddle test decides there.
  const PaddleLines lines = paddleLines(s);
  // These clamps keep the direction, so the ball stays against the line until the paddle test
  // turns it back or loses it.
  if (s.ypos > lines.bottom) s.ypos = lines.bottom;
  if (lines.hasTop && s.ypos < lines.top) s.ypos = lines.top;
  if (lines.hasSides) {
    if (s.xpos > lines.right) s.xpos = lines.right;
    if (s.xpos < lines.left) s.xpos = lines.left;
  }
  // Only a one-paddle game has a top wall. levelComplete is reported at that bounce when no bricks
  // remain.
  if (s.optionnum == kOnePaddleSlot && s.ypos < 1) {
    s.ypos = 1;
    s.ydir = 1;
    events.topWall = true;
    events.levelComplete = s.bricks == 0;
  }

  s.BallRect.left += s.xpos - oldX;
  s.BallRect.top += s.ypos - oldY;
  return events;
}

bool followPointer(GameState& s, std::int64_t x, std::int64_t y, bool skipJump, std::int64_t width,
                   std::int64_t height) {
  const std::int64_t keptX = s.xpaddle;
  const std::int64_t keptY = s.ypaddle;
  // The paddles move by the pointer's change since the last call, not to the pointer itself.
  s.xpaddle += x - s.MouseXold;
  s.ypaddle += y - s.MouseYold;
  s.MouseXold = x;
  s.MouseYold = y;
  // With skipJump the pointer position is still recorded but the paddles stay put, so that jump
  // never carries a paddle.
  if (skipJump) {
    s.xpaddle = keptX;
    s.ypaddle = keptY;
    return false;
  }
  clampPaddle(s.xpaddle, width, s.thepaddlesize);
  clampPaddle(s.ypaddle, height, s.thepaddlesize);
  moveShownPaddles(s);
  return true;
}

int paddlesShown(std::int64_t optionnum) {
  if (optionnum == kFourPaddleSlot) return 4;
  // Any slot other than the two- and four-paddle ones counts as one paddle.
  return optionnum == kTwoPaddleSlot ? 2 : 1;
}

bool panicAllowed(const GameState& s) {
  // The panic is allowed once per ball (loseBall resets the counter), and never while either
  // increment is 0.
  return s.xinc != 0 && s.yinc != 0 && s.paniccounter < 1;
}

void reverseForPanic(GameState& s, std::int64_t r) {
  // An even r flips the horizontal direction and an odd r the vertical one. A negative odd r
  // leaves remainder -1, so it flips the vertical direction too.
  if (r % 2 == 0) {
    s.xdir = -s.xdir;
  } else {
    s.ydir = -s.ydir;
  }
  s.paniccounter += 1;
}

}  // namespace game
