// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "app/prefs_record.h"
#include "game/game_state.h"
#include "game/high_scores.h"
#include "game/steps.h"

// The run control's decisions as plain computations on the game state: the
// run states, a new game, the first serve and a lost ball. The window shows
// the messages, repaints, plays the sounds and waits.
namespace game {

// Whether the game runs: the ball moves on the game's ticks.
bool isRunning(const GameState& s);

// Whether the game is over: its last ball was lost.
bool isOver(const GameState& s);

// What a click in the game area did to the run state.
enum class ClickOutcome {
  Ignored,  // the game is over: only a new game leaves there
  Running,  // a game not started or paused now runs
  Paused,   // a running game is paused
};
ClickOutcome clickInGameArea(GameState& s);

// Pauses a running game where it stands. Returns whether it was running;
// a game that was not is left as it is.
bool pauseIfRunning(GameState& s);

// The game stands still: it ended, a new game waits for its first click, or
// the program is halting.
void stopRunning(GameState& s);

// A game that runs with a full reserve and no extra ball earned has not had
// its first ball served yet.
bool firstServeDue(const GameState& s);

// The first serve: when it is due, takes the ball to be served from the
// reserve and returns true; the caller then serves it, and clears the change
// flags once the serve's animation is over (settings chosen before the game
// began do not mark its score).
bool takeFirstServe(GameState& s);

// Clears the eight extra-ball flags.
void clearExtraBallFlags(GameState& s);

// Clears the three flags that mark a game's score with a changed setting.
void clearChangeFlags(GameState& s);

// The game-kind slot of a number of paddles: 0, 1 or 2 (anything else
// plays as one paddle).
std::int64_t optionnumFor(std::int64_t paddles);

// The resets of a new game of `paddles` paddles: a new game number, its
// kind, a score of 0, a full reserve, the panic, the fields cleared, the
// extra-ball and change flags, the first plain-brick sound and a multiplier
// of 1. The run state, a pending panic and the tick of the last step are left
// as they are.
void startNewGame(GameState& s, std::int64_t paddles);

// What losing the ball in play did.
struct BallLoss {
  // The reserve was empty: the game is over. Otherwise the next ball is to
  // be served.
  bool gameOver = false;
  // At game over, taken as the game ended, before any wait lets the player
  // start another: whether its final score enters the table of the game's
  // kind, the kind's slot, and the entry to file there (the final score and
  // the settings codes, 0 for a setting changed during the game). The name
  // is the one the name dialog leaves, given later.
  bool newHighScore = false;
  std::int64_t slot = 0;
  HighScoreEntry entry;
};
// The ball in play is lost: one ball less in reserve, and the panic may be
// used again. With none left the game is over and stops at once, so that
// nothing during the pause that follows (a click, a menu, a pane) can pause
// or resume it. The settings codes come from `record`.
BallLoss loseBall(GameState& s, const ZTMod::ThePrefsStruct& record);

// After a serve: whether the ball served is the last and the game still
// runs (a pause during the serve leaves its own message).
bool lastBallInPlay(const GameState& s);

// When the game timer's next firing can do anything. While steps wait
// (`waiting`: what the steps to go on next wait for), a firing only goes on
// with them: at once when the game they wait for runs or the signal they
// wait for has come, at the tick they wait for, else never (a signal to come
// asks for a firing itself, and so does a click that lets the game run).
// With no steps waiting, only a running game needs firings.
struct NextFiring {
  enum class Kind {
    None,       // nothing can happen: a firing would do nothing
    AtOnce,     // on the next pass of the event loop, once
    AtTick,     // at the start of tick `tick`, once (throttled play, a wait)
    EveryPass,  // unthrottled play: on every pass of the event loop
  };
  Kind kind = Kind::None;
  std::int64_t tick = 0;
};
NextFiring nextFiring(const GameState& s, bool throttled, const StepWait* waiting = nullptr);

// Throttled, whether a ball step is due at tick count `now`.
bool throttledStepDue(const GameState& s, std::int64_t now);

}  // namespace game
