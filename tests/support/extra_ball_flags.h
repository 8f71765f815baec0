// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "game/game_state.h"

// The eight extra-ball flags of a game state as one bit mask, for tables of
// cases: bit i stands for the flag of threshold i, in the order 2000, 5000,
// 9000, 14000, 20000, 27000, 35000, 44000.
namespace pelloria::test {

inline constexpr std::int64_t game::GameState::*kExtraBallFlags[] = {
    &game::GameState::count2kflag,  &game::GameState::count5kflag,  &game::GameState::count9kflag,
    &game::GameState::count14kflag, &game::GameState::count20kflag, &game::GameState::count27kflag,
    &game::GameState::count35kflag, &game::GameState::count44kflag,
};

// Sets flag i to bit i of the mask.
inline void setFlags(game::GameState& s, int mask) {
  for (int i = 0; i < 8; ++i) s.*kExtraBallFlags[i] = (mask >> i) & 1;
}

// Bit i set where flag i is.
inline int flagMask(const game::GameState& s) {
  int mask = 0;
  for (int i = 0; i < 8; ++i) mask |= (s.*kExtraBallFlags[i] != 0) << i;
  return mask;
}

}  // namespace pelloria::test
