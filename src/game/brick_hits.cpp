// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "game/brick_hits.h"

#include "game/bounce.h"
#include "game/brick_kinds.h"

namespace game {

// The sum is taken in 64 bits and capped at kHighestScore, so a large multiplier clamps the score
// rather than wrapping it.
std::int32_t scoreAfterHit(std::int32_t score, std::int64_t kind, std::int64_t multiplier) {
  const std::int64_t total = score + kinds::points(kind) * multiplier;
  return total > kHighestScore ? kHighestScore : static_cast<std::int32_t>(total);
}

// A bonus brick replaces the multiplier with its own value rather than multiplying it.
std::int64_t multiplierAfterHit(std::int64_t multiplier, std::int64_t kind) {
  return kinds::isBonus(kind) ? kinds::bonusMultiplierOf(kind) : multiplier;
}

// Only a brick not yet hit (BrickHit is 0) can be knocked out.
bool ballKnocksOut(const GameState& s, int row, int column) {
  return s.BrickHit(row, column) == 0 && bounce::touching(s.BrickRect(row, column), s.BallRect);
}

BrickHitEvents knockOutBrick(GameState& s, int row, int column) {
  const std::int64_t kind = s.BrickType(row, column);
  s.BrickHit(row, column) = 1;
  s.ydir = -s.ydir;
  s.bricks -= 1;
  // Scoring before the multiplier update means a bonus brick's new multiplier counts only from the
  // next brick.
  s.score = scoreAfterHit(s.score, kind, s.bonusmultiplier);
  s.bonusmultiplier = multiplierAfterHit(s.bonusmultiplier, kind);
  return {kind, kinds::isBonus(kind)};
}

void changePlainBrickSound(GameState& s, const DrawNumber& draw) {
  constexpr int kDraws = 10;
  const std::int64_t old = s.pelloriasoundresourceindex;
  // Up to ten draws look for an index different from the old one; if all ten repeat it, the sound
  // stays the same.
  for (int i = 0; i < kDraws; ++i) {
    s.pelloriasoundresourceindex = draw(0, kinds::kPlainBrickSoundCount - 1);
    if (s.pelloriasoundresourceindex != old) return;
  }
}

void changePlainBrickSoundIfOn(GameState& s, const ZTMod::ThePrefsStruct& record,
                               const DrawNumber& draw) {
  if (record.soundon) changePlainBrickSound(s, draw);
}

}  // namespace game
