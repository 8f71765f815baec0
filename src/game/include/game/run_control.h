// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "game/game_state.h"

// The run control's decisions as plain computations on the game state.
namespace game {

// A game that runs with a full reserve and no extra ball earned has not had
// its first ball served yet.
bool firstServeDue(const GameState& s);

// Clears the eight extra-ball flags.
void clearExtraBallFlags(GameState& s);

// Clears the three flags that mark a game's score with a changed setting.
void clearChangeFlags(GameState& s);

// The game-kind slot of a number of paddles: 0, 1 or 2 (anything else
// plays as one paddle).
std::int64_t optionnumFor(std::int64_t paddles);

// When the game timer's next firing can do anything.
struct NextFiring {
  enum class Kind {
    None,       // the game is not running: a tick would end at once
    AtTick,     // throttled: at the start of tick `tick`
    EveryPass,  // unthrottled: on every pass of the event loop
  };
  Kind kind = Kind::None;
  std::int64_t tick = 0;
};
NextFiring nextFiring(const GameState& s, bool throttled);

// Throttled, whether a ball step is due at tick count `now`.
bool throttledStepDue(const GameState& s, std::int64_t now);

}  // namespace game
