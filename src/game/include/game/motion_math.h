// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>

#include "game/game_state.h"

// Ball and paddle motion as plain computations on the game state, testable
// without a window. The window's methods add the sounds, the pointer and the
// repaints.
namespace game {

// The lines of the field for a game area of this size.
struct FieldLines {
  std::int64_t bottomwall = 0;
  std::int64_t pdltop = 0;
  std::int64_t toppdlbot = 0;
  std::int64_t lftpdlrgt = 0;
  std::int64_t rgtpdllft = 0;
  std::int64_t rightwall = 0;
};
FieldLines fieldLines(std::int64_t width, std::int64_t height);
void applyFieldLines(GameState& s, const FieldLines& lines);

// The game area has a new size, in play as at rest: the lines follow it at
// once, the paddles move onto their new lines (kept within the new size as
// the pointer's clamp keeps them), and a ball outside the new lines or
// walls is brought back onto them, its direction kept. The paddle
// rectangles keep their lengths.
void fitToArea(GameState& s, std::int64_t width, std::int64_t height);

// Where the ball stands on each paddle line of the game kind, for the ball's
// size and the lines in the state: the positions a ball step stops at and
// where the paddle test asks the paddle. Every game has the bottom line;
// 2- and 4-paddle games the top one, 4-paddle games the two side lines.
struct PaddleLines {
  std::int64_t bottom = 0;  // ypos on the bottom line
  std::int64_t top = 0;     // ypos on the top line
  std::int64_t right = 0;   // xpos on the right line
  std::int64_t left = 0;    // xpos on the left line
  bool hasTop = false;
  bool hasSides = false;
};
PaddleLines paddleLines(const GameState& s);

// Places a served ball in the middle of the area, rising straight up.
void placeServedBall(GameState& s, std::int64_t width);

// Puts the paddles at their start and places all four paddle rectangles.
void placePaddlesAtStart(GameState& s);

// The factor of a step's length for a speed code: the code itself in 0..4,
// else 1.
std::int64_t speedFactor(std::int64_t speedchoice);

// What a ball step met; the caller plays the sounds and runs the level end.
struct BallStepEvents {
  bool rightWall = false;
  bool leftWall = false;
  bool topWall = false;
  // The top wall of a 1-paddle game was reached with no bricks left.
  bool levelComplete = false;
};
// One ball step: moves the ball, clamps it at the walls (turning it there)
// and at the paddle lines (leaving its direction), and moves BallRect along.
BallStepEvents stepBall(GameState& s, std::int64_t speedchoice);

// The paddles follow a pointer now at (x, y). With `skipJump` the motion is
// only taken as the new reference and nothing moves. Returns whether the
// paddles were moved (and the area needs a repaint).
bool followPointer(GameState& s, std::int64_t x, std::int64_t y, bool skipJump, std::int64_t width,
                   std::int64_t height);

// The paddle rectangles in the order they are drawn. A game shows the first
// paddlesShown(optionnum) of them: the bottom paddle in every game, the top
// one in 2- and 4-paddle games, the side ones in 4-paddle games.
inline constexpr std::array<GameRect GameState::*, 4> kPaddleRects = {
    &GameState::BottomPaddleRect, &GameState::TopPaddleRect, &GameState::LeftPaddleRect,
    &GameState::RightPaddleRect};
int paddlesShown(std::int64_t optionnum);

// Whether the panic may reverse the ball now.
bool panicAllowed(const GameState& s);
// Reverses one direction of the ball by a draw r of 0..1000: x when even.
void reverseForPanic(GameState& s, std::int64_t r);

}  // namespace game
