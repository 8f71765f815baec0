// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace game {

// The game-kind slots held in `optionnum`, for 1-, 2- and 4-paddle games;
// they also pick a kind's block of the high-score tables.
inline constexpr std::int64_t kOnePaddleSlot = 0;
inline constexpr std::int64_t kTwoPaddleSlot = 1;
inline constexpr std::int64_t kFourPaddleSlot = 2;

}  // namespace game
