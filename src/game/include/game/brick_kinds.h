// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

// The thirteen kinds of brick and how a new field draws them. Kind 0 is the
// plain brick; 1 scores five points, 2 twenty-five, 3 changes the plain-brick
// sound; 4..12 are the bonus bricks, whose hit sets the multiplier to
// kind - 2. Faces and sounds live with the drawing and the sounds of play.

#include <cstdint>

namespace game::kinds {

inline constexpr std::int64_t kPlain = 0;
inline constexpr std::int64_t kFivePoints = 1;
inline constexpr std::int64_t kTwentyFivePoints = 2;
inline constexpr std::int64_t kSoundChanger = 3;
inline constexpr std::int64_t kFirstBonus = 4;
inline constexpr std::int64_t kLastBonus = 12;

// How many plain-brick sounds there are to choose from; a game starts with
// the first.
inline constexpr std::int64_t kPlainBrickSoundCount = 44;

constexpr bool isBonus(std::int64_t kind) {
  return kind >= kFirstBonus && kind <= kLastBonus;
}

// Points of a hit before the multiplier.
constexpr std::int64_t points(std::int64_t kind) {
  if (kind == kPlain) return 1;
  if (kind == kTwentyFivePoints) return 25;
  return 5;
}

// The multiplier a bonus brick sets.
constexpr std::int64_t bonusMultiplierOf(std::int64_t kind) {
  return kind - 2;
}

// The kind of an ordinary cell of a new field from its draw 0..1000: the
// multiples of 200 first, then the other multiples of 25, then 1 past a
// multiple of 25.
constexpr std::int64_t ofDraw(std::int64_t draw) {
  if (draw % 200 == 0) return kTwentyFivePoints;
  if (draw % 25 == 0) return kSoundChanger;
  if (draw % 25 == 1) return kFivePoints;
  return kPlain;
}

// The bonus brick of a field: one kind higher for every field cleared in the
// game, at most the last bonus kind.
constexpr std::int64_t bonusKindAfter(std::int64_t completedFields) {
  const std::int64_t kind = kFirstBonus + completedFields;
  return kind > kLastBonus ? kLastBonus : kind;
}

}  // namespace game::kinds
