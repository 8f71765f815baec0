// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <memory>

#include "game/game_kind_slots.h"
#include "game/game_rect.h"
#include "game/tables.h"
#include "platform/random_generator.h"

namespace game {

// The game state: the game's values with their initial values, and nothing
// that only shows them (colours, pictures, sounds and texts are the window's,
// Window1View). It holds no widget, so the engine's computations and their
// tests can use it without a window. Window1 inherits it, so the engine's
// methods read and write these by name.
struct GameState {
  std::int32_t score = 0;
  std::int64_t TotalBricks = 0;
  game::Grid<game::GameRect> BrickRect;
  game::GameRect BottomPaddleRect;
  game::GameRect TopPaddleRect;
  game::GameRect LeftPaddleRect;
  game::GameRect RightPaddleRect;
  game::Grid<std::int64_t> BrickHit;
  std::int64_t bricks = 0;
  std::int64_t optionnum = 0;
  std::int64_t thedtype = 1;
  std::int64_t numballs = 0;
  const std::int64_t maxballs = 5;
  std::int64_t paniccounter = 0;
  std::int64_t completedlevelscounter = 0;
  std::int64_t count2kflag = 0;
  std::int64_t count5kflag = 0;
  std::int64_t count9kflag = 0;
  std::int64_t count14kflag = 0;
  std::int64_t count20kflag = 0;
  std::int64_t count27kflag = 0;
  std::int64_t count35kflag = 0;
  std::int64_t count44kflag = 0;
  std::int64_t goflag = 0;
  std::int64_t pelloriasoundresourceindex = 0;
  std::unique_ptr<platform::RandomGenerator> theglobrand;
  game::Grid<std::int64_t> BrickType;
  std::int64_t thesavedbonusxposition = 0;
  std::int64_t thesavedbonusyposition = 0;
  std::int64_t thesavedbonustype = 0;
  std::int64_t xdir = 0;
  std::int64_t ydir = 0;
  std::int64_t xpos = 0;
  std::int64_t ypos = 0;
  std::int64_t bricktop = 0;
  std::int64_t lohiscore = 0;
  std::int64_t xpaddle = 100;
  std::int64_t ypaddle = 100;
  std::int64_t pdltop = 0;
  std::int64_t toppdlbot = 0;
  std::int64_t lftpdlrgt = 0;
  std::int64_t rgtpdllft = 0;
  std::int64_t bottomwall = 0;
  std::int64_t rightwall = 0;
  game::GameRect BallRect;
  std::int64_t theballsize = 0;
  std::int64_t xinc = 0;
  std::int64_t yinc = 0;
  std::int64_t thepaddlesize = 0;
  std::int64_t bonusmultiplier = 1;
  std::int64_t MouseXold = 0;
  std::int64_t MouseYold = 0;
  std::int64_t TheMostRecentHighScore = 0;
  // The game-kind slot of the game that ended with the newest entry.
  std::int64_t TheMostRecentHighSlot = 0;
  bool ballchangeflag = false;
  bool paddlechangeflag = false;
  bool speedchangeflag = false;
  bool PDownFlag = false;
  std::int64_t LastBallMoveTick = 0;
  // Which game this is: raised by every new game.
  std::int64_t gamenumber = 0;
};

}  // namespace game
